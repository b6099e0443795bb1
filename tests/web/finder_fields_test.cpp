// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the finder's fields: the names the page marks and sends,
// the request text read into the engine's fields, the engine's German reasons
// passed on, and the own values from a file.
#include "web/bridge/finder_fields.h"

#include "solver/finder_view/finder_form.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace dravelin::web {
namespace {

using finder::FieldKind;
using finder::FormField;

// The lines the page fills its form with, for a state from a link, read
// back as the page's request give that state: every field of both modes,
// the choices and the own values.
TEST(FinderFieldsTest, PageFieldLinesReadBackAsTheSameForm) {
    FinderFieldTexts texts;
    for (const FormField& field : finder::FormFields()) {
        if (field.text != nullptr) {
            texts.*field.text = std::string(" <b>") + field.requestName + "</b> 4k7 µ";
        }
        if (field.flag != nullptr) {
            texts.*field.flag = true;
        }
    }
    texts.mode = finder::FinderMode::kRegulator;
    texts.reference = finder::ReferenceSide::kTop;
    texts.seriesSize = finder::kOwnValuesSeries;
    texts.ownValues = {0.1 + 0.2, 4700.0, 1e-300};
    const FinderFieldTexts read = ParseFinderFieldTexts(PageFieldLines(texts));
    for (const FormField& field : finder::FormFields()) {
        if (field.text != nullptr) {
            EXPECT_EQ(read.*field.text, texts.*field.text) << field.requestName;
        }
        if (field.flag != nullptr) {
            EXPECT_TRUE(read.*field.flag) << field.requestName;
        }
    }
    EXPECT_EQ(read.mode, texts.mode);
    EXPECT_EQ(read.reference, texts.reference);
    EXPECT_EQ(read.seriesSize, texts.seriesSize);
    EXPECT_EQ(read.ownValues, texts.ownValues);
}

// Each text field's line (under its name in the engine's form) fills that
// field and leaves every other as it was.
TEST(FinderFieldsTest, ReadsEachTextFieldIntoItsOwnPlace) {
    const FinderFieldTexts defaults;
    for (const FormField& field : finder::FormFields()) {
        if (field.kind != FieldKind::kText) {
            continue;
        }
        const FinderFieldTexts texts =
            ParseFinderFieldTexts(std::string("series\t12\n") + field.requestName + "\t 4k7 \tx");
        EXPECT_EQ(texts.*field.text, " 4k7 \tx") << field.requestName;
        for (const FormField& other : finder::FormFields()) {
            if (other.kind == FieldKind::kText && other.text != field.text) {
                EXPECT_EQ(texts.*other.text, defaults.*other.text)
                    << field.requestName << " " << other.requestName;
            }
        }
        EXPECT_EQ(texts.seriesSize, 12) << field.requestName;
    }
}

// A series beyond the range of int is no series (and no undefined conversion).
TEST(FinderFieldsTest, RefusesASeriesBeyondInt) {
    for (const char* size : {"1e300", "-1e300", "3000000000"}) {
        const FinderFieldTexts texts =
            ParseFinderFieldTexts(std::string("u1\t12\nu2\t3.3\nrges\t10k\nseries\t") + size);
        EXPECT_EQ(texts.seriesSize, -1) << size;
        EXPECT_FALSE(ReadFieldsWithReasons(texts).request.has_value()) << size;
    }
}

TEST(FinderFieldsTest, ReadsTheChoicesAndOwnValues) {
    struct Case {
        const char* request;
        finder::FinderMode mode;
        finder::ReferenceSide reference;
        bool pairs;
        bool showAll;
        std::vector<double> values;
    };
    const Case cases[] = {
        {"", finder::FinderMode::kDivider, finder::ReferenceSide::kBottom, false, false, {}},
        {"mode\tregulator\nreference\ttop\npairs\t1\nshowAll\t1",
         finder::FinderMode::kRegulator,
         finder::ReferenceSide::kTop,
         true,
         true,
         {}},
        {"mode\tdivider\nreference\tbottom\npairs\t0\nshowAll\t0",
         finder::FinderMode::kDivider,
         finder::ReferenceSide::kBottom,
         false,
         false,
         {}},
        {"mode\tRegler\nreference\toben\nseries\t0\nvalue\t1000\nvalue\t4700.5\nvalue\t2200000",
         finder::FinderMode::kDivider,
         finder::ReferenceSide::kBottom,
         false,
         false,
         {1000.0, 4700.5, 2.2e6}},
    };
    for (const Case& c : cases) {
        const FinderFieldTexts texts = ParseFinderFieldTexts(c.request);
        EXPECT_EQ(texts.mode, c.mode) << c.request;
        EXPECT_EQ(texts.reference, c.reference) << c.request;
        EXPECT_EQ(texts.allowPairs, c.pairs) << c.request;
        EXPECT_EQ(texts.showAll, c.showAll) << c.request;
        EXPECT_EQ(texts.ownValues, c.values) << c.request;
    }
}

TEST(FinderFieldsTest, GivesEachFaultedFieldTheEnginesReason) {
    struct Case {
        const char* request;
        std::vector<FinderField> marked; // among the faults
    };
    const Case cases[] = {
        // An empty Rges alone is no fault: the total may come from the limits.
        {"u1\t12\nu2\t13\nrges\t\nrows\tx", {FinderField::kRows}},
        // A conflict marks each of its fields.
        {"u1\t12\nu2\t3.3\nr1Fixed\t10k\nr1Min\t1k", {FinderField::kR1Fixed, FinderField::kR1Min}},
        {"mode\tregulator\nvout\t5\nvref\t1.25\nrges\t1k\nminCurrent\t2m\nmaxCurrent\t1m",
         {FinderField::kMinCurrent, FinderField::kMaxCurrent}},
    };
    for (const Case& c : cases) {
        const FinderFieldTexts texts = ParseFinderFieldTexts(c.request);
        const FieldsWithReasons reading = ReadFieldsWithReasons(texts);
        EXPECT_FALSE(reading.request.has_value()) << c.request;
        const finder::FinderFieldReading engine = finder::ReadFinderFields(texts);
        ASSERT_EQ(reading.faults.size(), engine.faults.size()) << c.request;
        for (const auto& [field, fault] : engine.faults) {
            ASSERT_EQ(reading.faults.count(field), 1u) << FieldName(field);
            EXPECT_EQ(reading.faults.at(field), finder::FieldFaultReason(fault));
            EXPECT_FALSE(reading.faults.at(field).empty()) << FieldName(field);
        }
        for (const FinderField field : c.marked) {
            EXPECT_EQ(reading.faults.count(field), 1u) << c.request << " " << FieldName(field);
        }
    }
    // With nothing that bounds the total, Rges is marked with what would.
    EXPECT_EQ(ReadFieldsWithReasons(ParseFinderFieldTexts("u1\t12\nu2\t3.3\nrges\t"))
                  .faults.at(FinderField::kRges),
              "Nichts begrenzt den Gesamtwiderstand: bitte Rges oder Rges min und max angeben, R1 "
              "bzw. R2 fest oder begrenzt vorgeben, oder eine Grenze für Strom, Leistung, Rout "
              "oder den Wert je Teil.");
}

TEST(FinderFieldsTest, PassesTheRequestOn) {
    FinderFieldTexts texts;
    texts.u1 = "12";
    texts.u2 = "3.3";
    texts.rges = "10k";
    const FieldsWithReasons reading = ReadFieldsWithReasons(texts);
    ASSERT_TRUE(reading.request.has_value());
    EXPECT_TRUE(reading.faults.empty());
    EXPECT_EQ(reading.request->u2, 3.3);
}

TEST(FinderFieldsTest, OwnValuesFromAFile) {
    const OwnValuesReading good = ReadOwnValues("# parts\n1k, 4k7;2.2M\r\n\n100 # last\n");
    EXPECT_EQ(good.error, "");
    EXPECT_EQ(good.values, (std::vector<double>{1000.0, 4700.0, 2.2e6, 100.0}));
    const OwnValuesReading bad = ReadOwnValues("1k\n2k -5\n");
    EXPECT_EQ(bad.error, "Zeile 2: \"-5\" ist kein positiver Widerstand.");
    EXPECT_TRUE(bad.values.empty());
    EXPECT_EQ(ReadOwnValues("# nothing\n").error, "Die Datei enthält keine Werte.");
}

// The page learns a file's size (a number) before reading it, and refuses
// one beyond 1 MiB, as the window does, without reading any of it.
struct RefusalCase {
    double size;
    bool unreadable;
    const char* reason;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.size << (c.unreadable ? " bytes, unreadable" : " bytes");
}

class ValueFileRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ValueFileRefusalTest, RefusesByTheSizeAlone) {
    EXPECT_EQ(ValueFileRefusal("w.txt", GetParam().size, GetParam().unreadable), GetParam().reason);
}

constexpr const char* kTooLarge =
    "Die Datei w.txt ist größer als 1 MiB (1048576 Bytes), die größte Werteliste, die gelesen "
    "wird.";

INSTANTIATE_TEST_SUITE_P(
    Sizes, ValueFileRefusalTest,
    ::testing::Values(RefusalCase{0.0, false, ""}, RefusalCase{1048576.0, false, ""},
                      RefusalCase{1048577.0, false, kTooLarge},
                      RefusalCase{2.0 * 1048576.0, false, kTooLarge},
                      RefusalCase{1073741824.0, false, kTooLarge},
                      RefusalCase{9007199254740991.0, false,
                                  kTooLarge}, // the largest a browser tells
                      RefusalCase{std::numeric_limits<double>::infinity(), false, kTooLarge},
                      RefusalCase{std::numeric_limits<double>::quiet_NaN(), false, kTooLarge},
                      RefusalCase{-1.0, false, kTooLarge},
                      RefusalCase{100.0, true, "Die Datei w.txt kann nicht gelesen werden."}));

} // namespace
} // namespace dravelin::web
