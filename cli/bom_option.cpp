// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/bom_option.h"

#include "solver/finder_view/design_sheet.h"

#include <charconv>
#include <string>
#include <string_view>

namespace dravelin::cli {

namespace {

// A whole number from 1 on, digits only.
std::optional<std::size_t> Count(std::string_view text) {
    std::size_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value == 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<ReportRow> ParseRow(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        const std::optional<std::size_t> number = Count(text);
        return number ? std::optional<ReportRow>(ReportRow{2, *number}) : std::nullopt;
    }
    const std::optional<std::size_t> parts = Count(text.substr(0, colon));
    const std::optional<std::size_t> number = Count(text.substr(colon + 1));
    if (!parts || !number || *parts < 2 || *parts > 4) {
        return std::nullopt;
    }
    return ReportRow{static_cast<int>(*parts), *number};
}

std::string RowText(const ReportRow& row) {
    return row.parts == 2 ? std::to_string(row.number)
                          : std::to_string(row.parts) + ":" + std::to_string(row.number);
}

} // namespace

CLI::Option* AddBomOption(CLI::App& command, std::optional<ReportRow>& row) {
    auto parse = [&row](const std::string& text) {
        row = ParseRow(text);
        if (!row) {
            throw CLI::ValidationError("--bom", "'" + text +
                                                    "' is no row: give its number as the report "
                                                    "numbers it (1, 2, ...), or P:N for row N of "
                                                    "the section of P parts (3:1)");
        }
    };
    return command
        .add_option_function<std::string>(
            "--bom", parse,
            "Print the parts list of one row as CSV instead of the report: a line per part "
            "(R1, R2, or R1a and R1b for a pair) with its value, tolerance, the power it "
            "dissipates, the smallest common rating at least twice that (1/16, 1/10, 1/8, 1/4, "
            "1/2 or 1 W; \"above 1 W\" beyond) and the quantity. ROW is the row's number in the "
            "report, N for the section of 2 parts, P:N for row N of the section of P parts "
            "(with --pairs: 3:1)")
        ->type_name("ROW");
}

void CheckBomRow(const ReportRow& row, const finder::FinderResult& result) {
    if (finder::RowInSection(result, row.parts, row.number)) {
        return;
    }
    std::size_t listed = 0;
    for (const finder::FinderSection& section : result.sections) {
        if (section.parts == row.parts) {
            listed = section.dividers.size();
        }
    }
    throw CLI::ValidationError("--bom", "row " + RowText(row) + " is not listed: the section of " +
                                            std::to_string(row.parts) + " parts lists " +
                                            std::to_string(listed) +
                                            (listed == 1 ? " row" : " rows"));
}

} // namespace dravelin::cli
