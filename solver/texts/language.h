// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace dravelin::texts {

// The languages every text a user reads is written in. German is the
// program's own; English is the second.
enum class Language { kGerman, kEnglish };

inline constexpr std::array<Language, 2> kLanguages = {Language::kGerman, Language::kEnglish};

// "de" or "en": the code of a language on the command line, in the page's
// address and in <html lang>.
std::string_view LanguageCode(Language language);

// The language of a code as LanguageCode writes it, or nothing.
std::optional<Language> LanguageOfCode(std::string_view code);

// The locale variables that choose the language, as the environment has
// them (nothing where one is not set).
struct LocaleVariables {
    std::optional<std::string_view> language;   // LANGUAGE, a colon-separated list
    std::optional<std::string_view> lcAll;      // LC_ALL
    std::optional<std::string_view> lcMessages; // LC_MESSAGES
    std::optional<std::string_view> lang;       // LANG
};

// The language of the first variable that is set and not empty, in the
// order LANGUAGE, LC_ALL, LC_MESSAGES, LANG (of LANGUAGE its first entry):
// German for a German locale ("de", "de_AT.UTF-8", ...), for "C" and "POSIX"
// and when none is set, as the program always spoke; English for any other.
Language LanguageOfLocale(const LocaleVariables& variables);

} // namespace dravelin::texts
