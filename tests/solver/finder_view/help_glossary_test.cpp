// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages name the finder's fields as the window and the page label
// them, in each language: a label renamed in the catalogue and not in the
// help (or the other way round) fails here.
#include "solver/finder_view/finder_form.h"
#include "solver/texts/catalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace dravelin::finder {
namespace {

std::string FinderHelpPage(texts::Language language) {
    const std::string path = std::string(DRAVELIN_SOURCE_DIR) + "/help/" +
                             std::string(texts::LanguageCode(language)) + "/alternativen.html";
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << path;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// How the help names a field: its label without shortcut marker, colon and
// the "±" that stands beside the field.
std::string NameInHelp(std::string_view label) {
    std::string name = SpokenName(label);
    for (const std::string_view suffix : {" ±", " ±"}) {
        if (name.ends_with(suffix)) {
            name.erase(name.size() - suffix.size());
        }
    }
    return name;
}

TEST(HelpGlossary, TheFinderHelpNamesEveryFieldAsItIsLabelled) {
    for (const texts::Language language : texts::kLanguages) {
        const std::string help = FinderHelpPage(language);
        for (const FormField& field : FormFields()) {
            const std::string name = NameInHelp(texts::Text(language, field.label));
            EXPECT_NE(help.find(name), std::string::npos)
                << "help/" << texts::LanguageCode(language) << "/alternativen.html lacks \"" << name
                << "\"";
        }
    }
}

} // namespace
} // namespace dravelin::finder
