// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built `dravelin-cli find` and checks what it writes and its exit
// status, and that its --raw figures are the finder's doubles.
#include "run_program.h"
#include "solver/finder/find_dividers.h"
#include "solver/finder/worst_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace dravelin::finder {
namespace {

using cli::testing::ProgramRun;

// Puts the subcommand in front of the options. The parameter is a copy, so the shared base lists
// of the tests below stay as they are.
ProgramRun RunFind(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "find");
    return cli::testing::RunCli(arguments);
}

TEST(FindCommand, ListsTheBestDividersWithEveryDigitAndFigure) {
    // The whole text is compared, so wording, blank lines and rounding are all fixed here. For row
    // 1, U2 = 12 * 3.9 / 9.5 = 4.926 V, which is 1.47 % below 5 V, and U1 = 5 * 9.5 / 3.9 = 12.18
    // V. The window in the first line comes from the default of 10 % around 10 kOhm.
    const ProgramRun run =
        RunFind({"--series", "E12", "--u1", "12", "--u2", "5", "--rges", "10k", "--top", "2"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "E12 (IEC 60063), U1 = 12 V, U2 = 5 V, Widerstand 9 kOhm bis 11 kOhm\n"
                       "\n"
                       "2 Widerst\xC3\xA4nde\n"
                       "\n"
                       "1. R1 = 5.6 kOhm\n"
                       "   R2 = 3.9 kOhm\n"
                       "   Widerstand = 9.5 kOhm\n"
                       "   Abweichung f\xC3\xBCr U1 = 12 V: U2 = 4.926 V, -1.47 %\n"
                       "   Abweichung f\xC3\xBCr U2 = 5 V: U1 = 12.18 V, +1.50 %\n"
                       "   Strom = 1.263 mA, Leistung R1 = 8.935 mW, R2 = 6.223 mW, "
                       "Ausgangswiderstand = 2.299 kOhm\n"
                       "\n"
                       "2. R1 = 5.6 kOhm\n"
                       "   R2 = 4.7 kOhm\n"
                       "   Widerstand = 10.3 kOhm\n"
                       "   Abweichung f\xC3\xBCr U1 = 12 V: U2 = 5.476 V, +9.51 %\n"
                       "   Abweichung f\xC3\xBCr U2 = 5 V: U1 = 10.96 V, -8.69 %\n"
                       "   Strom = 1.165 mA, Leistung R1 = 7.601 mW, R2 = 6.379 mW, "
                       "Ausgangswiderstand = 2.555 kOhm\n");
}

TEST(FindCommand, WordsPairsAndShowsTheToleranceRange) {
    // The expected tolerance text is split into two literals after \xB1 on purpose: a hex escape
    // takes in every hex digit that follows, so a "1" directly behind it would become part of the
    // escape.
    const ProgramRun run = RunFind({"--u1", "12", "--u2", "3.3", "--rges", "10k", "--pairs",
                                    "--top", "1", "--tolerance", "1%"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("E24 (IEC 60063), U1 = 12 V, U2 = 3.3 V"), std::string::npos)
        << "E24 is the default";
    // A pair is worded by its two parts, here 2400 + 240 = 2640 Ohm, and not by its sum.
    EXPECT_NE(run.out.find("R2 = 2.4 kOhm in Reihe zu 240 Ohm\n"), std::string::npos) << run.out;
    // 6960 Ohm over 2640 Ohm at 1 %: 12 * 2613.6 / (7029.6 + 2613.6) = 3.2524 V
    // (-1.44 %) up to 12 * 2666.4 / (6890.4 + 2666.4) = 3.3481 V (+1.46 %).
    EXPECT_NE(run.out.find("Toleranz \xC2\xB1"
                           "1 %: U2 = 3.252 V bis 3.348 V (-1.44 % bis +1.46 %)\n"),
              std::string::npos)
        << run.out;
    // Each of the two legs may be one part or a pair, which gives sections of 2, 3 and 4 parts.
    // The leading line end ties the match to the start of a line, and the text stops before the
    // umlaut, so it needs no escapes.
    for (const char* heading : {"\n2 Widerst", "\n3 Widerst", "\n4 Widerst"}) {
        EXPECT_NE(run.out.find(heading), std::string::npos) << heading;
    }
}

// The user's value is repeated as given, and E96 parts keep three digits.
TEST(FindCommand, RepeatsTheGivenValuesAndKeepsE96Digits) {
    // The series is given here as a bare 96, which is taken like E96.
    const ProgramRun run =
        RunFind({"--series", "96", "--u1", "5", "--u2", "1.234", "--rges", "10k", "--top", "3"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("U2 = 1.234 V"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("1. R1 = 6.81 kOhm\n   R2 = 2.21 kOhm\n"), std::string::npos) << run.out;
}

// Runs of whitespace count as one separator, so this suits the lines of --raw, where a missing
// value is written as "-". The CSV marks a missing value by an empty cell and needs Split instead.
std::vector<std::string> Fields(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> fields;
    for (std::string field; in >> field;) {
        fields.push_back(field);
    }
    return fields;
}

// Meant for fields already known to be figures: a word without a number reads as 0 and raises no
// error of its own.
double Number(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

// Checks the four fields of one leg from index `at`: value, kind, first part, second part. R1
// starts at 0 and R2 at 4. The caller has to make sure that the line is long enough, since the
// fields are indexed without a check.
void ExpectRawLeg(const std::vector<std::string>& f, std::size_t at, const FoundLeg& leg) {
    // Indexed by the numeric value of LegKind, so the words must stand in the order of the
    // enumerators; a new kind needs its word here.
    const char* kinds[] = {"single", "series", "parallel"};
    EXPECT_EQ(Number(f[at]), leg.value);
    EXPECT_EQ(f[at + 1], kinds[static_cast<int>(leg.kind)]);
    EXPECT_EQ(Number(f[at + 2]), leg.first);
    // A single part still fills the fourth field, with "-", so the fields behind it keep their
    // numbers. Its value and its first part are the same figure, as in "4700 single 4700 -".
    if (leg.kind == LegKind::kSingle) {
        EXPECT_EQ(f[at + 3], "-");
    } else {
        EXPECT_EQ(Number(f[at + 3]), leg.second);
    }
}

// Every figure of --raw reads back as the very double the finder computed,
// section by section.
TEST(FindCommand, RawLinesCarryTheExactDoubles) {
    const ProgramRun run =
        RunFind({"--series", "E96", "--u1", "24", "--u2", "3.3", "--rmin", "47k", "--rmax", "56k",
                 "--pairs", "--top", "2", "--tolerance", "0.5", "--load", "1M", "--raw"});
    ASSERT_EQ(run.status, 0) << run.err;

    // The command line above once more, in the finder's units: 47k and 56k become 47000 and 56000
    // Ohm, 0.5 percent becomes 0.005, and 1M becomes 1e6 Ohm. Both have to change together.
    FinderRequest request;
    request.seriesSize = 96;
    request.u1 = 24;
    request.u2 = 3.3;
    request.window = WindowBetween(47000, 56000);
    request.allowPairs = true;
    request.top = 2;
    request.tolerance = 0.005;
    request.load = 1e6;
    const FinderResult expected = FindDividers(request);
    std::vector<FoundDivider> rows;
    for (const FinderSection& section : expected.sections) {
        rows.insert(rows.end(), section.dividers.begin(), section.dividers.end());
    }
    // Two rows for each of the sections of 2, 3 and 4 parts. Fixing the number makes sure that the
    // comparison below covers pairs as well as single parts.
    ASSERT_EQ(rows.size(), 6u);

    std::istringstream lines(run.out);
    std::size_t row = 0;
    for (std::string line; std::getline(lines, line); ++row) {
        ASSERT_LT(row, rows.size());
        const FoundDivider& d = rows[row];
        const std::vector<std::string> f = Fields(line);
        // Eight fields for the two legs, nine figures, two ends of the worst-case range and two of
        // the statistical range. The yield would be a 22nd field; it is absent because this
        // request has neither a largest deviation nor bounds on the output.
        ASSERT_EQ(f.size(), 21u) << line;
        ExpectRawLeg(f, 0, d.r1);
        ExpectRawLeg(f, 4, d.r2);
        EXPECT_EQ(Number(f[8]), d.total);
        EXPECT_EQ(Number(f[9]), d.u2AtU1);
        EXPECT_EQ(Number(f[10]), d.u2Deviation);
        EXPECT_EQ(Number(f[11]), d.u1AtU2);
        EXPECT_EQ(Number(f[12]), d.u1Deviation);
        EXPECT_EQ(Number(f[13]), d.current);
        EXPECT_EQ(Number(f[14]), d.powerR1);
        EXPECT_EQ(Number(f[15]), d.powerR2);
        EXPECT_EQ(Number(f[16]), d.outputResistance);
        // The range is worked out again from the divider with the same input voltage, tolerance
        // and load, so the printed ends are held against the function itself and not against a
        // stored copy.
        const VoltageRange range = WorstCaseU2(d, 24, 0.005, 1e6);
        EXPECT_EQ(Number(f[17]), range.low);
        EXPECT_EQ(Number(f[18]), range.high);
        // The statistical range, bit for bit the engine's simulation.
        ASSERT_TRUE(d.spread.has_value());
        EXPECT_EQ(Number(f[19]), d.spread->threeSigma.low);
        EXPECT_EQ(Number(f[20]), d.spread->threeSigma.high);
    }
    EXPECT_EQ(row, 6u);
}

// The yield and the distribution through the command line: each row's
// statistical figures are the engine's, a normal spread (the tolerance as
// 3 sigma) is narrower than an even one, and the yield is a share.
TEST(FindCommand, RawYieldAndDistributionAreTheEnginesFigures) {
    // Set up once for both passes of the loop, which changes nothing but the distribution.
    // maxDeviation matches "--max-error 2" and is what adds the yield as the last field.
    FinderRequest request;
    request.seriesSize = 24;
    request.u1 = 12;
    request.u2 = 5;
    request.window = WindowAround(10000, 10);
    request.top = 3;
    request.tolerance = 0.02;
    request.maxDeviation = 0.02;
    // Widths of the statistical range row by row: index 0 for the uniform distribution, index 1
    // for the normal one.
    std::vector<double> widths[2];
    for (const bool normal : {false, true}) {
        const ProgramRun run = RunFind({"--series", "24", "--u1", "12", "--u2", "5", "--rges",
                                        "10k", "--top", "3", "--tolerance", "2", "--max-error", "2",
                                        "--distribution", normal ? "normal" : "uniform", "--raw"});
        ASSERT_EQ(run.status, 0) << run.err;
        request.distribution = normal ? Distribution::kNormal : Distribution::kUniform;
        const FinderResult expected = FindDividers(request);
        ASSERT_EQ(expected.sections.size(), 1u);
        ASSERT_GE(expected.sections[0].dividers.size(), 2u);
        std::istringstream lines(run.out);
        std::size_t row = 0;
        for (std::string line; std::getline(lines, line); ++row) {
            ASSERT_LT(row, expected.sections[0].dividers.size());
            // The spread is optional and is read here without a test, which relies on the request
            // having a tolerance.
            const OutputSpread& spread = *expected.sections[0].dividers[row].spread;
            const std::vector<std::string> f = Fields(line);
            ASSERT_EQ(f.size(), 22u) << line;
            EXPECT_EQ(Number(f[19]), spread.threeSigma.low);
            EXPECT_EQ(Number(f[20]), spread.threeSigma.high);
            EXPECT_EQ(Number(f[21]), spread.yield);
            EXPECT_GE(Number(f[21]), 0.0);
            EXPECT_LE(Number(f[21]), 1.0);
            widths[normal ? 1 : 0].push_back(Number(f[20]) - Number(f[19]));
        }
        EXPECT_EQ(row, expected.sections[0].dividers.size());
    }
    // Compares the same row number of both runs, so it relies on both listing the same dividers in
    // the same order. With 2 % parts an even spread has a standard deviation of 2 / sqrt(3) = 1.15
    // %, while the normal one with 2 % as 3 sigma has 0.67 %; hence the narrower range.
    for (std::size_t row = 0; row < widths[0].size(); ++row) {
        EXPECT_LT(widths[1][row], widths[0][row]) << "row " << row;
    }
}

// Unlike Fields, this keeps empty fields: "a,,b" gives "a", "" and "b", and an empty line gives
// one empty field. The CSV needs that, as an empty cell still counts as a column.
std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t at; (at = line.find(separator, start)) != std::string::npos; start = at + 1) {
        fields.push_back(line.substr(start, at - start));
    }
    // What follows the last separator is a field too, even if it is empty.
    fields.push_back(line.substr(start));
    return fields;
}

// The CSV holds the fields of --raw, each number rounded to 12 significant
// digits as printf rounds it and written without padding (509999.99999999994
// as 510000).
TEST(FindCommand, CsvHasAHeaderAndTheRawFieldsToTwelveDigits) {
    // One list of options for both outputs, so the two runs describe the same rows and can be read
    // side by side.
    const std::vector<std::string> base = {"--series", "12",  "--u1",  "12", "--u2",   "5",
                                           "--rges",   "10k", "--top", "3",  "--pairs"};
    std::vector<std::string> csv = base;
    csv.push_back("--csv");
    std::vector<std::string> raw = base;
    raw.push_back("--raw");
    const ProgramRun a = RunFind(csv);
    const ProgramRun b = RunFind(raw);
    ASSERT_EQ(a.status, 0) << a.err;
    std::istringstream csvLines(a.out);
    std::istringstream rawLines(b.out);
    std::string header;
    std::getline(csvLines, header);
    // rfind with position 0 looks at the start of the text alone, so this asks whether the header
    // begins with these words.
    EXPECT_EQ(header.rfind("parts,rank,R1 (Ohm)", 0), 0u) << header;
    std::size_t rows = 0;
    for (std::string line, rawLine; std::getline(csvLines, line); ++rows) {
        // Both outputs have to advance together, one --raw line for each CSV line; the header was
        // read beforehand because --raw has none.
        ASSERT_TRUE(std::getline(rawLines, rawLine));
        std::vector<std::string> cells = Split(line, ',');
        const std::vector<std::string> fields = Split(rawLine, ' ');
        // The CSV has two leading columns that --raw lacks. Once they are erased, cell i and field
        // i hold the same item.
        ASSERT_EQ(cells.size(), fields.size() + 2) << line;
        cells.erase(cells.begin(), cells.begin() + 2); // parts, rank
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const std::string& field = fields[i];
            const std::string& cell = cells[i];
            char* end = nullptr;
            const double exact = std::strtod(field.c_str(), &end);
            // The end pointer tells figures from words: after a figure it stands at the end of the
            // field, after "single" it does not. Words must appear unchanged in the CSV, and "-"
            // becomes an empty cell.
            if (field == "-" || *end != '\0') {
                EXPECT_EQ(cell, field == "-" ? "" : field) << line;
                continue;
            }
            char rounded[40];
            // One digit before the point and eleven after it make twelve significant digits:
            // 509999.99999999994 gives 5.10000000000e+05. Both texts are then read back and
            // compared as numbers, so the exponent form used here need not match the way the cell
            // is written.
            std::snprintf(rounded, sizeof rounded, "%.11e", exact);
            EXPECT_EQ(std::strtod(cell.c_str(), nullptr), std::strtod(rounded, nullptr)) << cell;
            if (std::fabs(exact) >= 1e-12) { // an exponent only for rounding noise
                EXPECT_EQ(cell.find('e'), std::string::npos) << cell;
            }
            // A final zero is padding only behind a decimal point; in a whole number such as 10300
            // it belongs to the value.
            if (cell.find('.') != std::string::npos) {
                EXPECT_NE(cell.back(), '0') << cell;
            }
        }
    }
    // As many rows as the finder lists: the rows of more parts that are no
    // closer are left out.
    FinderRequest request;
    // The same request for the finder. No --window is given on the command line, so the default
    // constant is used here and follows if that default changes.
    request.seriesSize = 12;
    request.u1 = 12;
    request.u2 = 5;
    request.window = WindowAround(10e3, kDefaultWindowPercent);
    request.top = 3;
    request.allowPairs = true;
    std::size_t listed = 0;
    for (const FinderSection& section : FindDividers(request).sections) {
        listed += section.dividers.size();
    }
    EXPECT_EQ(rows, listed);
    // Keeps the test from passing on a nearly empty list, in which few cells would have been
    // compared.
    EXPECT_GE(rows, 3u);
}

// Own values, as a file with comments and an inline list, used as given; the
// separators are those of the window's value files.
TEST(FindCommand, OwnValuesFromAFileOrAList) {
    const std::string path = ::testing::TempDir() + "dravelin_find_values.txt";
    {
        // The inner block ends the stream's life, so the file is written out and closed before the
        // program opens it.
        std::ofstream file(path);
        // One file for several separators and layouts: a comma with a blank, a semicolon, a
        // Windows line end, an empty line, and a comment both on its own line and after a value
        // behind a tab.
        file << "# what is in the drawer\n1k, 2k2;4k7\r\n\n3.3k\t# the last one\n";
    }
    // 50 % around 6 kOhm is 3 kOhm to 9 kOhm, wide enough for the expected total of 8 kOhm. The
    // next closest pair in it is 3.3 k over 2.2 k with a ratio of 0.4, about 4 % off, where the
    // best one is 1 % off.
    const std::vector<std::string> base = {"--u1", "12",       "--u2", "5",    "--rges",
                                           "6k",   "--window", "50",   "--raw"};
    std::vector<std::string> fromFile = base;
    fromFile.insert(fromFile.end(), {"--values", path});
    std::vector<std::string> inline_ = base;
    inline_.insert(inline_.end(), {"--values", "1k,2k2, 4k7,3.3k"});
    std::vector<std::string> semicolons = base;
    semicolons.insert(semicolons.end(), {"--values", "1k;2k2;4k7;3.3k"});
    const ProgramRun a = RunFind(fromFile);
    const ProgramRun b = RunFind(inline_);
    const ProgramRun c = RunFind(semicolons);
    // The status is checked for the first run alone; the other two are held to it by having to
    // print the same text.
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    EXPECT_EQ(a.out, c.out);
    // The best of these: 4.7 k over 3.3 k (3.3 / 8 = 0.4125 against 5 / 12).
    EXPECT_EQ(a.out.substr(0, a.out.find('\n')).rfind("4700 single 4700 - 3300 single 3300 -", 0),
              0u)
        << a.out;
    std::remove(path.c_str());
}

// --exclude removes a value at its own magnitude; --max-error keeps only
// the close ones, and none is a message with status 1.
TEST(FindCommand, ExcludeAndMaxError) {
    const std::vector<std::string> base = {"--series", "12",  "--u1",  "12", "--u2", "5",
                                           "--rges",   "10k", "--top", "1",  "--raw"};
    // The unrestricted run shows that 3.9 kOhm is in the best divider, so its absence after
    // --exclude says something.
    const ProgramRun plain = RunFind(base);
    ASSERT_EQ(plain.status, 0);
    EXPECT_EQ(plain.out.rfind("5600 single 5600 - 3900 single 3900 -", 0), 0u) << plain.out;
    std::vector<std::string> excluded = base;
    excluded.insert(excluded.end(), {"--exclude", "3k9"});
    const ProgramRun without = RunFind(excluded);
    ASSERT_EQ(without.status, 0);
    EXPECT_EQ(without.out.find("3900"), std::string::npos) << without.out;

    std::vector<std::string> strict = base;
    // 50 ppm is 0.005 %, the form in which the message repeats it. The best divider of these
    // values is 1.47 % off, so nothing is left to list.
    strict.insert(strict.end(), {"--max-error", "50ppm"});
    const ProgramRun none = RunFind(strict);
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.out.find("within 0.005 % of U2"), std::string::npos) << none.out;
}

TEST(FindCommand, PercentWithOrWithoutSignIsTheSame) {
    const std::vector<std::string> base = {"--series", "48",     "--u1", "5",    "--u2",
                                           "3.3",      "--rges", "47k",  "--raw"};
    std::vector<std::string> plain = base;
    plain.insert(plain.end(), {"--window", "2"});
    std::vector<std::string> signed_ = base;
    signed_.insert(signed_.end(), {"--window", "2%"});
    const ProgramRun a = RunFind(plain);
    const ProgramRun b = RunFind(signed_);
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.out, b.out);
    // 2 % narrows the default window of 10 %, so the lists differ.
    EXPECT_NE(a.out, RunFind(base).out);
}

// A best divider far from the wanted output: the report says so under the
// section's heading, stderr in the command line's words, naming the options
// that keep every divider away when that is certain.
TEST(FindCommand, SaysWhenTheBestDividerIsFarFromTheTarget) {
    // The shared start of the first two cases; one row is enough, as the note is about the best
    // divider.
    const std::vector<std::string> regulator = {
        "--vout", "5", "--vref", "1.25", "--reference", "top", "--rges", "10k", "--top", "1"};
    // The lowest Vout within these limits takes the largest R1, 240 Ohm, with the smallest total,
    // 9 kOhm, which leaves 8760 Ohm for R2. That lower limit is far above 5 V, so the message can
    // name the window and the range of R1 as the cause.
    std::vector<std::string> handedOver = regulator;
    handedOver.insert(handedOver.end(), {"--iadj", "50u", "--r1-min", "120", "--r1-max", "240"});
    // Here the miss is as plain, but no option is named as its cause, and both texts end after the
    // percentage.
    std::vector<std::string> draining = regulator;
    draining.insert(draining.end(), {"--iadj", "-1"});
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string note; // the line under "2 Widerstände"
        std::string err;
    } cases[] = {
        // Vout >= 1.25 V * (1 + 8760 / 240) + 50 uA * 8760 Ohm = 47.313 V;
        // 240 Ohm with 9.1 kOhm give 49.10 V.
        {"window and R1 range", handedOver,
         "Bester Teiler verfehlt Vout = 5 V um +882 %: Gesamtwiderstand 9 kOhm bis 11 kOhm "
         "l\xC3\xA4sst mit R1 120 Ohm bis 240 Ohm nur Vout ab 47.31 V zu; Vout = 5 V braucht ein "
         "anderes Fenster oder einen anderen Bereich f\xC3\xBCr R1.",
         "dravelin-cli: find: the best divider of 2 parts misses Vout = 5 V by 882 %; the window "
         "[9k, 11k] ohm with --r1-min 120 and --r1-max 240 allows only Vout >= 47.313 V: change "
         "the window or R1's range\n"},
        // 9.1 kOhm over 10 mOhm: 1.25 V * (1 + 0.01 / 9100) - 1 A * 0.01 Ohm = 1.240 V.
        {"no certain cause", draining, "Bester Teiler verfehlt Vout = 5 V um -75.2 %.",
         "dravelin-cli: find: the best divider of 2 parts misses Vout = 5 V by -75.2 %\n"},
        {"close enough", {"--series", "E12", "--u1", "12", "--u2", "5", "--rges", "10k"}, "", ""},
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunFind(c.arguments);
        // A poor best divider is still an answer, so the note and the line on stderr leave the
        // status at 0.
        EXPECT_EQ(run.status, 0) << c.name;
        const std::string heading = "2 Widerst\xC3\xA4nde\n";
        const std::size_t at = run.out.find(heading);
        // Has to stop the test on failure, because the position is used as an offset in the next
        // step.
        ASSERT_NE(at, std::string::npos) << c.name;
        // Takes exactly as many characters as the note and its line end, directly behind the
        // heading. With an empty note that is one character, which must be the line end of the
        // blank line before the rows.
        const std::string next = run.out.substr(at + heading.size(), c.note.size() + 1);
        EXPECT_EQ(next, c.note.empty() ? "\n" : c.note + "\n") << c.name;
        EXPECT_EQ(run.err, c.err) << c.name;
    }
}

TEST(FindCommand, NoDividerInTheWindowIsAMessageWithStatus1) {
    // E3 has the steps 1, 2.2 and 4.7. The totals nearest to this window are 4.7 + 0.22 = 4.92 Ohm
    // and 4.7 + 0.47 = 5.17 Ohm, one on either side of it.
    const ProgramRun run =
        RunFind({"--series", "E3", "--u1", "10", "--u2", "5", "--rmin", "5", "--rmax", "5.1"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "No divider of E3 values has its total R1 + R2 within [5, 5.1] ohm.\n");
    EXPECT_EQ(run.err, "");
}

// The longest word of `text`, words being separated by blanks, commas and
// line ends.
std::size_t LongestWord(const std::string& text) {
    // The length goes back to 0 at a separator and the maximum is updated after each character, so
    // the last word counts even without a separator behind it: "ab,cde" gives 3. Bytes are
    // counted, so an umlaut in UTF-8 counts as two.
    std::size_t longest = 0;
    std::size_t length = 0;
    for (const char c : text) {
        length = (c == ' ' || c == ',' || c == '\n') ? 0 : length + 1;
        longest = std::max(longest, length);
    }
    return longest;
}

struct HugeFigureCase {
    const char* name;
    std::vector<std::string> arguments;
};

std::ostream& operator<<(std::ostream& out, const HugeFigureCase& c) {
    return out << c.name;
}

class FindHugeFigures : public ::testing::TestWithParam<HugeFigureCase> {};

// Figures and deviations near the ends of the double range take the
// exponent form in the list, the CSV and --raw alike: no number is longer
// than an exact double can be ("-1.2345678901234567e-308", 24 characters).
TEST_P(FindHugeFigures, NoNumberRunsToHundredsOfDigits) {
    // The empty text stands for the plain list. It is not passed on, since it would reach the
    // program as an argument of its own.
    for (const char* output : {"", "--csv", "--raw"}) {
        std::vector<std::string> arguments = GetParam().arguments;
        if (*output != '\0') {
            arguments.push_back(output);
        }
        const ProgramRun run = RunFind(arguments);
        ASSERT_EQ(run.status, 0) << output << run.err;
        // The limit holds for words as well as numbers, so a longer word in the report or in the
        // CSV header would fail here too.
        EXPECT_LE(LongestWord(run.out), 24u) << output << "\n" << run.out;
    }
}

// Both requests are valid and must end with status 0. Their figures come near the largest double,
// about 1.8e308, where plain decimal notation would need some 300 digits.
INSTANTIATE_TEST_SUITE_P(Runs, FindHugeFigures,
                         ::testing::Values(
                             // R2 || 1e-300 Ohm: U1 for U2 = 5 V is some 1e303 V, +7.5e304 %.
                             HugeFigureCase{"TinyLoad",
                                            {"--u1", "12", "--u2", "5", "--rges", "10k", "--load",
                                             "1e-300", "--top", "1"}},
                             // Ifb * R1 puts Vout near 1e303 V, and its range with it.
                             HugeFigureCase{"HugePinCurrent",
                                            {"--vout", "5", "--vref", "1.25", "--rges", "10k",
                                             "--ifb", "1e300", "--tolerance", "1",
                                             "--vref-tolerance", "5", "--top", "1"}}),
                         [](const auto& c) { return std::string(c.param.name); });

// The text is a part of the message, chosen to tell this refusal from the others, so the rest of
// the wording may change without touching the case.
struct ErrorCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* text; // part of the error message
};

std::ostream& operator<<(std::ostream& out, const ErrorCase& c) {
    return out << c.name;
}

class FindCommandError : public ::testing::TestWithParam<ErrorCase> {};

// Status 2 stands for a request that is refused, unlike status 1 for a valid one without a result.
// Nothing may reach stdout, so a script reading it gets no partial output.
TEST_P(FindCommandError, ReportsOnStderrWithStatus2) {
    const ProgramRun run = RunFind(GetParam().arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("Usage: dravelin-cli find"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(GetParam().text), std::string::npos) << run.err;
}

// Most cases spoil a single thing in a request that is otherwise complete, so that the expected
// message is the one that applies. "-0" has a case of its own because it equals 0 as a double, and
// a test for values below 0 would let it pass. In the two underflow cases the signs and the order
// of U1 and U2 are right, and just the quotient, 1e-600 or 1e-400, is too small for a double.
INSTANTIATE_TEST_SUITE_P(
    BadArguments, FindCommandError,
    ::testing::Values(
        ErrorCase{"U2AboveU1",
                  {"--series", "12", "--u1", "5", "--u2", "12", "--rges", "1k"},
                  "U2 must lie strictly between 0 and U1"},
        ErrorCase{"U2EqualsU1",
                  {"--series", "12", "--u1", "5", "--u2", "5", "--rges", "1k"},
                  "U2 must lie strictly between 0 and U1"},
        // Both lie as they must, but U2/U1 = 1e-600 is no double.
        ErrorCase{"RatioUnderflows",
                  {"--u1", "1e300", "--u2", "1e-300", "--rges", "1k"},
                  "the ratio U2/U1 is smaller than the smallest double and underflows to 0"},
        ErrorCase{"NegativeRatioUnderflows",
                  {"--u1=-1e200", "--u2=-1e-200", "--rges", "1k"},
                  "underflows to 0 (U1 = -1e+200, U2 = -1e-200)"},
        ErrorCase{"SignsDiffer",
                  {"--series", "12", "--u1", "12", "--u2=-5", "--rges", "1k"},
                  "with the same sign"},
        ErrorCase{"UnknownDistribution",
                  {"--u1", "12", "--u2", "5", "--rges", "1k", "--tolerance", "1", "--distribution",
                   "gauss"},
                  "invalid distribution 'gauss' (expected uniform or normal)"},
        ErrorCase{"DistributionWithoutTolerance",
                  {"--u1", "12", "--u2", "5", "--rges", "1k", "--distribution", "normal"},
                  "--distribution says how parts vary within a tolerance"},
        ErrorCase{"UnknownSeries",
                  {"--series", "E5", "--u1", "12", "--u2", "5", "--rges", "1k"},
                  "invalid series 'E5'"},
        ErrorCase{"ReversedWindow",
                  {"--series", "12", "--u1", "12", "--u2", "5", "--rmin", "11k", "--rmax", "9k"},
                  "is empty"},
        ErrorCase{"WindowAt100Percent",
                  {"--series", "12", "--u1", "12", "--u2", "5", "--rges", "1k", "--window", "100"},
                  "invalid percentage '100'"},
        ErrorCase{"NoWindow", {"--series", "12", "--u1", "12", "--u2", "5"}, "--rges or --rmin"},
        ErrorCase{"TwoWindows",
                  {"--series", "12", "--u1", "12", "--u2", "5", "--rges", "1k", "--rmin", "900",
                   "--rmax", "1.1k"},
                  "excludes"},
        ErrorCase{"WindowBeyondRange",
                  {"--series", "12", "--u1", "12", "--u2", "5", "--rges", "2e12"},
                  "must lie within"},
        ErrorCase{"TooManyDecades",
                  {"--series", "12", "--u1", "1G", "--u2", "1", "--rmin", "1", "--rmax", "1M"},
                  "decades"},
        ErrorCase{
            "ToleranceAt100Percent",
            {"--series", "12", "--u1", "12", "--u2", "5", "--rges", "1k", "--tolerance", "100%"},
            "invalid percentage '100%'"},
        ErrorCase{"TopZero",
                  {"--series", "12", "--u1", "12", "--u2", "5", "--rges", "1k", "--top", "0"},
                  "--top"},
        ErrorCase{"ToleranceNegative",
                  {"--u1", "12", "--u2", "5", "--rges", "1k", "--tolerance", "-1"},
                  "invalid percentage '-1'"},
        ErrorCase{"ToleranceNegativeZero",
                  {"--u1", "12", "--u2", "5", "--rges", "1k", "--tolerance", "-0"},
                  "invalid percentage '-0'"},
        ErrorCase{"MaxErrorZero",
                  {"--u1", "12", "--u2", "5", "--rges", "1k", "--max-error", "0"},
                  "invalid deviation '0'"},
        ErrorCase{"MaxErrorWhole",
                  {"--u1", "12", "--u2", "5", "--rges", "1k", "--max-error", "100%"},
                  "invalid deviation '100%'"},
        ErrorCase{"MaxErrorNegativePpm",
                  {"--u1", "12", "--u2", "5", "--rges", "1k", "--max-error", "-5ppm"},
                  "invalid deviation '-5ppm'"},
        ErrorCase{"LoadZero",
                  {"--u1", "12", "--u2", "5", "--rges", "1k", "--load", "0"},
                  "the load must be a positive resistance"},
        ErrorCase{"LoadNegative",
                  {"--u1", "12", "--u2", "5", "--rges", "1k", "--load=-1k"},
                  "the load must be a positive resistance"},
        ErrorCase{"ValuesEmpty",
                  {"--u1", "12", "--u2", "5", "--rges", "1k", "--values", ","},
                  "holds no values"},
        ErrorCase{"ValuesBadEntry",
                  {"--u1", "12", "--u2", "5", "--rges", "1k", "--values", "1k,4x7"},
                  "'4x7' is not a positive resistance"},
        ErrorCase{"ValuesNegative",
                  {"--u1", "12", "--u2", "5", "--rges", "1k", "--values", "1k,-2k"},
                  "'-2k' is not a positive resistance"},
        ErrorCase{"ValuesDirectory",
                  {"--u1", "12", "--u2", "5", "--rges", "1k", "--values", "/"},
                  "not a regular file"},
        ErrorCase{
            "ValuesWithSeries",
            {"--series", "12", "--u1", "12", "--u2", "5", "--rges", "1k", "--values", "1k,2k"},
            "excludes"},
        ErrorCase{"RawWithCsv",
                  {"--u1", "12", "--u2", "5", "--rges", "1k", "--raw", "--csv"},
                  "excludes"},
        ErrorCase{"UnknownTable",
                  {"--u1", "12", "--u2", "5", "--rges", "1k", "--table", "din"},
                  "invalid table 'din'"},
        ErrorCase{"TooMuchWork",
                  {"--series", "192", "--u1", "1", "--u2", "1n", "--rmin", "1e11", "--rmax",
                   "9.99e11", "--pairs"},
                  "too many pair legs"}),
    [](const auto& c) { return std::string(c.param.name); });

} // namespace
} // namespace dravelin::finder

namespace dravelin::finder {
namespace {

// A bad line of a values file is named by its number.
TEST(FindCommand, ABadLineOfAValuesFileIsNamed) {
    const std::string path = ::testing::TempDir() + "dravelin_find_bad_values.txt";
    {
        std::ofstream file(path);
        // The bad value stands on the third line, behind a good one, and after a comment line. So
        // the number in the message has to count comment lines too, and the message has to quote
        // the entry rather than the line.
        file << "1k 2k2\n# fine so far\n4k7, 0\n";
    }
    const ProgramRun run = RunFind({"--u1", "12", "--u2", "5", "--rges", "1k", "--values", path});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("line 3: '0' is not a positive resistance"), std::string::npos)
        << run.err;
    std::remove(path.c_str());

    // A path that does not exist is refused under its own name, with the same status as a bad
    // entry.
    const ProgramRun missing =
        RunFind({"--u1", "12", "--u2", "5", "--rges", "1k", "--values", "/no/such/parts.txt"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("no file '/no/such/parts.txt'"), std::string::npos) << missing.err;
}

} // namespace
} // namespace dravelin::finder
