// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the finder's fields: the names the page marks, the
// engine's German reasons passed on, and the own values from a file.
#include "web/bridge/finder_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace dravelin::web {
namespace {

TEST(FinderFieldsTest, NamesEveryFieldAsThePageDoes) {
    const std::pair<FinderField, const char*> names[] = {
        {FinderField::kU1, "u1"},         {FinderField::kU2, "u2"},
        {FinderField::kRges, "rges"},     {FinderField::kWindow, "window"},
        {FinderField::kSeries, "series"}, {FinderField::kTolerance, "tolerance"},
        {FinderField::kLoad, "load"},     {FinderField::kMaxDeviation, "maxDeviation"},
        {FinderField::kRows, "rows"}};
    for (const auto& [field, name] : names) {
        EXPECT_STREQ(FieldName(field), name);
    }
}

TEST(FinderFieldsTest, GivesEachFaultedFieldTheEnginesReason) {
    FinderFieldTexts texts;
    texts.u1 = "12";
    texts.u2 = "13";
    texts.rges = "";
    texts.rows = "x";
    const FinderFieldReading reading = ReadFieldsWithReasons(texts);
    EXPECT_FALSE(reading.request.has_value());
    const finder::FinderFieldReading engine = finder::ReadFinderFields(texts);
    ASSERT_EQ(reading.faults.size(), engine.faults.size());
    for (const auto& [field, fault] : engine.faults) {
        ASSERT_EQ(reading.faults.count(field), 1u) << FieldName(field);
        EXPECT_EQ(reading.faults.at(field), finder::FieldFaultReason(fault));
    }
    EXPECT_EQ(reading.faults.at(FinderField::kRges), "Bitte einen Wert eingeben.");
}

TEST(FinderFieldsTest, PassesTheRequestOn) {
    FinderFieldTexts texts;
    texts.u1 = "12";
    texts.u2 = "3.3";
    texts.rges = "10k";
    const FinderFieldReading reading = ReadFieldsWithReasons(texts);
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

} // namespace
} // namespace dravelin::web
