// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/value_file_reason.h"

#include "solver/echo_text.h"

namespace dravelin::finder {

std::string ValueFileFaultReason(ValueFileFault fault, std::string_view fileName) {
    const std::string name = EchoText(fileName);
    switch (fault) {
    case ValueFileFault::kNone:
        break;
    case ValueFileFault::kNotRegularFile:
        return name + " ist keine gewöhnliche Datei und wird nicht gelesen.";
    case ValueFileFault::kTooLarge:
        return "Die Datei " + name + " ist größer als 1 MiB (" +
               std::to_string(kMaxValueFileBytes) +
               " Bytes), die größte Werteliste, die gelesen wird.";
    case ValueFileFault::kCannotOpen:
    case ValueFileFault::kCannotRead:
        return "Die Datei " + name + " kann nicht gelesen werden.";
    }
    return {};
}

} // namespace dravelin::finder
