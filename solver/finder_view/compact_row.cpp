// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/compact_row.h"

namespace dravelin::finder {

CompactPlace CompactPlaceOf(ColumnId id) {
    switch (id) {
    case ColumnId::kR1:
    case ColumnId::kR2:
        return CompactPlace::kParts;
    case ColumnId::kVoltage:
    case ColumnId::kDeviation:
        return CompactPlace::kOutput;
    case ColumnId::kTotal:
    case ColumnId::kU1ForU2:
    case ColumnId::kCurrent:
    case ColumnId::kPowerR1:
    case ColumnId::kPowerR2:
    case ColumnId::kOutputResistance:
    case ColumnId::kRangeLow:
    case ColumnId::kRangeHigh:
    case ColumnId::kRangeDeviationLow:
    case ColumnId::kRangeDeviationHigh:
    case ColumnId::kSpreadLow:
    case ColumnId::kSpreadHigh:
    case ColumnId::kYield:
    case ColumnId::kNote:
        break;
    }
    return CompactPlace::kDetails;
}

const char* CompactPlaceName(CompactPlace place) {
    switch (place) {
    case CompactPlace::kParts:
        return "parts";
    case CompactPlace::kOutput:
        return "output";
    case CompactPlace::kDetails:
        break;
    }
    return "details";
}

} // namespace dravelin::finder
