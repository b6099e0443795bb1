// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/bridge/finder_fields.h"

#include "core/compat/double_chars.h"
#include "solver/finder_view/value_file_reason.h"
#include "solver/value_file.h"
#include "solver/value_list.h"

#include <cstddef>
#include <cstdint>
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

namespace {

// Where the text of each of the page's text fields goes (the page's names
// are FieldName's).
constexpr std::pair<FinderField, std::string FinderFieldTexts::*> kTextFields[] = {
    {FinderField::kU1, &FinderFieldTexts::u1},
    {FinderField::kU2, &FinderFieldTexts::u2},
    {FinderField::kRges, &FinderFieldTexts::rges},
    {FinderField::kWindow, &FinderFieldTexts::window},
    {FinderField::kTolerance, &FinderFieldTexts::tolerance},
    {FinderField::kLoad, &FinderFieldTexts::load},
    {FinderField::kMaxDeviation, &FinderFieldTexts::maxDeviation},
    {FinderField::kRows, &FinderFieldTexts::rows},
    {FinderField::kVout, &FinderFieldTexts::vout},
    {FinderField::kVref, &FinderFieldTexts::vref},
    {FinderField::kPinCurrent, &FinderFieldTexts::pinCurrent},
    {FinderField::kVrefTolerance, &FinderFieldTexts::vrefTolerance},
    {FinderField::kR1Fixed, &FinderFieldTexts::r1Fixed},
    {FinderField::kR1Min, &FinderFieldTexts::r1Min},
    {FinderField::kR1Max, &FinderFieldTexts::r1Max},
    {FinderField::kR2Fixed, &FinderFieldTexts::r2Fixed},
    {FinderField::kR2Min, &FinderFieldTexts::r2Min},
    {FinderField::kR2Max, &FinderFieldTexts::r2Max},
    {FinderField::kMinCurrent, &FinderFieldTexts::minCurrent},
    {FinderField::kMaxCurrent, &FinderFieldTexts::maxCurrent},
    {FinderField::kMaxPower, &FinderFieldTexts::maxPower},
    {FinderField::kMaxOutputResistance, &FinderFieldTexts::maxOutputResistance},
};

double Number(const std::string& text) {
    double value = 0.0;
    compat::FromChars(text.data(), text.data() + text.size(), value);
    return value;
}

// Reads one line of the request into `texts`; a name it does not know is
// passed over.
void ReadLine(const std::string& name, const std::string& value, FinderFieldTexts& texts) {
    for (const auto& [field, text] : kTextFields) {
        if (name == FieldName(field)) {
            texts.*text = value;
            return;
        }
    }
    if (name == FieldName(FinderField::kMode)) {
        texts.mode =
            value == "regulator" ? finder::FinderMode::kRegulator : finder::FinderMode::kDivider;
    } else if (name == FieldName(FinderField::kReference)) {
        texts.reference =
            value == "top" ? finder::ReferenceSide::kTop : finder::ReferenceSide::kBottom;
    } else if (name == FieldName(FinderField::kSeries)) {
        texts.seriesSize = static_cast<int>(Number(value));
    } else if (name == "pairs") {
        texts.allowPairs = value == "1";
    } else if (name == FieldName(FinderField::kShowAll)) {
        texts.showAll = value == "1";
    } else if (name == "value") {
        texts.ownValues.push_back(Number(value)); // written by the page in shortest form
    }
}

} // namespace

FinderFieldTexts ParseFinderFieldTexts(const std::string& request) {
    FinderFieldTexts texts;
    std::size_t start = 0;
    while (start < request.size()) {
        std::size_t end = request.find('\n', start);
        if (end == std::string::npos) {
            end = request.size();
        }
        const std::string line = request.substr(start, end - start);
        start = end + 1;
        const std::size_t tab = line.find('\t');
        if (tab != std::string::npos) {
            ReadLine(line.substr(0, tab), line.substr(tab + 1), texts);
        }
    }
    return texts;
}

OwnValuesReading ReadOwnValues(std::string_view bytes) {
    const dravelin::ValueListReading list = ReadValueList(bytes);
    OwnValuesReading reading;
    if (list.fault == ValueListFault::kNone) {
        reading.values = list.values;
    } else {
        reading.error = finder::ValueListFaultReason(list);
    }
    return reading;
}

std::string ValueFileRefusal(std::string_view name, double size, bool unreadable) {
    // A size that is no number or beyond 2^64 cannot be converted, and is too large anyway.
    const bool tooLarge =
        !(size >= 0.0 && size < 0x1p64) || ValueFileTooLarge(static_cast<std::uint64_t>(size));
    const ValueFileFault fault = unreadable ? ValueFileFault::kCannotRead
                                 : tooLarge ? ValueFileFault::kTooLarge
                                            : ValueFileFault::kNone;
    return finder::ValueFileFaultReason(fault, name);
}

} // namespace dravelin::web
