// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/finder_report.h"

#include "core/series_table.h"
#include "solver/finder/finder_text.h"

#include <cstddef>
#include <vector>

namespace dravelin::finder {

namespace {

constexpr const char* kLineEnd = "\r\n";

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

std::string Heading(const FinderRequest& request) {
    std::string text = PartsHeading(request) + ", U1 = " + FormatGiven(request.u1, "V") +
                       ", U2 = " + FormatGiven(request.u2, "V") + ", Widerstand " +
                       FormatGiven(request.window->rmin, "Ohm") + " bis " +
                       FormatGiven(request.window->rmax, "Ohm") + kLineEnd;
    std::vector<std::string> extras;
    if (request.load) {
        extras.push_back("Last RL = " + FormatGiven(*request.load, "Ohm") + " parallel zu R2");
    }
    if (request.maxDeviation) {
        extras.push_back("Abweichung h\xF6"
                         "chstens \xB1" +
                         FormatGiven(*request.maxDeviation * 100.0, "%"));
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

void AppendDivider(std::string& text, const FinderRequest& request, const FoundDivider& d,
                   std::size_t rank) {
    const int digits = PartDigits(request);
    const std::string number = std::to_string(rank) + ". ";
    const std::string indent(number.size(), ' ');
    text += kLineEnd;
    text += number + "R1 = " + FormatLeg(d.r1, digits) + kLineEnd;
    text += indent + "R2 = " + FormatLeg(d.r2, digits) + kLineEnd;
    text += indent + "Widerstand = " + FormatFigure(d.total, "Ohm") + kLineEnd;
    text += indent + "Abweichung f\xFCr U1 = " + FormatGiven(request.u1, "V") +
            ": U2 = " + Volt(d.u2AtU1) + ", " + FormatFinderDeviation(d.u2Deviation) + kLineEnd;
    text += indent + "Abweichung f\xFCr U2 = " + FormatGiven(request.u2, "V") +
            ": U1 = " + Volt(d.u1AtU2) + ", " + FormatFinderDeviation(d.u1Deviation) + kLineEnd;
    text += indent + "Strom = " + FormatFigure(d.current, "A") +
            ", Leistung R1 = " + FormatFigure(d.powerR1, "W") +
            ", R2 = " + FormatFigure(d.powerR2, "W") +
            ", Ausgangswiderstand = " + FormatFigure(d.outputResistance, "Ohm") + kLineEnd;
    if (d.u2Range && request.tolerance) {
        text += indent + "Toleranz \xB1" + FormatGiven(*request.tolerance * 100.0, "%") +
                ": U2 = " + Volt(d.u2Range->low) + " bis " + Volt(d.u2Range->high) + kLineEnd;
    }
}

} // namespace

int PartDigits(const FinderRequest& request) {
    return request.ownValues.empty() ? SeriesDigits(request.seriesSize) : 2;
}

std::string FormatFinderReport(const FinderRequest& request, const FinderResult& result) {
    std::string text = Heading(request);
    for (const FinderSection& section : result.sections) {
        text += kLineEnd;
        text += SectionHeading(section.parts) + kLineEnd;
        std::size_t rank = 0;
        for (const FoundDivider& d : section.dividers) {
            AppendDivider(text, request, d, ++rank);
        }
    }
    return text;
}

} // namespace dravelin::finder
