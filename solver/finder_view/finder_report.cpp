// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/finder_report.h"

#include "solver/finder_view/finder_notes.h"
#include "solver/finder_view/finder_text.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace dravelin::finder {

namespace {

constexpr const char* kLineEnd = "\n";

std::string Volt(double value) {
    return FormatFigure(value, "V");
}

std::string PartsHeading(const FinderRequest& request) {
    if (!request.ownValues.empty()) {
        return "Eigene Werte";
    }
    return "E" + std::to_string(request.seriesSize) +
           (request.table == PartTable::kIec ? " (IEC 60063)" : " (Rechenregel)");
}

// The wanted voltages: U1 and U2 of a divider; a regulator's mode, Vout,
// Vref, where the reference lies and the pin current.
std::string Target(const FinderRequest& request) {
    if (!request.regulator) {
        return "U1 = " + FormatGiven(request.u1, "V") + ", U2 = " + FormatGiven(request.u2, "V");
    }
    const RegulatorTarget& regulator = *request.regulator;
    const bool bottom = regulator.reference == ReferenceSide::kBottom;
    return "Regler, Vout = " + FormatGiven(regulator.vout, "V") +
           ", Vref = " + FormatGiven(regulator.vref, "V") +
           (bottom ? ", Referenz unten, Ifb = " : ", Referenz oben, Iadj = ") +
           FormatGiven(regulator.pinCurrent, "A");
}

std::string Heading(const FinderRequest& request) {
    std::string text = PartsHeading(request) + ", " + Target(request);
    if (request.window) {
        text += ", Widerstand " + FormatGiven(request.window->rmin, "Ohm") + " bis " +
                FormatGiven(request.window->rmax, "Ohm");
    }
    text += kLineEnd;
    std::vector<std::string> extras;
    for (const std::string& leg :
         {LegBoundsText("R1", request.r1), LegBoundsText("R2", request.r2)}) {
        if (!leg.empty()) {
            extras.push_back(leg);
        }
    }
    for (const std::string& limit : LimitTexts(request.limits)) {
        extras.push_back(limit);
    }
    if (request.load) {
        extras.push_back("Last RL = " + FormatGiven(*request.load, "Ohm") + " parallel zu R2");
    }
    if (request.maxDeviation) {
        extras.push_back("Abweichung höchstens ±" + FormatGivenPercent(*request.maxDeviation));
    }
    if (!request.excluded.empty()) {
        std::string list = "ohne ";
        for (std::size_t i = 0; i < request.excluded.size(); ++i) {
            list += (i > 0 ? ", " : "") + FormatGiven(request.excluded[i], "Ohm");
        }
        extras.push_back(list);
    }
    for (std::size_t i = 0; i < extras.size(); ++i) {
        text += extras[i] + (i + 1 < extras.size() ? "; " : kLineEnd);
    }
    return text;
}

// "U2 = 3.293 V bis 3.303 V (-0.210 % bis +900 ppm)": the range and how far
// each end lies from the wanted voltage.
std::string RangeText(const char* name, const VoltageRange& range, double wanted) {
    return std::string(name) + " = " + Volt(range.low) + " bis " + Volt(range.high) + " (" +
           FormatFinderDeviation(DeviationFrom(range.low, wanted)) + " bis " +
           FormatFinderDeviation(DeviationFrom(range.high, wanted)) + ")";
}

void AppendDividerFigures(std::string& text, const std::string& indent,
                          const FinderRequest& request, const FoundDivider& d) {
    text += indent + "Abweichung für U1 = " + FormatGiven(request.u1, "V") +
            ": U2 = " + Volt(d.u2AtU1) + ", " + FormatFinderDeviation(d.u2Deviation) + kLineEnd;
    text += indent + "Abweichung für U2 = " + FormatGiven(request.u2, "V") +
            ": U1 = " + Volt(d.u1AtU2) + ", " + FormatFinderDeviation(d.u1Deviation) + kLineEnd;
}

void AppendRegulatorFigures(std::string& text, const std::string& indent,
                            const RegulatorTarget& regulator, const FoundDivider& d) {
    text += indent + "Abweichung für Vout = " + FormatGiven(regulator.vout, "V") +
            ": Vout = " + Volt(d.vout.value_or(NAN)) + ", " +
            FormatFinderDeviation(d.voutDeviation) + kLineEnd;
}

void AppendDivider(std::string& text, const FinderRequest& request, const FoundDivider& d,
                   std::size_t rank) {
    const int digits = PartDigits(request);
    const std::string number = std::to_string(rank) + ". ";
    const std::string indent(number.size(), ' ');
    text += kLineEnd;
    text += number + "R1 = " + FormatLeg(d.r1, digits) + kLineEnd;
    text += indent + "R2 = " + FormatLeg(d.r2, digits) + kLineEnd;
    text += indent + "Widerstand = " + FormatFigure(d.total, "Ohm") + kLineEnd;
    if (request.regulator) {
        AppendRegulatorFigures(text, indent, *request.regulator, d);
    } else {
        AppendDividerFigures(text, indent, request, d);
    }
    text += indent + "Strom = " + FormatFigure(d.current, "A") +
            ", Leistung R1 = " + FormatFigure(d.powerR1, "W") +
            ", R2 = " + FormatFigure(d.powerR2, "W") +
            ", Ausgangswiderstand = " + FormatFigure(d.outputResistance, "Ohm") + kLineEnd;
    const std::string tolerance = ToleranceWords(request);
    if (request.regulator && d.voutRange && !tolerance.empty()) {
        text += indent + "Toleranz " + tolerance + ": " +
                RangeText("Vout", *d.voutRange, request.regulator->vout) + kLineEnd;
    } else if (!request.regulator && d.u2Range && request.tolerance) {
        text += indent + "Toleranz " + tolerance + ": " + RangeText("U2", *d.u2Range, request.u2) +
                kLineEnd;
    }
    if (!d.improvesOnFewerParts) {
        text += indent + kNotBetterLine + kLineEnd;
    }
}

} // namespace

std::string FormatFinderReport(const FinderRequest& request, const FinderResult& result) {
    std::string text = Heading(request);
    if (const std::string note = SearchExtentNote(result); !note.empty()) {
        text += note + kLineEnd;
    }
    for (const FinderSection& section : result.sections) {
        text += kLineEnd;
        text += SectionHeading(section.parts) + kLineEnd;
        const std::string note = SectionNote(request, section);
        if (!note.empty()) {
            text += note + kLineEnd;
        }
        std::size_t rank = 0;
        for (const FoundDivider& d : section.dividers) {
            AppendDivider(text, request, d, ++rank);
        }
    }
    return text;
}

} // namespace dravelin::finder
