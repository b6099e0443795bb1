// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's entry points for JavaScript. Texts go in and come out as
// UTF-8 with their length in bytes, so that every character arrives, a NUL
// included, and no text can end early or run into the next one. Every text
// returned is allocated with malloc, its length (4 bytes, little endian)
// before its bytes, and freed by the caller (engine_api.js) with free().
#include "core/compat/double_chars.h"
#include "solver/calculate_divider.h"
#include "solver/dialog_number.h"
#include "solver/windows1252.h"
#include "web/bridge/finder_answer.h"
#include "web/bridge/finder_fields.h"
#include "web/bridge/plain_decimal.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {

// A text from JavaScript: `size` bytes from `bytes`.
std::string_view Taken(const char* bytes, std::size_t size) {
    return size == 0 ? std::string_view() : std::string_view(bytes, size);
}

// A text for JavaScript: its length, then its bytes; null when out of memory.
char* Give(const std::string& text) {
    const auto size = static_cast<std::uint32_t>(text.size());
    auto* copy = static_cast<char*>(std::malloc(sizeof size + text.size()));
    if (copy != nullptr) {
        std::memcpy(copy, &size, sizeof size);
        std::memcpy(copy + sizeof size, text.data(), text.size());
    }
    return copy;
}

} // namespace

extern "C" {

// The calculator: the report or message, as the dialog shows it.
EMSCRIPTEN_KEEPALIVE char* dravelin_calculate(int series, double u1, double u2, double r1,
                                              double r2, double rges, int pairR1, int pairR2) {
    const std::string text = dravelin::CalculateDivider(series, u1, u2, r1, r2, rges,
                                                        pairR1 != 0 ? 2 : 1, pairR2 != 0 ? 2 : 1);
    return Give(dravelin::ReportToUtf8(text));
}

// A field of the calculator as the dialog reads it; NaN when refused.
EMSCRIPTEN_KEEPALIVE double dravelin_read_field(const char* text, std::size_t size) {
    const std::optional<double> value = dravelin::ParseDialogNumber(Taken(text, size));
    return value ? *value : std::numeric_limits<double>::quiet_NaN();
}

// A number as the dialog writes it back into its field.
EMSCRIPTEN_KEEPALIVE char* dravelin_write_field(double value) {
    return Give(dravelin::FormatDialogNumber(value));
}

// A calculator field's value for the finder, as the dialog hands it to the
// window "Alternativen": a number it accepts in plain decimals with the
// fewest digits that read back, anything else as typed without the blanks
// around it.
EMSCRIPTEN_KEEPALIVE char* dravelin_field_for_finder(const char* text, std::size_t size) {
    const std::optional<double> value = dravelin::ParseDialogNumber(Taken(text, size));
    if (!value) {
        std::string_view typed = Taken(text, size);
        const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
        while (!typed.empty() && blank(typed.front())) {
            typed.remove_prefix(1);
        }
        while (!typed.empty() && blank(typed.back())) {
            typed.remove_suffix(1);
        }
        return Give(std::string(typed));
    }
    return Give(dravelin::web::ShortestPlainDecimal(*value));
}

// The finder for the page's fields (finder_answer.h).
EMSCRIPTEN_KEEPALIVE char* dravelin_find(const char* request, std::size_t size) {
    return Give(dravelin::web::AnswerFinderFields(
        dravelin::web::ParseFinderFieldTexts(std::string(Taken(request, size)))));
}

// The finder's readable report for the page's fields (finder_answer.h).
EMSCRIPTEN_KEEPALIVE char* dravelin_find_report(const char* request, std::size_t size) {
    return Give(dravelin::web::FinderReportForFields(
        dravelin::web::ParseFinderFieldTexts(std::string(Taken(request, size)))));
}

// Why the file of own values is not read (finder_fields.h); empty to read it.
EMSCRIPTEN_KEEPALIVE char* dravelin_value_file_refusal(const char* name, std::size_t nameSize,
                                                       double fileSize, int unreadable) {
    return Give(dravelin::web::ValueFileRefusal(Taken(name, nameSize), fileSize, unreadable != 0));
}

// A file of own values, its bytes as read: "ok" and the values one a line,
// or "error" and the reason.
EMSCRIPTEN_KEEPALIVE char* dravelin_read_own_values(const char* bytes, std::size_t size) {
    const dravelin::web::OwnValuesReading reading =
        dravelin::web::ReadOwnValues(Taken(bytes, size));
    if (!reading.error.empty()) {
        return Give("error\n" + reading.error);
    }
    std::string answer = "ok";
    for (const double value : reading.values) {
        std::array<char, 32> buffer{};
        const auto end =
            dravelin::compat::ToChars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
        answer += '\n';
        answer.append(buffer.data(), end);
    }
    return Give(answer);
}

} // extern "C"
