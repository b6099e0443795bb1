// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/language_option.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace dravelin::cli {

namespace {

constexpr const char* kLanguageOption = "--lang";

std::optional<std::string_view> Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string_view>(value) : std::nullopt;
}

} // namespace

void AddLanguageOption(CLI::App& app) {
    app.add_option(kLanguageOption,
                   "Language of the reports and of the rows of find: de (German) or en "
                   "(English); default from the locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG): "
                   "German for a German, C or unset locale, else English")
        ->type_name("de|en")
        ->check([](const std::string& code) -> std::string {
            if (texts::LanguageOfCode(code)) {
                return {};
            }
            return "'" + code + "' is no language here; give de or en";
        });
}

texts::Language ChosenLanguage(const CLI::App& app, texts::Language localeLanguage) {
    const CLI::Option* option = app.get_option_no_throw(kLanguageOption);
    if (option == nullptr || option->count() == 0) {
        return localeLanguage;
    }
    return texts::LanguageOfCode(option->as<std::string>()).value_or(localeLanguage);
}

texts::Language LocaleLanguage() {
    return texts::LanguageOfLocale(
        {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")});
}

} // namespace dravelin::cli
