// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/finder_form.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace dravelin::finder {
namespace {

using F = FinderField;
using T = FinderFieldTexts;
// Holds the form as constant tables and answers questions about them. kFields is the central one:
// each entry ties a field's names, texts, mode and grid place to the member of FinderFieldTexts
// that stores it, so a form can be built, filled and read by a loop. FormFieldOf searches that
// table, while FieldInMode and DefaultText work from an entry. Smaller tables list the choices for
// mode, series and reference side. The tables are constant and live as long as the program, so the
// spans and references handed out stay valid and the functions can be called in any order.
constexpr FieldMode kBoth = FieldMode::kBoth;
constexpr FieldMode kDivider = FieldMode::kDivider;
constexpr FieldMode kRegulator = FieldMode::kRegulator;
constexpr FieldGroup kMain = FieldGroup::kMain;
// The limits begin at row 5 of the grid. Row 4 belongs to the group's heading (kConstraintsRow),
// so no entry may be placed there.
constexpr FieldGroup kLimits = FieldGroup::kConstraints;

using enum texts::TextId;
constexpr std::optional<texts::TextId> kNone = std::nullopt;

// A text field.
constexpr FormField Text(F field, const char* request, const char* object, texts::TextId label,
                         const char* unit, std::optional<texts::TextId> placeholder, FieldMode mode,
                         FieldGroup group, int row, int column, std::string T::*text) {
    // The values are positional and follow the member order of FormField: kNone is the tooltip,
    // the closing nullptr the flag. The compiler would not notice if request and object, or row
    // and column, changed places.
    return {field, request, object,           label, unit,   placeholder, kNone,
            mode,  group,   FieldKind::kText, row,   column, text,        nullptr};
}

// A field of another kind, in the main group, for both modes unless said.
constexpr FormField Other(std::optional<F> field, FieldKind kind, const char* request,
                          const char* object, texts::TextId label,
                          std::optional<texts::TextId> toolTip, int row, int column,
                          bool T::*flag = nullptr, FieldMode mode = kBoth) {
    // The nullptr before `flag` is the text member, which DefaultText tests for. Mode, series and
    // reference leave the flag at nullptr too, because Fill stores them in members of their own.
    return {field, request, object, label, "",     kNone,   toolTip,
            mode,  kMain,   kind,   row,   column, nullptr, flag};
}

// Tab visits the fields row by row as the window lays them out; the
// regulator's field follows the divider's of the same place.
const std::array kFields = {
    Other(F::kMode, FieldKind::kModeSwitch, "mode", "FinderMode", kFinderModeLabel, kNone, 0, 0),
    Other(F::kSeries, FieldKind::kSeries, "series", "FinderSeries", kFinderSeriesLabel, kNone, 0,
          1),
    Other(std::nullopt, FieldKind::kCheck, "pairs", "FinderPairs", kFinderPairsLabel,
          kFinderPairsTip, 0, 2, &T::allowPairs),
    Other(F::kShowAll, FieldKind::kCheck, "showAll", "FinderShowAll", kFinderShowAllLabel,
          kFinderShowAllTip, 0, 3, &T::showAll),
    Text(F::kU1, "u1", "FinderU1", kFinderU1Label, "V", kNone, kDivider, kMain, 1, 0, &T::u1),
    Text(F::kVout, "vout", "FinderVout", kFinderVoutLabel, "V", kNone, kRegulator, kMain, 1, 0,
         &T::vout),
    Text(F::kU2, "u2", "FinderU2", kFinderU2Label, "V", kNone, kDivider, kMain, 1, 1, &T::u2),
    Text(F::kVref, "vref", "FinderVref", kFinderVrefLabel, "V", kNone, kRegulator, kMain, 1, 1,
         &T::vref),
    Text(F::kLoad, "load", "FinderLoad", kFinderLoadLabel, "Ohm", kFinderNonePlaceholder, kDivider,
         kMain, 1, 2, &T::load),
    Other(F::kReference, FieldKind::kReference, "reference", "FinderReference",
          kFinderReferenceLabel, kNone, 1, 2, nullptr, kRegulator),
    Text(F::kPinCurrent, "pinCurrent", "FinderPinCurrent", kFinderFeedbackPinLabel, "A",
         kFinderZeroPlaceholder, kRegulator, kMain, 1, 3, &T::pinCurrent),
    Text(F::kRges, "rges", "FinderRges", kFinderRgesLabel, "Ohm", kNone, kBoth, kMain, 2, 0,
         &T::rges),
    Text(F::kWindow, "window", "FinderWindowPercent", kFinderWindowLabel, "%", kNone, kBoth, kMain,
         2, 1, &T::window),
    Text(F::kTolerance, "tolerance", "FinderTolerance", kFinderToleranceLabel, "%", kNone, kBoth,
         kMain, 2, 2, &T::tolerance),
    Text(F::kMaxDeviation, "maxDeviation", "FinderMaxDeviation", kFinderMaxDeviationLabel, "%",
         kFinderNonePlaceholder, kBoth, kMain, 2, 3, &T::maxDeviation),
    Text(F::kRows, "rows", "FinderRows", kFinderRowsLabel, "", kNone, kBoth, kMain, 3, 0, &T::rows),
    Text(F::kVrefTolerance, "vrefTolerance", "FinderVrefTolerance", kFinderVrefToleranceLabel, "%",
         kFinderZeroPlaceholder, kRegulator, kMain, 3, 1, &T::vrefTolerance),
    Other(std::nullopt, FieldKind::kCheck, "normal", "FinderNormal", kStatsNormalLabel,
          kStatsNormalTip, 3, 2, &T::normalDistribution),
    Text(F::kR1Fixed, "r1Fixed", "FinderR1Fixed", kFinderR1FixedLabel, "Ohm",
         kFinderFreePlaceholder, kBoth, kLimits, 5, 0, &T::r1Fixed),
    Text(F::kR1Min, "r1Min", "FinderR1Min", kFinderR1MinLabel, "Ohm", kFinderFreePlaceholder, kBoth,
         kLimits, 5, 1, &T::r1Min),
    Text(F::kR1Max, "r1Max", "FinderR1Max", kFinderR1MaxLabel, "Ohm", kFinderFreePlaceholder, kBoth,
         kLimits, 5, 2, &T::r1Max),
    Text(F::kMinCurrent, "minCurrent", "FinderMinCurrent", kFinderMinCurrentLabel, "A",
         kFinderNonePlaceholder, kBoth, kLimits, 5, 3, &T::minCurrent),
    Text(F::kR2Fixed, "r2Fixed", "FinderR2Fixed", kFinderR2FixedLabel, "Ohm",
         kFinderFreePlaceholder, kBoth, kLimits, 6, 0, &T::r2Fixed),
    Text(F::kR2Min, "r2Min", "FinderR2Min", kFinderR2MinLabel, "Ohm", kFinderFreePlaceholder, kBoth,
         kLimits, 6, 1, &T::r2Min),
    Text(F::kR2Max, "r2Max", "FinderR2Max", kFinderR2MaxLabel, "Ohm", kFinderFreePlaceholder, kBoth,
         kLimits, 6, 2, &T::r2Max),
    Text(F::kMaxCurrent, "maxCurrent", "FinderMaxCurrent", kFinderMaxCurrentLabel, "A",
         kFinderNonePlaceholder, kBoth, kLimits, 6, 3, &T::maxCurrent),
    Text(F::kPartMin, "partMin", "FinderPartMin", kFinderPartMinLabel, "Ohm",
         kFinderFreePlaceholder, kBoth, kLimits, 7, 0, &T::partMin),
    Text(F::kPartMax, "partMax", "FinderPartMax", kFinderPartMaxLabel, "Ohm",
         kFinderFreePlaceholder, kBoth, kLimits, 7, 1, &T::partMax),
    Text(F::kMaxPower, "maxPower", "FinderMaxPower", kFinderMaxPowerLabel, "W",
         kFinderNonePlaceholder, kBoth, kLimits, 7, 2, &T::maxPower),
    Text(F::kMaxOutputResistance, "maxOutputResistance", "FinderMaxRout", kFinderMaxRoutLabel,
         "Ohm", kFinderNonePlaceholder, kBoth, kLimits, 7, 3, &T::maxOutputResistance),
    // The total's range, instead of Rges and the window.
    Text(F::kTotalMin, "totalMin", "FinderTotalMin", kFinderTotalMinLabel, "Ohm",
         kFinderFreePlaceholder, kBoth, kLimits, 8, 0, &T::totalMin),
    Text(F::kTotalMax, "totalMax", "FinderTotalMax", kFinderTotalMaxLabel, "Ohm",
         kFinderFreePlaceholder, kBoth, kLimits, 8, 1, &T::totalMax),
    Text(F::kOutMin, "outMin", "FinderOutMin", kFinderOutMinLabel, "V", kFinderNonePlaceholder,
         kBoth, kLimits, 9, 0, &T::outMin),
    Text(F::kOutMax, "outMax", "FinderOutMax", kFinderOutMaxLabel, "V", kFinderNonePlaceholder,
         kBoth, kLimits, 9, 1, &T::outMax),
    FormField{F::kRankWorst, "rankWorst", "FinderRankWorst", kFinderRankWorstLabel, "", kNone,
              kFinderRankWorstTip, kBoth, kLimits, FieldKind::kCheck, 9, 2, nullptr, &T::rankWorst},
};

// The order counts: RequestValueOf writes the first entry's request value for a mode that matches
// none. A stored form holds these request values, so after renaming one, a form stored earlier
// falls back to the default mode.
constexpr std::array kModes = {
    ModeChoice{FinderMode::kDivider, kFinderDividerMode, "FinderModeDivider", "divider",
               kFinderDividerModeTip, kFinderDividerModeName},
    ModeChoice{FinderMode::kRegulator, kFinderRegulatorMode, "FinderModeRegulator", "regulator",
               kFinderRegulatorModeTip, kFinderRegulatorModeName}};

// For E3 to E192 the name is both shown and stored. The last entry has an empty name:
// SeriesChoiceText takes its words from the catalogue, and a stored form writes
// kOwnValuesSeriesName instead.
constexpr std::array kSeries = {SeriesChoice{"E3", 3},     SeriesChoice{"E6", 6},
                                SeriesChoice{"E12", 12},   SeriesChoice{"E24", 24},
                                SeriesChoice{"E48", 48},   SeriesChoice{"E96", 96},
                                SeriesChoice{"E192", 192}, SeriesChoice{"", kOwnValuesSeries}};

constexpr std::array kReferences = {
    ReferenceChoice{ReferenceSide::kBottom, kFinderReferenceBottom, "bottom",
                    kFinderReferenceBottomTip},
    ReferenceChoice{ReferenceSide::kTop, kFinderReferenceTop, "top", kFinderReferenceTopTip}};

} // namespace

std::span<const FormField> FormFields() {
    return kFields;
}

// Searches the table from the front and returns a reference into it, not a copy. The check boxes
// "pairs" and "normal" carry no FinderField and so cannot be reached this way.
const FormField& FormFieldOf(FinderField field) {
    // An empty optional compares unequal to any value, so entries without a field need no test of
    // their own.
    const auto entry = std::find_if(kFields.begin(), kFields.end(),
                                    [field](const FormField& f) { return f.field == field; });
    // A FinderField without an entry is a programming error rather than bad input, hence
    // logic_error. Without this test the end iterator would be dereferenced.
    if (entry == kFields.end()) {
        throw std::logic_error("finder field without a form entry");
    }
    return *entry;
}

// U1 counts for the divider, Vout for the regulator and Rges for both. The answer also decides who
// gets a shared cell: U1 and Vout both stand at row 1, column 0.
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

// Reads the member from a freshly built FinderFieldTexts, so that struct is the one place where
// defaults are written down. The result has to be a copy, as the temporary ends with the
// expression. A null member pointer must not be applied, hence the test.
std::string DefaultText(const FormField& field) {
    return field.text != nullptr ? FinderFieldTexts{}.*field.text : std::string();
}

std::string_view FormText(texts::Language language, std::optional<texts::TextId> id) {
    return id ? texts::Text(language, *id) : std::string_view();
}

// Going byte by byte does not harm UTF-8, since no byte of a multi-byte character equals '&':
// "Fenster &±" becomes "Fenster ±".
std::string PlainLabel(std::string_view label) {
    std::string plain;
    for (const char c : label) {
        if (c != '&') {
            plain += c;
        }
    }
    return plain;
}

// "U&1:" becomes "U1:" through PlainLabel and then "U1". The colon goes before the blanks, so that
// "U1 :" ends as "U1" as well.
std::string SpokenName(std::string_view label) {
    std::string spoken = PlainLabel(label);
    if (!spoken.empty() && spoken.back() == ':') {
        spoken.pop_back();
    }
    // The test for emptiness has to come first: a label of nothing but blanks is used up here, and
    // back() of an empty string is undefined.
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

std::string SeriesChoiceText(texts::Language language, const SeriesChoice& choice) {
    // Tested by size, because this entry's name is empty and would show as a blank line in the
    // list.
    if (choice.size == kOwnValuesSeries) {
        return std::string(texts::Text(language, kFinderOwnValuesChoice));
    }
    return choice.name;
}

// The number fills a named slot instead of being appended, so each language can put it where its
// wording needs it.
std::string OwnValuesChoiceText(texts::Language language, std::size_t count) {
    return texts::FillSlots(texts::Text(language, kFinderOwnValuesLoaded),
                            {{"count", std::to_string(count)}});
}

std::span<const ReferenceChoice> ReferenceChoices() {
    return kReferences;
}

// A side other than kTop gets the feedback pin's names, whose label is also the one in the
// pinCurrent entry of kFields. A form has to ask again when the side changes.
PinCurrentName PinCurrentNameOf(ReferenceSide side) {
    if (side == ReferenceSide::kTop) {
        return {kFinderAdjustPinLabel, kFinderAdjustPinTip};
    }
    return {kFinderFeedbackPinLabel, kFinderFeedbackPinTip};
}

} // namespace dravelin::finder
