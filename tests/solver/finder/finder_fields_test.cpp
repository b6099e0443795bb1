// SPDX-License-Identifier: GPL-3.0-or-later
// A finder form's fields read into a request, or into the fault of each
// field with its German reason, as the window and the page show them.
#include "solver/finder/finder_fields.h"

#include <gtest/gtest.h>

#include <string>

namespace dravelin::finder {
namespace {

// Checks how form texts become a FinderRequest, or a fault tied to one field. Valid() supplies the
// smallest set of texts that reads without a fault, and the tests change single fields of that
// copy before calling ReadFinderFields. The parameterized test proves that one bad field yields
// exactly one fault and no request; the tests after it cover a full request, trimming, percent
// signs and numbers too large for a double. Fields not set here keep their defaults, so those must
// read cleanly too, or the count of one fault breaks.
FinderFieldTexts Valid() {
    FinderFieldTexts texts;
    texts.u1 = "12";
    texts.u2 = "3.3";
    texts.rges = "10k";
    return texts;
}

// One way to spoil the valid texts and the fault it must give. As change is a plain function
// pointer, the lambdas in the table cannot capture anything.
struct FaultCase {
    const char* what;
    void (*change)(FinderFieldTexts&);
    FinderField field;
    FieldFaultKind kind;
    const char* reason;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's label on a failure;
// without it the struct would show as raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.what;
}

class FinderFieldFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FinderFieldFaultTest, MarksTheFieldWithItsReason) {
    FinderFieldTexts texts = Valid();
    GetParam().change(texts);
    const FinderFieldReading reading = ReadFinderFields(texts);
    EXPECT_FALSE(reading.request.has_value());
    // Must be an ASSERT: with no fault, begin() below would be dereferenced on an empty container.
    ASSERT_EQ(reading.faults.size(), 1u);
    EXPECT_EQ(reading.faults.begin()->first, GetParam().field);
    EXPECT_EQ(reading.faults.begin()->second.kind, GetParam().kind);
    EXPECT_EQ(FieldFaultReason(reading.faults.begin()->second), GetParam().reason);
}

// The cases include texts that do not parse and values that parse but are refused: "2e12" is a
// good number, yet 2 TOhm lies beyond the 1 TOhm limit. A fault that involves two fields lands on
// one, so U2 = 13 against U1 = 12 marks U2. Reasons are compared whole, and the quoted "zehn" has
// lost its outer spaces.
INSTANTIATE_TEST_SUITE_P(
    Fields, FinderFieldFaultTest,
    ::testing::Values(
        FaultCase{"empty U1", [](FinderFieldTexts& f) { f.u1 = "  "; }, FinderField::kU1,
                  FieldFaultKind::kEmpty, "Bitte einen Wert eingeben."},
        FaultCase{"comma", [](FinderFieldTexts& f) { f.u2 = "3,3"; }, FinderField::kU2,
                  FieldFaultKind::kComma,
                  "Bitte einen Dezimalpunkt statt des Kommas verwenden. Erlaubt sind Zahlen mit "
                  "Dezimalpunkt, Exponent und Vorsatz, z. B. 12, 3.3, 4k7, 2.2M, 100n."},
        FaultCase{"no value", [](FinderFieldTexts& f) { f.rges = " zehn "; }, FinderField::kRges,
                  FieldFaultKind::kNotAValue,
                  "\"zehn\" ist kein Wert. Erlaubt sind Zahlen mit Dezimalpunkt, Exponent und "
                  "Vorsatz, z. B. 12, 3.3, 4k7, 2.2M, 100n."},
        FaultCase{"window 100 %", [](FinderFieldTexts& f) { f.window = "100%"; },
                  FinderField::kWindow, FieldFaultKind::kPercentRange,
                  "Erlaubt sind 0 bis unter 100 %."},
        FaultCase{"rows 0", [](FinderFieldTexts& f) { f.rows = "0"; }, FinderField::kRows,
                  FieldFaultKind::kRowsNotWhole, "Bitte eine ganze Zahl von 1 bis 1000 eingeben."},
        FaultCase{"rows 2.5", [](FinderFieldTexts& f) { f.rows = "2.5"; }, FinderField::kRows,
                  FieldFaultKind::kRowsNotWhole, "Bitte eine ganze Zahl von 1 bis 1000 eingeben."},
        FaultCase{"own values missing", [](FinderFieldTexts& f) { f.seriesSize = 0; },
                  FinderField::kSeries, FieldFaultKind::kNoSeriesChoice,
                  "Bitte eine Reihe wählen oder eine Datei mit eigenen Werten laden."},
        FaultCase{"U2 above U1", [](FinderFieldTexts& f) { f.u2 = "13"; }, FinderField::kU2,
                  FieldFaultKind::kRefused,
                  "U2 muss echt zwischen 0 und U1 liegen, mit dem Vorzeichen von U1."},
        FaultCase{"load 0", [](FinderFieldTexts& f) { f.load = "0"; }, FinderField::kLoad,
                  FieldFaultKind::kRefused, "Die Last muss größer als 0 Ohm sein."},
        FaultCase{"window beyond 1 TOhm", [](FinderFieldTexts& f) { f.rges = "2e12"; },
                  FinderField::kRges, FieldFaultKind::kRefused,
                  "Das Fenster um Rges muss zwischen 1 mOhm und 1 TOhm liegen."}));

TEST(FinderFieldsTest, ReadsTheRequestAsTheWindowDoes) {
    FinderFieldTexts texts = Valid();
    texts.window = " 5 % ";
    texts.tolerance = "";
    texts.load = "100k";
    texts.maxDeviation = "0.5%";
    texts.rows = " +7 ";
    texts.seriesSize = 96;
    texts.allowPairs = true;
    const FinderFieldReading reading = ReadFinderFields(texts);
    ASSERT_TRUE(reading.request.has_value()) << reading.faults.size();
    const FinderRequest& r = *reading.request;
    EXPECT_EQ(r.u1, 12.0);
    EXPECT_EQ(r.u2, 3.3);
    EXPECT_EQ(r.seriesSize, 96);
    EXPECT_TRUE(r.allowPairs);
    EXPECT_EQ(r.top, 7);
    EXPECT_EQ(r.load, 100000.0);
    // A deviation is kept as a fraction, 0.5 % as 0.005, whereas WindowAround below takes its 5 as
    // percent.
    EXPECT_EQ(r.maxDeviation, 0.5 / 100.0);
    // An empty optional field leaves the value unset, which differs from a tolerance of 0.
    EXPECT_FALSE(r.tolerance.has_value());
    // 5 % around 10 k gives 9.5 k to 10.5 k.
    const TotalWindow expected = WindowAround(10000.0, 5.0);
    EXPECT_EQ(r.window->rmin, expected.rmin);
    EXPECT_EQ(r.window->rmax, expected.rmax);
}

TEST(FinderFieldsTest, TrimsTheSpacesATextFieldTrims) {
    EXPECT_EQ(TrimFieldText(" \t4k7\r\n"), "4k7");
    // no-break space, ideographic space, narrow no-break space
    EXPECT_EQ(TrimFieldText("\u00a04k7\u3000\u202f"), "4k7");
    // Only the ends are trimmed; a space inside stays.
    EXPECT_EQ(TrimFieldText("4 k7"), "4 k7");
    // Non-ASCII letters at the ends must survive, so trimming has to match whole characters.
    EXPECT_EQ(TrimFieldText("\u00e44k7\u00e9"), "\u00e44k7\u00e9");
    EXPECT_EQ(TrimFieldText("\xa0"), "\xa0"); // a lone continuation byte is no space
    // Mixed ASCII and Unicode spaces go until nothing is left.
    EXPECT_EQ(TrimFieldText(" \u2009 "), "");
    // U+2820 ends in the bytes of a no-break space but is none
    EXPECT_EQ(TrimFieldText("\u28204k7\u2820"), "\u28204k7\u2820");
}

// The no-break space sits between number and sign, so trimming the ends of the text alone would
// not remove it.
TEST(FinderFieldsTest, ReadsPercentWithSpacesBeforeTheSign) {
    FinderFieldTexts texts = Valid();
    texts.window = "5\u00a0%";
    const FinderFieldReading reading = ReadFinderFields(texts);
    ASSERT_TRUE(reading.request.has_value());
    EXPECT_EQ(reading.request->window->rmax, WindowAround(10000.0, 5.0).rmax);
}

// 1e400 exceeds the largest double, about 1.8e308, and must give no value instead of infinity.
TEST(FinderFieldsTest, RefusesValuesThatAreNotFinite) {
    EXPECT_FALSE(ParseFieldValue("1e400").has_value());
    EXPECT_EQ(ParseFieldValue(" 2.2M "), 2.2e6);
}

} // namespace
} // namespace dravelin::finder
