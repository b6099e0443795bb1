// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/texts/language.h"

#include <CLI/CLI.hpp>

namespace dravelin::cli {

// `--lang de|en` on the root command, before the subcommand: the language of
// the reports and of the finder's rows. The command line's own words (help,
// errors) are English in either.
void AddLanguageOption(CLI::App& app);

// The language `--lang` chose, else `localeLanguage`. Call after parsing.
texts::Language ChosenLanguage(const CLI::App& app, texts::Language localeLanguage);

// The language of this process' locale variables (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG): German for a German, "C" or unset locale, else English.
texts::Language LocaleLanguage();

} // namespace dravelin::cli
