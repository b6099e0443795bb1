// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"
#include "solver/number_chars.h"
#include "solver/value_list.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin::finder {

// The fields of a finder form as the user typed them (UTF-8), and how they
// become one finder request. The window "Alternativen" and the page read
// their fields through this, so both accept and refuse the same texts.
enum class FinderField {
    kU1,
    kU2,
    kRges,
    kWindow,
    kSeries,
    kTolerance,
    kLoad,
    kMaxDeviation,
    kRows
};

struct FinderFieldTexts {
    std::string u1;
    std::string u2;
    std::string rges;
    std::string window = DoubleToChars(kDefaultWindowPercent, std::chars_format::general);
    std::string tolerance = "1";
    std::string load;         // empty: no load
    std::string maxDeviation; // empty: no limit
    std::string rows = std::to_string(kDefaultTop);
    int seriesSize = kDefaultSeries; // 0: the user's own values
    std::vector<double> ownValues;   // used with seriesSize 0
    bool allowPairs = false;
};

// Why a field holds no usable value.
enum class FieldFaultKind {
    kEmpty,          // a required value is missing
    kComma,          // a decimal comma instead of the point
    kNotAValue,      // any other text that is no value
    kPercentRange,   // a percentage outside 0 up to below 100
    kRowsNotWhole,   // the row count is no whole number from 1 to kMaxTop
    kNoSeriesChoice, // own values chosen but none loaded
    kRefused         // the values read, but CheckRequest refuses them
};

struct FieldFault {
    FieldFaultKind kind = FieldFaultKind::kEmpty;
    std::string text;                           // kNotAValue: the text, trimmed
    RequestFault refusal = RequestFault::kNone; // kRefused: the finder's reason
};

// The request, or every field that holds no usable value with its fault.
struct FinderFieldReading {
    std::optional<FinderRequest> request;
    std::map<FinderField, FieldFault> faults;
};

FinderFieldReading ReadFinderFields(const FinderFieldTexts& texts);

// The German reason for a fault (UTF-8), the tooltip of the marked field.
std::string FieldFaultReason(const FieldFault& fault);

// The German reason (UTF-8) why a list of own values was refused; empty for
// a list that was read. User text in it is shown escaped.
std::string ValueListFaultReason(const ValueListReading& list);

// One value as the command line reads it ("4k7", "2.2M", "100n", "1.5e3"),
// white space around it ignored; nullopt for anything else or a value that
// is not finite.
std::optional<double> ParseFieldValue(std::string_view text);

// The text without the white space a text field may carry around it: ASCII
// and the Unicode space separators (no-break space, ideographic space ...).
std::string_view TrimFieldText(std::string_view text);

} // namespace dravelin::finder
