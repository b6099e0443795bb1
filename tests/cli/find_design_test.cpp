// SPDX-License-Identifier: GPL-3.0-or-later
// The engineer's tasks through the built `dravelin-cli find`: a regulator's
// feedback divider with R1 in a range, one with R2 fixed, an ADC divider
// under a load and a current limit, and the rows --all adds. Each run must
// print the finder's report of the request the options stand for (the
// finder's own tests check its exactness), and its rows must keep what the
// options ask for. When limits leave nothing, stderr counts what each
// removed, checked against a plain count over the unlimited rows.
#include "run_program.h"
#include "solver/finder/divider_figures.h"
#include "solver/finder/find_dividers.h"
#include "solver/finder_view/finder_report.h"
#include "tests/support/finder_requests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace dravelin::finder {
namespace {

using cli::testing::ProgramRun;
using testing::AdjustableRegulator;
using testing::Divider;
using testing::Regulator;

ProgramRun RunFind(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "find");
    return cli::testing::RunCli(arguments);
}

std::vector<FoundDivider> Rows(const FinderResult& result) {
    std::vector<FoundDivider> rows;
    for (const FinderSection& section : result.sections) {
        rows.insert(rows.end(), section.dividers.begin(), section.dividers.end());
    }
    return rows;
}

struct DesignCase {
    const char* name;
    std::vector<std::string> arguments;
    std::function<FinderRequest()> request;       // what the options stand for
    std::function<bool(const FoundDivider&)> row; // what every row keeps
};

std::ostream& operator<<(std::ostream& out, const DesignCase& c) {
    return out << c.name;
}

class FindDesign : public ::testing::TestWithParam<DesignCase> {};

TEST_P(FindDesign, PrintsTheFindersReportOfTheRequest) {
    const DesignCase& c = GetParam();
    const FinderRequest request = c.request();
    const FinderResult expected = FindDividers(request);
    ASSERT_EQ(expected.status, FinderStatus::kFound);
    const std::vector<FoundDivider> rows = Rows(expected);
    for (const FoundDivider& d : rows) {
        EXPECT_TRUE(c.row(d)) << "R1 = " << d.r1.value << ", R2 = " << d.r2.value;
    }

    const ProgramRun run = RunFind(c.arguments);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, FormatFinderReport(request, expected));
}

bool Single(const FoundLeg& leg, double value) {
    return leg.kind == LegKind::kSingle && leg.value == value;
}

INSTANTIATE_TEST_SUITE_P(
    Tasks, FindDesign,
    ::testing::Values(
        // An LM317-type regulator: 5 V from 1.25 V across R1 of 120 to 240 ohm,
        // 50 uA out of the adjust pin.
        DesignCase{"ThreeTerminal5VFrom1V25",
                   {"--vout", "5", "--vref", "1.25", "--reference", "top", "--iadj", "50u",
                    "--r1-min", "120", "--r1-max", "240"},
                   [] { return AdjustableRegulator(); },
                   [](const FoundDivider& d) {
                       return d.r1.value >= 120 && d.r1.value <= 240 && d.vout.has_value();
                   }},
        // A switching regulator: 3.3 V from 0.8 V with R2 = 10 k in E96.
        DesignCase{"Switcher3V3From0V8",
                   {"--vout", "3.3", "--vref", "0.8", "--r2", "10k", "--series", "E96"},
                   [] {
                       FinderRequest r = Regulator(3.3, 0.8, ReferenceSide::kBottom, 0);
                       r.seriesSize = 96;
                       r.r2.fixed = 10000;
                       return r;
                   },
                   [](const FoundDivider& d) { return Single(d.r2, 10000); }},
        // 24 V to 3 V into a 100 k ADC input, under 100 uA: totals of 240 k
        // and more.
        DesignCase{"Adc24VTo3VUnderALoad",
                   {"--u1", "24", "--u2", "3", "--load", "100k", "--max-current", "100u", "--rmin",
                    "240k", "--rmax", "1M"},
                   [] {
                       FinderRequest r = Divider(24, 3);
                       r.load = 100e3;
                       r.limits.maxCurrent = 100e-6;
                       r.window = WindowBetween(240e3, 1e6);
                       return r;
                   },
                   [](const FoundDivider& d) { return d.current <= 100e-6; }},
        // The same task as typed without the window: the current limit alone
        // bounds the total from below, larger totals are searched up to 100
        // times that and the report says that those beyond were not.
        DesignCase{
            "Adc24VTo3VCurrentLimitAlone",
            {"--u1", "24", "--u2", "3", "--load", "100k", "--max-current", "100u", "--top", "3"},
            [] {
                FinderRequest r = Divider(24, 3);
                r.load = 100e3;
                r.limits.maxCurrent = 100e-6;
                r.top = 3;
                return r;
            },
            [](const FoundDivider& d) { return d.current <= 100e-6 && d.total >= 240e3; }},
        // A battery monitor whose parts are bought up to 10 M: no part above it.
        DesignCase{"BatteryMonitorPartsUpTo10M",
                   {"--series", "E96", "--u1", "14.6", "--u2", "3.3", "--pairs", "--part-max",
                    "10M", "--top", "2"},
                   [] {
                       FinderRequest r = Divider(14.6, 3.3);
                       r.seriesSize = 96;
                       r.allowPairs = true;
                       r.limits.maxPart = 10e6;
                       r.top = 2;
                       return r;
                   },
                   [](const FoundDivider& d) {
                       return std::max(LargestPart(d.r1), LargestPart(d.r2)) <= 10e6;
                   }},
        // Parts of at least 100 ohm and Rout up to 1 k bound the total both ways.
        DesignCase{"PartMinAndRout",
                   {"--u1", "12", "--u2", "5", "--part-min", "100", "--max-rout", "1k"},
                   [] {
                       FinderRequest r = Divider(12, 5);
                       r.limits.minPart = 100;
                       r.limits.maxOutputResistance = 1e3;
                       return r;
                   },
                   [](const FoundDivider& d) {
                       return std::min(SmallestPart(d.r1), SmallestPart(d.r2)) >= 100 &&
                              d.outputResistance <= 1e3;
                   }},
        // A pin current into the feedback pin, the reference's tolerance and
        // a part not in the series.
        DesignCase{"BottomWithPinCurrent",
                   {"--vout", "12", "--vref", "0.6", "--ifb", "-20n", "--r1", "4k99",
                    "--vref-tolerance", "1", "--tolerance", "0.1%", "--max-error", "0.5",
                    "--pairs"},
                   [] {
                       FinderRequest r = Regulator(12, 0.6, ReferenceSide::kBottom, -20e-9);
                       r.regulator->vrefTolerance = 0.01;
                       r.tolerance = 0.001;
                       r.maxDeviation = 0.005;
                       r.r1.fixed = 4990;
                       r.allowPairs = true;
                       return r;
                   },
                   [](const FoundDivider& d) {
                       return Single(d.r1, 4990) && d.voutRange.has_value() &&
                              std::fabs(d.voutDeviation) <= 0.005;
                   }},
        // Every limit at once, R2 open above.
        DesignCase{"EveryLimit",
                   {"--u1",          "12",   "--u2",        "3.3", "--rges",        "20k",
                    "--window",      "50",   "--r2-min",    "4k7", "--min-current", "500u",
                    "--max-current", "800u", "--max-power", "7m",  "--max-rout",    "5k",
                    "--top",         "8"},
                   [] {
                       FinderRequest r = Divider(12, 3.3);
                       r.window = WindowAround(20e3, 50);
                       r.r2.min = 4700;
                       r.limits.minCurrent = 500e-6;
                       r.limits.maxCurrent = 800e-6;
                       r.limits.maxPower = 7e-3;
                       r.limits.maxOutputResistance = 5e3;
                       r.top = 8;
                       return r;
                   },
                   [](const FoundDivider& d) {
                       return d.r2.value >= 4700 && d.current >= 500e-6 && d.current <= 800e-6 &&
                              std::max(d.powerR1, d.powerR2) <= 7e-3 && d.outputResistance <= 5e3;
                   }},
        // No part above 4.7 k: within 1 %, R1 of some 5.8 k only as a pair.
        DesignCase{"PartMax",
                   {"--u1", "12", "--u2", "5", "--rges", "10k", "--pairs", "--max-error", "1%",
                    "--part-max", "4k7"},
                   [] {
                       FinderRequest r = Divider(12, 5);
                       r.window = WindowAround(10e3, 10);
                       r.allowPairs = true;
                       r.maxDeviation = 0.01;
                       r.limits.maxPart = 4700;
                       return r;
                   },
                   [](const FoundDivider& d) {
                       return std::max({d.r1.first, d.r1.second, d.r2.first, d.r2.second}) <=
                                  4700 &&
                              d.r1.kind != LegKind::kSingle;
                   }},
        // --all: the rows of more parts that are no closer come back, marked.
        DesignCase{"AllRows",
                   {"--u1", "3", "--u2", "1", "--rges", "3k", "--pairs", "--all"},
                   [] {
                       FinderRequest r = Divider(3, 1);
                       r.window = WindowAround(3e3, 10);
                       r.allowPairs = true;
                       r.showAll = true;
                       return r;
                   },
                   [](const FoundDivider&) { return true; }}),
    [](const auto& c) { return std::string(c.param.name); });

// Without --all the rows of more parts that are no closer are left out: with
// a ratio of 1/3 that two parts meet exactly (2 k over 1 k), every row of
// three or four parts.
TEST(FindDesign, AllChangesTheListWhereRowsAreLeftOut) {
    FinderRequest request = Divider(3, 1);
    request.window = WindowAround(3e3, 10);
    request.allowPairs = true;
    const FinderResult pruned = FindDividers(request);
    int leftOut = 0;
    for (const FinderSection& section : pruned.sections) {
        leftOut += section.leftOut;
    }
    ASSERT_GT(leftOut, 0);
    const std::vector<std::string> arguments = {"--u1",   "3",  "--u2",   "1",
                                                "--rges", "3k", "--pairs"};
    const ProgramRun without = RunFind(arguments);
    EXPECT_EQ(without.status, 0);
    EXPECT_EQ(without.out, FormatFinderReport(request, pruned));
    std::vector<std::string> all = arguments;
    all.push_back("--all");
    EXPECT_NE(RunFind(all).out, without.out);
}

// ---------------------------------------------------------------------------
// Nothing fits: what each limit removed, counted here over the rows the
// request finds without its limits.

struct LimitArgument {
    Limit limit;
    const char* option;
    const char* text; // as the user writes it
    double value;
};

bool Removes(const LimitArgument& l, const FoundDivider& d) {
    switch (l.limit) {
    case Limit::kMinCurrent:
        return std::fabs(d.current) < l.value;
    case Limit::kMaxCurrent:
        return std::fabs(d.current) > l.value;
    case Limit::kMaxPower:
        return std::max(d.powerR1, d.powerR2) > l.value;
    case Limit::kMaxOutputResistance:
        return d.outputResistance > l.value;
    case Limit::kMinPart:
        return std::min(SmallestPart(d.r1), SmallestPart(d.r2)) < l.value;
    case Limit::kMaxPart:
        break;
    }
    return std::max({d.r1.first, d.r1.second, d.r2.first, d.r2.second}) > l.value;
}

struct NothingFitsCase {
    const char* name;
    std::vector<std::string> arguments; // without the limits
    std::function<FinderRequest()> request;
    std::vector<LimitArgument> limits; // in the order the finder counts them
    bool capped;                       // the counts run over the best 1000 of a section
    bool together;                     // only the limits together remove every row
};

std::ostream& operator<<(std::ostream& out, const NothingFitsCase& c) {
    return out << c.name;
}

class FindNothingFits : public ::testing::TestWithParam<NothingFitsCase> {};

TEST_P(FindNothingFits, SaysWhatEachLimitRemoved) {
    const NothingFitsCase& c = GetParam();
    FinderRequest unlimited = c.request();
    unlimited.top = kMaxTop;
    unlimited.showAll = true;
    const std::vector<FoundDivider> rows = Rows(FindDividers(unlimited));
    ASSERT_FALSE(rows.empty());
    const std::size_t perSection = static_cast<std::size_t>(kMaxTop);
    ASSERT_EQ(rows.size() >= perSection, c.capped) << rows.size();
    const std::string over =
        std::to_string(rows.size()) + (c.capped ? " best dividers" : " dividers");

    std::vector<std::string> arguments = c.arguments;
    std::string expected;
    std::vector<std::string> echoes;
    bool anyAloneRemovesAll = false;
    for (const LimitArgument& l : c.limits) {
        arguments.insert(arguments.end(), {l.option, l.text});
        const auto removed = static_cast<std::size_t>(std::count_if(
            rows.begin(), rows.end(), [&l](const FoundDivider& d) { return Removes(l, d); }));
        const std::string echo = std::string(l.option) + " " + l.text;
        echoes.push_back(echo);
        anyAloneRemovesAll = anyAloneRemovesAll || removed == rows.size();
        expected +=
            "dravelin-cli: find: " + echo + " removed " +
            (removed == rows.size() ? "all " + std::string(c.capped ? "the " : "")
                                    : std::to_string(removed) + " of " + (c.capped ? "the " : "")) +
            over + "\n";
    }
    ASSERT_EQ(!anyAloneRemovesAll, c.together);
    if (c.together) {
        expected += "dravelin-cli: find: none meets " + echoes[0];
        for (std::size_t i = 1; i < echoes.size(); ++i) {
            expected += (i + 1 == echoes.size() ? " and " : ", ") + echoes[i];
        }
        expected += " together\n";
    }

    const ProgramRun run = RunFind(arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, std::string("No divider of E") + std::to_string(unlimited.seriesSize) +
                           " values meets the limits given.\n");
    EXPECT_EQ(run.err, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, FindNothingFits,
    ::testing::Values(
        NothingFitsCase{"CurrentAndOutputResistanceTogether",
                        {"--u1", "12", "--u2", "5", "--rges", "10k", "--max-error", "5%"},
                        [] {
                            FinderRequest r = Divider(12, 5);
                            r.window = WindowAround(10e3, 10);
                            r.maxDeviation = 0.05;
                            return r;
                        },
                        {{Limit::kMaxCurrent, "--max-current", "1.2m", 1.2e-3},
                         {Limit::kMaxOutputResistance, "--max-rout", "2k5", 2500}},
                        false,
                        true},
        NothingFitsCase{"PowerAloneRemovesAll",
                        {"--u1", "12", "--u2", "5", "--rges", "10k", "--max-error", "5%"},
                        [] {
                            FinderRequest r = Divider(12, 5);
                            r.window = WindowAround(10e3, 10);
                            r.maxDeviation = 0.05;
                            return r;
                        },
                        {{Limit::kMinCurrent, "--min-current", "1.2m", 1.2e-3},
                         {Limit::kMaxPower, "--max-power", "5m", 5e-3}},
                        false,
                        false},
        NothingFitsCase{
            "CountedOverTheBest1000",
            {"--series", "E96", "--u1", "10", "--u2", "4", "--rmin", "1k", "--rmax", "1M"},
            [] {
                FinderRequest r = Divider(10, 4);
                r.seriesSize = 96;
                r.window = WindowBetween(1e3, 1e6);
                return r;
            },
            {{Limit::kMaxCurrent, "--max-current", "5u", 5e-6}},
            true,
            false},
        // Pairs of E6 parts up to 2.2 k reach no total of 9 k.
        NothingFitsCase{"PartAloneRemovesAll",
                        {"--series", "6", "--u1", "12", "--u2", "5", "--rges", "10k", "--pairs",
                         "--max-error", "5%"},
                        [] {
                            FinderRequest r = Divider(12, 5);
                            r.seriesSize = 6;
                            r.window = WindowAround(10e3, 10);
                            r.allowPairs = true;
                            r.maxDeviation = 0.05;
                            return r;
                        },
                        {{Limit::kMaxPart, "--part-max", "2k2", 2200}},
                        false,
                        false}),
    [](const auto& c) { return std::string(c.param.name); });

} // namespace
} // namespace dravelin::finder
