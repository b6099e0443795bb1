// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/texts/language.h"

namespace dravelin::texts {

namespace {

// The first variable that is set and not empty; of LANGUAGE its first
// entry that is not empty.
std::optional<std::string_view> ChosenLocale(const LocaleVariables& variables) {
    if (variables.language) {
        std::string_view list = *variables.language;
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            const std::string_view entry = list.substr(0, colon);
            if (!entry.empty()) {
                return entry;
            }
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
    }
    for (const auto& variable : {variables.lcAll, variables.lcMessages, variables.lang}) {
        if (variable && !variable->empty()) {
            return *variable;
        }
    }
    return std::nullopt;
}

// "C" and "POSIX", with or without a code set ("C.UTF-8").
bool IsPlainLocale(std::string_view locale) {
    const std::string_view name = locale.substr(0, locale.find('.'));
    return name == "C" || name == "POSIX";
}

// "de", or "de" followed by a territory, code set or modifier.
bool IsGermanLocale(std::string_view locale) {
    return locale.substr(0, 2) == "de" &&
           (locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@');
}

} // namespace

std::string_view LanguageCode(Language language) {
    return language == Language::kEnglish ? "en" : "de";
}

std::optional<Language> LanguageOfCode(std::string_view code) {
    for (const Language language : kLanguages) {
        if (code == LanguageCode(language)) {
            return language;
        }
    }
    return std::nullopt;
}

Language LanguageOfLocale(const LocaleVariables& variables) {
    const std::optional<std::string_view> locale = ChosenLocale(variables);
    if (!locale || IsPlainLocale(*locale) || IsGermanLocale(*locale)) {
        return Language::kGerman;
    }
    return Language::kEnglish;
}

} // namespace dravelin::texts
