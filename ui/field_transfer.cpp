// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/field_transfer.h"

#include "solver/dialog_number.h"
#include "ui/widgets/catalogue_text.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/text_codec.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

constexpr qsizetype kAlwaysReplacedLength = 256;

bool KeepsText(const QString& shown, const QString& text) {
    return text.size() < kAlwaysReplacedLength && shown == text;
}

} // namespace

std::optional<double> ReadNumberField(QLineEdit& field, dravelin::texts::Language language) {
    const std::optional<double> value = dravelin::ParseDialogNumber(ToWindows1252(field.text()));
    if (!value) {
        ShowMessage(CatalogueText(language, dravelin::texts::TextId::kDialogNotANumber),
                    QMessageBox::Warning);
        field.setFocus(Qt::OtherFocusReason);
        field.selectAll();
    }
    return value;
}

void WriteNumberField(QLineEdit& field, double value) {
    const QString text = QString::fromStdString(dravelin::FormatDialogNumber(value));
    if (!KeepsText(field.text(), text)) {
        field.setText(text);
    }
}

void WriteReport(QPlainTextEdit& box, const std::string& text) {
    const QString shown = FromWindows1252(text);
    if (!KeepsText(box.toPlainText(), shown)) {
        box.setPlainText(shown);
    }
}
