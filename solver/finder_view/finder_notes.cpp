// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/finder_notes.h"

#include "solver/finder/divider_limits.h"

#include "solver/finder_view/finder_text.h"
#include "solver/texts/catalogue.h"

#include <array>
#include <cstddef>
#include <utility>

namespace dravelin::finder {

namespace {

using texts::FillSlots;
using texts::Language;
using texts::TextId;

// Puts the outcome of a search into sentences. Each function mostly chooses a catalogue text for
// the language and fills its named slots with formatted figures. For a section, ShownSectionNote
// builds on SectionNote, which explains an empty section or joins the remarks on left-out dividers
// and on a missed target. For a result without any divider, NothingFoundText picks the most
// specific reason it can name. Both add SearchExtentNote, which tells how far the search went. The
// functions keep no state, and those that build optional remarks return an empty string when there
// is nothing to say.
constexpr std::array<Limit, 6> kLimits = {Limit::kMinCurrent, Limit::kMaxCurrent,
                                          Limit::kMaxPower,   Limit::kMaxOutputResistance,
                                          Limit::kMinPart,    Limit::kMaxPart};

std::string Words(Language language, TextId id) {
    return std::string(texts::Text(language, id));
}

std::string Filled(Language language, TextId id, const std::vector<texts::Slot>& slots) {
    return FillSlots(texts::Text(language, id), slots);
}

// "A", "A und B", "A, B und C".
std::string Enumeration(const std::vector<std::string>& items, Language language) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            // The last joint takes the catalogue's word and the earlier ones a comma: with three
            // items, i = 1 adds ", " and i = 2 the word. Nothing is put around that word, so its
            // text has to bring its own blanks. A single item gets no joint at all.
            text += i + 1 == items.size() ? Words(language, TextId::kFinderListAnd) : ", ";
        }
        text += items[i];
    }
    return text;
}

// The name of the output: "U2", or a regulator's "Vout".
std::string OutputName(const FinderRequest& request) {
    return request.regulator ? "Vout" : "U2";
}

// Gives none, one or two texts, the minimum first. ChangeText and BindingText also use their
// number to choose between singular and plural wording.
std::vector<std::string> CurrentLimitTexts(const DividerLimits& limits, Language language) {
    std::vector<std::string> texts;
    for (const Limit limit : {Limit::kMinCurrent, Limit::kMaxCurrent}) {
        if (const std::optional<double> value = LimitValue(limits, limit)) {
            texts.push_back(LimitText(limit, *value, language));
        }
    }
    return texts;
}

// A constraint as the request gives it: "Gesamtwiderstand 9 kOhm bis
// 11 kOhm", "R1 = 10 kOhm fest", "Strom höchstens 1 mA".
std::string ConstraintText(const FinderRequest& request, Constraint constraint, Language language) {
    switch (constraint) {
    case Constraint::kWindow:
        // Precondition: the request has a window whenever kWindow is passed in.
        return Filled(language, TextId::kFinderWindowRange,
                      {{"min", FormatGiven(request.window->rmin, "Ohm")},
                       {"max", FormatGiven(request.window->rmax, "Ohm")}});
    case Constraint::kR1:
        return LegBoundsText("R1", request.r1, language);
    case Constraint::kR2:
        return LegBoundsText("R2", request.r2, language);
    case Constraint::kCurrent:
        // The two current limits count as one constraint, so whichever are set are joined into one
        // text after the switch.
        break;
    }
    return Enumeration(CurrentLimitTexts(request.limits, language), language);
}

// What would have to change: "ein anderes Fenster", "einen anderen Bereich
// für R1", "ein anderes festes R2", "eine andere Stromgrenze".
std::string ChangeText(const FinderRequest& request, Constraint constraint, Language language) {
    switch (constraint) {
    case Constraint::kWindow:
        return Words(language, TextId::kFinderChangeWindow);
    case Constraint::kR1:
    case Constraint::kR2: {
        const bool first = constraint == Constraint::kR1;
        const LegBounds& leg = first ? request.r1 : request.r2;
        // A fixed leg needs another value, a bounded one another range, hence the two texts. As in
        // LegBoundsText, `fixed` decides even if bounds are given too.
        return Filled(language,
                      leg.fixed ? TextId::kFinderChangeFixedLeg : TextId::kFinderChangeLegRange,
                      {{"leg", first ? "R1" : "R2"}});
    }
    case Constraint::kCurrent:
        break;
    }
    return Words(language, CurrentLimitTexts(request.limits, language).size() > 1
                               ? TextId::kFinderChangeCurrentLimits
                               : TextId::kFinderChangeCurrentLimit);
}

// "Gesamtwiderstand 9 kOhm bis 11 kOhm lässt mit R1 120 Ohm bis 240 Ohm nur
// Vout ab 47.29 V zu; Vout = 5 V braucht ein anderes Fenster oder einen
// anderen Bereich für R1."
std::string BindingText(const FinderRequest& request, const FarFromTarget& far, Language language) {
    std::vector<std::string> others;
    std::string changes;
    // The first constraint is the subject of the sentence, so `others` starts with the second,
    // while `changes` covers them all. With kWindow and kR1 binding, `others` holds just the text
    // of R1, and `changes` names another window or another range for R1.
    for (std::size_t i = 0; i < far.binding.size(); ++i) {
        if (i > 0) {
            others.push_back(ConstraintText(request, far.binding[i], language));
            changes += Words(language, TextId::kFinderListOr);
        }
        changes += ChangeText(request, far.binding[i], language);
    }
    // Needs at least one binding constraint, as front() of an empty container is undefined.
    // FarFromTargetNote returns earlier when there is none.
    const Constraint subject = far.binding.front();
    // The verb has to agree with the subject: two current limits make a plural, while a window, a
    // leg or a single limit makes a singular.
    const bool plural =
        subject == Constraint::kCurrent && CurrentLimitTexts(request.limits, language).size() > 1;
    const std::string output = OutputName(request);
    // With one binding constraint the slot gets an empty text, so the whole "with" clause drops
    // out and not just its list.
    const std::string with = others.empty() ? std::string()
                                            : Filled(language, TextId::kFinderBindingWith,
                                                     {{"others", Enumeration(others, language)}});
    // If the bound is the lowest reachable output, the sentence says "from this value up",
    // otherwise "up to this value". The bound goes through FormatFigure, unlike the wanted
    // voltage, which is shown as given.
    const std::string reach = Filled(
        language, far.boundIsLowest ? TextId::kFinderReachAtLeast : TextId::kFinderReachAtMost,
        {{"output", output}, {"bound", FormatFigure(far.bound, "V")}});
    return Filled(language, plural ? TextId::kFinderBindingMany : TextId::kFinderBindingOne,
                  {{"subject", ConstraintText(request, subject, language)},
                   {"with", with},
                   {"reach", reach},
                   {"output", output},
                   {"wanted", FormatGiven(far.wanted, "V")},
                   {"changes", changes}});
}

} // namespace

std::string NotBetterMark(Language language) {
    return Words(language, TextId::kFinderNotBetterMark);
}

std::string NotBetterTitle(Language language) {
    return Words(language, TextId::kFinderNotBetterTitle);
}

std::string NotBetterLine(Language language) {
    return "(" + NotBetterTitle(language) + ")";
}

std::string FarFromTargetNote(const FinderRequest& request, const FarFromTarget& far,
                              Language language) {
    std::string text = Filled(language, TextId::kFinderFarFromTarget,
                              {{"output", OutputName(request)},
                               {"wanted", FormatGiven(far.wanted, "V")},
                               {"deviation", FormatFinderDeviation(far.deviation)}});
    // Without a binding constraint the statement stands alone and gets its full stop here.
    // Otherwise a colon leads on to the reason, and nothing is added after that, so the binding
    // texts end the sentence themselves.
    if (far.binding.empty()) {
        return text + ".";
    }
    return text + ": " + BindingText(request, far, language);
}

std::string LeftOutNote(int leftOut, Language language) {
    return Filled(language, TextId::kFinderLeftOut, {{"count", std::to_string(leftOut)}});
}

std::string EmptySectionNote(const FinderRequest& request, int leftOut, Language language) {
    // Has to be asked first: a count above zero means that dividers were left out of this section,
    // so saying that none was found would mislead. The maximum deviation is named next, and the
    // general text remains for the rest.
    if (leftOut > 0) {
        return Filled(language, TextId::kFinderNoneMoreAccurate,
                      {{"count", std::to_string(leftOut)}});
    }
    if (request.maxDeviation) {
        return Words(language, TextId::kFinderNoneWithinMaxDeviation);
    }
    return Words(language, TextId::kFinderNoneFound);
}

std::string ToleranceWords(const FinderRequest& request) {
    std::vector<std::string> words;
    // Asks whether a tolerance was given, not whether it differs from zero, so a given 0 is
    // written out as well.
    if (request.tolerance) {
        words.push_back("±" + FormatGivenPercent(*request.tolerance));
    }
    // The tolerance of Vref is part of the regulator's data, so the regulator has to be tested
    // before it is dereferenced.
    if (request.regulator && request.regulator->vrefTolerance) {
        words.push_back("Vref ±" + FormatGivenPercent(*request.regulator->vrefTolerance));
    }
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        text += (i > 0 ? ", " : "") + words[i];
    }
    return text;
}

std::string LegBoundsText(const char* name, const LegBounds& bounds, Language language) {
    const std::string leg = name;
    // A fixed value wins over bounds, which are then not mentioned.
    if (bounds.fixed) {
        return Filled(language, TextId::kFinderLegFixed,
                      {{"leg", leg}, {"value", FormatGiven(*bounds.fixed, "Ohm")}});
    }
    // Both bounds have to be tested before either alone. Otherwise a leg from 120 Ohm to 240 Ohm
    // would be described by its minimum, and the maximum would be lost.
    if (bounds.min && bounds.max) {
        return Filled(language, TextId::kFinderLegRange,
                      {{"leg", leg},
                       {"min", FormatGiven(*bounds.min, "Ohm")},
                       {"max", FormatGiven(*bounds.max, "Ohm")}});
    }
    if (bounds.min) {
        return Filled(language, TextId::kFinderLegAtLeast,
                      {{"leg", leg}, {"value", FormatGiven(*bounds.min, "Ohm")}});
    }
    if (bounds.max) {
        return Filled(language, TextId::kFinderLegAtMost,
                      {{"leg", leg}, {"value", FormatGiven(*bounds.max, "Ohm")}});
    }
    return {};
}

std::string LimitText(Limit limit, double value, Language language) {
    switch (limit) {
    case Limit::kMinCurrent:
        return Filled(language, TextId::kFinderMinCurrentLimit,
                      {{"value", FormatGiven(value, "A")}});
    case Limit::kMaxCurrent:
        return Filled(language, TextId::kFinderMaxCurrentLimit,
                      {{"value", FormatGiven(value, "A")}});
    case Limit::kMaxPower:
        return Filled(language, TextId::kFinderMaxPowerLimit, {{"value", FormatGiven(value, "W")}});
    case Limit::kMaxOutputResistance:
        return Filled(language, TextId::kFinderMaxRoutLimit,
                      {{"value", FormatGiven(value, "Ohm")}});
    case Limit::kMinPart:
        return Filled(language, TextId::kFinderMinPartLimit,
                      {{"value", FormatGiven(value, "Ohm")}});
    // Leaves the switch for the last return, so that the function has a result on every path.
    case Limit::kMaxPart:
        break;
    }
    return Filled(language, TextId::kFinderMaxPartLimit, {{"value", FormatGiven(value, "Ohm")}});
}

std::vector<std::string> LimitTexts(const DividerLimits& limits, Language language) {
    std::vector<std::string> texts;
    // The texts come in the order of kLimits, and an unset limit adds none. A limit new to the
    // enum is named here once it is in that array, whose stated size has to grow with it.
    for (const Limit limit : kLimits) {
        if (const std::optional<double> value = LimitValue(limits, limit)) {
            texts.push_back(LimitText(limit, *value, language));
        }
    }
    return texts;
}

std::string NothingFitsText(const FinderRequest& request, const NothingFits& why,
                            Language language) {
    // Without candidates there is nothing a limit could have excluded, and the sentences below
    // would count against zero. NothingFoundText does not call this function in that case but
    // looks for another reason.
    if (why.candidates == 0) {
        return Words(language, TextId::kFinderNothingFitsAtAll);
    }
    const TextId excludes =
        why.capped ? TextId::kFinderLimitExcludesOfBest : TextId::kFinderLimitExcludes;
    std::vector<std::string> sentences;
    std::vector<std::string> limits;
    for (const LimitCount& count : why.removedBy) {
        const std::optional<double> value = LimitValue(request.limits, count.limit);
        // A count for a limit the request does not set has no value to show. It is left out of the
        // sentences and also out of the list for the closing sentence.
        if (!value) {
            continue;
        }
        const std::string limit = LimitText(count.limit, *value, language);
        limits.push_back(limit);
        // Each count is shown against the same total, why.candidates, and not against what the
        // limits named before it left over.
        sentences.push_back(Filled(language, excludes,
                                   {{"limit", limit},
                                    {"removed", std::to_string(count.removed)},
                                    {"count", std::to_string(why.candidates)}}));
    }
    // Has to follow the loop, which fills `limits` with the texts enumerated here.
    if (why.together) {
        sentences.push_back(Filled(language, TextId::kFinderNoneMeetsAll,
                                   {{"limits", Enumeration(limits, language)}}));
    }
    std::string text;
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        // The sentences are joined by semicolons and share the one full stop added at the end, so
        // their catalogue texts should carry none.
        text += (i > 0 ? "; " : "") + sentences[i];
    }
    return text + ".";
}

std::string SearchExtentNote(const FinderResult& result, Language language) {
    std::string text;
    // Tested first, because this case is told without a range: rmin and rmax are read in the other
    // branch alone.
    if (result.derivedTotals && result.derivedTotals->none) {
        text += Words(language, TextId::kFinderDerivedNone);
    } else if (result.derivedTotals) {
        const DerivedTotals& totals = *result.derivedTotals;
        text += Filled(
            language, TextId::kFinderDerivedTotals,
            {{"min", FormatGiven(totals.rmin, "Ohm")}, {"max", FormatGiven(totals.rmax, "Ohm")}});
        // The two ends are independent, so neither, one or both remarks follow the range, the low
        // end first. The leading blank is always right, since the range has already been written.
        for (const auto& [capped, id] :
             {std::pair{totals.lowCapped, TextId::kFinderDerivedLowCapped},
              std::pair{totals.highCapped, TextId::kFinderDerivedHighCapped}}) {
            if (capped) {
                text += " " + Words(language, id);
            }
        }
    }
    if (result.openLegCap) {
        // Each part of the note can be missing. The blank is added if something stands before it,
        // so the note does not begin with one whichever part comes first.
        text += text.empty() ? "" : " ";
        const OpenLegCap& cap = *result.openLegCap;
        const int other = cap.leg == 1 ? 2 : 1;
        // The span is cut to a whole number before it is written, because to_string of a double
        // adds six decimals: 1000.000000 instead of 1000.
        text += Filled(language, TextId::kFinderLegSearchedUpTo,
                       {{"leg", "R" + std::to_string(cap.leg)},
                        {"value", FormatGiven(cap.upTo, "Ohm")},
                        {"span", std::to_string(static_cast<long long>(cap.span))},
                        {"other", "R" + std::to_string(other)}});
    }
    if (result.decadesCut) {
        text += std::string(text.empty() ? "" : " ") +
                Words(language, TextId::kFinderSmallerNotSearched);
    }
    return text;
}

namespace {

// Returns the text unchanged when the search has no restriction to report, which avoids a blank at
// the end.
std::string WithExtentNote(std::string text, const FinderResult& result, Language language) {
    const std::string note = SearchExtentNote(result, language);
    return note.empty() ? text : text + " " + note;
}

} // namespace

std::string OutputBoundsText(const FinderRequest& request) {
    // The case with both bounds comes first, or the lower one alone would be shown. No language is
    // needed, as the text consists of signs, numbers and units.
    if (request.outMin && request.outMax) {
        return FormatGiven(*request.outMin, "V") + " … " + FormatGiven(*request.outMax, "V");
    }
    if (request.outMin) {
        return "≥ " + FormatGiven(*request.outMin, "V");
    }
    return request.outMax ? "≤ " + FormatGiven(*request.outMax, "V") : std::string();
}

std::string NothingFoundText(const FinderRequest& request, const FinderResult& result,
                             Language language) {
    // The reasons go from the specific to the general. Limits are blamed if there were candidates
    // for them to exclude; without any, the output bounds are named if given, and last the window
    // or the legs.
    if (result.nothingFits && result.nothingFits->candidates > 0) {
        return WithExtentNote(NothingFitsText(request, *result.nothingFits, language), result,
                              language);
    }
    if (request.outMin || request.outMax) {
        return WithExtentNote(Filled(language, TextId::kFinderNoneWithinOutputBounds,
                                     {{"bounds", OutputBoundsText(request)}}),
                              result, language);
    }
    // Without a window there is no range of the total to name, so the text speaks of the legs
    // instead.
    return WithExtentNote(
        Words(language, request.window ? TextId::kFinderNoneInWindow : TextId::kFinderNoLegsFit),
        result, language);
}

std::string SectionNote(const FinderRequest& request, const FinderSection& section,
                        Language language) {
    // EmptySectionNote already takes the left-out count into account, so nothing may be added to
    // it here. Below this point the section holds at least one divider for FindFarFromTarget to
    // judge.
    if (section.dividers.empty()) {
        return EmptySectionNote(request, section.leftOut, language);
    }
    std::string note = section.leftOut > 0 ? LeftOutNote(section.leftOut, language) : std::string();
    if (const std::optional<FarFromTarget> far = FindFarFromTarget(request, section)) {
        note += (note.empty() ? "" : " ") + FarFromTargetNote(request, *far, language);
    }
    return note;
}

std::string ShownSectionNote(const FinderRequest& request, const FinderResult& result,
                             const FinderSection& section, Language language) {
    std::string note = SectionNote(request, section, language);
    // The extent belongs to the whole result, so it is attached to the section of two parts and
    // not repeated under sections with another number of parts.
    if (section.parts == 2) {
        if (const std::string extent = SearchExtentNote(result, language); !extent.empty()) {
            note += (note.empty() ? "" : " ") + extent;
        }
    }
    return note;
}

} // namespace dravelin::finder
