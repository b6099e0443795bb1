// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/finder/finder_fields.h"

#include "solver/finder_view/value_file_reason.h"
#include "solver/value_file.h"
#include "solver/value_list.h"

#include <QFile>

#include <string_view>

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
    fields.mode = texts.mode;
    fields.vout = Utf8(texts.vout);
    fields.vref = Utf8(texts.vref);
    fields.reference = texts.reference;
    fields.pinCurrent = Utf8(texts.pinCurrent);
    fields.vrefTolerance = Utf8(texts.vrefTolerance);
    fields.r1Fixed = Utf8(texts.r1Fixed);
    fields.r1Min = Utf8(texts.r1Min);
    fields.r1Max = Utf8(texts.r1Max);
    fields.r2Fixed = Utf8(texts.r2Fixed);
    fields.r2Min = Utf8(texts.r2Min);
    fields.r2Max = Utf8(texts.r2Max);
    fields.minCurrent = Utf8(texts.minCurrent);
    fields.maxCurrent = Utf8(texts.maxCurrent);
    fields.maxPower = Utf8(texts.maxPower);
    fields.maxOutputResistance = Utf8(texts.maxOutputResistance);
    fields.showAll = texts.showAll;
    dravelin::finder::FinderFieldReading read = dravelin::finder::ReadFinderFields(fields);
    FinderFieldReading reading;
    reading.request = std::move(read.request);
    for (const auto& [field, fault] : read.faults) {
        reading.faults[field] = QString::fromStdString(dravelin::finder::FieldFaultReason(fault));
    }
    return reading;
}

namespace {

ValueListReading ReadValueBytes(std::string_view bytes) {
    const dravelin::ValueListReading list = dravelin::ReadValueList(bytes);
    ValueListReading reading;
    if (list.fault == dravelin::ValueListFault::kNone) {
        reading.values = list.values;
    } else {
        reading.error = QString::fromStdString(dravelin::finder::ValueListFaultReason(list));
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
    if (file.fault == dravelin::ValueFileFault::kNone) {
        return ReadValueBytes(file.bytes);
    }
    ValueListReading reading;
    reading.error =
        QString::fromStdString(dravelin::finder::ValueFileFaultReason(file.fault, Utf8(path)));
    return reading;
}
