// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/value_file_reason.h"

#include "solver/echo_text.h"
#include "solver/texts/catalogue.h"

namespace dravelin::finder {

// Turns a fault met while reading a value file into a catalogue text in the wanted language,
// filling in the echoed file name and the size limit. Opening and reading failures share one text.
std::string ValueFileFaultReason(ValueFileFault fault, std::string_view fileName,
                                 texts::Language language) {
    using texts::TextId;
    const std::string name = EchoText(fileName);
    const auto reason = [&](TextId id) {
        return texts::FillSlots(texts::Text(language, id),
                                {{"name", name}, {"bytes", std::to_string(kMaxValueFileBytes)}});
    };
    // A fault added to the enumeration needs its own case, or it ends in the same empty text as
    // kNone.
    switch (fault) {
    case ValueFileFault::kNone:
        break;
    case ValueFileFault::kNotRegularFile:
        return reason(TextId::kFinderFileNotRegular);
    case ValueFileFault::kTooLarge:
        return reason(TextId::kFinderFileTooLarge);
    case ValueFileFault::kCannotOpen:
    case ValueFileFault::kCannotRead:
        return reason(TextId::kFinderFileUnreadable);
    }
    return {};
}

} // namespace dravelin::finder
