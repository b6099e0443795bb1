// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/dialog_hand_over.h"

#include "solver/dialog_number.h"
#include "solver/finder_view/finder_fields.h"
#include "solver/number_chars.h"

#include <optional>

namespace dravelin::finder {

std::string FinderFieldFromDialog(std::string_view text) {
    // A number is ASCII, which reads the same in UTF-8 and Windows-1252.
    const std::optional<double> value = ParseDialogNumber(text);
    if (value) {
        return PlainDecimalChars(*value);
    }
    return std::string(TrimFieldText(text));
}

} // namespace dravelin::finder
