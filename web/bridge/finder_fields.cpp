// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/bridge/finder_fields.h"

#include "solver/finder/find_dividers.h"
#include "solver/finder/finder_text.h"
#include "solver/value_list.h"
#include "solver/value_parser.h"
#include "solver/windows1252.h"

#include <cmath>
#include <limits>
#include <string_view>

namespace dravelin::web {

namespace {

using finder::FinderRequest;
using finder::RequestFault;

const std::string kValueSyntax =
    "Erlaubt sind Zahlen mit Dezimalpunkt, Exponent und Vorsatz, z. B. 12, 3.3, 4k7, 2.2M, 100n.";

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

std::optional<double> ParseFieldValue(const std::string& text) {
    const std::string trimmed = Trimmed(text);
    double value = 0.0;
    if (!ParseValue(trimmed, value) || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// A whole number as the window reads its row count: an optional sign and
// decimal digits, within the range of int.
std::optional<int> ParseWholeNumber(const std::string& text) {
    const std::string trimmed = Trimmed(text);
    std::size_t at = 0;
    const bool negative = at < trimmed.size() && trimmed[at] == '-';
    if (at < trimmed.size() && (trimmed[at] == '+' || trimmed[at] == '-')) {
        ++at;
    }
    if (at == trimmed.size()) {
        return std::nullopt;
    }
    long long value = 0;
    for (; at < trimmed.size(); ++at) {
        if (trimmed[at] < '0' || trimmed[at] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (trimmed[at] - '0');
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) {
            return std::nullopt;
        }
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

struct Reader {
    std::map<FinderField, std::string>& faults;

    std::optional<double> Value(FinderField field, const std::string& text) {
        const std::string trimmed = Trimmed(text);
        if (trimmed.empty()) {
            faults[field] = "Bitte einen Wert eingeben.";
            return std::nullopt;
        }
        const std::optional<double> value = ParseFieldValue(text);
        if (!value) {
            faults[field] =
                text.find(',') != std::string::npos
                    ? "Bitte einen Dezimalpunkt statt des Kommas verwenden. " + kValueSyntax
                    : "\"" + trimmed + "\" ist kein Wert. " + kValueSyntax;
        }
        return value;
    }

    // A percentage from 0 up to below 100, with an optional "%" behind it.
    std::optional<double> Percent(FinderField field, const std::string& text) {
        std::string number = Trimmed(text);
        if (!number.empty() && number.back() == '%') {
            number.pop_back();
        }
        const std::optional<double> value = Value(field, number);
        if (value && !(*value >= 0.0 && *value < 100.0)) {
            faults[field] = "Erlaubt sind 0 bis unter 100 %.";
            return std::nullopt;
        }
        return value;
    }

    template <typename Read> std::optional<double> Optional(const std::string& text, Read read) {
        return Trimmed(text).empty() ? std::nullopt : read();
    }
};

// A resistance as the finder's report writes it ("1 mOhm").
std::string Ohms(double ohms) {
    return ReportToUtf8(finder::FormatGiven(ohms, "Ohm"));
}

std::pair<FinderField, std::string> FaultField(RequestFault fault) {
    switch (fault) {
    case RequestFault::kBadSeries:
        return {FinderField::kSeries, "Diese Reihe gibt es nicht."};
    case RequestFault::kBadValues:
        return {FinderField::kSeries, "Die eigenen Werte sind nicht verwendbar (positive, endliche "
                                      "Widerstände nötig)."};
    case RequestFault::kBadVoltages:
        return {FinderField::kU2,
                "U2 muss echt zwischen 0 und U1 liegen, mit dem Vorzeichen von U1."};
    case RequestFault::kEmptyWindow:
        return {FinderField::kRges, "Rges muss größer als 0 sein."};
    case RequestFault::kWindowOutOfRange:
        return {FinderField::kRges, "Das Fenster um Rges muss zwischen " +
                                        Ohms(finder::kLowestTotal) + " und " +
                                        Ohms(finder::kHighestTotal) + " liegen."};
    case RequestFault::kTooManyDecades:
        return {FinderField::kWindow, "Verhältnis und Fenster verlangen Teile über zu viele "
                                      "Dekaden; bitte das Fenster verkleinern."};
    case RequestFault::kBadTop:
        return {FinderField::kRows,
                "Erlaubt sind 1 bis " + std::to_string(finder::kMaxTop) + " Zeilen."};
    case RequestFault::kBadLoad:
        return {FinderField::kLoad, "Die Last muss größer als 0 Ohm sein."};
    case RequestFault::kBadMaxDeviation:
        return {FinderField::kMaxDeviation, "Die Abweichung muss 0 % oder mehr sein."};
    case RequestFault::kBadTolerance:
        return {FinderField::kTolerance, "Erlaubt sind 0 bis unter 100 %."};
    case RequestFault::kTooMuchWork:
        return {FinderField::kWindow, "Diese Suche wäre zu aufwendig; bitte das Fenster "
                                      "verkleinern oder Paare abwählen."};
    case RequestFault::kNone:
        break;
    }
    return {FinderField::kWindow, std::string()};
}

} // namespace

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

FinderFieldReading ReadFinderFields(const FinderFieldTexts& texts) {
    FinderFieldReading reading;
    Reader read{reading.faults};
    const std::optional<double> u1 = read.Value(FinderField::kU1, texts.u1);
    const std::optional<double> u2 = read.Value(FinderField::kU2, texts.u2);
    const std::optional<double> rges = read.Value(FinderField::kRges, texts.rges);
    const std::optional<double> window = read.Percent(FinderField::kWindow, texts.window);
    const std::optional<double> tolerance = read.Optional(
        texts.tolerance, [&] { return read.Percent(FinderField::kTolerance, texts.tolerance); });
    const std::optional<double> load =
        read.Optional(texts.load, [&] { return read.Value(FinderField::kLoad, texts.load); });
    const std::optional<double> maxDeviation = read.Optional(texts.maxDeviation, [&] {
        return read.Percent(FinderField::kMaxDeviation, texts.maxDeviation);
    });
    const std::optional<int> rows = ParseWholeNumber(texts.rows);
    if (!rows || *rows < 1 || *rows > finder::kMaxTop) {
        reading.faults[FinderField::kRows] =
            "Bitte eine ganze Zahl von 1 bis " + std::to_string(finder::kMaxTop) + " eingeben.";
    }
    if (texts.seriesSize == 0 && texts.ownValues.empty()) {
        reading.faults[FinderField::kSeries] =
            "Bitte eine Reihe wählen oder eine Datei mit eigenen Werten laden.";
    }
    if (!reading.faults.empty()) {
        return reading;
    }

    FinderRequest request;
    if (texts.seriesSize == 0) {
        request.ownValues = texts.ownValues;
    } else {
        request.seriesSize = texts.seriesSize;
    }
    request.u1 = *u1;
    request.u2 = *u2;
    request.window = finder::WindowAround(*rges, *window);
    request.allowPairs = texts.allowPairs;
    request.top = *rows;
    request.load = load;
    if (maxDeviation) {
        request.maxDeviation = *maxDeviation / 100.0;
    }
    if (tolerance) {
        request.tolerance = *tolerance / 100.0;
    }
    const RequestFault fault = finder::CheckRequest(request);
    if (fault != RequestFault::kNone) {
        auto [field, reason] = FaultField(fault);
        reading.faults[field] = std::move(reason);
        return reading;
    }
    reading.request = std::move(request);
    return reading;
}

OwnValuesReading ReadOwnValues(const std::string& text) {
    const dravelin::ValueListReading list = ReadValueList(text);
    OwnValuesReading reading;
    switch (list.fault) {
    case ValueListFault::kNone:
        reading.values = list.values;
        break;
    case ValueListFault::kBadValue:
        reading.error = "Zeile " + std::to_string(list.line) + ": \"" + list.word +
                        "\" ist kein positiver Widerstand.";
        break;
    case ValueListFault::kNoValues:
        reading.error = "Die Datei enthält keine Werte.";
        break;
    }
    return reading;
}

} // namespace dravelin::web
