// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/texts/language.h"

#include <string>

namespace dravelin::web {

// The static texts of the page in `language` (UTF-8), for the build to write
// the first language into the markup and for the page to rewrite it on a
// switch: one "key<TAB>text" a line, each key once, keys as the catalogue
// names them (texts::TextKey). They are the page's own texts, the dialog's
// words the calculator shares and every word of the finder's form (labels,
// placeholders, tooltips, choices); labels come without their mnemonic
// marker, as the page shows them. "page.finder.referenceTip" is the
// reference choice's tooltip filled with both sides' names and tooltips.
// No text holds a tab or a line break.
std::string PageTexts(texts::Language language);

} // namespace dravelin::web
