// SPDX-License-Identifier: GPL-3.0-or-later
// A finder form's fields read into a request, or into the fault of each
// field with its German reason, as the window and the page show them.
#include "solver/finder_view/finder_fields.h"

#include "solver/echo_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace dravelin::finder {
namespace {

FinderFieldTexts Valid() {
    FinderFieldTexts texts;
    texts.u1 = "12";
    texts.u2 = "3.3";
    texts.rges = "10k";
    return texts;
}

// One bad edit of the valid form and the single fault it must cause. The edit has to leave the
// other fields readable, as the test accepts exactly one fault.
struct FaultCase {
    const char* what;
    // A plain function pointer, so the lambdas in the tables can capture nothing; whatever a case
    // needs is written inside its lambda.
    void (*change)(FinderFieldTexts&);
    FinderField field;
    FieldFaultKind kind;
    // The whole German sentence, compared character for character, so a reworded message has to be
    // changed here as well.
    const char* reason;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name on a
// failure, where it would otherwise dump the struct's bytes.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.what;
}

class FinderFieldFaultTest : public ::testing::TestWithParam<FaultCase> {};

// Runs one case from text to message: edit the valid form, read it, then check the field, the kind
// and the sentence built from the fault.
TEST_P(FinderFieldFaultTest, MarksTheFieldWithItsReason) {
    FinderFieldTexts texts = Valid();
    GetParam().change(texts);
    const FinderFieldReading reading = ReadFinderFields(texts);
    EXPECT_FALSE(reading.request.has_value());
    // Has to stop the test when it fails: the lines below dereference begin(), which is undefined
    // on an empty map. It also proves that one bad field does not drag others into the faults.
    ASSERT_EQ(reading.faults.size(), 1u);
    EXPECT_EQ(reading.faults.begin()->first, GetParam().field);
    EXPECT_EQ(reading.faults.begin()->second.kind, GetParam().kind);
    EXPECT_EQ(FieldFaultReason(reading.faults.begin()->second), GetParam().reason);
}

// The first seven cases fail on a field's own text or choice, before the values are weighed
// together. The last three read well as numbers and fail as kRefused: U2 of 13 against U1 of 12, a
// load of 0, and Rges of 2e12 Ohm, which lies above the limit of 1e12 Ohm. "zehn" is typed with
// blanks around it and echoed without them, so the echo shows the trimmed text.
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

// The same test run over a second table. GoogleTest tells the tables of one fixture apart by this
// first argument, so it must differ from the other prefixes used with FinderFieldFaultTest; other
// fixtures may reuse it.
INSTANTIATE_TEST_SUITE_P(
    NewFields, FinderFieldFaultTest,
    ::testing::Values(
        FaultCase{"R1 min no value", [](FinderFieldTexts& f) { f.r1Min = "1x"; },
                  FinderField::kR1Min, FieldFaultKind::kNotAValue,
                  "\"1x\" ist kein Wert. Erlaubt sind Zahlen mit Dezimalpunkt, Exponent und "
                  "Vorsatz, z. B. 12, 3.3, 4k7, 2.2M, 100n."},
        FaultCase{"R2 fixed comma", [](FinderFieldTexts& f) { f.r2Fixed = "4,7k"; },
                  FinderField::kR2Fixed, FieldFaultKind::kComma,
                  "Bitte einen Dezimalpunkt statt des Kommas verwenden. Erlaubt sind Zahlen mit "
                  "Dezimalpunkt, Exponent und Vorsatz, z. B. 12, 3.3, 4k7, 2.2M, 100n."},
        FaultCase{"max power no value", [](FinderFieldTexts& f) { f.maxPower = "viel"; },
                  FinderField::kMaxPower, FieldFaultKind::kNotAValue,
                  "\"viel\" ist kein Wert. Erlaubt sind Zahlen mit Dezimalpunkt, Exponent und "
                  "Vorsatz, z. B. 12, 3.3, 4k7, 2.2M, 100n."},
        FaultCase{"max Rout no value", [](FinderFieldTexts& f) { f.maxOutputResistance = "k"; },
                  FinderField::kMaxOutputResistance, FieldFaultKind::kNotAValue,
                  "\"k\" ist kein Wert. Erlaubt sind Zahlen mit Dezimalpunkt, Exponent und "
                  "Vorsatz, z. B. 12, 3.3, 4k7, 2.2M, 100n."},
        // The total's range needs both ends.
        FaultCase{"total min without max, no Rges",
                  [](FinderFieldTexts& f) {
                      // Rges is emptied first because Rges together with a total's end is a
                      // different fault, kTotalTwice, which would mark other fields.
                      f.rges = "";
                      // One end alone selects the total's range, so the fault falls on the missing
                      // end, kTotalMax, and the empty Rges is not reported.
                      f.totalMin = "120";
                  },
                  FinderField::kTotalMax, FieldFaultKind::kEmpty, "Bitte einen Wert eingeben."},
        FaultCase{"part min no value", [](FinderFieldTexts& f) { f.partMin = "wenig"; },
                  FinderField::kPartMin, FieldFaultKind::kNotAValue,
                  "\"wenig\" ist kein Wert. Erlaubt sind Zahlen mit Dezimalpunkt, Exponent und "
                  "Vorsatz, z. B. 12, 3.3, 4k7, 2.2M, 100n."},
        FaultCase{"regulator without Vout",
                  [](FinderFieldTexts& f) {
                      // U1, U2 and Rges still hold the valid texts here. In this mode Vout is
                      // required in its own right and is not taken from U1 or U2.
                      f.mode = FinderMode::kRegulator;
                      f.vref = "1.25";
                  },
                  FinderField::kVout, FieldFaultKind::kEmpty, "Bitte einen Wert eingeben."},
        FaultCase{"Vref tolerance 100 %",
                  [](FinderFieldTexts& f) {
                      // Vout and Vref must both be filled with a workable pair, 1.25 below 5, or
                      // their own faults would join the one under test and break the count of one.
                      f.mode = FinderMode::kRegulator;
                      f.vout = "5";
                      f.vref = "1.25";
                      // The upper bound is exclusive, so 100 itself is already out of range; the
                      // percent sign may be left out.
                      f.vrefTolerance = "100";
                  },
                  FinderField::kVrefTolerance, FieldFaultKind::kPercentRange,
                  "Erlaubt sind 0 bis unter 100 %."},
        FaultCase{"pin current no value",
                  [](FinderFieldTexts& f) {
                      f.mode = FinderMode::kRegulator;
                      f.vout = "5";
                      f.vref = "1.25";
                      // A prefix is part of the number but a unit is not: "50uA" is refused as a
                      // whole, whereas "50u" is read as 50e-6 in the regulator cases further down.
                      f.pinCurrent = "50uA";
                  },
                  FinderField::kPinCurrent, FieldFaultKind::kNotAValue,
                  "\"50uA\" ist kein Wert. Erlaubt sind Zahlen mit Dezimalpunkt, Exponent und "
                  "Vorsatz, z. B. 12, 3.3, 4k7, 2.2M, 100n."}));

// The percent rule the command line follows too: a negative zero is a
// negative percentage, and only a deviation may be given in ppm.
INSTANTIATE_TEST_SUITE_P(
    PercentRule, FinderFieldFaultTest,
    ::testing::Values(
        FaultCase{"window -0", [](FinderFieldTexts& f) { f.window = "-0"; }, FinderField::kWindow,
                  FieldFaultKind::kPercentRange, "Erlaubt sind 0 bis unter 100 %."},
        FaultCase{"tolerance -0 %", [](FinderFieldTexts& f) { f.tolerance = " -0 %"; },
                  FinderField::kTolerance, FieldFaultKind::kPercentRange,
                  "Erlaubt sind 0 bis unter 100 %."},
        FaultCase{"max deviation -0", [](FinderFieldTexts& f) { f.maxDeviation = "-0"; },
                  FinderField::kMaxDeviation, FieldFaultKind::kPercentRange,
                  "Erlaubt sind 0 bis unter 100 %."},
        FaultCase{"max deviation -0 ppm", [](FinderFieldTexts& f) { f.maxDeviation = "-0ppm"; },
                  FinderField::kMaxDeviation, FieldFaultKind::kPercentRange,
                  "Erlaubt sind 0 bis unter 100 %."},
        FaultCase{"max deviation a million ppm",
                  [](FinderFieldTexts& f) { f.maxDeviation = "1e6 ppm"; },
                  FinderField::kMaxDeviation, FieldFaultKind::kPercentRange,
                  "Erlaubt sind 0 bis unter 100 %."},
        FaultCase{"Vref tolerance -0",
                  [](FinderFieldTexts& f) {
                      // Regulator mode again with a good Vout and Vref, so that the tolerance is
                      // the only field that can fail.
                      f.mode = FinderMode::kRegulator;
                      f.vout = "5";
                      f.vref = "1.25";
                      // Negative zero compares equal to zero, so a test for "less than 0" would
                      // let it through. Expecting kPercentRange makes the reader look at the sign
                      // itself.
                      f.vrefTolerance = "-0";
                  },
                  FinderField::kVrefTolerance, FieldFaultKind::kPercentRange,
                  "Erlaubt sind 0 bis unter 100 %."},
        FaultCase{"tolerance in ppm", [](FinderFieldTexts& f) { f.tolerance = "50ppm"; },
                  FinderField::kTolerance, FieldFaultKind::kNotAValue,
                  "\"50ppm\" ist kein Wert. Erlaubt sind Zahlen mit Dezimalpunkt, Exponent und "
                  "Vorsatz, z. B. 12, 3.3, 4k7, 2.2M, 100n."},
        FaultCase{"max deviation number missing",
                  [](FinderFieldTexts& f) { f.maxDeviation = "ppm"; }, FinderField::kMaxDeviation,
                  FieldFaultKind::kEmpty, "Bitte einen Wert eingeben."},
        // An overlong form of a space is no UTF-8 and no space: the field
        // holds no value, its bytes are echoed escaped.
        FaultCase{"overlong space before Rges",
                  [](FinderFieldTexts& f) {
                      // The literal is split because a hex escape takes in every hex digit that
                      // follows: written in one piece, the 1 and 0 of "10k" would be swallowed by
                      // the escape. The expected echo shows both bytes written out, followed by
                      // 10k unchanged.
                      f.rges = "\xC0\xA0"
                               "10k";
                  },
                  FinderField::kRges, FieldFaultKind::kNotAValue,
                  "\"\\xc0\\xa010k\" ist kein Wert. Erlaubt sind Zahlen mit Dezimalpunkt, "
                  "Exponent und Vorsatz, z. B. 12, 3.3, 4k7, 2.2M, 100n."}));

// Joins the piece to itself the given number of times, and returns an empty text for zero or a
// negative count. It is needed for characters of several bytes, since the std::string fill
// constructor repeats a single char only.
std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// A refused text comes back in its reason as a message may repeat user
// text: a control character written out, so that it cannot end or split the
// line the page reads, and a long entry cut after 200 bytes with "...".
struct EchoCase {
    const char* what;
    // A std::string and not a char pointer, because some entries contain a NUL byte, at which a C
    // string would end.
    std::string typed;
    // What stands between the quotation marks of the reason; the test adds the marks and the rest
    // of the sentence itself.
    std::string shown;
};

// Prints the name only, which keeps an entry of 100,000 letters out of the test log.
void PrintTo(const EchoCase& c, std::ostream* os) {
    *os << c.what;
}

// A fixture of its own, as its cases vary the typed text only; the field, the kind of fault and
// the sentence around the echo stay the same.
class FinderFieldEchoTest : public ::testing::TestWithParam<EchoCase> {};

TEST_P(FinderFieldEchoTest, RepeatsTheTextShortenedAndEscaped) {
    FinderFieldTexts texts = Valid();
    // U1 stands in for any field that takes a value. It must be one that divider mode reads, or
    // the bad text would go unnoticed.
    texts.u1 = GetParam().typed;
    const FinderFieldReading reading = ReadFinderFields(texts);
    ASSERT_EQ(reading.faults.size(), 1u);
    // Guards the lookup below: at() throws when the key is absent, and that would hide which
    // expectation failed.
    ASSERT_EQ(reading.faults.count(FinderField::kU1), 1u);
    // The whole sentence is compared, so the length limit applies to the echoed text alone and the
    // hint after it is never cut.
    EXPECT_EQ(FieldFaultReason(reading.faults.at(FinderField::kU1)),
              "\"" + GetParam().shown +
                  "\" ist kein Wert. Erlaubt sind Zahlen mit Dezimalpunkt, Exponent und "
                  "Vorsatz, z. B. 12, 3.3, 4k7, 2.2M, 100n.");
}

// The two cases at 200 and 201 bytes fix the limit from both sides: 200 come back whole, one more
// costs that byte and adds "...". The 100,000 letter case writes 200 as a number, so changing
// kMaxEchoBytes fails here too. For the umlauts the leading "x" matters: without it 100 of them
// would fill the 200 bytes exactly and no character would straddle the limit. NUL entries are
// built from a count or single chars, since a literal passed as a C string would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Texts, FinderFieldEchoTest,
    ::testing::Values(
        EchoCase{"NUL alone", std::string(1, '\0'), "\\x00"},
        EchoCase{"NUL after a number", std::string{'1', '2', '\0', '5'}, "12\\x005"},
        EchoCase{"tab inside", "1\t2", "1\\x092"},
        EchoCase{"markup kept as typed", "<b>x</b>", "<b>x</b>"},
        EchoCase{"exactly 200 bytes", std::string(kMaxEchoBytes, 'x'),
                 std::string(kMaxEchoBytes, 'x')},
        EchoCase{"201 bytes", std::string(kMaxEchoBytes + 1, 'x'),
                 std::string(kMaxEchoBytes, 'x') + "..."},
        EchoCase{"100,000 letters", std::string(100000, 'x'), std::string(200, 'x') + "..."},
        // 1 + 2 * 99 bytes, then "ä" would cross the 200th byte
        EchoCase{"umlauts cut at a character's start", "x" + Repeat("\xC3\xA4", 50000),
                 "x" + Repeat("\xC3\xA4", 99) + "..."}));

// The divider's own fields are not read in regulator mode, nor the
// regulator's in divider mode: a hidden field never blocks a search.
TEST(FinderFieldsTest, ReadsOnlyTheFieldsOfTheMode) {
    FinderFieldTexts texts = Valid();
    // Three texts that are no values, in fields that belong to the regulator. The mode is still
    // the one Valid() leaves, so the form must read as if they were blank.
    texts.vout = "x";
    texts.vref = "y";
    texts.pinCurrent = "z";
    ASSERT_TRUE(ReadFinderFields(texts).request.has_value());
    // The same form object goes on into the other mode, so from here the roles swap: the
    // regulator's fields get good texts and the divider's get bad ones.
    texts.mode = FinderMode::kRegulator;
    texts.vout = "5";
    texts.vref = "1.25";
    // An empty pin current is allowed and is no fault; the regulator cases below show that it
    // reads as 0.
    texts.pinCurrent = "";
    // The three divider fields are spoilt in two ways, unreadable and empty, because a reader
    // could skip the parsing and still insist on a required field.
    texts.u1 = "x";
    texts.u2 = "";
    texts.load = "y";
    const FinderFieldReading reading = ReadFinderFields(texts);
    // The count of faults is streamed in so that a failure tells how many fields were wrongly
    // read.
    ASSERT_TRUE(reading.request.has_value()) << reading.faults.size();
    // The load has to be absent, not merely harmless: a regulator request with a load has a
    // refusal of its own, kRegulatorWithLoad.
    EXPECT_FALSE(reading.request->load.has_value());
}

// The counterpart of FaultCase for edits that must succeed: the predicate looks into the finished
// request instead of at a fault.
struct ReadCase {
    const char* what;
    void (*change)(FinderFieldTexts&);
    // Returns one verdict for several conditions, so a failure names the case but not the
    // condition that broke. Comparing an optional with a number is false when the optional is
    // empty, so such a comparison also proves that the value is present.
    bool (*holds)(const FinderRequest&);
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.what;
}

class FinderFieldReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(FinderFieldReadTest, PutsTheValueIntoTheRequest) {
    FinderFieldTexts texts = Valid();
    GetParam().change(texts);
    const FinderFieldReading reading = ReadFinderFields(texts);
    // Must end the test on failure, as the next line dereferences the request.
    ASSERT_TRUE(reading.request.has_value()) << reading.faults.size();
    EXPECT_TRUE(GetParam().holds(*reading.request));
}

// Numbers are compared exactly, without a tolerance. A prefix must therefore give the same double
// as the literal beside it: "4k7" is 4700.0 and "10u" is 10e-6, not a neighbour one rounding step
// away.
INSTANTIATE_TEST_SUITE_P(
    NewFields, FinderFieldReadTest,
    ::testing::Values(
        ReadCase{"nothing new given", [](FinderFieldTexts&) {},
                 [](const FinderRequest& r) {
                     // An empty field becomes an empty optional, not a zero, which would count as
                     // a limit the finder refuses. The window is present only because the valid
                     // form gives Rges.
                     return !r.r1.fixed && !r.r1.min && !r.r1.max && !r.r2.fixed && !r.r2.min &&
                            !r.r2.max && !r.limits.minCurrent && !r.limits.maxCurrent &&
                            !r.limits.maxPower && !r.limits.maxOutputResistance &&
                            !r.limits.maxPart && !r.regulator && !r.showAll && r.window.has_value();
                 }},
        ReadCase{"R1 fixed", [](FinderFieldTexts& f) { f.r1Fixed = " 4k7 "; },
                 [](const FinderRequest& r) { return r.r1.fixed == 4700.0 && !r.r2.fixed; }},
        ReadCase{"R1 range",
                 [](FinderFieldTexts& f) {
                     // Both ends are given and the fixed value stays empty; a fixed value beside
                     // an end would be refused as kR1Conflict.
                     f.r1Min = "120";
                     f.r1Max = "240";
                 },
                 [](const FinderRequest& r) {
                     return r.r1.min == 120.0 && r.r1.max == 240.0 && !r.r1.fixed;
                 }},
        ReadCase{"R2 fixed", [](FinderFieldTexts& f) { f.r2Fixed = "10k"; },
                 [](const FinderRequest& r) { return r.r2.fixed == 10000.0 && !r.r1.fixed; }},
        ReadCase{"R2 max only", [](FinderFieldTexts& f) { f.r2Max = "2.2M"; },
                 [](const FinderRequest& r) { return r.r2.max == 2.2e6 && !r.r2.min; }},
        ReadCase{"min current", [](FinderFieldTexts& f) { f.minCurrent = "10u"; },
                 [](const FinderRequest& r) { return r.limits.minCurrent == 10e-6; }},
        ReadCase{"max current", [](FinderFieldTexts& f) { f.maxCurrent = "100u"; },
                 [](const FinderRequest& r) { return r.limits.maxCurrent == 100e-6; }},
        ReadCase{"max power", [](FinderFieldTexts& f) { f.maxPower = "250m"; },
                 [](const FinderRequest& r) { return r.limits.maxPower == 250e-3; }},
        ReadCase{"max Rout", [](FinderFieldTexts& f) { f.maxOutputResistance = "10k"; },
                 [](const FinderRequest& r) { return r.limits.maxOutputResistance == 10e3; }},
        ReadCase{"part max", [](FinderFieldTexts& f) { f.partMax = "10M"; },
                 [](const FinderRequest& r) { return r.limits.maxPart == 10e6; }},
        ReadCase{
            "part min", [](FinderFieldTexts& f) { f.partMin = "10"; },
            [](const FinderRequest& r) { return r.limits.minPart == 10.0 && !r.limits.maxPart; }},
        ReadCase{"the total's range instead of Rges",
                 [](FinderFieldTexts& f) {
                     // Rges must be empty for the total's range to be accepted. The text of the
                     // window field belongs to Rges, so without Rges it is not parsed and cannot
                     // cause a fault.
                     f.rges = "";
                     f.window = "kein Wert: nicht gelesen";
                     f.totalMin = "240k";
                     f.totalMax = " 1M ";
                 },
                 [](const FinderRequest& r) {
                     // The range becomes the window unchanged, 240e3 to 1e6, and its reference is
                     // the geometric mean of the ends, about 489.9 kOhm, and not the arithmetic
                     // 620 kOhm. The expected value uses the same product and square root so that
                     // the exact comparison can hold.
                     return r.window && r.window->rmin == 240e3 && r.window->rmax == 1e6 &&
                            r.window->reference == std::sqrt(240e3 * 1e6);
                 }},
        // What the engineer gave bounds the total: Rges may stay empty.
        ReadCase{"no Rges with a current limit",
                 [](FinderFieldTexts& f) {
                     // The window stays empty in the request: the reader passes the limit on and
                     // does not work out a range of its own from U1 and the current.
                     f.rges = "";
                     f.maxCurrent = "100u";
                 },
                 [](const FinderRequest& r) { return !r.window && r.limits.maxCurrent == 100e-6; }},
        ReadCase{"no Rges with one end of R1",
                 [](FinderFieldTexts& f) {
                     // A single end of one resistor is enough to do without Rges; the other end
                     // and R2 may stay open.
                     f.rges = "";
                     f.r1Min = "120";
                 },
                 [](const FinderRequest& r) { return !r.window && r.r1.min == 120.0; }},
        ReadCase{"no Rges with R2 fixed",
                 [](FinderFieldTexts& f) {
                     // Also checks that the window's text is skipped when it is a limit on a
                     // resistor, and not the total's range, that replaces Rges.
                     f.rges = "";
                     f.window = "kein Wert: nicht gelesen";
                     f.r2Fixed = "10k";
                 },
                 [](const FinderRequest& r) { return !r.window && r.r2.fixed == 10e3; }},
        ReadCase{"no Rges with both ends of R1",
                 [](FinderFieldTexts& f) {
                     // A blank alone counts as empty, since the text is trimmed before the reader
                     // decides whether Rges was given.
                     f.rges = " ";
                     f.r1Min = "120";
                     f.r1Max = "240";
                 },
                 [](const FinderRequest& r) { return !r.window && r.r1.max == 240.0; }},
        ReadCase{"show all", [](FinderFieldTexts& f) { f.showAll = true; },
                 [](const FinderRequest& r) { return r.showAll; }},
        ReadCase{"regulator, reference bottom",
                 [](FinderFieldTexts& f) {
                     // The optional fields of the regulator are left alone here, so this case
                     // fixes their defaults: reference at the bottom, a pin current of 0 and no
                     // Vref tolerance.
                     f.mode = FinderMode::kRegulator;
                     f.vout = "3.3";
                     f.vref = "0.8";
                 },
                 [](const FinderRequest& r) {
                     // The optional is tested first, as the rest of the chain reads through it;
                     // the order of the operands matters.
                     return r.regulator && r.regulator->vout == 3.3 && r.regulator->vref == 0.8 &&
                            r.regulator->reference == ReferenceSide::kBottom &&
                            r.regulator->pinCurrent == 0.0 && !r.regulator->vrefTolerance;
                 }},
        ReadCase{"regulator, reference top with Iadj and Vref tolerance",
                 [](FinderFieldTexts& f) {
                     f.mode = FinderMode::kRegulator;
                     f.vout = "5";
                     f.vref = "1.25";
                     f.reference = ReferenceSide::kTop;
                     f.pinCurrent = "50u";
                     f.vrefTolerance = "2 %";
                 },
                 [](const FinderRequest& r) {
                     // The tolerance is stored as a fraction, so "2 %" becomes 0.02. It is written
                     // as a division to match the reader's result to the last bit.
                     return r.regulator && r.regulator->reference == ReferenceSide::kTop &&
                            r.regulator->pinCurrent == 50e-6 &&
                            r.regulator->vrefTolerance == 2.0 / 100.0;
                 }},
        ReadCase{"regulator, negative pin current",
                 [](FinderFieldTexts& f) {
                     // The sign of the pin current is kept, giving -1e-6 for "-1u". Unlike the
                     // limits, this value may be zero or negative.
                     f.mode = FinderMode::kRegulator;
                     f.vout = "12";
                     f.vref = "1.2";
                     f.pinCurrent = "-1u";
                 },
                 [](const FinderRequest& r) {
                     return r.regulator && r.regulator->pinCurrent == -1e-6;
                 }}));

// Texts that each read well but do not fit together or lie out of bounds. One refusal may mark
// several fields, which is why this case has a list where FaultCase has a single field.
struct RefusalCase {
    const char* what;
    void (*change)(FinderFieldTexts&);
    RequestFault refusal;
    // May be written in any order, as the test sorts a copy before comparing.
    std::vector<FinderField> fields;
    const char* reason;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.what;
}

class FinderFieldRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// The finder refuses values that read well; every field the refusal names is
// marked, each with the same reason.
TEST_P(FinderFieldRefusalTest, MarksEveryFieldTheRefusalNames) {
    // Starts from the valid form, so Rges is 10k in the cases that do not clear it, and the
    // refusal has to come from the edit alone.
    FinderFieldTexts texts = Valid();
    GetParam().change(texts);
    const FinderFieldReading reading = ReadFinderFields(texts);
    EXPECT_FALSE(reading.request.has_value());
    // Gathers the marked fields in the order in which the map yields its keys.
    std::vector<FinderField> marked;
    // With no faults this loop would check nothing and pass; the comparison with the expected
    // fields after it is what catches that, since each case names at least one field.
    for (const auto& [field, fault] : reading.faults) {
        marked.push_back(field);
        EXPECT_EQ(fault.kind, FieldFaultKind::kRefused);
        EXPECT_EQ(fault.refusal, GetParam().refusal);
        EXPECT_EQ(FieldFaultReason(fault), GetParam().reason);
    }
    std::vector<FinderField> expected = GetParam().fields;
    // Brings the expected fields into ascending order of the enum, the order in which the faults
    // are walked. The copy is needed because the parameter is const.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(marked, expected);
}

// Several cases share a refusal and differ in the fields, and the fields decide both the marking
// and the wording. For a fixed R1 of 1M the window is what gets marked: R1 alone is a hundred
// times the Rges of 10k, so no positive R2 can bring the sum back into it.
INSTANTIATE_TEST_SUITE_P(
    NewFields, FinderFieldRefusalTest,
    ::testing::Values(RefusalCase{"R1 fixed with R1 max",
                                  [](FinderFieldTexts& f) {
                                      // The two values would agree, since 4k7 lies below 10k. It
                                      // is giving both that is refused, not their size.
                                      f.r1Fixed = "4k7";
                                      f.r1Max = "10k";
                                  },
                                  RequestFault::kR1Conflict,
                                  {FinderField::kR1Fixed, FinderField::kR1Max},
                                  "R1 fest und R1 min/max schließen sich aus."},
                      RefusalCase{"R1 min above R1 max",
                                  [](FinderFieldTexts& f) {
                                      // The same refusal as the case before, but with both ends
                                      // marked and no fixed value, so the message speaks of the
                                      // order: 240 lies above 120.
                                      f.r1Min = "240";
                                      f.r1Max = "120";
                                  },
                                  RequestFault::kR1Conflict,
                                  {FinderField::kR1Min, FinderField::kR1Max},
                                  "R1 min liegt über R1 max."},
                      RefusalCase{"R2 fixed with both ends",
                                  [](FinderFieldTexts& f) {
                                      // Here too the values agree, 1k below 10k below 100k, and
                                      // still all three fields are marked, because any of them
                                      // could be the one to clear.
                                      f.r2Fixed = "10k";
                                      f.r2Min = "1k";
                                      f.r2Max = "100k";
                                  },
                                  RequestFault::kR2Conflict,
                                  {FinderField::kR2Fixed, FinderField::kR2Min, FinderField::kR2Max},
                                  "R2 fest und R2 min/max schließen sich aus."},
                      RefusalCase{"R2 min above R2 max, no Rges",
                                  [](FinderFieldTexts& f) {
                                      // Without Rges the ends of R2 are all that bounds the total.
                                      // The case expects their conflict to be reported and not
                                      // kNoWindow.
                                      f.rges = "";
                                      f.r2Min = "2k";
                                      f.r2Max = "1k";
                                  },
                                  RequestFault::kR2Conflict,
                                  {FinderField::kR2Min, FinderField::kR2Max},
                                  "R2 min liegt über R2 max."},
                      RefusalCase{"R2 min zero",
                                  [](FinderFieldTexts& f) {
                                      // A good limit on R1 goes along to show that only the
                                      // offending field is marked. A zero reads as a number, so it
                                      // is refused as a value of the resistor and not as bad text.
                                      f.r1Max = "20k";
                                      f.r2Min = "0";
                                  },
                                  RequestFault::kBadLegValue,
                                  {FinderField::kR2Min},
                                  "Der Widerstand muss größer als 0 Ohm sein."},
                      RefusalCase{
                          "R1 fixed beyond the window",
                          [](FinderFieldTexts& f) { f.r1Fixed = "1M"; },
                          RequestFault::kLegsOutsideWindow,
                          {FinderField::kRges},
                          "Mit den Grenzen für R1 und R2 liegt keine Summe im Fenster um Rges."},
                      RefusalCase{"min current above max current",
                                  [](FinderFieldTexts& f) {
                                      // 2 mA as the minimum against 1 mA as the maximum. Each
                                      // alone would pass, so both are marked.
                                      f.minCurrent = "2m";
                                      f.maxCurrent = "1m";
                                  },
                                  RequestFault::kCurrentConflict,
                                  {FinderField::kMinCurrent, FinderField::kMaxCurrent},
                                  "Strom min liegt über Strom max."},
                      RefusalCase{"part min above part max",
                                  [](FinderFieldTexts& f) {
                                      // A lower bound of 1M above an upper bound of 100k, handled
                                      // like the conflict of the currents but with a refusal and a
                                      // message of its own.
                                      f.partMin = "1M";
                                      f.partMax = "100k";
                                  },
                                  RequestFault::kPartConflict,
                                  {FinderField::kPartMin, FinderField::kPartMax},
                                  "Teil min liegt über Teil max."},
                      RefusalCase{"max power zero",
                                  [](FinderFieldTexts& f) { f.maxPower = "0"; },
                                  RequestFault::kBadLimit,
                                  {FinderField::kMaxPower},
                                  "Die Grenze muss größer als 0 sein."},
                      RefusalCase{"max Rout negative, max current good",
                                  [](FinderFieldTexts& f) {
                                      // The current limit is valid and must stay unmarked although
                                      // kBadLimit can concern either field.
                                      f.maxCurrent = "1m";
                                      // A minus sign is accepted when the text is read, so "-1k"
                                      // reaches the finder as -1000 and fails there, not as
                                      // kNotAValue.
                                      f.maxOutputResistance = "-1k";
                                  },
                                  RequestFault::kBadLimit,
                                  {FinderField::kMaxOutputResistance},
                                  "Die Grenze muss größer als 0 sein."},
                      RefusalCase{"part max zero, max Rout good",
                                  [](FinderFieldTexts& f) {
                                      // The same check with the roles moved on: now the output
                                      // resistance is the good limit and the part limit is the bad
                                      // one, so the marking cannot be tied to one fixed field.
                                      f.maxOutputResistance = "10k";
                                      f.partMax = "0";
                                  },
                                  RequestFault::kBadLimit,
                                  {FinderField::kPartMax},
                                  "Die Grenze muss größer als 0 sein."},
                      RefusalCase{"nothing bounds the total",
                                  [](FinderFieldTexts& f) { f.rges = ""; },
                                  RequestFault::kNoWindow,
                                  {FinderField::kRges},
                                  "Nichts begrenzt den Gesamtwiderstand: bitte Rges oder Rges "
                                  "min und max angeben, R1 bzw. R2 fest oder begrenzt vorgeben, "
                                  "oder eine Grenze für Strom, Leistung, Rout oder den Wert je "
                                  "Teil."},
                      RefusalCase{"total min above total max",
                                  [](FinderFieldTexts& f) {
                                      // Rges is cleared so that the range is judged by itself;
                                      // left at 10k it would end in kTotalTwice before the ends
                                      // are compared.
                                      f.rges = "";
                                      f.totalMin = "20k";
                                      f.totalMax = "10k";
                                  },
                                  RequestFault::kEmptyWindow,
                                  {FinderField::kTotalMin, FinderField::kTotalMax},
                                  "Rges min liegt über Rges max."},
                      RefusalCase{"total min zero",
                                  [](FinderFieldTexts& f) {
                                      // Shares kEmptyWindow with the case before, but only the
                                      // lower end is at fault, so one field is marked and the
                                      // message asks for a value above 0 instead of complaining
                                      // about the order.
                                      f.rges = "";
                                      f.totalMin = "0";
                                      f.totalMax = "10k";
                                  },
                                  RequestFault::kEmptyWindow,
                                  {FinderField::kTotalMin},
                                  "Rges muss größer als 0 sein."},
                      RefusalCase{"total range beside a fixed R1",
                                  [](FinderFieldTexts& f) {
                                      // The window comes from the total's range, so a clash with
                                      // the resistors marks its two ends and leaves the empty Rges
                                      // alone.
                                      f.rges = "";
                                      f.totalMin = "20k";
                                      f.totalMax = "30k";
                                      // 47k by itself is above the upper end of 30k, and a
                                      // positive R2 can only raise the sum.
                                      f.r1Fixed = "47k";
                                  },
                                  RequestFault::kLegsOutsideWindow,
                                  {FinderField::kTotalMin, FinderField::kTotalMax},
                                  "Mit den Grenzen für R1 und R2 liegt keine Summe im Fenster um "
                                  "Rges."},
                      RefusalCase{"part min zero",
                                  [](FinderFieldTexts& f) { f.partMin = "0"; },
                                  RequestFault::kBadLimit,
                                  {FinderField::kPartMin},
                                  "Die Grenze muss größer als 0 sein."},
                      RefusalCase{"Vref above Vout",
                                  [](FinderFieldTexts& f) {
                                      // Vref of 5 is not below Vout of 3.3. Either could be the
                                      // typing error, so both fields are marked.
                                      f.mode = FinderMode::kRegulator;
                                      f.vout = "3.3";
                                      f.vref = "5";
                                  },
                                  RequestFault::kBadRegulator,
                                  {FinderField::kVout, FinderField::kVref},
                                  "Vref muss echt zwischen 0 und Vout liegen."}));

// Checks the wording alone: the refusal and its fields are given directly, with no form to be
// read.
struct ReasonCase {
    RequestFault refusal;
    // Not just for marking: for the conflicts of R1 and R2 it selects between two sentences.
    std::vector<FinderField> fields;
    const char* reason;
};

// There is no name in this struct, so the expected sentence serves to identify the case.
void PrintTo(const ReasonCase& c, std::ostream* os) {
    *os << c.reason;
}

class FinderRefusalReasonTest : public ::testing::TestWithParam<ReasonCase> {};

// A conflict's reason follows the fields it names.
TEST_P(FinderRefusalReasonTest, SaysWhatToChange) {
    // Built by hand in the order of the members: kind, an empty second member, refusal, fields. A
    // refusal's message needs only the last two. Reordering the members of FieldFault would break
    // this line and the one like it at the end.
    const FieldFault fault{FieldFaultKind::kRefused, {}, GetParam().refusal, GetParam().fields};
    EXPECT_EQ(FieldFaultReason(fault), GetParam().reason);
}

// Includes refusals that the form cases above do not reach, such as kBadPinCurrent and
// kRegulatorWithLoad. kBadVrefTolerance gives the same sentence as a percentage out of range, so
// the user sees one wording whichever check spoke. Vref and Vout stand here in the opposite order
// to the case above and must still give the same message.
INSTANTIATE_TEST_SUITE_P(
    NewRefusals, FinderRefusalReasonTest,
    ::testing::Values(
        ReasonCase{RequestFault::kR1Conflict,
                   {FinderField::kR1Fixed, FinderField::kR1Max},
                   "R1 fest und R1 min/max schließen sich aus."},
        ReasonCase{RequestFault::kR1Conflict,
                   {FinderField::kR1Min, FinderField::kR1Max},
                   "R1 min liegt über R1 max."},
        ReasonCase{RequestFault::kR2Conflict,
                   {FinderField::kR2Fixed, FinderField::kR2Min, FinderField::kR2Max},
                   "R2 fest und R2 min/max schließen sich aus."},
        ReasonCase{RequestFault::kR2Conflict,
                   {FinderField::kR2Min, FinderField::kR2Max},
                   "R2 min liegt über R2 max."},
        ReasonCase{RequestFault::kCurrentConflict,
                   {FinderField::kMinCurrent, FinderField::kMaxCurrent},
                   "Strom min liegt über Strom max."},
        ReasonCase{RequestFault::kNoWindow,
                   {FinderField::kRges},
                   "Nichts begrenzt den Gesamtwiderstand: bitte Rges oder Rges min und max "
                   "angeben, R1 bzw. R2 fest oder begrenzt vorgeben, oder eine Grenze für Strom, "
                   "Leistung, Rout oder den Wert je Teil."},
        ReasonCase{RequestFault::kBadLegValue,
                   {FinderField::kR2Min},
                   "Der Widerstand muss größer als 0 Ohm sein."},
        ReasonCase{RequestFault::kLegsOutsideWindow,
                   {FinderField::kRges},
                   "Mit den Grenzen für R1 und R2 liegt keine Summe im Fenster um Rges."},
        ReasonCase{RequestFault::kBadLimit,
                   {FinderField::kMaxPower},
                   "Die Grenze muss größer als 0 sein."},
        ReasonCase{RequestFault::kBadRegulator,
                   {FinderField::kVref, FinderField::kVout},
                   "Vref muss echt zwischen 0 und Vout liegen."},
        ReasonCase{RequestFault::kBadPinCurrent,
                   {FinderField::kPinCurrent},
                   "Der Pin-Strom (Ifb bzw. Iadj) muss endlich sein."},
        ReasonCase{RequestFault::kBadVrefTolerance,
                   {FinderField::kVrefTolerance},
                   "Erlaubt sind 0 bis unter 100 %."},
        ReasonCase{RequestFault::kRegulatorWithLoad,
                   {FinderField::kLoad},
                   "Ein Rückkopplungsteiler hat keine Last; bitte das Feld leeren."}));

INSTANTIATE_TEST_SUITE_P(
    PercentRule, FinderFieldReadTest,
    ::testing::Values(
        ReadCase{"max deviation in ppm", [](FinderFieldTexts& f) { f.maxDeviation = "50ppm"; },
                 [](const FinderRequest& r) { return r.maxDeviation == 50.0 / 1e6; }},
        ReadCase{"max deviation in ppm with blanks",
                 [](FinderFieldTexts& f) { f.maxDeviation = "\u00a050 ppm "; },
                 [](const FinderRequest& r) { return r.maxDeviation == 50.0 / 1e6; }},
        ReadCase{"max deviation in percent", [](FinderFieldTexts& f) { f.maxDeviation = "0.1 %"; },
                 [](const FinderRequest& r) { return r.maxDeviation == 0.1 / 100.0; }},
        ReadCase{"tolerance 0", [](FinderFieldTexts& f) { f.tolerance = "0"; },
                 [](const FinderRequest& r) {
                     // Zero equals negative zero, so the equality alone could not tell them apart;
                     // signbit does. The equality stands first because it is false for an empty
                     // optional, which keeps the dereference from running on one.
                     return r.tolerance == 0.0 && !std::signbit(*r.tolerance);
                 }}));

// Fills many of the divider's fields at once, to show that each text lands in its own member and
// that they do not disturb one another.
TEST(FinderFieldsTest, ReadsTheRequestAsTheWindowDoes) {
    FinderFieldTexts texts = Valid();
    texts.window = " 5 % ";
    // An empty tolerance is allowed and has to arrive as "not given", which differs from the
    // explicit 0 tested above.
    texts.tolerance = "";
    texts.load = "100k";
    texts.maxDeviation = "0.5%";
    // A leading plus and blanks around the number are accepted for the whole number of rows; it
    // arrives in the request as top.
    texts.rows = " +7 ";
    texts.seriesSize = 96;
    texts.allowPairs = true;
    const FinderFieldReading reading = ReadFinderFields(texts);
    ASSERT_TRUE(reading.request.has_value()) << reading.faults.size();
    // Refers into the reading, which lives to the end of the test.
    const FinderRequest& r = *reading.request;
    EXPECT_EQ(r.u1, 12.0);
    EXPECT_EQ(r.u2, 3.3);
    EXPECT_EQ(r.seriesSize, 96);
    EXPECT_TRUE(r.allowPairs);
    EXPECT_EQ(r.top, 7);
    EXPECT_EQ(r.load, 100000.0);
    // The form takes percent and the request holds a fraction, so "0.5%" arrives as 0.005.
    EXPECT_EQ(r.maxDeviation, 0.5 / 100.0);
    EXPECT_FALSE(r.tolerance.has_value());
    // WindowAround is given the percentage as typed, 5.0, and not the fraction 0.05. Using it for
    // the expectation ties the form to the solver's own window instead of repeating the formula
    // here.
    const TotalWindow expected = WindowAround(10000.0, 5.0);
    EXPECT_EQ(r.window->rmin, expected.rmin);
    EXPECT_EQ(r.window->rmax, expected.rmax);
}

TEST(FinderFieldsTest, TrimsTheSpacesATextFieldTrims) {
    EXPECT_EQ(TrimFieldText(" \t4k7\r\n"), "4k7");
    // no-break space, ideographic space, narrow no-break space
    EXPECT_EQ(TrimFieldText("\u00a04k7\u3000\u202f"), "4k7");
    // Only the ends are trimmed. The inner blank stays, so the text is not silently turned into
    // 4k7.
    EXPECT_EQ(TrimFieldText("4 k7"), "4 k7");
    // Letters outside ASCII share their byte range with the wide spaces; they must survive at both
    // ends.
    EXPECT_EQ(TrimFieldText("\u00e44k7\u00e9"), "\u00e44k7\u00e9");
    EXPECT_EQ(TrimFieldText("\xa0"), "\xa0"); // a lone continuation byte is no space
    // Nothing but spaces gives an empty text, which the form then treats as an empty field. The
    // middle one takes three bytes and has to be removed whole.
    EXPECT_EQ(TrimFieldText(" \u2009 "), "");
    // U+2820 ends in the bytes of a no-break space but is none
    EXPECT_EQ(TrimFieldText("\u28204k7\u2820"), "\u28204k7\u2820");
}

// Only well-formed UTF-8 is a space: the overlong forms of a blank and of a
// no-break space stay, as does every other byte that is no UTF-8.
TEST(FinderFieldsTest, TrimsOnlyWellFormedSpaces) {
    // Read loosely, these two bytes would give code point 0x20, a blank, in a form longer than
    // UTF-8 permits. The literal is split because the 4 is a hex digit and would be drawn into the
    // escape.
    EXPECT_EQ(TrimFieldText("\xC0\xA0"
                            "4k7"),
              "\xC0\xA0"
              "4k7");
    // The same blank in three bytes, this time at the end: trimming from the back must check the
    // whole sequence and not just its last byte.
    EXPECT_EQ(TrimFieldText("4k7\xE0\x80\xA0"), "4k7\xE0\x80\xA0");
    // The real blank at the end goes and the overlong no-break space before it stays, so trimming
    // stops at the first sequence that is not well formed.
    EXPECT_EQ(TrimFieldText("4k7\xE0\x82\xA0 "), "4k7\xE0\x82\xA0");
    // The lead byte is followed by a blank and not by a continuation byte, so it forms no
    // character and stays, while the blank and the no-break space after it are removed.
    EXPECT_EQ(TrimFieldText(" \xC2 \u00a0"), "\xC2");
    // The overlong form of a tab is not skipped when a value is parsed either, so the text before
    // 4k7 makes the whole entry unreadable.
    EXPECT_FALSE(ParseFieldValue("\xC0\x89"
                                 "4k7")
                     .has_value());
}

TEST(FinderFieldsTest, ReadsPercentWithSpacesBeforeTheSign) {
    FinderFieldTexts texts = Valid();
    // A no-break space between number and sign, as text copied from a typeset page may have. A
    // reader that knew only the ASCII blank would refuse it.
    texts.window = "5\u00a0%";
    const FinderFieldReading reading = ReadFinderFields(texts);
    ASSERT_TRUE(reading.request.has_value());
    // One end is enough here, as it shows that the 5 was read as a percentage.
    EXPECT_EQ(reading.request->window->rmax, WindowAround(10000.0, 5.0).rmax);
}

TEST(FinderFieldsTest, RefusesValuesThatAreNotFinite) {
    // 1e400 is well formed but beyond the largest double, about 1.8e308. It must come back as no
    // value and not as infinity, which would pass a simple "greater than 0" check.
    EXPECT_FALSE(ParseFieldValue("1e400").has_value());
    // The parser trims by itself, so a caller need not call TrimFieldText first.
    EXPECT_EQ(ParseFieldValue(" 2.2M "), 2.2e6);
}

// Rges with its window and the total's range say the same thing twice:
// all three fields are marked, in either language.
TEST(FinderFieldsTest, RgesAndTheTotalsRangeExcludeEachOther) {
    FinderFieldTexts texts = Valid();
    // The valid form already holds Rges of 10k. The range of 9k to 11k surrounds it, so the
    // refusal is about giving both and not about values that disagree.
    texts.totalMin = "9k";
    texts.totalMax = "11k";
    const FinderFieldReading reading = ReadFinderFields(texts);
    EXPECT_FALSE(reading.request.has_value());
    std::vector<FinderField> marked;
    for (const auto& [field, fault] : reading.faults) {
        marked.push_back(field);
        EXPECT_EQ(fault.kind, FieldFaultKind::kTotalTwice);
        // Without a language argument the reason is in German, which the tables above rely on too.
        EXPECT_EQ(FieldFaultReason(fault),
                  "Bitte entweder Rges mit Fenster oder Rges min und max angeben, nicht beides.");
        EXPECT_EQ(FieldFaultReason(fault, texts::Language::kEnglish),
                  "Please give either Rtotal with a window or Rtotal min and max, not both.");
    }
    // This list is not sorted, so it has to name the fields in the order of the enum. It also
    // makes sure that the loop above ran at all.
    EXPECT_EQ(marked, (std::vector<FinderField>{FinderField::kRges, FinderField::kTotalMin,
                                                FinderField::kTotalMax}));
}

// The conflict of the total's ends names the total as each language's form does.
TEST(FinderFieldsTest, NamesTheTotalInEachLanguage) {
    // The same refusal and fields as the German case with the total's ends swapped, built by hand
    // because only the wording is under test.
    const FieldFault fault{FieldFaultKind::kRefused,
                           {},
                           RequestFault::kEmptyWindow,
                           {FinderField::kTotalMin, FinderField::kTotalMax}};
    // The form's label differs by language: what the German message calls Rges is Rtotal here, so
    // the name cannot be shared between the two texts.
    EXPECT_EQ(FieldFaultReason(fault, texts::Language::kEnglish),
              "Rtotal min lies above Rtotal max.");
}

} // namespace
} // namespace dravelin::finder
