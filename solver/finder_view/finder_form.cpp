// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/finder_form.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace dravelin::finder {
namespace {

using F = FinderField;
using T = FinderFieldTexts;
constexpr FieldMode kBoth = FieldMode::kBoth;
constexpr FieldMode kDivider = FieldMode::kDivider;
constexpr FieldMode kRegulator = FieldMode::kRegulator;
constexpr FieldGroup kMain = FieldGroup::kMain;
constexpr FieldGroup kLimits = FieldGroup::kConstraints;

constexpr const char* kFeedbackPinLabel = "If&b:";
constexpr const char* kPairsTip =
    "R1 und R2 dürfen auch aus zwei Normwerten in Reihe oder parallel bestehen.";
constexpr const char* kShowAllTip = "Auch Teiler mit mehr Teilen zeigen, die nicht genauer sind "
                                    "als die mit weniger Teilen (markiert).";

// A text field.
constexpr FormField Text(F field, const char* request, const char* object, const char* label,
                         const char* unit, const char* placeholder, FieldMode mode,
                         FieldGroup group, int row, int column, std::string T::*text) {
    return {field, request, object,           label, unit,   placeholder, "",
            mode,  group,   FieldKind::kText, row,   column, text,        nullptr};
}

// A field of another kind, in the main group, for both modes unless said.
constexpr FormField Other(std::optional<F> field, FieldKind kind, const char* request,
                          const char* object, const char* label, const char* toolTip, int row,
                          int column, bool T::*flag = nullptr, FieldMode mode = kBoth) {
    return {field, request, object, label, "",     "",      toolTip,
            mode,  kMain,   kind,   row,   column, nullptr, flag};
}

// Tab visits the fields row by row as the window lays them out; the
// regulator's field follows the divider's of the same place.
const std::array kFields = {
    Other(F::kMode, FieldKind::kModeSwitch, "mode", "FinderMode", kModeLabel, "", 0, 0),
    Other(F::kSeries, FieldKind::kSeries, "series", "FinderSeries", "&Reihe:", "", 0, 1),
    Other(std::nullopt, FieldKind::kCheck, "pairs", "FinderPairs", "&Paare zulassen", kPairsTip, 0,
          2, &T::allowPairs),
    Other(F::kShowAll, FieldKind::kCheck, "showAll", "FinderShowAll", "&Alle zeigen", kShowAllTip,
          0, 3, &T::showAll),
    Text(F::kU1, "u1", "FinderU1", "U&1:", "V", "", kDivider, kMain, 1, 0, &T::u1),
    Text(F::kVout, "vout", "FinderVout", "V&out:", "V", "", kRegulator, kMain, 1, 0, &T::vout),
    Text(F::kU2, "u2", "FinderU2", "U&2:", "V", "", kDivider, kMain, 1, 1, &T::u2),
    Text(F::kVref, "vref", "FinderVref", "Vre&f:", "V", "", kRegulator, kMain, 1, 1, &T::vref),
    Text(F::kLoad, "load", "FinderLoad", "&Last RL:", "Ohm", "keine", kDivider, kMain, 1, 2,
         &T::load),
    Other(F::kReference, FieldKind::kReference, "reference", "FinderReference", "Refere&nz:", "", 1,
          2, nullptr, kRegulator),
    Text(F::kPinCurrent, "pinCurrent", "FinderPinCurrent", kFeedbackPinLabel, "A", "0", kRegulator,
         kMain, 1, 3, &T::pinCurrent),
    Text(F::kRges, "rges", "FinderRges", "R&ges:", "Ohm", "", kBoth, kMain, 2, 0, &T::rges),
    Text(F::kWindow, "window", "FinderWindowPercent", "Fenster &±", "%", "", kBoth, kMain, 2, 1,
         &T::window),
    Text(F::kTolerance, "tolerance", "FinderTolerance", "&Toleranz ±", "%", "", kBoth, kMain, 2, 2,
         &T::tolerance),
    Text(F::kMaxDeviation, "maxDeviation", "FinderMaxDeviation", "max. Ab&w. ±", "%", "keine",
         kBoth, kMain, 2, 3, &T::maxDeviation),
    Text(F::kRows, "rows", "FinderRows", "&Zeilen:", "", "", kBoth, kMain, 3, 0, &T::rows),
    Text(F::kVrefTolerance, "vrefTolerance", "FinderVrefTolerance", "Vref ±", "%", "0", kRegulator,
         kMain, 3, 1, &T::vrefTolerance),
    Text(F::kR1Fixed, "r1Fixed", "FinderR1Fixed", "R1 fest:", "Ohm", "frei", kBoth, kLimits, 4, 0,
         &T::r1Fixed),
    Text(F::kR1Min, "r1Min", "FinderR1Min", "R1 min:", "Ohm", "frei", kBoth, kLimits, 4, 1,
         &T::r1Min),
    Text(F::kR1Max, "r1Max", "FinderR1Max", "R1 max:", "Ohm", "frei", kBoth, kLimits, 4, 2,
         &T::r1Max),
    Text(F::kMinCurrent, "minCurrent", "FinderMinCurrent", "Strom min:", "A", "keine", kBoth,
         kLimits, 4, 3, &T::minCurrent),
    Text(F::kR2Fixed, "r2Fixed", "FinderR2Fixed", "R2 fest:", "Ohm", "frei", kBoth, kLimits, 5, 0,
         &T::r2Fixed),
    Text(F::kR2Min, "r2Min", "FinderR2Min", "R2 min:", "Ohm", "frei", kBoth, kLimits, 5, 1,
         &T::r2Min),
    Text(F::kR2Max, "r2Max", "FinderR2Max", "R2 max:", "Ohm", "frei", kBoth, kLimits, 5, 2,
         &T::r2Max),
    Text(F::kMaxCurrent, "maxCurrent", "FinderMaxCurrent", "Strom max:", "A", "keine", kBoth,
         kLimits, 5, 3, &T::maxCurrent),
    Text(F::kPartMax, "partMax", "FinderPartMax", "Teil max:", "Ohm", "frei", kBoth, kLimits, 6, 1,
         &T::partMax),
    Text(F::kMaxPower, "maxPower", "FinderMaxPower", "Leistung max:", "W", "keine", kBoth, kLimits,
         6, 2, &T::maxPower),
    Text(F::kMaxOutputResistance, "maxOutputResistance", "FinderMaxRout", "Rout max:", "Ohm",
         "keine", kBoth, kLimits, 6, 3, &T::maxOutputResistance),
};

constexpr std::array kModes = {
    ModeChoice{FinderMode::kDivider, "Te&iler", "FinderModeDivider", "divider",
               "Ein Spannungsteiler von U1 auf U2.", "Art: Teiler"},
    ModeChoice{FinderMode::kRegulator, "R&egler", "FinderModeRegulator", "regulator",
               "Der Rückkopplungsteiler eines einstellbaren Reglers: Vout aus Vref.",
               "Art: Regler"}};

constexpr std::array kSeries = {
    SeriesChoice{"E3", 3},     SeriesChoice{"E6", 6},
    SeriesChoice{"E12", 12},   SeriesChoice{"E24", 24},
    SeriesChoice{"E48", 48},   SeriesChoice{"E96", 96},
    SeriesChoice{"E192", 192}, SeriesChoice{"Eigene Werte…", kOwnValuesSeries}};

constexpr std::array kReferences = {
    ReferenceChoice{ReferenceSide::kBottom, "unten", "bottom",
                    "Vref über R2, vom Feedback-Pin nach Masse (Schaltregler, Shunt-Referenzen)"},
    ReferenceChoice{ReferenceSide::kTop, "oben", "top",
                    "Vref über R1, vom Ausgang zum Adjust-Pin (einstellbare Dreibein-Regler)"}};

} // namespace

std::span<const FormField> FormFields() {
    return kFields;
}

const FormField& FormFieldOf(FinderField field) {
    const auto entry = std::find_if(kFields.begin(), kFields.end(),
                                    [field](const FormField& f) { return f.field == field; });
    if (entry == kFields.end()) {
        throw std::logic_error("finder field without a form entry");
    }
    return *entry;
}

bool FieldInMode(const FormField& field, FinderMode mode) {
    switch (field.mode) {
    case FieldMode::kDivider:
        return mode == FinderMode::kDivider;
    case FieldMode::kRegulator:
        return mode == FinderMode::kRegulator;
    case FieldMode::kBoth:
        break;
    }
    return true;
}

bool FieldInMode(FinderField field, FinderMode mode) {
    return FieldInMode(FormFieldOf(field), mode);
}

std::string DefaultText(const FormField& field) {
    return field.text != nullptr ? FinderFieldTexts{}.*field.text : std::string();
}

std::string PlainLabel(std::string_view label) {
    std::string plain;
    for (const char c : label) {
        if (c != '&') {
            plain += c;
        }
    }
    return plain;
}

std::string SpokenName(std::string_view label) {
    std::string spoken = PlainLabel(label);
    if (!spoken.empty() && spoken.back() == ':') {
        spoken.pop_back();
    }
    while (!spoken.empty() && spoken.back() == ' ') {
        spoken.pop_back();
    }
    while (!spoken.empty() && spoken.front() == ' ') {
        spoken.erase(spoken.begin());
    }
    return spoken;
}

std::span<const ModeChoice> ModeChoices() {
    return kModes;
}

std::span<const SeriesChoice> SeriesChoices() {
    return kSeries;
}

std::string OwnValuesChoiceText(std::size_t count) {
    return "Eigene Werte (" + std::to_string(count) + ")…";
}

std::span<const ReferenceChoice> ReferenceChoices() {
    return kReferences;
}

PinCurrentName PinCurrentNameOf(ReferenceSide side) {
    if (side == ReferenceSide::kTop) {
        return {"Iad&j:", "Strom aus dem Adjust-Pin durch R2, typisch 50 µA."};
    }
    return {kFeedbackPinLabel, "Strom in den Feedback-Pin, positiv hinein."};
}

} // namespace dravelin::finder
