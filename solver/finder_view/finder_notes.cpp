// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/finder_notes.h"

#include "solver/finder/divider_limits.h"

#include "solver/finder_view/finder_text.h"

#include <array>
#include <cstddef>

namespace dravelin::finder {

namespace {

constexpr std::array<Limit, 5> kLimits = {Limit::kMinCurrent, Limit::kMaxCurrent, Limit::kMaxPower,
                                          Limit::kMaxOutputResistance, Limit::kMaxPart};

// "A", "A und B", "A, B und C".
std::string Enumeration(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            text += i + 1 == items.size() ? " und " : ", ";
        }
        text += items[i];
    }
    return text;
}

// The name of the output: "U2", or a regulator's "Vout".
std::string OutputName(const FinderRequest& request) {
    return request.regulator ? "Vout" : "U2";
}

std::vector<std::string> CurrentLimitTexts(const DividerLimits& limits) {
    std::vector<std::string> texts;
    for (const Limit limit : {Limit::kMinCurrent, Limit::kMaxCurrent}) {
        if (const std::optional<double> value = LimitValue(limits, limit)) {
            texts.push_back(LimitText(limit, *value));
        }
    }
    return texts;
}

// A constraint as the request gives it: "Gesamtwiderstand 9 kOhm bis
// 11 kOhm", "R1 = 10 kOhm fest", "Strom höchstens 1 mA".
std::string ConstraintText(const FinderRequest& request, Constraint constraint) {
    switch (constraint) {
    case Constraint::kWindow:
        return "Gesamtwiderstand " + FormatGiven(request.window->rmin, "Ohm") + " bis " +
               FormatGiven(request.window->rmax, "Ohm");
    case Constraint::kR1:
        return LegBoundsText("R1", request.r1);
    case Constraint::kR2:
        return LegBoundsText("R2", request.r2);
    case Constraint::kCurrent:
        break;
    }
    return Enumeration(CurrentLimitTexts(request.limits));
}

// What would have to change: "ein anderes Fenster", "einen anderen Bereich
// für R1", "ein anderes festes R2", "eine andere Stromgrenze".
std::string ChangeText(const FinderRequest& request, Constraint constraint) {
    switch (constraint) {
    case Constraint::kWindow:
        return "ein anderes Fenster";
    case Constraint::kR1:
    case Constraint::kR2: {
        const bool first = constraint == Constraint::kR1;
        const LegBounds& leg = first ? request.r1 : request.r2;
        const std::string name = first ? "R1" : "R2";
        return leg.fixed ? "ein anderes festes " + name : "einen anderen Bereich für " + name;
    }
    case Constraint::kCurrent:
        break;
    }
    return CurrentLimitTexts(request.limits).size() > 1 ? "andere Stromgrenzen"
                                                        : "eine andere Stromgrenze";
}

// "Gesamtwiderstand 9 kOhm bis 11 kOhm lässt mit R1 120 Ohm bis 240 Ohm nur
// Vout ab 47.29 V zu; Vout = 5 V braucht ein anderes Fenster oder einen
// anderen Bereich für R1."
std::string BindingText(const FinderRequest& request, const FarFromTarget& far) {
    std::vector<std::string> others;
    std::vector<std::string> changes;
    for (std::size_t i = 0; i < far.binding.size(); ++i) {
        if (i > 0) {
            others.push_back(ConstraintText(request, far.binding[i]));
        }
        changes.push_back(ChangeText(request, far.binding[i]));
    }
    const Constraint subject = far.binding.front();
    const bool plural =
        subject == Constraint::kCurrent && CurrentLimitTexts(request.limits).size() > 1;
    std::string text = ConstraintText(request, subject) + (plural ? " lassen " : " lässt ");
    if (!others.empty()) {
        text += "mit " + Enumeration(others) + " ";
    }
    const std::string output = OutputName(request);
    text += "nur " + output + (far.boundIsLowest ? " ab " : " bis ") +
            FormatFigure(far.bound, "V") + " zu; " + output + " = " + FormatGiven(far.wanted, "V") +
            " braucht ";
    for (std::size_t i = 0; i < changes.size(); ++i) {
        text += (i > 0 ? " oder " : "") + changes[i];
    }
    return text + ".";
}

} // namespace

std::string FarFromTargetNote(const FinderRequest& request, const FarFromTarget& far) {
    std::string text = "Bester Teiler verfehlt " + OutputName(request) + " = " +
                       FormatGiven(far.wanted, "V") + " um " + FormatFinderDeviation(far.deviation);
    if (far.binding.empty()) {
        return text + ".";
    }
    return text + ": " + BindingText(request, far);
}

std::string LeftOutNote(int leftOut) {
    return std::to_string(leftOut) + " Teiler mit mehr Teilen, aber nicht genauer, ausgelassen.";
}

std::string EmptySectionNote(const FinderRequest& request, int leftOut) {
    if (leftOut > 0) {
        return "Keiner genauer als mit weniger Teilen (" + std::to_string(leftOut) +
               " Teiler ausgelassen).";
    }
    if (request.maxDeviation) {
        return "keiner innerhalb max. Abweichung";
    }
    return "keiner gefunden";
}

std::string ToleranceWords(const FinderRequest& request) {
    std::vector<std::string> words;
    if (request.tolerance) {
        words.push_back("±" + FormatGivenPercent(*request.tolerance));
    }
    if (request.regulator && request.regulator->vrefTolerance) {
        words.push_back("Vref ±" + FormatGivenPercent(*request.regulator->vrefTolerance));
    }
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        text += (i > 0 ? ", " : "") + words[i];
    }
    return text;
}

std::string LegBoundsText(const char* name, const LegBounds& bounds) {
    const std::string leg = name;
    if (bounds.fixed) {
        return leg + " = " + FormatGiven(*bounds.fixed, "Ohm") + " fest";
    }
    if (bounds.min && bounds.max) {
        return leg + " " + FormatGiven(*bounds.min, "Ohm") + " bis " +
               FormatGiven(*bounds.max, "Ohm");
    }
    if (bounds.min) {
        return leg + " mindestens " + FormatGiven(*bounds.min, "Ohm");
    }
    if (bounds.max) {
        return leg + " höchstens " + FormatGiven(*bounds.max, "Ohm");
    }
    return {};
}

std::string LimitText(Limit limit, double value) {
    switch (limit) {
    case Limit::kMinCurrent:
        return "Strom mindestens " + FormatGiven(value, "A");
    case Limit::kMaxCurrent:
        return "Strom höchstens " + FormatGiven(value, "A");
    case Limit::kMaxPower:
        return "Leistung je Teil höchstens " + FormatGiven(value, "W");
    case Limit::kMaxOutputResistance:
        return "Ausgangswiderstand höchstens " + FormatGiven(value, "Ohm");
    case Limit::kMaxPart:
        break;
    }
    return "Wert je Teil höchstens " + FormatGiven(value, "Ohm");
}

std::vector<std::string> LimitTexts(const DividerLimits& limits) {
    std::vector<std::string> texts;
    for (const Limit limit : kLimits) {
        if (const std::optional<double> value = LimitValue(limits, limit)) {
            texts.push_back(LimitText(limit, *value));
        }
    }
    return texts;
}

std::string NothingFitsText(const FinderRequest& request, const NothingFits& why) {
    if (why.candidates == 0) {
        return "Auch ohne die Grenzen passt kein Teiler.";
    }
    const std::string of = why.capped ? " von den " + std::to_string(why.candidates) + " besten"
                                      : " von " + std::to_string(why.candidates);
    std::vector<std::string> sentences;
    std::vector<std::string> limits;
    for (const LimitCount& count : why.removedBy) {
        const std::optional<double> value = LimitValue(request.limits, count.limit);
        if (!value) {
            continue;
        }
        const std::string limit = LimitText(count.limit, *value);
        limits.push_back(limit);
        sentences.push_back(limit + " schließt " + std::to_string(count.removed) + of +
                            " Teilern aus");
    }
    if (why.together) {
        sentences.push_back("keiner erfüllt " + Enumeration(limits) + " zugleich");
    }
    std::string text;
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        text += (i > 0 ? "; " : "") + sentences[i];
    }
    return text + ".";
}

std::string SearchExtentNote(const FinderResult& result) {
    std::string text;
    if (result.openLegCap) {
        const OpenLegCap& cap = *result.openLegCap;
        const int other = cap.leg == 1 ? 2 : 1;
        text += "R" + std::to_string(cap.leg) + " bis " + FormatGiven(cap.upTo, "Ohm") +
                " gesucht (" + std::to_string(static_cast<long long>(cap.span)) + " × R" +
                std::to_string(other) + ").";
    }
    if (result.decadesCut) {
        text += std::string(text.empty() ? "" : " ") +
                "Kleinere Widerstände nicht durchsucht: ein genauerer Teiler mit ihnen ist "
                "möglich.";
    }
    return text;
}

namespace {

std::string WithExtentNote(std::string text, const FinderResult& result) {
    const std::string note = SearchExtentNote(result);
    return note.empty() ? text : text + " " + note;
}

} // namespace

std::string NothingFoundText(const FinderRequest& request, const FinderResult& result) {
    if (result.nothingFits && result.nothingFits->candidates > 0) {
        return WithExtentNote(NothingFitsText(request, *result.nothingFits), result);
    }
    if (!request.window) {
        return WithExtentNote("Kein Teiler passt zu den Angaben für R1 und R2 (oder hält die max. "
                              "Abweichung ein).",
                              result);
    }
    return WithExtentNote("Kein Teiler hat seinen Gesamtwiderstand im Fenster (oder hält die max. "
                          "Abweichung ein).",
                          result);
}

std::string SectionNote(const FinderRequest& request, const FinderSection& section) {
    if (section.dividers.empty()) {
        return EmptySectionNote(request, section.leftOut);
    }
    std::string note = section.leftOut > 0 ? LeftOutNote(section.leftOut) : std::string();
    if (const std::optional<FarFromTarget> far = FindFarFromTarget(request, section)) {
        note += (note.empty() ? "" : " ") + FarFromTargetNote(request, *far);
    }
    return note;
}

std::string ShownSectionNote(const FinderRequest& request, const FinderResult& result,
                             const FinderSection& section) {
    std::string note = SectionNote(request, section);
    if (section.parts == 2) {
        if (const std::string extent = SearchExtentNote(result); !extent.empty()) {
            note += (note.empty() ? "" : " ") + extent;
        }
    }
    return note;
}

} // namespace dravelin::finder
