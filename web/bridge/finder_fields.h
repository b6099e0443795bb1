// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"
#include "solver/number_chars.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dravelin::web {

// The fields of the finder on the page, as the window "Alternativen" has
// them, and how they become one finder request: the same readings, defaults
// and German reasons as the window.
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

// The name a field has on the page (its element's data-field).
const char* FieldName(FinderField field);

struct FinderFieldTexts {
    std::string u1;
    std::string u2;
    std::string rges;
    std::string window = DoubleToChars(finder::kDefaultWindowPercent, std::chars_format::general);
    std::string tolerance = "1";
    std::string load;         // empty: no load
    std::string maxDeviation; // empty: no limit
    std::string rows = std::to_string(finder::kDefaultTop);
    int seriesSize = finder::kDefaultSeries; // 0: the user's own values
    std::vector<double> ownValues;           // used with seriesSize 0
    bool allowPairs = false;
};

struct FinderFieldReading {
    std::optional<finder::FinderRequest> request;
    std::map<FinderField, std::string> faults; // UTF-8
};

FinderFieldReading ReadFinderFields(const FinderFieldTexts& texts);

// A list of part values from a file as solver/value_list.h reads it. The
// values, or the window's German reason.
struct OwnValuesReading {
    std::vector<double> values;
    std::string error; // UTF-8
};
OwnValuesReading ReadOwnValues(const std::string& text);

} // namespace dravelin::web
