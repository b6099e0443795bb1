// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/finder_notes.h"

#include "solver/finder/divider_limits.h"

#include "solver/finder/finder_text.h"

#include <array>
#include <cstddef>

namespace dravelin::finder {

namespace {

// Words the German notes that go with a finder result, with umlauts and signs as single bytes
// (\xF6 is "ö") and not as UTF-8. NothingFoundText explains an empty result: it takes the counts
// from NothingFitsText when limits turned candidates away, or else a general sentence, and adds
// how far the search reached from SearchExtentNote. LimitText words a limit for both LimitTexts
// and NothingFitsText, so the two agree. The order of this array is the order in which LimitTexts
// lists the limits.
constexpr std::array<Limit, 4> kLimits = {Limit::kMinCurrent, Limit::kMaxCurrent, Limit::kMaxPower,
                                          Limit::kMaxOutputResistance};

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

} // namespace

std::string LeftOutNote(int leftOut) {
    return std::to_string(leftOut) + " Teiler mit mehr Teilen, aber nicht genauer, ausgelassen.";
}

std::string EmptySectionNote(const FinderRequest& request, int leftOut) {
    // Tested first because a section with left out dividers did have some; naming the maximum
    // deviation as the reason would then mislead.
    if (leftOut > 0) {
        return "Keiner genauer als mit weniger Teilen (" + std::to_string(leftOut) +
               " Teiler ausgelassen).";
    }
    if (request.maxDeviation) {
        return "keiner innerhalb max. Abweichung";
    }
    return "keiner gefunden";
}

// The tolerance of the parts comes first, then that of Vref, joined by a comma when both are
// given. With neither the text is empty.
std::string ToleranceWords(const FinderRequest& request) {
    std::vector<std::string> words;
    if (request.tolerance) {
        words.push_back("\xB1" + FormatGivenPercent(*request.tolerance));
    }
    if (request.regulator && request.regulator->vrefTolerance) {
        words.push_back("Vref \xB1" + FormatGivenPercent(*request.regulator->vrefTolerance));
    }
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        text += (i > 0 ? ", " : "") + words[i];
    }
    return text;
}

std::string LegBoundsText(const char* name, const LegBounds& bounds) {
    const std::string leg = name;
    // A fixed value wins over min and max, which are then not shown.
    if (bounds.fixed) {
        return leg + " = " + FormatGiven(*bounds.fixed, "Ohm") + " fest";
    }
    // Has to come before the tests for a single bound, or a range with both ends would be shown as
    // a minimum only.
    if (bounds.min && bounds.max) {
        return leg + " " + FormatGiven(*bounds.min, "Ohm") + " bis " +
               FormatGiven(*bounds.max, "Ohm");
    }
    if (bounds.min) {
        return leg + " mindestens " + FormatGiven(*bounds.min, "Ohm");
    }
    if (bounds.max) {
        // The literal is split after \xF6 because a hex escape takes in every hex digit that
        // follows: the "c" of "chstens" would become part of it. Where the next letter is no hex
        // digit, as in "\xDFt", no split is needed.
        return leg +
               " h\xF6"
               "chstens " +
               FormatGiven(*bounds.max, "Ohm");
    }
    return {};
}

std::string LimitText(Limit limit, double value) {
    switch (limit) {
    case Limit::kMinCurrent:
        return "Strom mindestens " + FormatGiven(value, "A");
    case Limit::kMaxCurrent:
        return "Strom h\xF6"
               "chstens " +
               FormatGiven(value, "A");
    case Limit::kMaxPower:
        return "Leistung je Teil h\xF6"
               "chstens " +
               FormatGiven(value, "W");
    // The last limit leaves the switch and is worded below, so the function returns a text on
    // every path.
    case Limit::kMaxOutputResistance:
        break;
    }
    return "Ausgangswiderstand h\xF6"
           "chstens " +
           FormatGiven(value, "Ohm");
}

std::vector<std::string> LimitTexts(const DividerLimits& limits) {
    std::vector<std::string> texts;
    for (const Limit limit : kLimits) {
        // A limit the user did not give has no value and is passed over.
        if (const std::optional<double> value = LimitValue(limits, limit)) {
            texts.push_back(LimitText(limit, *value));
        }
    }
    return texts;
}

std::string NothingFitsText(const FinderRequest& request, const NothingFits& why) {
    // With no candidates even before the limits, there is nothing to count and the limits are not
    // the cause.
    if (why.candidates == 0) {
        return "Auch ohne die Grenzen passt kein Teiler.";
    }
    // When the count was capped, the numbers cover only the best candidates and the sentence has
    // to say so: 5 removed of 20 reads "5 von 20 Teilern", capped "5 von den 20 besten Teilern".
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
        sentences.push_back(limit + " schlie\xDFt " + std::to_string(count.removed) + of +
                            " Teilern aus");
    }
    // Uses the limit texts gathered in the loop, so it names just those limits that have a
    // sentence of their own before it.
    if (why.together) {
        sentences.push_back("keiner erf\xFCllt " + Enumeration(limits) + " zugleich");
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
        // The cap is stated as a multiple of the opposite leg: for leg 1 and a span of 1000 the
        // bracket reads "1000 × R2". The cast below drops any fraction of the span.
        const int other = cap.leg == 1 ? 2 : 1;
        text += "R" + std::to_string(cap.leg) + " bis " + FormatGiven(cap.upTo, "Ohm") +
                " gesucht (" + std::to_string(static_cast<long long>(cap.span)) + " \xD7 R" +
                std::to_string(other) + ").";
    }
    // Both notes can apply to one search; the space is put in only when the first one is there.
    if (result.decadesCut) {
        text += std::string(text.empty() ? "" : " ") +
                "Kleinere Widerst\xE4nde nicht durchsucht: ein genauerer Teiler mit ihnen ist "
                "m\xF6glich.";
    }
    return text;
}

namespace {

// With no note to add the text comes back unchanged, without a trailing space.
std::string WithExtentNote(std::string text, const FinderResult& result) {
    const std::string note = SearchExtentNote(result);
    return note.empty() ? text : text + " " + note;
}

} // namespace

std::string NothingFoundText(const FinderRequest& request, const FinderResult& result) {
    // The count is tested as well, so that with zero candidates the more specific sentences below
    // are used in place of the short one in NothingFitsText.
    if (result.nothingFits && result.nothingFits->candidates > 0) {
        return WithExtentNote(NothingFitsText(request, *result.nothingFits), result);
    }
    // Without a window the total cannot be the reason, so the sentence points to what was given
    // for R1 and R2.
    if (!request.window) {
        return WithExtentNote(
            "Kein Teiler passt zu den Angaben f\xFCr R1 und R2 (oder h\xE4lt die max. "
            "Abweichung ein).",
            result);
    }
    return WithExtentNote(
        "Kein Teiler hat seinen Gesamtwiderstand im Fenster (oder h\xE4lt die max. "
        "Abweichung ein).",
        result);
}

} // namespace dravelin::finder
