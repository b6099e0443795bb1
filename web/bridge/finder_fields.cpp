// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/bridge/finder_fields.h"

#include "solver/finder_view/finder_form.h"
#include "solver/finder_view/finder_form_state.h"
#include "solver/finder_view/value_file_reason.h"
#include "solver/number_chars.h"
#include "solver/value_file.h"
#include "solver/value_list.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>

namespace dravelin::web {

const char* FieldName(FinderField field) {
    return finder::FormFieldOf(field).requestName;
}

FieldsWithReasons ReadFieldsWithReasons(const FinderFieldTexts& texts, texts::Language language) {
    finder::FinderFieldReading read = finder::ReadFinderFields(texts);
    FieldsWithReasons reading;
    reading.request = std::move(read.request);
    for (const auto& [field, fault] : read.faults) {
        reading.faults[field] = finder::FieldFaultReason(fault, language);
    }
    return reading;
}

namespace {

// A number the page writes in shortest form; 0 for a text that is none.
double Number(const std::string& text) {
    double value = 0.0;
    DoubleFromChars(text, value);
    return value;
}

// The series' size; beyond the range of int (which would not convert) -1,
// which no series has.
int SeriesSize(const std::string& text) {
    const double value = Number(text);
    const bool inRange = value >= static_cast<double>(std::numeric_limits<int>::min()) &&
                         value <= static_cast<double>(std::numeric_limits<int>::max());
    return inRange ? static_cast<int>(value) : -1;
}

// The mode or reference side whose request value is `value`; the first
// choice (divider, bottom) for any other text.
template <typename Choice>
const Choice& ChoiceOf(std::span<const Choice> choices, const std::string& value) {
    for (const Choice& choice : choices) {
        if (value == choice.requestValue) {
            return choice;
        }
    }
    return choices.front();
}

// Puts `value` into the field of the form `field` stands for.
void Fill(const finder::FormField& field, const std::string& value, FinderFieldTexts& texts) {
    switch (field.kind) {
    case finder::FieldKind::kText:
        texts.*field.text = value;
        break;
    case finder::FieldKind::kCheck:
        texts.*field.flag = value == "1";
        break;
    case finder::FieldKind::kModeSwitch:
        texts.mode = ChoiceOf(finder::ModeChoices(), value).mode;
        break;
    case finder::FieldKind::kReference:
        texts.reference = ChoiceOf(finder::ReferenceChoices(), value).side;
        break;
    case finder::FieldKind::kSeries:
        texts.seriesSize = SeriesSize(value);
        break;
    }
}

// Reads one line of the request into `texts`: a field of the form by its
// request name, or one own value; a name it does not know is passed over.
void ReadLine(const std::string& name, const std::string& value, FinderFieldTexts& texts) {
    if (name == kOwnValueName) {
        texts.ownValues.push_back(Number(value));
        return;
    }
    for (const finder::FormField& field : finder::FormFields()) {
        if (name == field.requestName) {
            Fill(field, value, texts);
            return;
        }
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

std::string PageFieldLines(const FinderFieldTexts& texts) {
    const std::string_view series = finder::FormFieldOf(FinderField::kSeries).requestName;
    std::string lines;
    for (const finder::FormStateEntry& entry : finder::FormStateEntries(texts)) {
        if (entry.key == finder::kOwnValuesKey) {
            continue; // one line a value, below
        }
        lines += entry.key + '\t' +
                 (entry.key == series ? std::to_string(texts.seriesSize) : entry.value) + '\n';
    }
    for (const double value : texts.ownValues) {
        lines += std::string(kOwnValueName) + '\t' + ShortestChars(value) + '\n';
    }
    return lines;
}

OwnValuesReading ReadOwnValues(std::string_view bytes, texts::Language language) {
    const dravelin::ValueListReading list = ReadValueList(bytes);
    OwnValuesReading reading;
    if (list.fault == ValueListFault::kNone) {
        reading.values = list.values;
    } else {
        reading.error = finder::ValueListFaultReason(list, language);
    }
    return reading;
}

std::string ValueFileRefusal(std::string_view name, double size, bool unreadable,
                             texts::Language language) {
    // A size that is no number or beyond 2^64 cannot be converted, and is too large anyway.
    const bool tooLarge =
        !(size >= 0.0 && size < 0x1p64) || ValueFileTooLarge(static_cast<std::uint64_t>(size));
    const ValueFileFault fault = unreadable ? ValueFileFault::kCannotRead
                                 : tooLarge ? ValueFileFault::kTooLarge
                                            : ValueFileFault::kNone;
    return finder::ValueFileFaultReason(fault, name, language);
}

} // namespace dravelin::web
