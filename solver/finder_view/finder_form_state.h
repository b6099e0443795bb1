// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder_view/finder_fields.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin::finder {

// The whole state of a finder form as text, so that the window can keep it
// between runs and the page can put it into its address: every field under
// its requestName (FormFields()), so a field added to the form is kept
// without more code here, and the own values as one list.
//
//   v            kFormStateVersion, the form of what follows
//   mode         a ModeChoice's requestValue ("divider", "regulator")
//   series       a SeriesChoice's name ("E24"), or "own" for the own values
//   values       the own values, shortest decimal form, comma-separated
//   reference    a ReferenceChoice's requestValue ("bottom", "top")
//   pairs ...    a check box: 1 or 0
//   u1 ...       a text field: its text as typed
//
// Reading never fails: an unknown key is passed over, a key that is missing
// keeps the form's default, a text field keeps whatever text it held (the
// form marks it as it marks typed text), a choice that names none keeps the
// default, and an own value list with any entry that is no positive value
// (or more than kMaxListValues) is dropped as a whole, so the form says that
// the own values are missing rather than searching a different list.

inline constexpr int kFormStateVersion = 1;
inline constexpr const char* kFormStateVersionKey = "v";
inline constexpr const char* kOwnValuesKey = "values";
inline constexpr const char* kOwnValuesSeriesName = "own";

struct FormStateEntry {
    std::string key;
    std::string value; // as the form holds it, not escaped
};

// Every entry of the state, the version first, then the form's fields in
// FormFields() order and the own values: a store that holds these entries
// needs no default of its own.
std::vector<FormStateEntry> FormStateEntries(const FinderFieldTexts& texts);

// The form from entries looked up by key; `find` answers nothing for a
// missing key.
using FormStateLookup = std::function<std::optional<std::string>(std::string_view key)>;
FinderFieldTexts FormStateFromEntries(const FormStateLookup& find);

// The state as the query or fragment of an address: "v=1&mode=regulator&vout=5&…",
// every value escaped (EscapeStateValue). Entries that hold the form's
// default are left out, which keeps a link short; reading the text gives the
// same form.
std::string FormStateText(const FinderFieldTexts& texts);

// The form from such a text (a leading '?' is passed over). Other entries
// ("lang=en") may be part of it; of a key given twice, the first counts.
FinderFieldTexts FormStateFromText(std::string_view text);

// Whether the text carries a form's state (its version key).
bool HoldsFormState(std::string_view text);

// A value with every byte but A-Z a-z 0-9 - . _ ~ written as %XX, so that it
// fits a query and an INI line alike and keeps its blanks.
std::string EscapeStateValue(std::string_view value);

// The escaped value read back: %XX is that byte, '+' a blank (as a browser
// writes the query); a '%' without two hex digits stays itself. Control
// characters, which no line of text holds, become blanks.
std::string UnescapeStateValue(std::string_view value);

} // namespace dravelin::finder
