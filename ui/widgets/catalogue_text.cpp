// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/catalogue_text.h"

// Looks a text up in the engine's catalogue and converts its UTF-8 bytes by explicit length, since
// a string_view need not end in a NUL.
QString CatalogueText(dravelin::texts::Language language, dravelin::texts::TextId id) {
    const std::string_view text = dravelin::texts::Text(language, id);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
