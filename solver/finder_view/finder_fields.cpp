// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/finder_fields.h"

#include "solver/echo_text.h"
#include "solver/finder/find_dividers.h"
#include "solver/finder/output_bounds.h"
#include "solver/finder_view/finder_form.h"
#include "solver/finder_view/finder_text.h"
#include "solver/percent_text.h"
#include "solver/texts/catalogue.h"
#include "solver/utf8.h"
#include "solver/value_parser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <utility>

namespace dravelin::finder {

namespace {

using texts::Language;
using texts::TextId;

std::string Words(Language language, TextId id) {
    return std::string(texts::Text(language, id));
}

std::string Filled(Language language, TextId id, const std::vector<texts::Slot>& slots) {
    return texts::FillSlots(texts::Text(language, id), slots);
}

// The spaces a text field trims (the same set as Qt's QChar::isSpace).
bool IsFieldSpace(const Utf8Step& step) {
    // A byte that is not valid UTF-8 counts as text, so trimming stops at it and it stays in the
    // field for the parser to judge.
    return step.valid && IsUnicodeSpace(step.codePoint);
}

// A whole number as a text field reads a count: an optional sign and
// decimal digits, within the range of int.
std::optional<int> ParseWholeNumber(std::string_view text) {
    text = TrimFieldText(text);
    std::size_t at = 0;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    // Catches a blank field as well as a sign on its own, which the digit loop below would
    // otherwise read as 0.
    if (at == text.size()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    // Anything but a digit ends the reading, so "2.5" and "1 000" give nullopt instead of 2 or 1.
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[at] - '0');
        // One more than the largest int passes here, so that "-2147483648" can still become the
        // lowest int. Checking after each digit also keeps the 64-bit value far from overflow,
        // however long the digit string is.
        if (value > static_cast<std::int64_t>(std::numeric_limits<int>::max()) + 1) {
            return std::nullopt;
        }
    }
    value = negative ? -value : value;
    // Refuses the one value the loop let through for the negative case: 2147483648 without a minus
    // sign.
    if (value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// Reads single fields and writes their faults straight into the map it was given. A nullopt from
// Value or Percent goes with a recorded fault, while one from Optional may simply mean a blank
// field; the caller tells the two apart by looking at the map, not at the result.
struct Reader {
    // A reference, so the map must outlive the Reader; in ReadFinderFields it is the one inside
    // the reading that is returned.
    std::map<FinderField, FieldFault>& faults;

    // A required value; records the fault and gives nullopt when there is none.
    std::optional<double> Value(FinderField field, std::string_view text) {
        const std::string_view trimmed = TrimFieldText(text);
        if (trimmed.empty()) {
            faults[field] = FieldFault{FieldFaultKind::kEmpty, {}, RequestFault::kNone, {}};
            return std::nullopt;
        }
        const std::optional<double> value = ParseFieldValue(trimmed);
        if (!value) {
            // Reached only once parsing has failed, so the comma explains a failure and is not
            // refused for its own sake. "4,7k" gives kComma, "abc" gives kNotAValue with the
            // trimmed text kept for the message.
            faults[field] = text.find(',') != std::string_view::npos
                                ? FieldFault{FieldFaultKind::kComma, {}, RequestFault::kNone, {}}
                                : FieldFault{FieldFaultKind::kNotAValue,
                                             std::string(trimmed),
                                             RequestFault::kNone,
                                             {}};
        }
        return value;
    }

    // A share of a whole as ReadPercent reads it, with the blanks a text field
    // may carry around the number and its unit: the number written (percent,
    // or ppm with kPercentOrPpm) and the fraction.
    std::optional<PercentReading> Percent(FinderField field, std::string_view text,
                                          PercentUnits units = PercentUnits::kPercent) {
        const PercentReading reading = ReadPercent(TrimFieldText(text), units, ParseFieldValue);
        switch (reading.fault) {
        case PercentFault::kNone:
            return reading;
        case PercentFault::kNotANumber:
            // Goes through Value so that a percentage field shows the same kinds of fault as a
            // plain one: empty, comma or not a value. The number it returns is not needed.
            Value(field, reading.number); // records why
            break;
        case PercentFault::kOutOfRange:
            faults[field] = FieldFault{FieldFaultKind::kPercentRange, {}, RequestFault::kNone, {}};
            break;
        }
        return std::nullopt;
    }

    // An optional field: empty means none.
    template <typename Read> auto Optional(std::string_view text, Read read) -> decltype(read()) {
        // For a blank text `read` is not called at all, which keeps Value from recording kEmpty
        // for a field that may stay empty.
        return TrimFieldText(text).empty() ? std::nullopt : read();
    }
};

// The first of `legs` whose value is not a positive resistance (or limit).
FinderField
FirstNotPositive(std::initializer_list<std::pair<FinderField, std::optional<double>>> legs) {
    // Only the first offender in list order is returned, so with R1 fixed at 0 and R2 min at -1
    // the field for R1 fixed is marked and R2 min is not. Legs without a value are skipped.
    for (const auto& [field, value] : legs) {
        // Written as a negated comparison so that NaN counts as not positive too, along with zero
        // and negative values.
        if (value && !(*value > 0.0)) {
            return field;
        }
    }
    // The caller needs some field to mark even if none of the values is at or below zero. This
    // requires a list that is not empty; both callers pass six entries.
    return legs.begin()->first;
}

// The fields of a leg's conflict: "fixed" with the ends given beside it, or
// both ends when the lower lies above the upper.
std::vector<FinderField> LegConflict(const LegBounds& leg, FinderField fixed, FinderField min,
                                     FinderField max) {
    // Without a fixed value the conflict can only be between the two ends. With one, only the ends
    // actually given are named: fixed and max given yields {fixed, max}. RefusalText later looks
    // for the fixed field in this list to choose its sentence, so it must be there exactly in that
    // case.
    if (!leg.fixed) {
        return {min, max};
    }
    std::vector<FinderField> fields = {fixed};
    if (leg.min) {
        fields.push_back(min);
    }
    if (leg.max) {
        fields.push_back(max);
    }
    return fields;
}

// The fields a finder refusal concerns, the one to mark first; `totalRange`
// when the window came from the total's min and max.
std::vector<FinderField> RefusedFields(RequestFault fault, const FinderRequest& request,
                                       bool totalRange) {
    // Turns the finder's single refusal into form fields. The order within each list matters
    // because the first is the one to mark first, and the choice of fields matters because
    // RefusalText picks some of its sentences by them.
    switch (fault) {
    case RequestFault::kBadSeries:
    case RequestFault::kBadValues:
        return {FinderField::kSeries};
    case RequestFault::kBadVoltages:
        return {request.regulator ? FinderField::kVref : FinderField::kU2};
    case RequestFault::kEmptyWindow:
    case RequestFault::kWindowOutOfRange:
    case RequestFault::kLegsOutsideWindow:
        if (totalRange) {
            // A minimum that is no resistance, else the two ends.
            if (fault == RequestFault::kEmptyWindow && !(request.window->rmin > 0.0)) {
                return {FinderField::kTotalMin};
            }
            return {FinderField::kTotalMin, FinderField::kTotalMax};
        }
        return {FinderField::kRges};
    case RequestFault::kNoWindow:
        return {FinderField::kRges};
    case RequestFault::kBadTop:
        return {FinderField::kRows};
    case RequestFault::kBadLoad:
    case RequestFault::kRegulatorWithLoad:
        return {FinderField::kLoad};
    case RequestFault::kBadMaxDeviation:
        return {FinderField::kMaxDeviation};
    case RequestFault::kBadTolerance:
        return {FinderField::kTolerance};
    case RequestFault::kBadLegValue:
        // Fixed, min and max of R1 come before those of R2, and that order decides which field is
        // marked when several are not positive.
        return {FirstNotPositive({{FinderField::kR1Fixed, request.r1.fixed},
                                  {FinderField::kR1Min, request.r1.min},
                                  {FinderField::kR1Max, request.r1.max},
                                  {FinderField::kR2Fixed, request.r2.fixed},
                                  {FinderField::kR2Min, request.r2.min},
                                  {FinderField::kR2Max, request.r2.max}})};
    case RequestFault::kR1Conflict:
        return LegConflict(request.r1, FinderField::kR1Fixed, FinderField::kR1Min,
                           FinderField::kR1Max);
    case RequestFault::kR2Conflict:
        return LegConflict(request.r2, FinderField::kR2Fixed, FinderField::kR2Min,
                           FinderField::kR2Max);
    case RequestFault::kBadLimit:
        return {FirstNotPositive(
            {{FinderField::kMinCurrent, request.limits.minCurrent},
             {FinderField::kMaxCurrent, request.limits.maxCurrent},
             {FinderField::kMaxPower, request.limits.maxPower},
             {FinderField::kMaxOutputResistance, request.limits.maxOutputResistance},
             {FinderField::kPartMin, request.limits.minPart},
             {FinderField::kPartMax, request.limits.maxPart}})};
    case RequestFault::kCurrentConflict:
        return {FinderField::kMinCurrent, FinderField::kMaxCurrent};
    case RequestFault::kPartConflict:
        return {FinderField::kPartMin, FinderField::kPartMax};
    case RequestFault::kBadRegulator:
        return {FinderField::kVref, FinderField::kVout};
    case RequestFault::kBadPinCurrent:
        return {FinderField::kPinCurrent};
    case RequestFault::kBadVrefTolerance:
        return {FinderField::kVrefTolerance};
    case RequestFault::kBadOutputBound:
        // The lower bound is marked only if it is present and not finite; in the remaining cases
        // the upper one is.
        return {request.outMin && !std::isfinite(*request.outMin) ? FinderField::kOutMin
                                                                  : FinderField::kOutMax};
    case RequestFault::kOutputBoundsConflict:
        return {FinderField::kOutMin, FinderField::kOutMax};
    case RequestFault::kOutputOutsideBounds: {
        // Names the wanted output together with the bound it breaks. With U2 = 5 and an upper
        // bound of 4.8 the result is {kU2, kOutMax}; if the upper bound is absent or respected,
        // the lower one is named.
        const double wanted = request.regulator ? request.regulator->vout : request.u2;
        return {request.regulator ? FinderField::kVout : FinderField::kU2,
                request.outMax && wanted > *request.outMax ? FinderField::kOutMax
                                                           : FinderField::kOutMin};
    }
    // These refusals have no field of their own and fall through to the window field below. kNone
    // is listed for completeness: the caller asks only after a refusal.
    case RequestFault::kTooManyDecades:
    case RequestFault::kTooMuchWork:
    case RequestFault::kNone:
        break;
    }
    return {FinderField::kWindow};
}

bool Names(const std::vector<FinderField>& fields, FinderField field) {
    return std::find(fields.begin(), fields.end(), field) != fields.end();
}

// A resistance as the finder's report writes it ("1 mOhm").
std::string Ohms(double ohms) {
    return FormatGiven(ohms, "Ohm");
}

// Chooses the sentence for a refusal, in part by the fields RefusedFields put into the fault, so
// the two functions must be changed together. kCount stands for "no sentence" and must not be used
// to look up a text.
TextId RefusalText(const FieldFault& refused) {
    switch (refused.refusal) {
    case RequestFault::kBadSeries:
        return TextId::kFinderFaultBadSeries;
    case RequestFault::kBadValues:
        return TextId::kFinderFaultBadValues;
    case RequestFault::kBadVoltages:
        return TextId::kFinderFaultBadVoltages;
    case RequestFault::kEmptyWindow:
        // The total's maximum is in the list only when both ends were marked, which is the case of
        // a minimum above the maximum. A minimum that is not positive, or a window around Rges,
        // gets the sentence about an empty window.
        return Names(refused.fields, FinderField::kTotalMax) ? TextId::kFinderFaultMinAboveMax
                                                             : TextId::kFinderFaultEmptyWindow;
    case RequestFault::kWindowOutOfRange:
        return TextId::kFinderFaultWindowOutOfRange;
    case RequestFault::kTooManyDecades:
        return TextId::kFinderFaultTooManyDecades;
    case RequestFault::kBadTop:
        return TextId::kFinderFaultBadTop;
    case RequestFault::kBadLoad:
        return TextId::kFinderFaultBadLoad;
    case RequestFault::kBadMaxDeviation:
        return TextId::kFinderFaultBadMaxDeviation;
    case RequestFault::kBadTolerance:
    case RequestFault::kBadVrefTolerance:
        return TextId::kFinderFaultPercentRange;
    case RequestFault::kTooMuchWork:
        return TextId::kFinderFaultTooMuchWork;
    case RequestFault::kNoWindow:
        return TextId::kFinderFaultNoWindow;
    case RequestFault::kBadLegValue:
        return TextId::kFinderFaultBadLegValue;
    case RequestFault::kR1Conflict:
        // LegConflict lists the fixed field only if a fixed value was given, so its presence
        // separates "fixed and bounds together" from "min above max".
        return Names(refused.fields, FinderField::kR1Fixed) ? TextId::kFinderFaultFixedAndBounds
                                                            : TextId::kFinderFaultMinAboveMax;
    case RequestFault::kR2Conflict:
        return Names(refused.fields, FinderField::kR2Fixed) ? TextId::kFinderFaultFixedAndBounds
                                                            : TextId::kFinderFaultMinAboveMax;
    case RequestFault::kLegsOutsideWindow:
        return TextId::kFinderFaultLegsOutsideWindow;
    case RequestFault::kBadLimit:
        return TextId::kFinderFaultBadLimit;
    case RequestFault::kCurrentConflict:
        return TextId::kFinderFaultCurrentConflict;
    case RequestFault::kPartConflict:
        return TextId::kFinderFaultPartConflict;
    case RequestFault::kBadRegulator:
        return TextId::kFinderFaultBadRegulator;
    case RequestFault::kBadPinCurrent:
        return TextId::kFinderFaultBadPinCurrent;
    case RequestFault::kRegulatorWithLoad:
        return TextId::kFinderFaultRegulatorWithLoad;
    case RequestFault::kBadOutputBound:
        return TextId::kFinderFaultBadOutputBound;
    case RequestFault::kOutputBoundsConflict:
        return TextId::kFinderFaultOutputBoundsConflict;
    case RequestFault::kOutputOutsideBounds:
        return TextId::kFinderFaultOutputOutsideBounds;
    case RequestFault::kNone:
        break;
    }
    return TextId::kCount;
}

// The resistor a conflict of min and max concerns: R1, R2, or the total
// as the form names it ("Rges").
std::string LegName(const FieldFault& refused, Language language) {
    if (refused.refusal == RequestFault::kR1Conflict) {
        return "R1";
    }
    if (refused.refusal == RequestFault::kR2Conflict) {
        return "R2";
    }
    return SpokenName(texts::Text(language, TextId::kFinderRgesLabel));
}

std::string RefusalReason(const FieldFault& refused, Language language) {
    const TextId id = RefusalText(refused);
    // Must come before Filled, since kCount marks the absence of a text.
    if (id == TextId::kCount) {
        return std::string();
    }
    // The same four slots are handed over for each refusal, so a sentence can use those it needs.
    // For refusals other than the R1 and R2 conflicts "leg" holds the name of the total.
    return Filled(language, id,
                  {{"lowest", Ohms(kLowestTotal)},
                   {"highest", Ohms(kHighestTotal)},
                   {"max", std::to_string(kMaxTop)},
                   {"leg", LegName(refused, language)}});
}

} // namespace

// The result is a view into the caller's text and is valid only as long as that text is. Both
// loops go forward by the length NextUtf8 reports, so they end only if it is at least one byte for
// a text that is not empty.
std::string_view TrimFieldText(std::string_view text) {
    while (!text.empty()) {
        const Utf8Step step = NextUtf8(text);
        if (!IsFieldSpace(step)) {
            break;
        }
        text.remove_prefix(step.length);
    }
    // The end of the last character that is no space, read from the front so
    // that no byte is taken for part of a character it does not belong to.
    std::size_t end = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Step step = NextUtf8(text.substr(at));
        at += step.length;
        if (!IsFieldSpace(step)) {
            // `at` has already moved past the character, so `end` lies just behind it. For "4k7  "
            // it stops at 3, while in "1 k" the inner blank is kept because the later "k" moves
            // `end` on.
            end = at;
        }
    }
    return text.substr(0, end);
}

std::optional<double> ParseFieldValue(std::string_view text) {
    double value = 0.0;
    // Trims by itself because it is also called from outside and handed to ReadPercent as the
    // number parser; for the text Value has already trimmed this changes nothing. The value is
    // looked at only after ParseValue has succeeded.
    if (!ParseValue(TrimFieldText(text), value) || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

namespace {

// The same test as in Reader::Optional, so deciding which fields count as given and reading them
// agree on a field that holds only blanks.
bool Given(std::string_view text) {
    return !TrimFieldText(text).empty();
}

} // namespace

// Works in two stages. First the texts are read one by one and their faults collected; if there
// are any, it returns without building a request. Then the request is assembled, completed by
// WithBoundAsTarget and put to CheckRequest. The reading that comes back holds either a request or
// at least one fault, not both.
FinderFieldReading ReadFinderFields(const FinderFieldTexts& texts) {
    FinderFieldReading reading;
    Reader read{reading.faults};
    const bool regulator = texts.mode == FinderMode::kRegulator;
    // A nullopt from here may mean a blank field or a faulty one. The difference is settled by the
    // check for faults further down, after which nullopt can only mean "not given".
    const auto optionalValue = [&](FinderField field, const std::string& text) {
        return read.Optional(text, [&] { return read.Value(field, text); });
    };
    const auto optionalPercent = [&](FinderField field, const std::string& text,
                                     PercentUnits units = PercentUnits::kPercent) {
        return read.Optional(text, [&] { return read.Percent(field, text, units); });
    };

    std::optional<double> u1;
    std::optional<double> u2;
    std::optional<double> load;
    std::optional<double> vout;
    std::optional<double> vref;
    std::optional<double> pinCurrent;
    std::optional<PercentReading> vrefTolerance;
    // With one output bound alone the wanted output may stay empty (0): the
    // finder takes the bound for it.
    const bool boundStandsIn = Given(texts.outMin) != Given(texts.outMax);
    const auto wantedOutput = [&](FinderField field, const std::string& text) {
        // The 0 is only a placeholder until WithBoundAsTarget runs. An output that was typed is
        // read like any required value, even beside a single bound.
        return boundStandsIn && !Given(text) ? std::optional<double>(0.0) : read.Value(field, text);
    };
    // Only the fields of the chosen mode are read, so an unreadable text left in the load field
    // does not block a regulator request.
    if (regulator) {
        vout = wantedOutput(FinderField::kVout, texts.vout);
        vref = read.Value(FinderField::kVref, texts.vref);
        pinCurrent = optionalValue(FinderField::kPinCurrent, texts.pinCurrent);
        vrefTolerance = optionalPercent(FinderField::kVrefTolerance, texts.vrefTolerance);
    } else {
        u1 = read.Value(FinderField::kU1, texts.u1);
        u2 = wantedOutput(FinderField::kU2, texts.u2);
        load = optionalValue(FinderField::kLoad, texts.load);
    }
    // Rges +- the window, or the total's min and max, or neither (the finder
    // then takes what the legs and the limits bound).
    const bool totalRange = Given(texts.totalMin) || Given(texts.totalMax);
    std::optional<double> rges;
    std::optional<PercentReading> window;
    std::optional<double> totalMin;
    std::optional<double> totalMax;
    // Neither way of giving the total is read here, and all three fields get the fault, even an
    // end left blank, because clearing either side resolves it.
    if (Given(texts.rges) && totalRange) {
        const std::vector<FinderField> fields = {FinderField::kRges, FinderField::kTotalMin,
                                                 FinderField::kTotalMax};
        for (const FinderField field : fields) {
            reading.faults[field] =
                FieldFault{FieldFaultKind::kTotalTwice, {}, RequestFault::kNone, fields};
        }
    } else if (Given(texts.rges)) {
        rges = read.Value(FinderField::kRges, texts.rges);
        // Once Rges is given the window is required, hence the direct call instead of
        // optionalPercent. Without Rges its text is not read at all.
        window = read.Percent(FinderField::kWindow, texts.window);
    } else if (totalRange) {
        // Both ends are read as required values: a total minimum on its own leaves kEmpty on the
        // maximum.
        totalMin = read.Value(FinderField::kTotalMin, texts.totalMin);
        totalMax = read.Value(FinderField::kTotalMax, texts.totalMax);
    }
    const std::optional<PercentReading> tolerance =
        optionalPercent(FinderField::kTolerance, texts.tolerance);
    // A deviation, as the report shows it below 0.1 %, may be given in ppm.
    const std::optional<PercentReading> maxDeviation = optionalPercent(
        FinderField::kMaxDeviation, texts.maxDeviation, PercentUnits::kPercentOrPpm);
    LegBounds r1;
    r1.fixed = optionalValue(FinderField::kR1Fixed, texts.r1Fixed);
    r1.min = optionalValue(FinderField::kR1Min, texts.r1Min);
    r1.max = optionalValue(FinderField::kR1Max, texts.r1Max);
    LegBounds r2;
    r2.fixed = optionalValue(FinderField::kR2Fixed, texts.r2Fixed);
    r2.min = optionalValue(FinderField::kR2Min, texts.r2Min);
    r2.max = optionalValue(FinderField::kR2Max, texts.r2Max);
    DividerLimits limits;
    limits.minCurrent = optionalValue(FinderField::kMinCurrent, texts.minCurrent);
    limits.maxCurrent = optionalValue(FinderField::kMaxCurrent, texts.maxCurrent);
    limits.maxPower = optionalValue(FinderField::kMaxPower, texts.maxPower);
    limits.maxOutputResistance =
        optionalValue(FinderField::kMaxOutputResistance, texts.maxOutputResistance);
    limits.maxPart = optionalValue(FinderField::kPartMax, texts.partMax);
    const std::optional<double> outMin = optionalValue(FinderField::kOutMin, texts.outMin);
    const std::optional<double> outMax = optionalValue(FinderField::kOutMax, texts.outMax);
    limits.minPart = optionalValue(FinderField::kPartMin, texts.partMin);
    const std::optional<int> rows = ParseWholeNumber(texts.rows);
    // A blank, unreadable or out-of-range count gets the same fault: "", "2.5", "0" and a number
    // above kMaxTop are treated alike. The first test must stay in front, as the others use the
    // value.
    if (!rows || *rows < 1 || *rows > kMaxTop) {
        reading.faults[FinderField::kRows] =
            FieldFault{FieldFaultKind::kRowsNotWhole, {}, RequestFault::kNone, {}};
    }
    if (texts.seriesSize == 0 && texts.ownValues.empty()) {
        reading.faults[FinderField::kSeries] =
            FieldFault{FieldFaultKind::kNoSeriesChoice, {}, RequestFault::kNone, {}};
    }
    // Waiting until here lets the form mark its faulty fields in one go. It also guards the code
    // below, which uses vout, vref, u1, u2, rges, window, the total's ends and rows without
    // checking them; a required field added above must record a fault whenever it yields no value.
    if (!reading.faults.empty()) {
        return reading;
    }

    FinderRequest request;
    // Own values are passed on only with a series size of 0, so a list that is still loaded has no
    // influence once a series is chosen.
    if (texts.seriesSize == 0) {
        request.ownValues = texts.ownValues;
    } else {
        request.seriesSize = texts.seriesSize;
    }
    if (regulator) {
        RegulatorTarget target;
        target.vout = *vout;
        target.vref = *vref;
        target.reference = texts.reference;
        target.pinCurrent = pinCurrent.value_or(0.0);
        // A blank tolerance leaves the default of RegulatorTarget in place, while a blank pin
        // current was set to 0 above.
        if (vrefTolerance) {
            target.vrefTolerance = vrefTolerance->fraction;
        }
        request.regulator = target; // u1, u2 and load stay unset, as the finder wants
    } else {
        request.u1 = *u1;
        request.u2 = *u2;
        request.load = load;
    }
    // If neither branch applies, the window stays unset and CheckRequest decides whether the legs
    // and limits suffice.
    if (rges) {
        // Takes the percentage as written, unlike the tolerances and the deviation, which are
        // passed on as fractions: "20" goes in here as 20, not as 0.2.
        request.window = WindowAround(*rges, window->written);
    } else if (totalRange) {
        request.window = WindowBetween(*totalMin, *totalMax);
    }
    request.r1 = r1;
    request.r2 = r2;
    request.limits = limits;
    request.showAll = texts.showAll;
    request.distribution =
        texts.normalDistribution ? Distribution::kNormal : Distribution::kUniform;
    request.allowPairs = texts.allowPairs;
    request.top = *rows;
    request.outMin = outMin;
    request.outMax = outMax;
    request.rank = texts.rankWorst ? RankBy::kWorst : RankBy::kNominal;
    if (maxDeviation) {
        request.maxDeviation = maxDeviation->fraction;
    }
    if (tolerance) {
        request.tolerance = tolerance->fraction;
    }
    // The report, the notes and the table show the wanted output a bound
    // stands in for.
    request = WithBoundAsTarget(std::move(request));
    const RequestFault fault = CheckRequest(request);
    if (fault != RequestFault::kNone) {
        // CheckRequest gives one refusal, which is spread over the fields it concerns: a minimum
        // current above the maximum marks both current fields.
        const std::vector<FinderField> fields = RefusedFields(fault, request, totalRange);
        for (const FinderField field : fields) {
            // Each marked field gets the whole list, so RefusalText finds the same fields and
            // gives the same sentence whichever of them is asked.
            reading.faults[field] = FieldFault{FieldFaultKind::kRefused, {}, fault, fields};
        }
        return reading;
    }
    // Moved only now, because RefusedFields still needed the request; on a refusal the reading's
    // request stays empty.
    reading.request = std::move(request);
    return reading;
}

std::string FieldFaultReason(const FieldFault& fault, Language language) {
    // Fetched once for the comma and the not-a-value messages, which both show how a value may be
    // written.
    const std::string syntax = Words(language, TextId::kFinderValueSyntax);
    switch (fault.kind) {
    case FieldFaultKind::kEmpty:
        return Words(language, TextId::kFinderFaultEmpty);
    case FieldFaultKind::kComma:
        return Filled(language, TextId::kFinderFaultComma, {{"syntax", syntax}});
    case FieldFaultKind::kNotAValue:
        return Filled(language, TextId::kFinderFaultNotAValue,
                      {{"text", EchoText(fault.text)}, {"syntax", syntax}});
    case FieldFaultKind::kPercentRange:
        return Words(language, TextId::kFinderFaultPercentRange);
    case FieldFaultKind::kRowsNotWhole:
        return Filled(language, TextId::kFinderFaultRowsNotWhole,
                      {{"max", std::to_string(kMaxTop)}});
    case FieldFaultKind::kNoSeriesChoice:
        return Words(language, TextId::kFinderFaultNoSeriesChoice);
    case FieldFaultKind::kTotalTwice:
        return Words(language, TextId::kFinderFaultTotalTwice);
    // The values could be read but not used together, so the sentence depends on the finder's
    // refusal and on the fields it concerns.
    case FieldFaultKind::kRefused:
        return RefusalReason(fault, language);
    }
    // Each enumerator returns above; this return only serves a kind outside the enumeration.
    return std::string();
}

std::string ValueListFaultReason(const ValueListReading& list, Language language) {
    switch (list.fault) {
    case ValueListFault::kNone:
        return {};
    case ValueListFault::kBadValue:
        // The word comes from the user's list, so it goes through EchoText before it is put into
        // the sentence, as the field text does in FieldFaultReason.
        return Filled(language, TextId::kFinderListBadValue,
                      {{"line", std::to_string(list.line)}, {"word", EchoText(list.word)}});
    case ValueListFault::kNoValues:
        return Words(language, TextId::kFinderListNoValues);
    case ValueListFault::kTooManyValues:
        return Filled(
            language, TextId::kFinderListTooManyValues,
            {{"line", std::to_string(list.line)}, {"max", std::to_string(kMaxListValues)}});
    }
    return {};
}

} // namespace dravelin::finder
