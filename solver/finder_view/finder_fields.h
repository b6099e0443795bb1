// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"
#include "solver/number_chars.h"
#include "solver/texts/language.h"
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
    kRows,
    kMode,          // divider or regulator
    kVout,          // regulator: the output voltage wanted
    kVref,          // regulator: the reference voltage
    kReference,     // regulator: the side Vref lies on
    kPinCurrent,    // regulator: Ifb (reference bottom) or Iadj (reference top)
    kVrefTolerance, // regulator: Vref within +- this percentage
    kR1Fixed,
    kR1Min,
    kR1Max,
    kR2Fixed,
    kR2Min,
    kR2Max,
    kMinCurrent,
    kMaxCurrent,
    kMaxPower,
    kMaxOutputResistance,
    kPartMax,  // the largest value of any one part
    kPartMin,  // the smallest value of any one part
    kTotalMin, // the total window's ends, instead of Rges and the window
    kTotalMax,
    kShowAll,
    kOutMin,   // the output's range at the tolerance at least this, volts
    kOutMax,   // likewise at most this
    kRankWorst // rank by the worst case instead of the nominal output
};

// What the form designs: a divider from U1 to U2, or the feedback divider of
// an adjustable regulator from Vref to Vout.
enum class FinderMode { kDivider, kRegulator };

// Every text field left empty means "not given". The divider's fields (U1,
// U2, load) are not read in regulator mode, the regulator's not in divider
// mode. The total R1 + R2 lies within Rges +- the window, or within the
// total's min and max (both given, Rges empty); with neither, the legs and
// the limits bound it where they can (the finder refuses a request that
// nothing bounds).
struct FinderFieldTexts {
    FinderMode mode = FinderMode::kDivider;
    std::string u1;
    std::string u2;
    std::string rges;
    std::string window = DoubleToChars(kDefaultWindowPercent, std::chars_format::general);
    std::string tolerance = "1";
    std::string load;         // empty: no load
    std::string maxDeviation; // empty: no limit; percent, or ppm as "50ppm"
    std::string rows = std::to_string(kDefaultTop);
    int seriesSize = kDefaultSeries; // 0: the user's own values
    std::vector<double> ownValues;   // used with seriesSize 0
    bool allowPairs = false;
    std::string vout;
    std::string vref;
    ReferenceSide reference = ReferenceSide::kBottom;
    std::string pinCurrent;    // amperes, either sign; empty: 0
    std::string vrefTolerance; // percent; empty: Vref exact
    std::string r1Fixed;       // ohms, each leg field
    std::string r1Min;
    std::string r1Max;
    std::string r2Fixed;
    std::string r2Min;
    std::string r2Max;
    std::string minCurrent; // amperes
    std::string maxCurrent;
    std::string maxPower;            // watts
    std::string maxOutputResistance; // ohms
    std::string partMax;             // ohms
    std::string partMin;             // ohms
    std::string totalMin;            // ohms, with totalMax instead of rges
    std::string totalMax;
    bool showAll = false;
    bool normalDistribution = false; // the statistical figures' parts normal, else uniform
    // Volts; with only one of them given, U2 (or Vout) may stay empty: the
    // bound stands in for it.
    std::string outMin;
    std::string outMax;
    bool rankWorst = false;
};

// Why a field holds no usable value.
enum class FieldFaultKind {
    kEmpty,          // a required value is missing
    kComma,          // a decimal comma instead of the point
    kNotAValue,      // any other text that is no value
    kPercentRange,   // a percentage outside 0 up to below 100
    kRowsNotWhole,   // the row count is no whole number from 1 to kMaxTop
    kNoSeriesChoice, // own values chosen but none loaded
    kTotalTwice,     // Rges and a total min or max both given
    kRefused         // the values read, but CheckRequest refuses them
};

struct FieldFault {
    FieldFaultKind kind = FieldFaultKind::kEmpty;
    std::string text;                           // kNotAValue: the text, trimmed
    RequestFault refusal = RequestFault::kNone; // kRefused: the finder's reason
    // kRefused: every field the refusal concerns, the marked one among them;
    // a conflict names (and marks) each of its fields.
    std::vector<FinderField> fields;
};

// The request, or every field that holds no usable value with its fault.
struct FinderFieldReading {
    std::optional<FinderRequest> request;
    std::map<FinderField, FieldFault> faults;
};

FinderFieldReading ReadFinderFields(const FinderFieldTexts& texts);

// The reason for a fault (UTF-8, in `language`), the tooltip of the marked field.
// The field's text in it is escaped and shortened like every echo.
std::string FieldFaultReason(const FieldFault& fault,
                             texts::Language language = texts::Language::kGerman);

// The reason (UTF-8, in `language`) why a list of own values was refused; empty for
// a list that was read. User text in it is shown escaped.
std::string ValueListFaultReason(const ValueListReading& list,
                                 texts::Language language = texts::Language::kGerman);

// One value as the command line reads it ("4k7", "2.2M", "100n", "1.5e3"),
// white space around it ignored; nullopt for anything else or a value that
// is not finite.
std::optional<double> ParseFieldValue(std::string_view text);

// The text without the white space a text field may carry around it: ASCII
// and the Unicode space separators (no-break space, ideographic space ...).
std::string_view TrimFieldText(std::string_view text);

} // namespace dravelin::finder
