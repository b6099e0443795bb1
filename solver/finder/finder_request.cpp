// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/finder_request.h"

#include "core/iec_series_table.h"

#include <cmath>

namespace dravelin::finder {

TotalWindow WindowAround(double rges, double percent) {
    const double share = percent / 100.0;
    return {rges * (1.0 - share), rges * (1.0 + share), rges};
}

TotalWindow WindowBetween(double rmin, double rmax) {
    return {rmin, rmax, std::sqrt(rmin * rmax)};
}

std::string_view PartTableName(PartTable table) {
    return table == PartTable::kIec ? "iec" : "rule";
}

std::optional<PartTable> PartTableNamed(std::string_view name) {
    for (const PartTable table : {PartTable::kIec, PartTable::kRule}) {
        if (name == PartTableName(table)) {
            return table;
        }
    }
    return std::nullopt;
}

std::string_view RankByName(RankBy rank) {
    return rank == RankBy::kNominal ? "nominal" : "worst";
}

std::optional<RankBy> RankByNamed(std::string_view name) {
    for (const RankBy rank : {RankBy::kNominal, RankBy::kWorst}) {
        if (name == RankByName(rank)) {
            return rank;
        }
    }
    return std::nullopt;
}

SeriesTable BuildPartTable(PartTable table, int n) {
    return table == PartTable::kIec ? BuildIecSeriesTable(n) : BuildSeriesTable(n);
}

} // namespace dravelin::finder
