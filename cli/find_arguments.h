// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/bom_option.h"
#include "cli/series_option.h"
#include "cli/value_options.h"
#include "solver/finder/finder_request.h"

#include <optional>
#include <string>
#include <vector>

namespace dravelin::cli {

// What `find` reads from its command line, starting from the finder's
// defaults, and the request and result made of it. Values that messages
// repeat keep the text the user wrote.
struct FindArguments {
    int series = kDefaultSeriesSize;
    finder::PartTable table = finder::PartTable::kIec;
    double u1 = 0.0;
    double u2 = 0.0;
    double rges = 0.0;
    double window = finder::kDefaultWindowPercent;
    double rmin = 0.0;
    double rmax = 0.0;
    bool pairs = false;
    bool all = false;
    int top = finder::kDefaultTop;
    std::optional<double> tolerance; // percent
    std::optional<double> maxError;  // fraction
    std::optional<double> load;      // ohms
    double loadValue = 0.0;          // --load as read
    std::vector<double> values;      // own parts
    std::vector<double> excluded;    // left out of a series
    // One resistor fixed or within a range.
    EchoedValue r1;
    EchoedValue r1Min;
    EchoedValue r1Max;
    EchoedValue r2;
    EchoedValue r2Min;
    EchoedValue r2Max;
    // Limits on the figures.
    EchoedValue minCurrent;
    EchoedValue maxCurrent;
    EchoedValue maxPower;
    EchoedValue maxRout;
    EchoedValue partMin; // the smallest value of any one part
    EchoedValue partMax; // the largest value of any one part
    // A regulator's feedback divider instead of U1 and U2.
    EchoedValue vout;
    EchoedValue vref;
    finder::ReferenceSide reference = finder::ReferenceSide::kBottom;
    EchoedValue ifb;
    EchoedValue iadj;
    std::optional<double> vrefTolerance;              // percent
    std::optional<finder::Distribution> distribution; // --distribution, when given
    // Bounds on the output's range, and the ranking.
    EchoedValue outMin;
    EchoedValue outMax;
    finder::RankBy rank = finder::RankBy::kNominal;
    bool raw = false;
    bool csv = false;
    std::string sort; // a column's key (finder_sort.h); empty: by rank
    bool descending = false;
    std::optional<ReportRow> bom; // --bom: the parts list of this row
    finder::FinderRequest request;
    finder::FinderResult result;
};

} // namespace dravelin::cli
