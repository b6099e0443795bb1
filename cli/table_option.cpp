// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/table_option.h"

#include <optional>
#include <string>

namespace dravelin::cli {

CLI::Option* AddTableOption(CLI::App& command, finder::PartTable& table) {
    const std::string iec(finder::PartTableName(finder::PartTable::kIec));
    const std::string rule(finder::PartTableName(finder::PartTable::kRule));
    auto store = [&table, expected = iec + " or " + rule](const std::string& text) {
        const std::optional<finder::PartTable> named = finder::PartTableNamed(text);
        if (!named) {
            throw CLI::ValidationError("--table",
                                       "invalid table '" + text + "' (expected " + expected + ")");
        }
        table = *named;
    };
    return command
        .add_option_function<std::string>(
            "--table", store,
            "Values of the series: " + iec + " (the published IEC 60063 tables, default) or " +
                rule +
                " (the series rule of the desktop program and calc; from E48 on a few values "
                "differ in the last digit, e.g. E96 1.86 instead of 1.87)")
        ->type_name(iec + "|" + rule);
}

} // namespace dravelin::cli
