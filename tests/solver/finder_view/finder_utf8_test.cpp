// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the finder shows is UTF-8 as it leaves the engine: the command
// line, the window and the page print it as it is.
#include "solver/finder/find_dividers.h"
#include "solver/finder_view/finder_notes.h"
#include "solver/finder_view/finder_report.h"
#include "solver/finder_view/finder_table.h"
#include "solver/finder_view/finder_text.h"
#include "solver/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dravelin::finder {
namespace {

// The offset of the first byte that is no well-formed UTF-8, npos when none.
std::size_t FirstInvalidByte(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Step step = NextUtf8(text.substr(at));
        if (!step.valid) {
            return at;
        }
        at += step.length;
    }
    return std::string_view::npos;
}

bool HasNonAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return true;
        }
    }
    return false;
}

TEST(FinderUtf8, NumbersAndHeadingsWithUmlautsAndMicro) {
    EXPECT_EQ(FormatFigure(1e-6, "A"), "1 \xC2\xB5"
                                       "A");
    EXPECT_EQ(FormatGiven(47e-6, "W"), "47 \xC2\xB5W");
    EXPECT_EQ(SectionHeading(2), "2 Widerst\xC3\xA4nde");
    FinderResult capped;
    capped.openLegCap = OpenLegCap{2, 1e5, 1000.0};
    EXPECT_EQ(SearchExtentNote(capped), "R2 bis 100 kOhm gesucht (1000 \xC3\x97 R1).");
}

// A regulator with a pin current of microamperes, a tolerance on both sides,
// bounds and limits: the request whose texts hold every special character
// the finder writes (ä ö ü ß µ ± ×).
FinderRequest RichRequest() {
    FinderRequest request;
    request.seriesSize = 12;
    RegulatorTarget regulator;
    regulator.vout = 5.0;
    regulator.vref = 1.25;
    regulator.reference = ReferenceSide::kTop;
    regulator.pinCurrent = 50e-6;
    regulator.vrefTolerance = 0.005;
    request.regulator = regulator;
    request.window = WindowAround(10000.0, 10.0);
    request.tolerance = 0.01;
    request.maxDeviation = 0.05;
    request.r1.max = 2.7e3;
    request.limits.maxCurrent = 1e-3;
    request.allowPairs = true;
    request.showAll = true;
    request.top = 3;
    return request;
}

TEST(FinderUtf8, EveryTextOfAResultIsWellFormed) {
    const FinderRequest request = RichRequest();
    const FinderResult result = FindDividers(request);
    ASSERT_EQ(result.status, FinderStatus::kFound);
    std::vector<std::string> texts = {FormatFinderReport(request, result),
                                      FormatCopyRows(request, result, {}),
                                      NothingFoundText(request, result)};
    for (const TableColumn& column : TableColumns(request)) {
        texts.push_back(column.heading);
        texts.push_back(column.title);
    }
    for (const FinderSection& section : result.sections) {
        texts.push_back(SectionHeading(section.parts));
        texts.push_back(ShownSectionNote(request, result, section));
        for (const FoundDivider& d : section.dividers) {
            for (const std::string& cell : TableCells(request, d)) {
                texts.push_back(cell);
            }
        }
    }
    for (const std::string& text : texts) {
        EXPECT_EQ(FirstInvalidByte(text), std::string_view::npos) << text;
    }
    const std::string& report = texts.front();
    EXPECT_TRUE(HasNonAscii(report));
    EXPECT_NE(report.find("Iadj = 50 \xC2\xB5"
                          "A"),
              std::string::npos);
    EXPECT_NE(report.find("Toleranz \xC2\xB1"
                          "1 %, Vref \xC2\xB1"
                          "0.5 %"),
              std::string::npos);
    EXPECT_NE(report.find("h\xC3\xB6"
                          "chstens"),
              std::string::npos);
    EXPECT_EQ(report.find('\r'), std::string::npos); // LF line ends
}

TEST(FinderUtf8, NotesAboutLimitsAreWellFormed) {
    const FinderRequest request = RichRequest();
    const NothingFits why{840, false, {{Limit::kMaxCurrent, 812}}, false};
    const std::string text = NothingFitsText(request, why);
    EXPECT_EQ(FirstInvalidByte(text), std::string_view::npos) << text;
    EXPECT_NE(text.find("schlie\xC3\x9F"
                        "t"),
              std::string::npos)
        << text;
}

} // namespace
} // namespace dravelin::finder
