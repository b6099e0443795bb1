// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/series_table.h"

namespace dravelin {

// The table of the series with n values per decade as IEC 60063 publishes
// it, in the layout of BuildSeriesTable: the n values of the decade from 1
// to 10 ascending, then the closing 10.0. Each entry is the double nearest to
// the published decimal (1.87 is the double 1.87). E3 to E24 hold the same
// values as the series rule; from E48 on a few published values differ from
// the rule by one in the last digit (E96 1.87 where the rule gives 1.86).
// Values at other decades are formed by the callers as PowerOfTen(k) * entry,
// like those of the rule's tables. Empty for any n but the seven sizes.
SeriesTable BuildIecSeriesTable(int n);

} // namespace dravelin
