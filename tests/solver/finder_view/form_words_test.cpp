// SPDX-License-Identifier: GPL-3.0-or-later
// The form's and the chart's words in each language: every one translated
// where the language has its own word, and the form's keyboard shortcuts
// each on a letter of its own.
#include "solver/finder_view/finder_chart.h"
#include "solver/finder_view/finder_form.h"
#include "solver/texts/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin::finder {
namespace {

using texts::Language;
using texts::TextId;

// The labels of the form that carry a keyboard shortcut: the fields, both
// names of the pin current, the modes and the group "Vorgaben"; and the
// window's button beside the form, which shares its shortcuts.
std::vector<TextId> ShortcutLabels() {
    std::vector<TextId> labels;
    for (const FormField& field : FormFields()) {
        labels.push_back(field.label);
    }
    for (const ReferenceChoice& side : ReferenceChoices()) {
        const TextId name = PinCurrentNameOf(side.side).label;
        if (std::find(labels.begin(), labels.end(), name) == labels.end()) {
            labels.push_back(name); // the field's label is one of the two
        }
    }
    for (const ModeChoice& mode : ModeChoices()) {
        labels.push_back(mode.label);
    }
    labels.push_back(TextId::kFinderConstraintsHeading);
    labels.push_back(TextId::kFinderSaveCsvAction);
    return labels;
}

// Every word the form and the chart show.
std::vector<TextId> FormAndChartWords() {
    std::vector<TextId> words = ShortcutLabels();
    words.pop_back(); // the button's word belongs to the window
    for (const FormField& field : FormFields()) {
        for (const std::optional<TextId> word : {field.placeholder, field.toolTip}) {
            if (word) {
                words.push_back(*word);
            }
        }
    }
    for (const ModeChoice& mode : ModeChoices()) {
        words.insert(words.end(), {mode.toolTip, mode.spokenName});
    }
    for (const ReferenceChoice& side : ReferenceChoices()) {
        words.insert(words.end(), {side.text, side.toolTip, PinCurrentNameOf(side.side).toolTip});
    }
    words.insert(words.end(), {TextId::kFinderConstraintsName, TextId::kFinderOwnValuesChoice,
                               TextId::kFinderOwnValuesLoaded, TextId::kFinderOwnValuesDialogTitle,
                               kChartRowAxisTitle, kChartEmptyText, kChartName,
                               TextId::kFinderChartDividerAxis, TextId::kFinderChartRegulatorAxis});
    return words;
}

// Symbols and numbers, written alike in both languages.
const std::set<std::string_view> kSameInBothLanguages = {
    "U&1:",    "U&2:",    "V&out:",  "Vre&f:",  "If&b:",     "Iad&j:", "Vref ±",
    "R1 min:", "R1 max:", "R2 min:", "R2 max:", "Rout max:", "0",      "Vout / V"};

TEST(FormWords, AreTranslatedWhereEnglishHasItsOwnWord) {
    for (const TextId id : FormAndChartWords()) {
        const std::string_view german = texts::Text(Language::kGerman, id);
        const std::string_view english = texts::Text(Language::kEnglish, id);
        EXPECT_EQ(german == english, kSameInBothLanguages.contains(german))
            << texts::TextKey(id) << ": " << english;
    }
}

// The character after "&", as the keyboard reaches it (any case).
std::optional<std::string> Shortcut(std::string_view label) {
    const std::size_t at = label.find('&');
    if (at == std::string_view::npos || at + 1 >= label.size()) {
        return std::nullopt;
    }
    std::size_t length = 1;
    while (at + 1 + length < label.size() &&
           (static_cast<unsigned char>(label[at + 1 + length]) & 0xC0) == 0x80) {
        ++length; // the rest of a UTF-8 character such as "±"
    }
    std::string key(label.substr(at + 1, length));
    if (length == 1) {
        key[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])));
    }
    return key;
}

TEST(FormWords, GiveEachShortcutOneLabelPerLanguage) {
    for (const Language language : texts::kLanguages) {
        std::map<std::string, std::string_view> taken;
        for (const TextId id : ShortcutLabels()) {
            const std::string_view label = texts::Text(language, id);
            const std::optional<std::string> key = Shortcut(label);
            if (key) {
                const auto [other, added] = taken.emplace(*key, label);
                EXPECT_TRUE(added) << texts::LanguageCode(language) << ": \"" << label
                                   << "\" and \"" << other->second << "\" share " << *key;
            }
        }
    }
}

} // namespace
} // namespace dravelin::finder
