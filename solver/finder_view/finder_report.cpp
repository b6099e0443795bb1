// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/finder_report.h"

#include "solver/finder_view/finder_notes.h"
#include "solver/finder_view/finder_statistics.h"
#include "solver/finder_view/finder_text.h"
#include "solver/texts/catalogue.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace dravelin::finder {

namespace {

using texts::Language;
using texts::TextId;

// Builds the finder's plain-text report by adding to one growing string: the heading that repeats
// the request, the note on the search, then each section with its numbered dividers.
// FormatFinderReport leads the way and starts with FormatRequestHeading, which also works alone.
// The Append helpers write whole lines with kLineEnd, while the helpers that return a string leave
// indent and line end to their caller. An empty string from a helper means that its line or item
// is dropped. Whether request.regulator is set decides between the Vout lines and the U1/U2 lines.
constexpr const char* kLineEnd = "\n";

std::string Volt(double value) {
    return FormatFigure(value, "V");
}

// The slot names a caller passes have to agree with the placeholders in the catalogue text of
// `id`, in every language, so rename them together.
std::string Filled(Language language, TextId id, const std::vector<texts::Slot>& slots) {
    return texts::FillSlots(texts::Text(language, id), slots);
}

// Own values take precedence: when the request has them, series and table are not named at all.
// Otherwise a series size of 24 with kIec gives "E24 (IEC 60063)".
std::string PartsHeading(const FinderRequest& request, Language language) {
    if (!request.ownValues.empty()) {
        return std::string(texts::Text(language, TextId::kFinderOwnValuesHeading));
    }
    const std::string table =
        request.table == PartTable::kIec
            ? std::string("IEC 60063")
            : std::string(texts::Text(language, TextId::kFinderComputedTable));
    return "E" + std::to_string(request.seriesSize) + " (" + table + ")";
}

// The wanted voltages: U1 and U2 of a divider; a regulator's mode, Vout,
// Vref, where the reference lies and the pin current.
std::string Target(const FinderRequest& request, Language language) {
    // This line needs no catalogue text, as symbols and units read the same in each language.
    if (!request.regulator) {
        return "U1 = " + FormatGiven(request.u1, "V") + ", U2 = " + FormatGiven(request.u2, "V");
    }
    const RegulatorTarget& regulator = *request.regulator;
    const bool bottom = regulator.reference == ReferenceSide::kBottom;
    // Both texts take the same three slots; the side of the reference only picks the sentence.
    return Filled(language,
                  bottom ? TextId::kFinderReportRegulatorBottom : TextId::kFinderReportRegulatorTop,
                  {{"vout", FormatGiven(regulator.vout, "V")},
                   {"vref", FormatGiven(regulator.vref, "V")},
                   {"pin", FormatGiven(regulator.pinCurrent, "A")}});
}

// The second heading line's items: bounded legs, limits, load, largest
// deviation and the values left out.
std::vector<std::string> HeadingExtras(const FinderRequest& request, Language language) {
    // The order of the pushes is the order in the heading. No item may be empty, because
    // FormatRequestHeading puts a separator between any two of them.
    std::vector<std::string> extras;
    // LegBoundsText is empty for a leg without bounds, so it is checked here; LimitTexts below
    // lists only limits that were given.
    for (const std::string& leg :
         {LegBoundsText("R1", request.r1, language), LegBoundsText("R2", request.r2, language)}) {
        if (!leg.empty()) {
            extras.push_back(leg);
        }
    }
    for (const std::string& limit : LimitTexts(request.limits, language)) {
        extras.push_back(limit);
    }
    if (request.load) {
        extras.push_back(Filled(language, TextId::kFinderReportLoad,
                                {{"value", FormatGiven(*request.load, "Ohm")}}));
    }
    // Tests whether a value is present, not whether it is non-zero: a largest deviation of 0 would
    // still be named.
    if (request.maxDeviation) {
        extras.push_back(Filled(language, TextId::kFinderReportMaxDeviation,
                                {{"percent", FormatGivenPercent(*request.maxDeviation)}}));
    }
    // One bound is enough; OutputBoundsText words the one-sided and the two-sided case.
    if (request.outMin || request.outMax) {
        extras.push_back(Filled(language, TextId::kFinderReportOutputBounds,
                                {{"bounds", OutputBoundsText(request)}}));
    }
    if (request.rank == RankBy::kWorst) {
        extras.push_back(Filled(language, TextId::kFinderReportRankWorst, {}));
    }
    if (!request.excluded.empty()) {
        std::string list;
        for (std::size_t i = 0; i < request.excluded.size(); ++i) {
            // The separator goes before every value but the first, so a single value stands
            // without a comma.
            list += (i > 0 ? ", " : "") + FormatGiven(request.excluded[i], "Ohm");
        }
        extras.push_back(Filled(language, TextId::kFinderReportWithout, {{"values", list}}));
    }
    return extras;
}

// "U2 = 3.293 V bis 3.303 V (-0.210 % bis +900 ppm)": the range and how far
// each end lies from the wanted voltage.
std::string RangeText(const char* name, const VoltageRange& range, double wanted,
                      Language language) {
    // Each end is compared with the wanted voltage, not with the divider's nominal one: 3.1 V
    // against 3.3 V wanted is -0.2 / 3.3, or -6.06 %.
    return Filled(language, TextId::kFinderReportRange,
                  {{"name", name},
                   {"low", Volt(range.low)},
                   {"high", Volt(range.high)},
                   {"lowDeviation", FormatFinderDeviation(DeviationFrom(range.low, wanted))},
                   {"highDeviation", FormatFinderDeviation(DeviationFrom(range.high, wanted))}});
}

// The deviation at one end: "Deviation for U1 = 12 V: U2 = 4.926 V, -1.47 %".
std::string DeviationLine(const char* name, double wanted, const char* other, double value,
                          double deviation, Language language) {
    // The wanted voltage is printed as the request gave it, the computed one as a rounded figure.
    return Filled(language, TextId::kFinderReportDeviationFor,
                  {{"name", name},
                   {"wanted", FormatGiven(wanted, "V")},
                   {"other", other},
                   {"value", Volt(value)},
                   {"deviation", FormatFinderDeviation(deviation)}});
}

// The same divider seen from both sides: U2 when U1 is held, then the U1 needed to reach the
// wanted U2. The signs are normally opposite, as an output that is too low needs a higher input.
void AppendDividerFigures(std::string& text, const std::string& indent,
                          const FinderRequest& request, const FoundDivider& d, Language language) {
    text += indent + DeviationLine("U1", request.u1, "U2", d.u2AtU1, d.u2Deviation, language) +
            kLineEnd;
    text += indent + DeviationLine("U2", request.u2, "U1", d.u1AtU2, d.u1Deviation, language) +
            kLineEnd;
}

void AppendRegulatorFigures(std::string& text, const std::string& indent,
                            const RegulatorTarget& regulator, const FoundDivider& d,
                            Language language) {
    // Vout stands as both names, since wanted and reached value are the same quantity. A divider
    // without a vout passes NAN to the formatter instead of reading an empty optional.
    text += indent +
            DeviationLine("Vout", regulator.vout, "Vout", d.vout.value_or(NAN), d.voutDeviation,
                          language) +
            kLineEnd;
}

std::string LoadFigures(const FoundDivider& d, Language language) {
    return Filled(language, TextId::kFinderReportLoadFigures,
                  {{"current", FormatFigure(d.current, "A")},
                   {"powerR1", FormatFigure(d.powerR1, "W")},
                   {"powerR2", FormatFigure(d.powerR2, "W")},
                   {"rout", FormatFigure(d.outputResistance, "Ohm")}});
}

// The tolerance line, empty without a tolerance or a range.
std::string ToleranceLine(const FinderRequest& request, const FoundDivider& d, Language language) {
    const std::string tolerance = ToleranceWords(request);
    std::string range;
    // A regulator's range may come from the reference's tolerance alone, so the combined words are
    // tested here. The divider's branch asks for the resistor tolerance itself.
    if (request.regulator && d.voutRange && !tolerance.empty()) {
        range = RangeText("Vout", *d.voutRange, request.regulator->vout, language);
    } else if (!request.regulator && d.u2Range && request.tolerance) {
        range = RangeText("U2", *d.u2Range, request.u2, language);
    } else {
        return {};
    }
    return Filled(language, TextId::kFinderReportTolerance,
                  {{"tolerance", tolerance}, {"range", range}});
}

void AppendDivider(std::string& text, const FinderRequest& request, const FoundDivider& d,
                   std::size_t rank, Language language) {
    const int digits = PartDigits(request);
    const std::string number = std::to_string(rank) + ". ";
    // As wide as the number, so the further lines align with "R1": three spaces after "1. ", four
    // after "10. ".
    const std::string indent(number.size(), ' ');
    text += kLineEnd;
    text += number + "R1 = " + FormatLeg(d.r1, digits, language) + kLineEnd;
    text += indent + "R2 = " + FormatLeg(d.r2, digits, language) + kLineEnd;
    text += indent +
            Filled(language, TextId::kFinderReportResistance,
                   {{"value", FormatFigure(d.total, "Ohm")}}) +
            kLineEnd;
    if (request.regulator) {
        AppendRegulatorFigures(text, indent, *request.regulator, d, language);
    } else {
        AppendDividerFigures(text, indent, request, d, language);
    }
    text += indent + LoadFigures(d, language) + kLineEnd;
    // The optional lines are tested before indent and line end are added; otherwise a divider
    // without them would show blank lines.
    if (const std::string tolerance = ToleranceLine(request, d, language); !tolerance.empty()) {
        text += indent + tolerance + kLineEnd;
    }
    if (const std::string statistics = StatisticsLine(request, d, language); !statistics.empty()) {
        text += indent + statistics + kLineEnd;
    }
    if (!d.improvesOnFewerParts) {
        text += indent + NotBetterLine(language) + kLineEnd;
    }
}

} // namespace

std::string FormatRequestHeading(const FinderRequest& request, Language language) {
    std::string text = PartsHeading(request, language) + ", " + Target(request, language);
    if (request.window) {
        text += ", " + Filled(language, TextId::kFinderReportWindow,
                              {{"min", FormatGiven(request.window->rmin, "Ohm")},
                               {"max", FormatGiven(request.window->rmax, "Ohm")}});
    }
    // Ended before the extras are known, so a request without extras has a heading of exactly one
    // line.
    text += kLineEnd;
    const std::vector<std::string> extras = HeadingExtras(request, language);
    for (std::size_t i = 0; i < extras.size(); ++i) {
        // The last item takes the line end in place of "; ": two extras give "a; b" and LF.
        // Comparing i + 1 with the size also avoids size() - 1, which would wrap around for an
        // empty list.
        text += extras[i] + (i + 1 < extras.size() ? "; " : kLineEnd);
    }
    return text;
}

std::string FormatFinderReport(const FinderRequest& request, const FinderResult& result,
                               Language language) {
    std::string text = FormatRequestHeading(request, language);
    // Concerns the search as a whole, so it stands once, before the first section.
    if (const std::string note = SearchExtentNote(result, language); !note.empty()) {
        text += note + kLineEnd;
    }
    for (const FinderSection& section : result.sections) {
        text += kLineEnd;
        text += SectionHeading(section.parts, language) + kLineEnd;
        // SectionNote and not ShownSectionNote, which would repeat the search note already printed
        // above under the first section.
        const std::string note = SectionNote(request, section, language);
        if (!note.empty()) {
            text += note + kLineEnd;
        }
        // Starts anew in each section and is raised before use, so each list begins at 1. The
        // numbers follow the order of section.dividers as handed in; a re-sorted result is
        // numbered in its new order.
        std::size_t rank = 0;
        for (const FoundDivider& d : section.dividers) {
            AppendDivider(text, request, d, ++rank, language);
        }
    }
    return text;
}

} // namespace dravelin::finder
