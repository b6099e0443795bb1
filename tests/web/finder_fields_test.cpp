// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's fields on the page read as the window "Alternativen" reads
// them: the same requests, and the same German reasons for the same fields.
#include "web/bridge/finder_fields.h"

#include <gtest/gtest.h>

#include <string>

namespace dravelin::web {
namespace {

FinderFieldTexts Valid() {
    FinderFieldTexts texts;
    texts.u1 = "12";
    texts.u2 = "3.3";
    texts.rges = "10k";
    return texts;
}

struct FaultCase {
    const char* what;
    void (*change)(FinderFieldTexts&);
    FinderField field;
    const char* reason;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.what;
}

class FinderFieldFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FinderFieldFaultTest, MarksTheFieldWithItsReason) {
    FinderFieldTexts texts = Valid();
    GetParam().change(texts);
    const FinderFieldReading reading = ReadFinderFields(texts);
    EXPECT_FALSE(reading.request.has_value());
    ASSERT_EQ(reading.faults.size(), 1u);
    EXPECT_EQ(reading.faults.begin()->first, GetParam().field);
    EXPECT_EQ(reading.faults.begin()->second, GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FinderFieldFaultTest,
    ::testing::Values(
        FaultCase{"empty U1", [](FinderFieldTexts& f) { f.u1 = "  "; }, FinderField::kU1,
                  "Bitte einen Wert eingeben."},
        FaultCase{"comma", [](FinderFieldTexts& f) { f.u2 = "3,3"; }, FinderField::kU2,
                  "Bitte einen Dezimalpunkt statt des Kommas verwenden. Erlaubt sind Zahlen mit "
                  "Dezimalpunkt, Exponent und Vorsatz, z. B. 12, 3.3, 4k7, 2.2M, 100n."},
        FaultCase{"no value", [](FinderFieldTexts& f) { f.rges = " zehn "; }, FinderField::kRges,
                  "\"zehn\" ist kein Wert. Erlaubt sind Zahlen mit Dezimalpunkt, Exponent und "
                  "Vorsatz, z. B. 12, 3.3, 4k7, 2.2M, 100n."},
        FaultCase{"window 100 %", [](FinderFieldTexts& f) { f.window = "100%"; },
                  FinderField::kWindow, "Erlaubt sind 0 bis unter 100 %."},
        FaultCase{"rows 0", [](FinderFieldTexts& f) { f.rows = "0"; }, FinderField::kRows,
                  "Bitte eine ganze Zahl von 1 bis 1000 eingeben."},
        FaultCase{"rows 2.5", [](FinderFieldTexts& f) { f.rows = "2.5"; }, FinderField::kRows,
                  "Bitte eine ganze Zahl von 1 bis 1000 eingeben."},
        FaultCase{"own values missing", [](FinderFieldTexts& f) { f.seriesSize = 0; },
                  FinderField::kSeries,
                  "Bitte eine Reihe wählen oder eine Datei mit eigenen Werten laden."},
        FaultCase{"U2 above U1", [](FinderFieldTexts& f) { f.u2 = "13"; }, FinderField::kU2,
                  "U2 muss echt zwischen 0 und U1 liegen, mit dem Vorzeichen von U1."},
        FaultCase{"load 0", [](FinderFieldTexts& f) { f.load = "0"; }, FinderField::kLoad,
                  "Die Last muss größer als 0 Ohm sein."},
        FaultCase{"window beyond 1 TOhm", [](FinderFieldTexts& f) { f.rges = "2e12"; },
                  FinderField::kRges,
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
    const finder::FinderRequest& r = *reading.request;
    EXPECT_EQ(r.u1, 12.0);
    EXPECT_EQ(r.u2, 3.3);
    EXPECT_EQ(r.seriesSize, 96);
    EXPECT_TRUE(r.allowPairs);
    EXPECT_EQ(r.top, 7);
    EXPECT_EQ(r.load, 100000.0);
    EXPECT_EQ(r.maxDeviation, 0.5 / 100.0);
    EXPECT_FALSE(r.tolerance.has_value());
    const finder::TotalWindow expected = finder::WindowAround(10000.0, 5.0);
    EXPECT_EQ(r.window.rmin, expected.rmin);
    EXPECT_EQ(r.window.rmax, expected.rmax);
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

} // namespace
} // namespace dravelin::web
