// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder_view/finder_fields.h"
#include "solver/texts/catalogue.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace dravelin::finder {

// The finder's form, described once for every front end (UTF-8): which
// fields there are, what they are called, where they stand, what they hold
// at first and in which mode they count. The window and the page build
// their forms by looping over FormFields() and copy the typed texts in and
// out through each field's member of FinderFieldTexts. The words are ids
// of the texts catalogue: each front end says them in its language.

// The mode a field belongs to.
enum class FieldMode { kBoth, kDivider, kRegulator };

// The main fields, or the group "Vorgaben" (fixed or bounded legs and the
// limits), which folds away when not needed.
enum class FieldGroup { kMain, kConstraints };

enum class FieldKind {
    kText,       // a line of text: a value, a percentage, a count
    kModeSwitch, // the mode's two radio buttons (ModeChoices)
    kSeries,     // the series choice (SeriesChoices)
    kReference,  // the reference side's choice (ReferenceChoices)
    kCheck       // a check box
};

struct FormField {
    // The field as faults name it; none for "Paare zulassen", which nothing
    // can make wrong.
    std::optional<FinderField> field;
    const char* requestName; // the page's name: "u1", "maxOutputResistance", "pairs"
    const char* objectName;  // the window's: "FinderU1", "FinderMaxRout"
    texts::TextId label;     // with its mnemonic marker: "U&1:", "Fenster &±"
    const char* unit;        // "V", "Ohm", "%", "A", "W" or "": the same in every language
    std::optional<texts::TextId> placeholder; // shown in an empty field: "keine", "frei", "0"
    std::optional<texts::TextId> toolTip;     // of a check box
    FieldMode mode;
    FieldGroup group;
    FieldKind kind;
    // The place in the window's grid: the row, and the group of columns
    // (label, field, unit) from the left. A check box spans its group.
    int row;
    int column;
    // kText: the text's member; the default text is that member of a
    // default FinderFieldTexts. nullptr for the other kinds.
    std::string FinderFieldTexts::*text;
    // kCheck: the flag's member; nullptr for the other kinds.
    bool FinderFieldTexts::*flag;
};

// Every field in the order Tab visits it in the window, one entry per
// FinderField (and one for the pairs).
std::span<const FormField> FormFields();

// The entry of `field`.
const FormField& FormFieldOf(FinderField field);

// Whether `field` counts in `mode`: a field of the other mode is neither
// shown nor read.
bool FieldInMode(FinderField field, FinderMode mode);
bool FieldInMode(const FormField& field, FinderMode mode);

// The text a field starts with: its member of a default FinderFieldTexts
// ("10" for the window, "1" for the tolerance, "5" rows); "" for the others.
std::string DefaultText(const FormField& field);

// A text of the form in `language`; "" for none.
std::string_view FormText(texts::Language language, std::optional<texts::TextId> id);

// A label as the page shows it, without the mnemonic marker ("U1:"), and
// as a screen reader says it, without the colon too ("U1").
std::string PlainLabel(std::string_view label);
std::string SpokenName(std::string_view label);

// The heading of the group "Vorgaben" (texts::TextId::kFinderConstraintsHeading,
// spoken kFinderConstraintsName) has its place in the window's grid (row,
// column group; it spans the last two groups).
inline constexpr int kConstraintsRow = 4;
inline constexpr int kConstraintsColumn = 2;
// The column groups of the grid.
inline constexpr int kFormColumns = 4;

// The two modes: the button's label, the window's object name, the page's
// value, the tooltip, the spoken name ("Art: Teiler").
struct ModeChoice {
    FinderMode mode;
    texts::TextId label;
    const char* objectName;
    const char* requestValue;
    texts::TextId toolTip;
    texts::TextId spokenName;
};
std::span<const ModeChoice> ModeChoices();

// The series to choose from: E3 .. E192, then the user's own values
// (size kOwnValuesSeries); kDefaultSeries is chosen at first.
struct SeriesChoice {
    const char* name; // "E24"; "" for the own values, which are named in words
    int size;
};
inline constexpr int kOwnValuesSeries = 0;
std::span<const SeriesChoice> SeriesChoices();
// A choice as the list shows it: "E24", "Eigene Werte…".
std::string SeriesChoiceText(texts::Language language, const SeriesChoice& choice);
// The own values' choice once `count` values are loaded: "Eigene Werte (12)…".
std::string OwnValuesChoiceText(texts::Language language, std::size_t count);

// The reference's sides: the choice's text, the page's value, the tooltip.
struct ReferenceChoice {
    ReferenceSide side;
    texts::TextId text;
    const char* requestValue;
    texts::TextId toolTip;
};
std::span<const ReferenceChoice> ReferenceChoices();

// The pin current is named after the reference's side: Ifb into the
// feedback pin (reference at the bottom), Iadj out of the adjust pin (top).
struct PinCurrentName {
    texts::TextId label; // with its mnemonic marker: "If&b:"
    texts::TextId toolTip;
};
PinCurrentName PinCurrentNameOf(ReferenceSide side);

} // namespace dravelin::finder
