// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/texts/language.h"

#include <optional>
#include <string>

class QLineEdit;
class QPlainTextEdit;

// Moving values between the main dialog's fields and its numbers. A text is
// written only when it differs from the field's (or is 256 characters or
// longer), so an unchanged field keeps its caret and does not flicker.

// The field's number; or, when the text is no number (solver/dialog_number.h),
// the refusal in a message box in `language`, the field focused with its
// whole text selected, and nothing.
std::optional<double> ReadNumberField(QLineEdit& field, dravelin::texts::Language language);

void WriteNumberField(QLineEdit& field, double value);

// A text in Windows-1252 with CR LF line ends, as the engine writes it.
void WriteReport(QPlainTextEdit& box, const std::string& text);
