// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/bridge/finder_fields.h"

#include "solver/value_list.h"

#include <utility>

namespace dravelin::web {

const char* FieldName(FinderField field) {
    switch (field) {
    case FinderField::kU1:
        return "u1";
    case FinderField::kU2:
        return "u2";
    case FinderField::kRges:
        return "rges";
    case FinderField::kWindow:
        return "window";
    case FinderField::kSeries:
        return "series";
    case FinderField::kTolerance:
        return "tolerance";
    case FinderField::kLoad:
        return "load";
    case FinderField::kMaxDeviation:
        return "maxDeviation";
    case FinderField::kMode:
        return "mode";
    case FinderField::kVout:
        return "vout";
    case FinderField::kVref:
        return "vref";
    case FinderField::kReference:
        return "reference";
    case FinderField::kPinCurrent:
        return "pinCurrent";
    case FinderField::kVrefTolerance:
        return "vrefTolerance";
    case FinderField::kR1Fixed:
        return "r1Fixed";
    case FinderField::kR1Min:
        return "r1Min";
    case FinderField::kR1Max:
        return "r1Max";
    case FinderField::kR2Fixed:
        return "r2Fixed";
    case FinderField::kR2Min:
        return "r2Min";
    case FinderField::kR2Max:
        return "r2Max";
    case FinderField::kMinCurrent:
        return "minCurrent";
    case FinderField::kMaxCurrent:
        return "maxCurrent";
    case FinderField::kMaxPower:
        return "maxPower";
    case FinderField::kMaxOutputResistance:
        return "maxOutputResistance";
    case FinderField::kShowAll:
        return "showAll";
    case FinderField::kRows:
        break;
    }
    return "rows";
}

FinderFieldReading ReadFieldsWithReasons(const FinderFieldTexts& texts) {
    finder::FinderFieldReading read = finder::ReadFinderFields(texts);
    FinderFieldReading reading;
    reading.request = std::move(read.request);
    for (const auto& [field, fault] : read.faults) {
        reading.faults[field] = finder::FieldFaultReason(fault);
    }
    return reading;
}

OwnValuesReading ReadOwnValues(const std::string& text) {
    const dravelin::ValueListReading list = ReadValueList(text);
    OwnValuesReading reading;
    if (list.fault == ValueListFault::kNone) {
        reading.values = list.values;
    } else {
        reading.error = finder::ValueListFaultReason(list);
    }
    return reading;
}

} // namespace dravelin::web
