// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder_view/finder_fields.h"
#include "solver/texts/language.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin::web {

// The finder's fields on the page: the engine's reading
// (solver/finder_view/finder_fields.h), the same as the window "Alternativen".
using finder::FinderField;
using finder::FinderFieldTexts;

// The name a field has on the page (its element's data-field): its
// requestName in the engine's form (solver/finder_view/finder_form.h).
const char* FieldName(FinderField field);

// The language of a number from the page: 1 English, anything else German
// (the page's "en" or "de").
inline texts::Language FinderLanguage(int language) {
    return language == 1 ? texts::Language::kEnglish : texts::Language::kGerman;
}

// The request's name of one own value.
inline constexpr const char* kOwnValueName = "value";

// The request, or for every field without a usable value its reason in
// `language`.
struct FieldsWithReasons {
    std::optional<finder::FinderRequest> request;
    std::map<FinderField, std::string> faults; // UTF-8
};

FieldsWithReasons ReadFieldsWithReasons(const FinderFieldTexts& texts,
                                        texts::Language language = texts::Language::kGerman);

// The field texts from the page's request: one "name<TAB>value" a line,
// each field of the engine's form under its requestName (FormFields()):
//   a text field      its text as typed
//   mode, reference   a choice's requestValue (ModeChoices, ReferenceChoices:
//                     divider | regulator, bottom | top); the first for others
//   series            3 .. 192, or 0 for the own values that follow
//   pairs, showAll    1 | 0 (the check boxes)
//   value             one own value each, in shortest form (kOwnValueName).
// A line the page does not write is passed over.
FinderFieldTexts ParseFinderFieldTexts(const std::string& request);

// The page's request lines for every field of `texts`, of both modes, and
// its own values: what ParseFinderFieldTexts reads back into `texts`. The
// page puts a kept or linked form into its fields with them.
std::string PageFieldLines(const FinderFieldTexts& texts);

// A list of part values from a file's bytes as solver/value_list.h reads
// them (at most kMaxListValues; reading stops at the value after them). The
// values, or the window's reason in `language`.
struct OwnValuesReading {
    std::vector<double> values;
    std::string error; // UTF-8
};
OwnValuesReading ReadOwnValues(std::string_view bytes,
                               texts::Language language = texts::Language::kGerman);

// Why the file of own values `name` of `size` bytes (as the browser tells
// it) is not read: too large for a value file, or, with `unreadable`, the
// browser could not read it; empty for a file to read. Decided before any of
// it is read, so that a file of a gigabyte costs nothing. In `language`.
std::string ValueFileRefusal(std::string_view name, double size, bool unreadable,
                             texts::Language language = texts::Language::kGerman);

} // namespace dravelin::web
