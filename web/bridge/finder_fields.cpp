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
