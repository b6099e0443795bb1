// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/finder/finder_fields.h"

#include "solver/value_list.h"

namespace {

std::string Utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

} // namespace

std::optional<double> ParseFieldValue(const QString& text) {
    return dravelin::finder::ParseFieldValue(Utf8(text));
}

FinderFieldReading ReadFinderFields(const FinderFieldTexts& texts) {
    dravelin::finder::FinderFieldTexts fields;
    fields.u1 = Utf8(texts.u1);
    fields.u2 = Utf8(texts.u2);
    fields.rges = Utf8(texts.rges);
    fields.window = Utf8(texts.window);
    fields.tolerance = Utf8(texts.tolerance);
    fields.load = Utf8(texts.load);
    fields.maxDeviation = Utf8(texts.maxDeviation);
    fields.rows = Utf8(texts.rows);
    fields.seriesSize = texts.seriesSize;
    fields.ownValues = texts.ownValues;
    fields.allowPairs = texts.allowPairs;
    dravelin::finder::FinderFieldReading read = dravelin::finder::ReadFinderFields(fields);
    FinderFieldReading reading;
    reading.request = std::move(read.request);
    for (const auto& [field, fault] : read.faults) {
        reading.faults[field] = QString::fromStdString(dravelin::finder::FieldFaultReason(fault));
    }
    return reading;
}

ValueListReading ReadValueList(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    const dravelin::ValueListReading list =
        dravelin::ReadValueList(std::string_view(bytes.constData(), bytes.size()));
    ValueListReading reading;
    switch (list.fault) {
    case dravelin::ValueListFault::kNone:
        reading.values = list.values;
        break;
    case dravelin::ValueListFault::kBadValue:
        reading.error = QStringLiteral("Zeile %1: \"%2\" ist kein positiver Widerstand.")
                            .arg(list.line)
                            .arg(QString::fromUtf8(list.word));
        break;
    case dravelin::ValueListFault::kNoValues:
        reading.error = QStringLiteral("Die Datei enthält keine Werte.");
        break;
    }
    return reading;
}
