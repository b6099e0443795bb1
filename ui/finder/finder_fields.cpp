// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/finder/finder_fields.h"

#include "solver/finder_view/value_file_reason.h"
#include "solver/value_file.h"
#include "solver/value_list.h"

#include <QFile>

#include <string_view>

// Puts the engine's field and value list readers behind Qt types: QString goes in, and QString
// reasons in the chosen language come out. Typed lists and files end in the same byte reader, so
// both follow the same rules and word their faults alike. A caller tells success by an empty
// error.
std::map<FinderField, QString> FaultReasons(const dravelin::finder::FinderFieldReading& reading,
                                            dravelin::texts::Language language) {
    std::map<FinderField, QString> reasons;
    for (const auto& [field, fault] : reading.faults) {
        reasons[field] =
            QString::fromStdString(dravelin::finder::FieldFaultReason(fault, language));
    }
    return reasons;
}

namespace {

// Fills either the values or the error; after a fault no partial list is handed out.
ValueListReading ReadValueBytes(std::string_view bytes, dravelin::texts::Language language) {
    const dravelin::ValueListReading list = dravelin::ReadValueList(bytes);
    ValueListReading reading;
    if (list.fault == dravelin::ValueListFault::kNone) {
        reading.values = list.values;
    } else {
        reading.error =
            QString::fromStdString(dravelin::finder::ValueListFaultReason(list, language));
    }
    return reading;
}

} // namespace

ValueListReading ReadValueList(const QString& text, dravelin::texts::Language language) {
    // The view below points into this array, which therefore needs a name and must outlive the
    // call.
    const QByteArray bytes = text.toUtf8();
    return ReadValueBytes(std::string_view(bytes.constData(), bytes.size()), language);
}

ValueListReading ReadValueFile(const QString& path, dravelin::texts::Language language) {
    // The file is opened under the file system's encoding of the path, while the message below
    // quotes the path in UTF-8.
    const dravelin::ValueFile file = dravelin::LoadValueFile(QFile::encodeName(path).toStdString());
    if (file.fault == dravelin::ValueFileFault::kNone) {
        return ReadValueBytes(file.bytes, language);
    }
    ValueListReading reading;
    reading.error = QString::fromStdString(
        dravelin::finder::ValueFileFaultReason(file.fault, path.toUtf8().toStdString(), language));
    return reading;
}
