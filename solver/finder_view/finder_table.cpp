// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/finder_table.h"

#include "solver/finder/acceptance_band.h"
#include "solver/finder/output_spread.h"
#include "solver/finder_view/finder_notes.h"
#include "solver/finder_view/finder_statistics.h"
#include "solver/finder_view/finder_text.h"
#include "solver/texts/catalogue.h"

#include <functional>
#include <optional>

namespace dravelin::finder {

namespace {

using texts::Language;
using texts::TextId;
using Cells = std::vector<std::string>;

// One column's rule: its screen heading and cell, and the copy columns it
// gives (a leg gives four).
struct ColumnRule {
    // What the screen shows above the cells; its id stays the same when the language or mode
    // changes the heading.
    TableColumn column;
    // Must have as many entries as `copy` returns, in the same order, or the copied cells slip
    // under the wrong headings.
    Cells copyHeadings;
    // Both functions run after the code that built the rule has returned, so they may capture only
    // by value.
    std::function<std::string(const FoundDivider&)> cell;
    std::function<Cells(const FoundDivider&)> copy;
};

std::string Number(double value) {
    return FormatSpreadsheetNumber(value);
}

std::string Words(Language language, TextId id) {
    return std::string(texts::Text(language, id));
}

// The slots are needed only during the call, so callers may pass temporaries in a braced list.
std::string Filled(Language language, TextId id, const std::vector<texts::Slot>& slots) {
    return texts::FillSlots(texts::Text(language, id), slots);
}

// The parallel case leaves the switch for the return below it, which gives every path a value
// without a default label.
std::string KindWord(LegKind kind, Language language) {
    switch (kind) {
    case LegKind::kSingle:
        return Words(language, TextId::kFinderKindSingle);
    case LegKind::kSeries:
        return Words(language, TextId::kFinderKindSeries);
    case LegKind::kParallel:
        break;
    }
    return Words(language, TextId::kFinderKindParallel);
}

// "Abw. min (Anteil)": a copy heading of a fraction.
std::string FractionHeading(const std::string& heading, Language language) {
    return Filled(language, TextId::kFinderCopyFraction, {{"heading", heading}});
}

// The member pointer picks the leg, so R1 and R2 share one rule. The screen gets one worded cell,
// the copy gets value, kind, first part and second part.
ColumnRule LegRule(ColumnId id, const char* name, int digits, FoundLeg FoundDivider::*leg,
                   Language language) {
    const std::string n = name;
    // Capturing by reference is fine here: the lambda is used only while the headings are built
    // and is not stored in the rule.
    const auto part = [&](const char* number) {
        return Filled(language, TextId::kFinderCopyPart, {{"leg", n}, {"number", number}});
    };
    return {{n, Filled(language, TextId::kFinderLegTitle, {{"leg", n}}), false, id},
            {n + " (Ohm)", Filled(language, TextId::kFinderCopyKind, {{"leg", n}}), part("1"),
             part("2")},
            [digits, leg, language](const FoundDivider& d) {
                return FormatLeg(d.*leg, digits, language);
            },
            [leg, language](const FoundDivider& d) {
                const FoundLeg& l = d.*leg;
                // A single part still gives a fourth, empty cell; leaving it out would shift all
                // later cells of the row one column to the left.
                return Cells{Number(l.value), KindWord(l.kind, language), Number(l.first),
                             l.kind == LegKind::kSingle ? std::string() : Number(l.second)};
            }};
}

// A figure: FormatFigure on screen, the plain number in the copy.
ColumnRule FigureRule(ColumnId id, const std::string& heading, const std::string& title,
                      const char* unit, std::function<double(const FoundDivider&)> value) {
    // The lambdas keep `unit` as a bare pointer, so it has to outlive the rule; the callers pass
    // string literals. The copy carries the unit in its heading and leaves it out of the cell.
    return {{heading, title, true, id},
            {heading + " (" + unit + ")"},
            [unit, value](const FoundDivider& d) { return FormatFigure(value(d), unit); },
            [value](const FoundDivider& d) { return Cells{Number(value(d))}; }};
}

// `value` must already deliver the deviation as a fraction: the screen cell formats it, and the
// copy writes that same fraction as a plain number.
ColumnRule DeviationRule(const std::string& title, Language language,
                         std::function<double(const FoundDivider&)> value) {
    const std::string heading = Words(language, TextId::kFinderDeviationHeading);
    return {{heading, title, true, ColumnId::kDeviation},
            {FractionHeading(heading, language)},
            [value](const FoundDivider& d) { return FormatFinderDeviation(value(d)); },
            [value](const FoundDivider& d) { return Cells{Number(value(d))}; }};
}

// The four range columns: low, high, and their deviations from `wanted`.
// A divider without the range gives empty cells.
void AddRangeRules(std::vector<ColumnRule>& rules, const std::string& name, double wanted,
                   const FinderRequest& request, Language language,
                   std::function<std::optional<VoltageRange>(const FoundDivider&)> range) {
    // Makes the reader for one end of the range. The inner lambda takes its own copy of `range`
    // because the rule calls it after this function has returned. Without a range both ends are
    // missing together.
    const auto end = [range](bool high) {
        return [range, high](const FoundDivider& d) -> std::optional<double> {
            const std::optional<VoltageRange> r = range(d);
            if (!r) {
                return std::nullopt;
            }
            return high ? r->high : r->low;
        };
    };
    // Appends one column at once, so the order of the calls below is the order on screen and in
    // the copy. The reference to `rules` is used only during these calls; the stored lambdas hold
    // copies.
    const auto add = [&rules,
                      wanted](ColumnId id, const std::string& heading, const std::string& title,
                              const std::string& copyHeading, bool deviation,
                              std::function<std::optional<double>(const FoundDivider&)> at) {
        // Turns a voltage into what the column holds, for screen and copy alike, so the two cannot
        // disagree on whether it is a voltage or a deviation.
        const auto shown = [deviation, wanted](double value) {
            return deviation ? DeviationFrom(value, wanted) : value;
        };
        rules.push_back({{heading, title, true, id},
                         {copyHeading},
                         [at, shown, deviation](const FoundDivider& d) {
                             const std::optional<double> value = at(d);
                             // Testing before formatting keeps a missing range apart from a real 0
                             // V.
                             if (!value) {
                                 return std::string();
                             }
                             return deviation ? FormatFinderDeviation(shown(*value))
                                              : FormatFigure(shown(*value), "V");
                         },
                         [at, shown](const FoundDivider& d) {
                             const std::optional<double> value = at(d);
                             // A missing value still gives one empty cell, which keeps the copied
                             // row aligned with its headings.
                             return Cells{value ? Number(shown(*value)) : std::string()};
                         }});
    };
    const std::string tolerance = ToleranceWords(request);
    const std::string deviation = Words(language, TextId::kFinderDeviationHeading);
    add(ColumnId::kRangeLow, name + " min",
        Filled(language, TextId::kFinderRangeLowTitle, {{"name", name}, {"tolerance", tolerance}}),
        name + " min (V)", false, end(false));
    add(ColumnId::kRangeHigh, name + " max",
        Filled(language, TextId::kFinderRangeHighTitle, {{"name", name}, {"tolerance", tolerance}}),
        name + " max (V)", false, end(true));
    // The deviation columns read the same two ends as the voltage columns; only the flag changes
    // how the value is converted and formatted.
    add(ColumnId::kRangeDeviationLow, deviation + " min",
        Filled(language, TextId::kFinderRangeLowDeviationTitle, {{"name", name}}),
        FractionHeading(deviation + " min", language), true, end(false));
    add(ColumnId::kRangeDeviationHigh, deviation + " max",
        Filled(language, TextId::kFinderRangeHighDeviationTitle, {{"name", name}}),
        FractionHeading(deviation + " max", language), true, end(true));
}

// The statistical columns of a request with a spread: the range mean -+ 3
// standard deviations, and the yield when the request bounds the output.
// A divider without a spread gives empty cells.
void AddStatisticsRules(std::vector<ColumnRule>& rules, const std::string& name,
                        const FinderRequest& request, Language language) {
    // Decided by the request alone, so every row of a table has these columns or none has.
    if (!HasSpread(request)) {
        return;
    }
    // The slots only point at their texts, which must outlive them.
    const std::string builds = std::to_string(kSimulatedBuilds);
    const std::string distribution = DistributionWord(request.distribution, language);
    const std::string tolerance = ToleranceWords(request);
    const std::vector<texts::Slot> about = {{"name", name},
                                            {"builds", builds},
                                            {"distribution", distribution},
                                            {"tolerance", tolerance}};
    // Captures just the flag, since the range is read straight from the divider. A divider can
    // lack a spread even where the request has these columns.
    const auto end = [](bool high) {
        return [high](const FoundDivider& d) -> std::optional<double> {
            if (!d.spread) {
                return std::nullopt;
            }
            return high ? d.spread->threeSigma.high : d.spread->threeSigma.low;
        };
    };
    // `shown` is a plain function pointer: FormatYield and the captureless `volts` below both
    // convert to it, but a lambda with captures would not compile here.
    const auto add = [&rules](ColumnId id, const std::string& heading, const std::string& title,
                              const std::string& copyHeading,
                              std::function<std::optional<double>(const FoundDivider&)> at,
                              std::string (*shown)(double)) {
        rules.push_back({{heading, title, true, id},
                         {copyHeading},
                         [at, shown](const FoundDivider& d) {
                             const std::optional<double> value = at(d);
                             return value ? shown(*value) : std::string();
                         },
                         [at](const FoundDivider& d) {
                             // The copy bypasses `shown` and writes the bare number, so a yield is
                             // copied as a fraction such as 0.997 and not as "99.7 %".
                             const std::optional<double> value = at(d);
                             return Cells{value ? Number(*value) : std::string()};
                         }});
    };
    const auto volts = [](double value) { return FormatFigure(value, "V"); };
    add(ColumnId::kSpreadLow, name + " -3σ", Filled(language, TextId::kStatsSpreadLowTitle, about),
        name + " -3σ (V)", end(false), volts);
    add(ColumnId::kSpreadHigh, name + " +3σ",
        Filled(language, TextId::kStatsSpreadHighTitle, about), name + " +3σ (V)", end(true),
        volts);
    // A yield needs limits to count against, so the column exists only when the request gives a
    // band; the same band supplies the limits named in the title.
    if (const std::optional<VoltageRange> band = AcceptanceBand(request)) {
        const std::string heading = Words(language, TextId::kStatsYieldHeading);
        add(
            ColumnId::kYield, heading,
            Filled(language, TextId::kStatsYieldTitle,
                   {{"name", name},
                    {"low", FormatFigure(band->low, "V")},
                    {"high", FormatFigure(band->high, "V")}}),
            FractionHeading(heading, language),
            [](const FoundDivider& d) -> std::optional<double> {
                // The yield is optional within the spread as well. Both cases, no spread or a
                // spread without a yield, end as an empty cell.
                if (!d.spread) {
                    return std::nullopt;
                }
                return d.spread->yield;
            },
            FormatYield);
    }
}

// The figures both modes show after their voltage columns.
void AddLoadRules(std::vector<ColumnRule>& rules, Language language) {
    // Returns a finished string by value, so the titles do not depend on this local lambda
    // afterwards.
    const auto power = [language](const char* leg) {
        return Filled(language, TextId::kFinderPowerTitle, {{"leg", leg}});
    };
    rules.push_back(FigureRule(ColumnId::kCurrent, "I",
                               Words(language, TextId::kFinderCurrentTitle), "A",
                               [](const FoundDivider& d) { return d.current; }));
    rules.push_back(FigureRule(ColumnId::kPowerR1, "P R1", power("R1"), "W",
                               [](const FoundDivider& d) { return d.powerR1; }));
    rules.push_back(FigureRule(ColumnId::kPowerR2, "P R2", power("R2"), "W",
                               [](const FoundDivider& d) { return d.powerR2; }));
    rules.push_back(FigureRule(ColumnId::kOutputResistance, "Rout",
                               Words(language, TextId::kFinderRoutTitle), "Ohm",
                               [](const FoundDivider& d) { return d.outputResistance; }));
}

// Adds the columns of a request without a regulator. The order here is the table's order: voltage,
// deviation and input voltage, then the load figures, the tolerance range and the statistics.
void AddDividerRules(std::vector<ColumnRule>& rules, const FinderRequest& request,
                     Language language) {
    const std::string u1ForU2 = Words(language, TextId::kFinderU1ForU2Heading);
    rules.push_back(FigureRule(
        ColumnId::kVoltage, "U2",
        Filled(language, TextId::kFinderU2AtU1Title, {{"u1", FormatGiven(request.u1, "V")}}), "V",
        [](const FoundDivider& d) { return d.u2AtU1; }));
    rules.push_back(DeviationRule(Filled(language, TextId::kFinderDeviationFromTitle,
                                         {{"name", "U2"}, {"value", FormatGiven(request.u2, "V")}}),
                                  language, [](const FoundDivider& d) { return d.u2Deviation; }));
    rules.push_back(FigureRule(ColumnId::kU1ForU2, u1ForU2,
                               u1ForU2 + " = " + FormatGiven(request.u2, "V"), "V",
                               [](const FoundDivider& d) { return d.u1AtU2; }));
    AddLoadRules(rules, language);
    // The four range columns depend on the request, not on the divider; a divider without u2Range
    // keeps its place with empty cells.
    if (request.tolerance) {
        AddRangeRules(rules, "U2", request.u2, request, language,
                      [](const FoundDivider& d) { return d.u2Range; });
    }
    AddStatisticsRules(rules, "U2", request, language);
}

// The request must have a regulator, as it is dereferenced without a test; Rules calls this only
// after checking. The layout follows the divider's, without the column for U1.
void AddRegulatorRules(std::vector<ColumnRule>& rules, const FinderRequest& request,
                       Language language) {
    const RegulatorTarget& regulator = *request.regulator;
    // FigureRule takes a plain double, so a divider without a `vout` is shown as 0 V here and not
    // as an empty cell.
    rules.push_back(FigureRule(ColumnId::kVoltage, "Vout",
                               Words(language, TextId::kFinderVoutTitle), "V",
                               [](const FoundDivider& d) { return d.vout.value_or(0.0); }));
    rules.push_back(
        DeviationRule(Filled(language, TextId::kFinderDeviationFromTitle,
                             {{"name", "Vout"}, {"value", FormatGiven(regulator.vout, "V")}}),
                      language, [](const FoundDivider& d) { return d.voutDeviation; }));
    AddLoadRules(rules, language);
    // Either tolerance alone is enough to spread the output, so exact resistors with a toleranced
    // reference still get the range columns.
    if (request.tolerance || regulator.vrefTolerance) {
        AddRangeRules(rules, "Vout", regulator.vout, request, language,
                      [](const FoundDivider& d) { return d.voutRange; });
    }
    AddStatisticsRules(rules, "Vout", request, language);
}

// The single source for headings and cells, on screen and in the copy: all four public functions
// walk this list, so a column added here appears in each at the same place. It depends only on
// request and language, which keeps the rows of one table equally long. A plain divider request
// without range, statistics or note columns gives 10 screen columns; its copy has 17, since each
// leg takes four and the number of parts comes first.
std::vector<ColumnRule> Rules(const FinderRequest& request, Language language) {
    const int digits = PartDigits(request);
    const std::string total = Words(language, TextId::kFinderTotalHeading);
    std::vector<ColumnRule> rules = {
        LegRule(ColumnId::kR1, "R1", digits, &FoundDivider::r1, language),
        LegRule(ColumnId::kR2, "R2", digits, &FoundDivider::r2, language),
        FigureRule(ColumnId::kTotal, total, Words(language, TextId::kFinderTotalTitle), "Ohm",
                   [](const FoundDivider& d) { return d.total; })};
    // The presence of a regulator alone selects the mode; exactly one of the two sets is added.
    if (request.regulator) {
        AddRegulatorRules(rules, request, language);
    } else {
        AddDividerRules(rules, request, language);
    }
    // Without showAll no note column is made at all. It comes last, so switching it on leaves the
    // positions of the other columns unchanged.
    if (request.showAll) {
        const std::string notBetter = NotBetterMark(language);
        // Holds its own copy of the text and serves as the screen cell and, wrapped in a list, as
        // the copied one. Rows that do improve get an empty cell.
        const auto mark = [notBetter](const FoundDivider& d) {
            return d.improvesOnFewerParts ? std::string() : notBetter;
        };
        const std::string note = Words(language, TextId::kFinderNoteHeading);
        rules.push_back({{note, NotBetterTitle(language), false, ColumnId::kNote},
                         {note},
                         mark,
                         [mark](const FoundDivider& d) { return Cells{mark(d)}; }});
    }
    return rules;
}

} // namespace

std::vector<TableColumn> TableColumns(const FinderRequest& request, Language language) {
    std::vector<TableColumn> columns;
    // The loop keeps the temporary list alive until it ends, so the references into it stay valid;
    // the column is copied out.
    for (const ColumnRule& rule : Rules(request, language)) {
        columns.push_back(rule.column);
    }
    return columns;
}

std::vector<std::string> TableCells(const FinderRequest& request, const FoundDivider& divider,
                                    Language language) {
    Cells cells;
    for (const ColumnRule& rule : Rules(request, language)) {
        cells.push_back(rule.cell(divider));
    }
    return cells;
}

std::vector<std::string> CopyHeadings(const FinderRequest& request, Language language) {
    // The number of parts belongs to the section and not to the divider, so it has no rule. This
    // heading and the first cell in CopyCells must be kept or removed together.
    Cells headings = {Words(language, TextId::kFinderCopyParts)};
    for (const ColumnRule& rule : Rules(request, language)) {
        headings.insert(headings.end(), rule.copyHeadings.begin(), rule.copyHeadings.end());
    }
    return headings;
}

std::vector<std::string> CopyCells(const FinderRequest& request, int parts,
                                   const FoundDivider& divider, Language language) {
    Cells cells = {std::to_string(parts)};
    for (const ColumnRule& rule : Rules(request, language)) {
        const Cells more = rule.copy(divider);
        // Appends as many cells as the rule has copy headings, which is four for a leg and one for
        // any other column.
        cells.insert(cells.end(), more.begin(), more.end());
    }
    return cells;
}

namespace {

// The tab goes before each cell but the first, so there is none at the end of a line unless the
// last cell is empty. Empty cells keep their tabs: "a", "", "b" becomes a, two tabs, b and LF.
std::string TabLine(const Cells& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        line += (i > 0 ? "\t" : "") + cells[i];
    }
    return line + '\n';
}

} // namespace

std::string FormatCopyRows(const FinderRequest& request, const FinderResult& result,
                           const std::vector<std::size_t>& rows, Language language) {
    // Flattens the sections into one numbering and remembers each divider's part count. With
    // sections of 2 and 3 dividers, row 3 is the second divider of the second section. The
    // pointers refer into `result`, so no divider is copied. Row numbers taken from a sorted table
    // fit only if the sorted result is passed.
    std::vector<std::pair<int, const FoundDivider*>> all;
    for (const FinderSection& section : result.sections) {
        for (const FoundDivider& d : section.dividers) {
            all.emplace_back(section.parts, &d);
        }
    }
    // Written before any row, so the text has its heading line even when the result is empty or no
    // index fits.
    std::string text = TabLine(CopyHeadings(request, language));
    const auto append = [&](std::size_t row) {
        // Guards the lookup, so an index left over from a longer result adds no line.
        if (row < all.size()) {
            text += TabLine(CopyCells(request, all[row].first, *all[row].second, language));
        }
    };
    // An empty selection means every row; the loop after this block then has nothing to add, so no
    // row is written twice.
    if (rows.empty()) {
        for (std::size_t row = 0; row < all.size(); ++row) {
            append(row);
        }
    }
    // Rows come out in the order the caller lists them, and an index given twice is copied twice.
    for (const std::size_t row : rows) {
        append(row);
    }
    return text;
}

} // namespace dravelin::finder
