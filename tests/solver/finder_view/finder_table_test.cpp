// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/finder_table.h"

#include "solver/finder/candidate_set.h"
#include "solver/finder/find_dividers.h"
#include "solver/finder_view/finder_notes.h"
#include "tests/support/finder_requests.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace dravelin::finder {
namespace {

using testing::AdjustableRegulator;
using testing::ShowAll;
using testing::Tolerance;
using testing::TwelveToFive;
using testing::VrefTolerance;

using Texts = std::vector<std::string>;

// Pins down the finder's result table in its two forms: the cells shown on screen, rounded and
// with unit prefixes, and the copied cells, plain numbers in base units. Most tests build a
// divider by hand from one or two parts per leg, let DescribeDivider work out its figures,
// overwrite what the case needs, and compare the cells with the headings of the same request. The
// request decides which columns exist, so cells and headings must be made from the same one. One
// test runs a real search instead, to compare many copied numbers with printf.
FoundLeg Single(double v) {
    return {v, LegKind::kSingle, v, 0.0};
}
// SeriesValue takes the smaller part first, while the leg stores the larger one first; the two
// orders are easy to mix up when adding a case.
FoundLeg Series(double larger, double smaller) {
    return {SeriesValue(smaller, larger), LegKind::kSeries, larger, smaller};
}

// The adjustable regulator with both tolerances, every row shown.
FinderRequest Regulator() {
    return ShowAll(VrefTolerance(Tolerance(AdjustableRegulator(), 0.01), 0.01));
}

// Reduces the columns to their headings, so that a whole layout compares as one list and a failure
// prints both lists.
Texts Headings(const std::vector<TableColumn>& columns) {
    Texts headings;
    for (const TableColumn& column : columns) {
        headings.push_back(column.heading);
    }
    return headings;
}

// The request is extended step by step: a tolerance appends six columns for the range and the 3σ
// limits, and a permitted deviation on top of it appends the yield. A regulator drops the column
// for the input voltage that would give U2, and showing all rows adds the note at the end.
TEST(TableColumns, NameEachFigureShortlyForEachMode) {
    FinderRequest plain = TwelveToFive();
    EXPECT_EQ(Headings(TableColumns(plain)),
              (Texts{"R1", "R2", "Rges", "U2", "Abw.", "U1 für U2", "I", "P R1", "P R2", "Rout"}));
    plain.tolerance = 0.01;
    EXPECT_EQ(Headings(TableColumns(plain)),
              (Texts{"R1", "R2", "Rges", "U2", "Abw.", "U1 für U2", "I", "P R1", "P R2", "Rout",
                     "U2 min", "U2 max", "Abw. min", "Abw. max", "U2 -3σ", "U2 +3σ"}));
    // The yield only with a band to count the builds against.
    plain.maxDeviation = 0.02;
    EXPECT_EQ(Headings(TableColumns(plain)).back(), "Ausbeute");
    EXPECT_EQ(Headings(TableColumns(Regulator())),
              (Texts{"R1", "R2", "Rges", "Vout", "Abw.", "I", "P R1", "P R2", "Rout", "Vout min",
                     "Vout max", "Abw. min", "Abw. max", "Vout -3σ", "Vout +3σ", "Anm."}));
    // The legs and the note read as text, every other column is a figure.
    for (const TableColumn& column : TableColumns(Regulator())) {
        EXPECT_EQ(column.number,
                  column.heading != "R1" && column.heading != "R2" && column.heading != "Anm.")
            << column.heading;
        EXPECT_FALSE(column.title.empty()) << column.heading;
    }
}

// 5.6 k / 3.9 k from 12 V for 5 V at 1 %: U2 = 12 * 3900 / 9500 = 4.926 V;
// the range 12 * 3861 / (5656 + 3861) = 4.8683 V (-2.63 %) up to
// 12 * 3939 / (5544 + 3939) = 4.9845 V (-0.310 %).
TEST(TableCells, ReadAsTheReportWordsThem) {
    FinderRequest request = TwelveToFive();
    request.tolerance = 0.01;
    request.maxDeviation = 0.03;
    // DescribeDivider supplies the nominal figures and the worst-case range; the spread is set by
    // hand so that the expected cells don't depend on a simulation.
    FoundDivider d = DescribeDivider(Single(5600), Single(3900), request);
    // A spread by hand: the yield is rounded down, never up to a better one.
    d.spread = OutputSpread{4.926, 0.02, {4.866, 4.98612}, 0.98779296875};
    // The nominal figures follow from 12 V / 9500 Ohm = 1.263 mA: squared and multiplied by 5600
    // Ohm this is 8.935 mW. The upper limit 47268 / 9483 lies just below 4.9845, so it reads 4.984
    // V and not 4.985 V. The 3σ limits are 4.926 ± 3 * 0.02, and 4.98612 is cut to four digits as
    // 4.986 V.
    EXPECT_EQ(TableCells(request, d),
              (Texts{"5.6 kOhm", "3.9 kOhm", "9.5 kOhm", "4.926 V", "-1.47 %", "12.18 V",
                     "1.263 mA", "8.935 mW", "6.223 mW", "2.299 kOhm", "4.868 V", "4.984 V",
                     "-2.63 %", "-0.310 %", "4.866 V", "4.986 V", "98.7 %"}));
}

// The window shows a part with the digits of the report: three for E48 on.
TEST(TableCells, ShowEveryPartWithTheSeriesDigits) {
    FinderRequest request = TwelveToFive();
    request.seriesSize = 192;
    // The divider is described, not searched for, so its parts need not come near 5 V. The
    // trailing zeros of 28.0, 10.0 and 2.00 are what the test is about; a leg of two parts is
    // worded by its parts, not by their sum of 12 kOhm.
    const FoundDivider d = DescribeDivider(Single(28000), Series(10000, 2000), request);
    const Texts cells = TableCells(request, d);
    EXPECT_EQ(cells[0], "28.0 kOhm");
    EXPECT_EQ(cells[1], "10.0 kOhm in Reihe zu 2.00 kOhm");
}

// With showAll set the note is the last column, on screen and in the copy, so back() reaches it.
// The flag is cleared by hand because a single described divider has no row with fewer parts to be
// compared with; until then the cell exists but is empty.
TEST(TableCells, MarkARowThatMorePartsDoNotImprove) {
    FinderRequest request = TwelveToFive();
    request.showAll = true;
    FoundDivider d = DescribeDivider(Series(5600, 220), Series(3900, 270), request);
    EXPECT_EQ(TableCells(request, d).back(), "");
    d.improvesOnFewerParts = false;
    EXPECT_EQ(TableCells(request, d).back(), "nicht genauer");
    EXPECT_EQ(CopyCells(request, 4, d).back(), "nicht genauer");
}

// Vout = 4.998 V in a range of 4.85 V to 5.15 V around 5 V: the deviations
// are (4.85 - 5) / 5 = -3 % and (5.15 - 5) / 5 = +3 %.
TEST(TableCells, ShowARegulatorsOutputAndItsRange) {
    const FinderRequest request = Regulator();
    // Described with the plain divider request, then given its regulator figures by hand, so the
    // cells are tested apart from the computation of Vout.
    FoundDivider d = DescribeDivider(Single(240), Single(720), TwelveToFive());
    d.vout = 4.998;
    d.voutDeviation = (4.998 - 5.0) / 5.0;
    d.voutRange = VoltageRange{4.85, 5.15};
    const Texts cells = TableCells(request, d);
    // The slices below use fixed positions, so the size has to be right first or the iterators
    // could run past the end.
    ASSERT_EQ(cells.size(), TableColumns(request).size());
    // Cells 3 and 4 are Vout and its deviation: (4.998 - 5) / 5 = -0.0004, which is shown as -400
    // ppm rather than as a percentage.
    EXPECT_EQ(Texts(cells.begin() + 3, cells.begin() + 5), (Texts{"4.998 V", "-400 ppm"}));
    EXPECT_EQ(Texts(cells.begin() + 9, cells.begin() + 13),
              (Texts{"4.85 V", "5.15 V", "-3.00 %", "+3.00 %"}));
    // A row without a range keeps its four range cells, now empty, or the cells after them would
    // slide under the wrong headings.
    d.voutRange.reset();
    const Texts withoutRange = TableCells(request, d);
    EXPECT_EQ(Texts(withoutRange.begin() + 9, withoutRange.begin() + 13), (Texts{"", "", "", ""}));
}

// A pin current of 1e300 A puts Vout some 1e303 V above the 5 V wanted: the
// window and the page show the deviation, like every figure, in exponent
// form, with three significant digits as everywhere.
TEST(TableCells, ShowAHugeDeviationInExponentForm) {
    const FinderRequest request = Regulator();
    FoundDivider d = DescribeDivider(Single(1800), Single(8200), TwelveToFive());
    d.vout = 1.8e303;
    // At this size subtracting 5 changes nothing in a double: 1.8e303 / 5 = 3.6e302, which is
    // 3.60e304 %. The limits give 3.564e302 and 3.636e302, hence 3.56 and 3.64.
    d.voutDeviation = (1.8e303 - 5.0) / 5.0;
    d.voutRange = VoltageRange{1.782e303, 1.818e303};
    const Texts cells = TableCells(request, d);
    ASSERT_EQ(cells.size(), TableColumns(request).size());
    EXPECT_EQ(Texts(cells.begin() + 3, cells.begin() + 5), (Texts{"1.8e+303 V", "+3.60e+304 %"}));
    EXPECT_EQ(Texts(cells.begin() + 9, cells.begin() + 13),
              (Texts{"1.782e+303 V", "1.818e+303 V", "+3.56e+304 %", "+3.64e+304 %"}));
}

// Every request shape gives as many cells as columns, on screen and in the
// copy.
TEST(TableCells, FillEveryColumn) {
    FinderRequest withTolerance = TwelveToFive();
    withTolerance.tolerance = 0.01;
    FinderRequest all = withTolerance;
    all.showAll = true;
    // Both tolerances are cleared, that of the resistors and that of the reference, which leaves
    // the nine nominal figures and the note.
    FinderRequest regulatorWithoutTolerance = Regulator();
    regulatorWithoutTolerance.tolerance.reset();
    regulatorWithoutTolerance.regulator->vrefTolerance.reset();
    // One divider serves all five requests. It has a U2 range but no regulator figures, so the
    // regulator requests also show that a missing value still fills its cell.
    const FoundDivider d = DescribeDivider(Single(5600), Series(3900, 270), withTolerance);
    for (const FinderRequest& request :
         {TwelveToFive(), withTolerance, all, Regulator(), regulatorWithoutTolerance}) {
        EXPECT_EQ(TableCells(request, d).size(), TableColumns(request).size());
        EXPECT_EQ(CopyCells(request, 3, d).size(), CopyHeadings(request).size());
    }
    EXPECT_EQ(TableColumns(regulatorWithoutTolerance).size(), 10u); // with the note
}

// The copy has more columns than the screen: the number of parts comes first, and each leg takes
// four cells, for its value, its kind and its two parts. Deviations are fractions, so -1.47 % on
// screen is about -0.0147 here. With neither a permitted deviation nor showAll, yield and note are
// absent.
TEST(CopyHeadings, NameTheUnitOfEveryNumber) {
    FinderRequest request = TwelveToFive();
    request.tolerance = 0.01;
    EXPECT_EQ(CopyHeadings(request), (Texts{"Teile",
                                            "R1 (Ohm)",
                                            "R1 Art",
                                            "R1 Teil 1 (Ohm)",
                                            "R1 Teil 2 (Ohm)",
                                            "R2 (Ohm)",
                                            "R2 Art",
                                            "R2 Teil 1 (Ohm)",
                                            "R2 Teil 2 (Ohm)",
                                            "Rges (Ohm)",
                                            "U2 (V)",
                                            "Abw. (Anteil)",
                                            "U1 für U2 (V)",
                                            "I (A)",
                                            "P R1 (W)",
                                            "P R2 (W)",
                                            "Rout (Ohm)",
                                            "U2 min (V)",
                                            "U2 max (V)",
                                            "Abw. min (Anteil)",
                                            "Abw. max (Anteil)",
                                            "U2 -3σ (V)",
                                            "U2 +3σ (V)"}));
}

// The copied legs are their parts; 5600 + 220 is 5820 to the last digit.
TEST(CopyCells, GiveTheLegsAsTheirParts) {
    const FinderRequest request = TwelveToFive();
    const FoundDivider d = DescribeDivider(Series(5600, 220), Single(3900), request);
    // A single part appears twice, as the leg's value and as its first part, and the cell for the
    // second part stays empty. The tenth cell is the total, 5820 + 3900 = 9720.
    const Texts cells = CopyCells(request, 3, d);
    EXPECT_EQ(Texts(cells.begin(), cells.begin() + 10),
              (Texts{"3", "5820", "Reihe", "5600", "220", "3900", "einzeln", "3900", "", "9720"}));
}

// printf's rounding to 12 significant digits is the independent reference
// for every copied number, over every divider of a real search.
TEST(CopyCells, AreTheFiguresToTwelveDigits) {
    FinderRequest request = TwelveToFive();
    request.seriesSize = 96;
    request.allowPairs = true;
    // The tolerance is what gives each divider the range that is dereferenced in the loop below.
    request.tolerance = 0.001;
    request.top = 20;
    const FinderResult result = FindDividers(request);
    ASSERT_EQ(result.status, FinderStatus::kFound);
    const Texts headings = CopyHeadings(request);
    std::size_t checked = 0;
    for (const FinderSection& section : result.sections) {
        for (const FoundDivider& d : section.dividers) {
            const Texts cells = CopyCells(request, section.parts, d);
            const VoltageRange range = *d.u2Range;
            // The order must match the column positions in the array that follows. The deviations
            // of the range are worked out here from the wanted 5 V of the request.
            const double numbers[] = {d.r1.value,
                                      d.r2.value,
                                      d.total,
                                      d.u2AtU1,
                                      d.u2Deviation,
                                      d.u1AtU2,
                                      d.current,
                                      d.powerR1,
                                      d.powerR2,
                                      d.outputResistance,
                                      range.low,
                                      range.high,
                                      (range.low - 5.0) / 5.0,
                                      (range.high - 5.0) / 5.0};
            // Positions in the copied row. Left out are the number of parts (0), the kinds and
            // parts of the legs (2 to 4 and 6 to 8) and the two 3σ columns after 20. A new column
            // in front of these shifts the list.
            const std::size_t at[] = {1, 5, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
            for (std::size_t i = 0; i < std::size(at); ++i) {
                char rounded[40];
                // One digit before the point and eleven after it make twelve significant digits.
                std::snprintf(rounded, sizeof rounded, "%.11e", numbers[i]);
                // Both texts are parsed back before the comparison, so 5820 and 5.82000000000e+03
                // count as equal: the digits are tested, not the notation.
                EXPECT_EQ(std::strtod(cells[at[i]].c_str(), nullptr), std::strtod(rounded, nullptr))
                    << headings[at[i]] << ": " << cells[at[i]];
                ++checked;
            }
        }
    }
    // Guards against a search that finds too little: the bound is passed only when more than 20
    // dividers were compared, at 14 numbers each.
    EXPECT_GT(checked, 14u * 20u);
}

// Row numbers run on through the sections, so 0 and 1 are the two-part dividers and 2 is the first
// of the four-part section. An empty choice copies all rows, and a number past the end, such as 7,
// is skipped without an error.
TEST(FormatCopyRows, GivesTheChosenRowsUnderTheHeadings) {
    const FinderRequest request = TwelveToFive();
    FinderResult result;
    result.status = FinderStatus::kFound;
    result.sections = {{2,
                        {DescribeDivider(Single(5600), Single(3900), request),
                         DescribeDivider(Single(6800), Single(4700), request)}},
                       {4, {DescribeDivider(Series(5600, 220), Series(3900, 270), request)}}};
    // Builds the expected line from CopyCells, so the cases test the choice and joining of rows,
    // not the figures. The tab depends on text being non-empty, which holds after the first cell
    // because that is the number of parts; empty cells later on keep their tab.
    const auto line = [&](int parts, const FoundDivider& d) {
        std::string text;
        for (const std::string& cell : CopyCells(request, parts, d)) {
            text += (text.empty() ? "" : "\t") + cell;
        }
        return text + "\n";
    };
    std::string heading;
    for (const std::string& cell : CopyHeadings(request)) {
        heading += (heading.empty() ? "" : "\t") + cell;
    }
    heading += "\n";
    const FoundDivider& a = result.sections[0].dividers[0];
    const FoundDivider& b = result.sections[0].dividers[1];
    const FoundDivider& c = result.sections[1].dividers[0];
    const struct {
        std::vector<std::size_t> rows;
        std::string expected;
    } cases[] = {
        {{}, heading + line(2, a) + line(2, b) + line(4, c)},
        {{2}, heading + line(4, c)},
        {{0, 2}, heading + line(2, a) + line(4, c)},
        {{1, 7}, heading + line(2, b)},
    };
    for (const auto& c2 : cases) {
        EXPECT_EQ(FormatCopyRows(request, result, c2.rows), c2.expected) << c2.rows.size();
    }
    // Spelled out by hand, since the expected lines come from CopyCells themselves. The doubled
    // tab is the empty second part of a single resistor; rfind from position 0 tests for a prefix.
    EXPECT_EQ(line(2, a).rfind("2\t5600\teinzeln\t5600\t\t3900\t", 0), 0u) << line(2, a);
}

} // namespace
} // namespace dravelin::finder
