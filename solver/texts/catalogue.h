// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/texts/language.h"
#include "solver/texts/text_id.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dravelin::texts {

// A text in a language (UTF-8). Texts may hold slots, "{name}", that
// FillSlots fills, and a "&" before the letter of a keyboard shortcut where
// a label has one.
std::string_view Text(Language language, TextId id);

// The key of a text ("finder.title"): how the page's markup and the tests
// name it.
std::string_view TextKey(TextId id);

// The text of a key, or nothing.
std::optional<TextId> TextOfKey(std::string_view key);

// `text` with each "{name}" of the slots replaced by its value; a slot
// that is not given stays as it is.
using Slot = std::pair<std::string_view, std::string_view>;
std::string FillSlots(std::string_view text, const std::vector<Slot>& slots);

} // namespace dravelin::texts
