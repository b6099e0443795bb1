// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/finder_table.h"

#include "solver/finder_view/finder_notes.h"
#include "solver/finder_view/finder_text.h"

#include <functional>
#include <optional>

namespace dravelin::finder {

namespace {

using Cells = std::vector<std::string>;

// One column's rule: its screen heading and cell, and the copy columns it
// gives (a leg gives four).
struct ColumnRule {
    TableColumn column;
    Cells copyHeadings;
    std::function<std::string(const FoundDivider&)> cell;
    std::function<Cells(const FoundDivider&)> copy;
};

std::string Number(double value) {
    return FormatSpreadsheetNumber(value);
}

const char* KindWord(LegKind kind) {
    switch (kind) {
    case LegKind::kSingle:
        return "einzeln";
    case LegKind::kSeries:
        return "Reihe";
    case LegKind::kParallel:
        break;
    }
    return "parallel";
}

ColumnRule LegRule(ColumnId id, const char* name, int digits, FoundLeg FoundDivider::*leg) {
    const std::string n = name;
    return {{n, n + " aus einem oder zwei Teilen", false, id},
            {n + " (Ohm)", n + " Art", n + " Teil 1 (Ohm)", n + " Teil 2 (Ohm)"},
            [digits, leg](const FoundDivider& d) { return FormatLeg(d.*leg, digits); },
            [leg](const FoundDivider& d) {
                const FoundLeg& l = d.*leg;
                return Cells{Number(l.value), KindWord(l.kind), Number(l.first),
                             l.kind == LegKind::kSingle ? std::string() : Number(l.second)};
            }};
}

// A figure: FormatFigure on screen, the plain number in the copy.
ColumnRule FigureRule(ColumnId id, const std::string& heading, const std::string& title,
                      const char* unit, std::function<double(const FoundDivider&)> value) {
    return {{heading, title, true, id},
            {heading + " (" + unit + ")"},
            [unit, value](const FoundDivider& d) { return FormatFigure(value(d), unit); },
            [value](const FoundDivider& d) { return Cells{Number(value(d))}; }};
}

ColumnRule DeviationRule(const std::string& heading, const std::string& title,
                         std::function<double(const FoundDivider&)> value) {
    return {{heading, title, true, ColumnId::kDeviation},
            {heading + " (Anteil)"},
            [value](const FoundDivider& d) { return FormatFinderDeviation(value(d)); },
            [value](const FoundDivider& d) { return Cells{Number(value(d))}; }};
}

// The four range columns: low, high, and their deviations from `wanted`.
// A divider without the range gives empty cells.
void AddRangeRules(std::vector<ColumnRule>& rules, const std::string& name, double wanted,
                   const std::string& tolerance,
                   std::function<std::optional<VoltageRange>(const FoundDivider&)> range) {
    const auto end = [range](bool high) {
        return [range, high](const FoundDivider& d) -> std::optional<double> {
            const std::optional<VoltageRange> r = range(d);
            if (!r) {
                return std::nullopt;
            }
            return high ? r->high : r->low;
        };
    };
    const auto add = [&rules,
                      wanted](ColumnId id, const std::string& heading, const std::string& title,
                              const std::string& copyHeading, bool deviation,
                              std::function<std::optional<double>(const FoundDivider&)> at) {
        const auto shown = [deviation, wanted](double value) {
            return deviation ? DeviationFrom(value, wanted) : value;
        };
        rules.push_back({{heading, title, true, id},
                         {copyHeading},
                         [at, shown, deviation](const FoundDivider& d) {
                             const std::optional<double> value = at(d);
                             if (!value) {
                                 return std::string();
                             }
                             return deviation ? FormatFinderDeviation(shown(*value))
                                              : FormatFigure(shown(*value), "V");
                         },
                         [at, shown](const FoundDivider& d) {
                             const std::optional<double> value = at(d);
                             return Cells{value ? Number(shown(*value)) : std::string()};
                         }});
    };
    add(ColumnId::kRangeLow, name + " min", name + " bei " + tolerance + ", kleinster Wert",
        name + " min (V)", false, end(false));
    add(ColumnId::kRangeHigh, name + " max", name + " bei " + tolerance + ", größter Wert",
        name + " max (V)", false, end(true));
    add(ColumnId::kRangeDeviationLow, "Abw. min", "Abweichung des kleinsten Werts von " + name,
        "Abw. min (Anteil)", true, end(false));
    add(ColumnId::kRangeDeviationHigh, "Abw. max", "Abweichung des größten Werts von " + name,
        "Abw. max (Anteil)", true, end(true));
}

// The figures both modes show after their voltage columns.
void AddLoadRules(std::vector<ColumnRule>& rules) {
    rules.push_back(FigureRule(ColumnId::kCurrent, "I", "Strom durch den Teiler", "A",
                               [](const FoundDivider& d) { return d.current; }));
    rules.push_back(FigureRule(ColumnId::kPowerR1, "P R1",
                               "größte Leistung eines Teils von R1", "W",
                               [](const FoundDivider& d) { return d.powerR1; }));
    rules.push_back(FigureRule(ColumnId::kPowerR2, "P R2",
                               "größte Leistung eines Teils von R2", "W",
                               [](const FoundDivider& d) { return d.powerR2; }));
    rules.push_back(FigureRule(ColumnId::kOutputResistance, "Rout", "Ausgangswiderstand R1 || R2",
                               "Ohm", [](const FoundDivider& d) { return d.outputResistance; }));
}

void AddDividerRules(std::vector<ColumnRule>& rules, const FinderRequest& request) {
    rules.push_back(FigureRule(ColumnId::kVoltage, "U2",
                               "U2 bei U1 = " + FormatGiven(request.u1, "V"), "V",
                               [](const FoundDivider& d) { return d.u2AtU1; }));
    rules.push_back(DeviationRule("Abw.", "Abweichung von U2 = " + FormatGiven(request.u2, "V"),
                                  [](const FoundDivider& d) { return d.u2Deviation; }));
    rules.push_back(FigureRule(ColumnId::kU1ForU2, "U1 für U2",
                               "U1 für U2 = " + FormatGiven(request.u2, "V"), "V",
                               [](const FoundDivider& d) { return d.u1AtU2; }));
    AddLoadRules(rules);
    if (request.tolerance) {
        AddRangeRules(rules, "U2", request.u2, "Toleranz " + ToleranceWords(request),
                      [](const FoundDivider& d) { return d.u2Range; });
    }
}

void AddRegulatorRules(std::vector<ColumnRule>& rules, const FinderRequest& request) {
    const RegulatorTarget& regulator = *request.regulator;
    rules.push_back(FigureRule(ColumnId::kVoltage, "Vout", "Ausgangsspannung dieser Teile", "V",
                               [](const FoundDivider& d) { return d.vout.value_or(0.0); }));
    rules.push_back(DeviationRule("Abw.",
                                  "Abweichung von Vout = " + FormatGiven(regulator.vout, "V"),
                                  [](const FoundDivider& d) { return d.voutDeviation; }));
    AddLoadRules(rules);
    if (request.tolerance || regulator.vrefTolerance) {
        AddRangeRules(rules, "Vout", regulator.vout, "Toleranz " + ToleranceWords(request),
                      [](const FoundDivider& d) { return d.voutRange; });
    }
}

std::vector<ColumnRule> Rules(const FinderRequest& request) {
    const int digits = PartDigits(request);
    std::vector<ColumnRule> rules = {LegRule(ColumnId::kR1, "R1", digits, &FoundDivider::r1),
                                     LegRule(ColumnId::kR2, "R2", digits, &FoundDivider::r2),
                                     FigureRule(ColumnId::kTotal, "Rges",
                                                "Gesamtwiderstand R1 + R2", "Ohm",
                                                [](const FoundDivider& d) { return d.total; })};
    if (request.regulator) {
        AddRegulatorRules(rules, request);
    } else {
        AddDividerRules(rules, request);
    }
    if (request.showAll) {
        const auto mark = [](const FoundDivider& d) {
            return d.improvesOnFewerParts ? std::string() : std::string(kNotBetterMark);
        };
        rules.push_back({{"Anm.", kNotBetterTitle, false, ColumnId::kNote},
                         {"Anm."},
                         mark,
                         [mark](const FoundDivider& d) { return Cells{mark(d)}; }});
    }
    return rules;
}

} // namespace

std::vector<TableColumn> TableColumns(const FinderRequest& request) {
    std::vector<TableColumn> columns;
    for (const ColumnRule& rule : Rules(request)) {
        columns.push_back(rule.column);
    }
    return columns;
}

std::vector<std::string> TableCells(const FinderRequest& request, const FoundDivider& divider) {
    Cells cells;
    for (const ColumnRule& rule : Rules(request)) {
        cells.push_back(rule.cell(divider));
    }
    return cells;
}

std::vector<std::string> CopyHeadings(const FinderRequest& request) {
    Cells headings = {"Teile"};
    for (const ColumnRule& rule : Rules(request)) {
        headings.insert(headings.end(), rule.copyHeadings.begin(), rule.copyHeadings.end());
    }
    return headings;
}

std::vector<std::string> CopyCells(const FinderRequest& request, int parts,
                                   const FoundDivider& divider) {
    Cells cells = {std::to_string(parts)};
    for (const ColumnRule& rule : Rules(request)) {
        const Cells more = rule.copy(divider);
        cells.insert(cells.end(), more.begin(), more.end());
    }
    return cells;
}

namespace {

std::string TabLine(const Cells& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        line += (i > 0 ? "\t" : "") + cells[i];
    }
    return line + '\n';
}

} // namespace

std::string FormatCopyRows(const FinderRequest& request, const FinderResult& result,
                           const std::vector<std::size_t>& rows) {
    std::vector<std::pair<int, const FoundDivider*>> all;
    for (const FinderSection& section : result.sections) {
        for (const FoundDivider& d : section.dividers) {
            all.emplace_back(section.parts, &d);
        }
    }
    std::string text = TabLine(CopyHeadings(request));
    const auto append = [&](std::size_t row) {
        if (row < all.size()) {
            text += TabLine(CopyCells(request, all[row].first, *all[row].second));
        }
    };
    if (rows.empty()) {
        for (std::size_t row = 0; row < all.size(); ++row) {
            append(row);
        }
    }
    for (const std::size_t row : rows) {
        append(row);
    }
    return text;
}

} // namespace dravelin::finder
