// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's entry points for JavaScript. Texts go in and come out as
// UTF-8 with their length in bytes, so that every character arrives, a NUL
// included, and no text can end early or run into the next one. Every text
// returned is allocated with malloc, its length (4 bytes, little endian)
// before its bytes, and freed by the caller (web/site/engine_api.js) with
// free().
#include "solver/calculate_divider.h"
#include "solver/dialog_number.h"
#include "solver/finder_view/dialog_hand_over.h"
#include "solver/finder_view/finder_form_state.h"
#include "solver/number_chars.h"
#include "solver/texts/language.h"
#include "solver/windows1252.h"
#include "web/bridge/design_sheet_answer.h"
#include "web/bridge/finder_answer.h"
#include "web/bridge/finder_fields.h"
#include "web/bridge/finder_view_texts.h"
#include "web/bridge/page_texts.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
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

// The calculator: the report or message, as the dialog shows it, in
// `language` (1 English, anything else German).
EMSCRIPTEN_KEEPALIVE char* dravelin_calculate(int series, double u1, double u2, double r1,
                                              double r2, double rges, int pairR1, int pairR2,
                                              int language) {
    const std::string text = dravelin::CalculateDivider(
        series, u1, u2, r1, r2, rges, pairR1 != 0 ? 2 : 1, pairR2 != 0 ? 2 : 1,
        language == 1 ? dravelin::texts::Language::kEnglish : dravelin::texts::Language::kGerman);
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
// window "Alternativen" (FinderFieldFromDialog).
EMSCRIPTEN_KEEPALIVE char* dravelin_field_for_finder(const char* text, std::size_t size) {
    return Give(dravelin::finder::FinderFieldFromDialog(Taken(text, size)));
}

// The finder's form and words from the engine (finder_view_texts.h), in
// `language` (1 English, anything else German) as every finder export.
EMSCRIPTEN_KEEPALIVE char* dravelin_finder_view_texts(int language) {
    return Give(dravelin::web::FinderViewTexts(dravelin::web::FinderLanguage(language)));
}

// The finder for the page's fields (finder_answer.h).
EMSCRIPTEN_KEEPALIVE char* dravelin_find(const char* request, std::size_t size, int language) {
    const std::string text(Taken(request, size));
    return Give(dravelin::web::AnswerFinderFields(dravelin::web::ParseFinderFieldTexts(text),
                                                  dravelin::web::FinderLanguage(language),
                                                  dravelin::web::ParseSortRequest(text)));
}

// The finder's readable report for the page's fields (finder_answer.h).
EMSCRIPTEN_KEEPALIVE char* dravelin_find_report(const char* request, std::size_t size,
                                                int language) {
    return Give(dravelin::web::FinderReportForFields(
        dravelin::web::ParseFinderFieldTexts(std::string(Taken(request, size))),
        dravelin::web::FinderLanguage(language)));
}

// The form's state as the page's address carries it (finder_form_state.h)
// for the page's request of every field.
EMSCRIPTEN_KEEPALIVE char* dravelin_finder_state_text(const char* request, std::size_t size) {
    return Give(dravelin::finder::FormStateText(
        dravelin::web::ParseFinderFieldTexts(std::string(Taken(request, size)))));
}

// The page's request lines of every field for a state from an address or
// the browser's storage; empty when the text holds no state.
EMSCRIPTEN_KEEPALIVE char* dravelin_finder_state_fields(const char* text, std::size_t size) {
    const std::string_view state = Taken(text, size);
    if (!dravelin::finder::HoldsFormState(state)) {
        return Give(std::string());
    }
    return Give(dravelin::web::PageFieldLines(dravelin::finder::FormStateFromText(state)));
}

// The design sheet and parts list of row `number` of the section of `parts`
// parts for the page's fields (design_sheet_answer.h).
EMSCRIPTEN_KEEPALIVE char* dravelin_design_sheet(const char* request, std::size_t size, int parts,
                                                 int number, int language) {
    const std::string text(Taken(request, size));
    return Give(dravelin::web::DesignSheetForFields(
        dravelin::web::ParseFinderFieldTexts(text), parts,
        number > 0 ? static_cast<std::size_t>(number) : 0, dravelin::web::FinderLanguage(language),
        dravelin::web::ParseSortRequest(text)));
}

// Why the file of own values is not read (finder_fields.h); empty to read it.
EMSCRIPTEN_KEEPALIVE char* dravelin_value_file_refusal(const char* name, std::size_t nameSize,
                                                       double fileSize, int unreadable,
                                                       int language) {
    return Give(dravelin::web::ValueFileRefusal(Taken(name, nameSize), fileSize, unreadable != 0,
                                                dravelin::web::FinderLanguage(language)));
}

// A file of own values, its bytes as read: "ok" and the values one a line,
// or "error" and the reason.
EMSCRIPTEN_KEEPALIVE char* dravelin_read_own_values(const char* bytes, std::size_t size,
                                                    int language) {
    const dravelin::web::OwnValuesReading reading =
        dravelin::web::ReadOwnValues(Taken(bytes, size), dravelin::web::FinderLanguage(language));
    if (!reading.error.empty()) {
        return Give("error\n" + reading.error);
    }
    std::string answer = "ok";
    for (const double value : reading.values) {
        answer += '\n' + dravelin::ShortestChars(value);
    }
    return Give(answer);
}

// The page's static texts in a language (0 German, 1 English; page_texts.h).
EMSCRIPTEN_KEEPALIVE char* dravelin_page_texts(int language) {
    return Give(dravelin::web::PageTexts(language == 1 ? dravelin::texts::Language::kEnglish
                                                       : dravelin::texts::Language::kGerman));
}

} // extern "C"
