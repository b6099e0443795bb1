// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/bridge/finder_view_texts.h"

#include "solver/finder_view/finder_chart.h"
#include "solver/finder_view/finder_form.h"
#include "solver/finder_view/finder_status.h"
#include "solver/number_chars.h"
#include "solver/texts/catalogue.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace dravelin::web {
namespace {

using finder::FormField;

// One line: the cells joined by tabs.
std::string Line(std::initializer_list<std::string_view> cells) {
    // An empty `line` stands for "no cell yet", so the first cell must not be empty: {"", "a"}
    // would give "a" without its tab, and the cells would move one place to the left. Each caller
    // here starts with a literal word. A later empty cell keeps its tab, so the cells after it
    // stay in place.
    std::string line;
    for (const std::string_view cell : cells) {
        line += line.empty() ? "" : "\t";
        line += cell;
    }
    return line + "\n";
}

// The kText case leaves the switch for the return below it, which also gives every path a result.
// With no default label, a compiler can warn when a new kind has no case here.
const char* KindName(finder::FieldKind kind) {
    switch (kind) {
    case finder::FieldKind::kModeSwitch:
        return "mode";
    case finder::FieldKind::kSeries:
        return "series";
    case finder::FieldKind::kReference:
        return "reference";
    case finder::FieldKind::kCheck:
        return "check";
    case finder::FieldKind::kText:
        break;
    }
    return "text";
}

// Built like KindName: kBoth takes the return after the switch.
const char* ModeName(finder::FieldMode mode) {
    switch (mode) {
    case finder::FieldMode::kDivider:
        return "divider";
    case finder::FieldMode::kRegulator:
        return "regulator";
    case finder::FieldMode::kBoth:
        break;
    }
    return "both";
}

// What a field holds before the user changes it.
std::string DefaultOf(const FormField& field) {
    // A freshly constructed set of fields supplies the check boxes' state and the series' size.
    // The mode and the reference take the first entry of their choice table instead, the same
    // entry ParseFinderFieldTexts falls back to for an unknown value.
    const finder::FinderFieldTexts defaults;
    switch (field.kind) {
    case finder::FieldKind::kCheck:
        // `flag` is a pointer to a member and is followed for check boxes only, as in Fill in
        // finder_fields.cpp.
        return defaults.*field.flag ? "1" : "0";
    case finder::FieldKind::kModeSwitch:
        return finder::ModeChoices().front().requestValue;
    case finder::FieldKind::kReference:
        return finder::ReferenceChoices().front().requestValue;
    case finder::FieldKind::kSeries:
        return std::to_string(defaults.seriesSize);
    case finder::FieldKind::kText:
        break;
    }
    return finder::DefaultText(field);
}

std::string FieldLines(texts::Language language) {
    std::string lines;
    for (const FormField& field : finder::FormFields()) {
        // The catalogue's text still has its mnemonic marker here; PlainLabel and SpokenName each
        // start from this marked form.
        const std::string_view label = texts::Text(language, field.label);
        // The cells are told apart by position alone, so their order must stay that of the
        // header's "field" line. A field without a unit still gets its empty cell. The temporary
        // strings passed as views live until the end of this statement, and Line has copied them
        // by then.
        lines += Line({"field", field.requestName, KindName(field.kind), ModeName(field.mode),
                       field.group == finder::FieldGroup::kMain ? "main" : "constraints",
                       finder::PlainLabel(label), finder::SpokenName(label), field.unit,
                       finder::FormText(language, field.placeholder), DefaultOf(field),
                       finder::FormText(language, field.toolTip)});
    }
    return lines;
}

std::string ChoiceLines(texts::Language language) {
    const auto say = [language](texts::TextId id) { return texts::Text(language, id); };
    std::string lines;
    for (const finder::ModeChoice& mode : finder::ModeChoices()) {
        lines += Line({"mode", mode.requestValue, finder::PlainLabel(say(mode.label)),
                       say(mode.toolTip), say(mode.spokenName)});
    }
    // A series has no tooltip or spoken name here: its line ends after the size and the engine's
    // wording for it.
    for (const finder::SeriesChoice& series : finder::SeriesChoices()) {
        lines += Line(
            {"series", std::to_string(series.size), finder::SeriesChoiceText(language, series)});
    }
    for (const finder::ReferenceChoice& side : finder::ReferenceChoices()) {
        // The pin current's name depends on the side, so each reference line carries the label and
        // tooltip that go with its own choice.
        const finder::PinCurrentName pin = finder::PinCurrentNameOf(side.side);
        lines += Line({"reference", side.requestValue, say(side.text), say(side.toolTip),
                       finder::PlainLabel(say(pin.label)), say(pin.toolTip)});
    }
    return lines;
}

std::string WordLines(texts::Language language) {
    // Returns an owned string, unlike the helper in ChoiceLines, because the table below keeps its
    // texts beyond the statement that builds them. A view of PlainLabel's temporary result would
    // dangle by the time the loop reads it.
    const auto say = [language](texts::TextId id) {
        return std::string(texts::Text(language, id));
    };
    using enum texts::TextId;
    // The keys are the names the page looks the words up by, so renaming one changes the format.
    // Only the texts passed through PlainLabel lose a mnemonic marker; the others go out as the
    // catalogue has them.
    const std::pair<const char*, std::string> words[] = {
        {"modeLabel", say(kFinderModeLabel)},
        {"constraintsHeading", finder::PlainLabel(say(kFinderConstraintsHeading))},
        {"constraintsName", say(kFinderConstraintsName)},
        {"title", say(kFinderTitle)},
        {"fixMarkedFields", say(kFinderFixMarkedFields)},
        {"searching", say(kFinderSearching)},
        {"cannotSearch", say(kFinderCannotSearch)},
        {"nothingFound", say(kFinderNothingFound)},
        {"resultTable", say(kFinderResultTableName)},
        {"numberHeading", say(kFinderNumberHeading)},
        {"numberTitle", say(kFinderNumberTitle)},
        {"nothingFits", say(kFinderNothingFitsName)},
        {"ownValuesTitle", say(kFinderOwnValuesDialogTitle)},
        {"copyAction", finder::PlainLabel(say(kFinderCopyAction))},
        {"saveCsvAction", finder::PlainLabel(say(kFinderSaveCsvAction))},
        {"csvFileName", say(kFinderCsvFileName)},
        {"chartRowAxis", say(finder::kChartRowAxisTitle)},
        {"chartEmpty", say(finder::kChartEmptyText)},
        {"chartName", say(finder::kChartName)},
        {"sortHint", say(kFinderSortHint)},
        {"sortByRankHint", say(kFinderSortByRankHint)},
        {"detailsAction", say(kFinderDetailsAction)},
        {"detailsName", say(kFinderDetailsName)},
    };
    std::string lines;
    for (const auto& [key, text] : words) {
        lines += Line({"text", key, text});
    }
    return lines;
}

// The page's timers and its rule for starting a search after a change.
std::string TimingLines() {
    // Asks the engine's own rule for a search that starts at once when idle, so the page gets the
    // answer for both states as 1 or 0 and needs no copy of the rule.
    const auto waits = [](bool running) {
        return finder::WaitsForTypingPause(finder::SearchStart::kAtOnceWhenIdle, running) ? "1"
                                                                                          : "0";
    };
    // In "searchstart" the idle answer comes first and the busy one second; swapped, the page
    // would wait in the wrong state. ShortestChars writes the heights without the six decimals
    // std::to_string gives a double.
    return Line({"timer", "typingPause", std::to_string(finder::kTypingPauseMs)}) +
           Line({"timer", "busyAfter", std::to_string(finder::kBusyAfterMs)}) +
           Line({"searchstart", waits(false), waits(true)}) +
           Line({"chartline", ShortestChars(finder::kChartMinLineHeight),
                 ShortestChars(finder::kChartMaxLineHeight)});
}

// A text with a count as the engine words it for `text(count)`, the count
// of "more" replaced by "{n}" for the page to put its own in: the engine's
// text for a count no other digit of the wording can be mistaken for.
std::string CountedLine(const char* key, const std::function<std::string(std::size_t)>& text) {
    // Nine different digits, and still within a 32-bit size_t. A wording such as "987654321 rows"
    // becomes "{n} rows", while a small probe like 2 could match another digit in the text.
    constexpr std::size_t kProbe = 987654321;
    const std::string probe = std::to_string(kProbe);
    std::string more = text(kProbe);
    const std::size_t at = more.find(probe);
    // A wording without these digits in one piece stays as it is; calling replace with npos would
    // throw.
    if (at != std::string::npos) {
        more.replace(at, probe.size(), "{n}");
    }
    // The text for 1 is asked for separately, since its wording can differ by more than the
    // number.
    return Line({"counted", key, text(1), more});
}

std::string CountedLines(texts::Language language) {
    // The lambdas bind the language, which leaves the count as the only argument CountedLine has
    // to vary.
    return CountedLine(
               "copiedRows",
               [language](std::size_t rows) { return finder::CopiedRowsText(language, rows); }) +
           CountedLine("ownValuesChoice", [language](std::size_t count) {
               return finder::OwnValuesChoiceText(language, count);
           });
}

} // namespace

// Each helper returns whole lines that end in a line feed, so joining them is enough, and the
// first cell of a line tells which kind it is.
std::string FinderViewTexts(texts::Language language) {
    return FieldLines(language) + ChoiceLines(language) + WordLines(language) + TimingLines() +
           CountedLines(language);
}

} // namespace dravelin::web
