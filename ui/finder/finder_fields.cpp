// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/finder/finder_fields.h"

#include "solver/echo_text.h"
#include "solver/finder/find_dividers.h"
#include "solver/finder/finder_text.h"
#include "solver/value_file.h"
#include "solver/value_list.h"
#include "solver/value_parser.h"
#include "solver/windows1252.h"

#include <QFile>

#include <cmath>
#include <string_view>

using dravelin::finder::FinderRequest;
using dravelin::finder::RequestFault;

namespace {

const QString kValueSyntax = QStringLiteral(
    "Erlaubt sind Zahlen mit Dezimalpunkt, Exponent und Vorsatz, z. B. 12, 3.3, 4k7, 2.2M, 100n.");

struct Reader {
    std::map<FinderField, QString>& faults;

    // A required value; records the reason and gives nullopt when there is none.
    std::optional<double> Value(FinderField field, const QString& text) {
        if (text.trimmed().isEmpty()) {
            faults[field] = QStringLiteral("Bitte einen Wert eingeben.");
            return std::nullopt;
        }
        const std::optional<double> value = ParseFieldValue(text);
        if (!value) {
            faults[field] =
                text.contains(QLatin1Char(','))
                    ? QStringLiteral("Bitte einen Dezimalpunkt statt des Kommas "
                                     "verwenden. ") +
                          kValueSyntax
                    : QStringLiteral("\"%1\" ist kein Wert. ").arg(text.trimmed()) + kValueSyntax;
        }
        return value;
    }

    // A percentage from 0 up to below 100, with an optional "%" behind it.
    std::optional<double> Percent(FinderField field, QString text) {
        text = text.trimmed();
        if (text.endsWith(QLatin1Char('%'))) {
            text.chop(1);
        }
        const std::optional<double> value = Value(field, text);
        if (value && !(*value >= 0.0 && *value < 100.0)) {
            faults[field] = QStringLiteral("Erlaubt sind 0 bis unter 100 %.");
            return std::nullopt;
        }
        return value;
    }

    // An optional field: empty means none.
    template <typename Read> std::optional<double> Optional(const QString& text, Read read) {
        return text.trimmed().isEmpty() ? std::nullopt : read();
    }
};

// A resistance as the finder's report writes it ("1 mOhm").
QString Ohms(double ohms) {
    return QString::fromStdString(
        dravelin::ReportToUtf8(dravelin::finder::FormatGiven(ohms, "Ohm")));
}

// The field a finder refusal belongs to, with its reason.
std::pair<FinderField, QString> FaultField(RequestFault fault) {
    switch (fault) {
    case RequestFault::kBadSeries:
        return {FinderField::kSeries, QStringLiteral("Diese Reihe gibt es nicht.")};
    case RequestFault::kBadValues:
        return {FinderField::kSeries,
                QStringLiteral("Die eigenen Werte sind nicht verwendbar (positive, endliche "
                               "Widerstände nötig).")};
    case RequestFault::kBadVoltages:
        return {
            FinderField::kU2,
            QStringLiteral("U2 muss echt zwischen 0 und U1 liegen, mit dem Vorzeichen von U1.")};
    case RequestFault::kEmptyWindow:
        return {FinderField::kRges, QStringLiteral("Rges muss größer als 0 sein.")};
    case RequestFault::kWindowOutOfRange:
        return {
            FinderField::kRges,
            QStringLiteral("Das Fenster um Rges muss zwischen %1 und %2 liegen.")
                .arg(Ohms(dravelin::finder::kLowestTotal), Ohms(dravelin::finder::kHighestTotal))};
    case RequestFault::kTooManyDecades:
        return {FinderField::kWindow,
                QStringLiteral("Verhältnis und Fenster verlangen Teile über zu viele Dekaden; "
                               "bitte das Fenster verkleinern.")};
    case RequestFault::kBadTop:
        return {FinderField::kRows,
                QStringLiteral("Erlaubt sind 1 bis %1 Zeilen.").arg(dravelin::finder::kMaxTop)};
    case RequestFault::kBadLoad:
        return {FinderField::kLoad, QStringLiteral("Die Last muss größer als 0 Ohm sein.")};
    case RequestFault::kBadMaxDeviation:
        return {FinderField::kMaxDeviation,
                QStringLiteral("Die Abweichung muss 0 % oder mehr sein.")};
    case RequestFault::kBadTolerance:
        return {FinderField::kTolerance, QStringLiteral("Erlaubt sind 0 bis unter 100 %.")};
    case RequestFault::kTooMuchWork:
        return {FinderField::kWindow,
                QStringLiteral("Diese Suche wäre zu aufwendig; bitte das Fenster verkleinern "
                               "oder Paare abwählen.")};
    case RequestFault::kNone:
        break;
    }
    return {FinderField::kWindow, QString()};
}

} // namespace

std::optional<double> ParseFieldValue(const QString& text) {
    const QByteArray bytes = text.trimmed().toUtf8();
    double value = 0.0;
    if (!dravelin::ParseValue(std::string_view(bytes.constData(), bytes.size()), value) ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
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
    bool rowsOk = false;
    const int rows = texts.rows.trimmed().toInt(&rowsOk);
    if (!rowsOk || rows < 1 || rows > dravelin::finder::kMaxTop) {
        reading.faults[FinderField::kRows] =
            QStringLiteral("Bitte eine ganze Zahl von 1 bis %1 eingeben.")
                .arg(dravelin::finder::kMaxTop);
    }
    if (texts.seriesSize == 0 && texts.ownValues.empty()) {
        reading.faults[FinderField::kSeries] =
            QStringLiteral("Bitte eine Reihe wählen oder eine Datei mit eigenen Werten laden.");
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
    request.window = dravelin::finder::WindowAround(*rges, *window);
    request.allowPairs = texts.allowPairs;
    request.top = rows;
    request.load = load;
    if (maxDeviation) {
        request.maxDeviation = *maxDeviation / 100.0;
    }
    if (tolerance) {
        request.tolerance = *tolerance / 100.0;
    }
    const RequestFault fault = dravelin::finder::CheckRequest(request);
    if (fault != RequestFault::kNone) {
        const auto [field, reason] = FaultField(fault);
        reading.faults[field] = reason;
        return reading;
    }
    reading.request = std::move(request);
    return reading;
}

namespace {

ValueListReading ReadValueBytes(std::string_view bytes) {
    const dravelin::ValueListReading list = dravelin::ReadValueList(bytes);
    ValueListReading reading;
    switch (list.fault) {
    case dravelin::ValueListFault::kNone:
        reading.values = list.values;
        break;
    case dravelin::ValueListFault::kBadValue:
        reading.error = QStringLiteral("Zeile %1: \"%2\" ist kein positiver Widerstand.")
                            .arg(list.line)
                            .arg(QString::fromStdString(dravelin::EchoText(list.word)));
        break;
    case dravelin::ValueListFault::kNoValues:
        reading.error = QStringLiteral("Die Datei enthält keine Werte.");
        break;
    case dravelin::ValueListFault::kTooManyValues:
        reading.error = QStringLiteral("Zeile %1: mehr als %2 Werte; eine Werteliste enthält "
                                       "höchstens %2 Werte.")
                            .arg(list.line)
                            .arg(dravelin::kMaxListValues);
        break;
    }
    return reading;
}

} // namespace

ValueListReading ReadValueList(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return ReadValueBytes(std::string_view(bytes.constData(), bytes.size()));
}

ValueListReading ReadValueFile(const QString& path) {
    const dravelin::ValueFile file = dravelin::LoadValueFile(QFile::encodeName(path).toStdString());
    ValueListReading reading;
    switch (file.fault) {
    case dravelin::ValueFileFault::kNone:
        return ReadValueBytes(file.bytes);
    case dravelin::ValueFileFault::kNotRegularFile:
        reading.error =
            QStringLiteral("%1 ist keine gewöhnliche Datei und wird nicht gelesen.").arg(path);
        break;
    case dravelin::ValueFileFault::kTooLarge:
        reading.error = QStringLiteral("Die Datei %1 ist größer als 1 MiB (%2 Bytes), die "
                                       "größte Werteliste, die gelesen wird.")
                            .arg(path)
                            .arg(dravelin::kMaxValueFileBytes);
        break;
    case dravelin::ValueFileFault::kCannotOpen:
    case dravelin::ValueFileFault::kCannotRead:
        reading.error = QStringLiteral("Die Datei %1 kann nicht gelesen werden.").arg(path);
        break;
    }
    return reading;
}
