// SPDX-License-Identifier: GPL-3.0-or-later
// The fields of the window "Alternativen" as the engine reads the window's
// texts: values in the command line's syntax, the reason a field is refused,
// the request they make, value lists.

#include "ui/finder/finder_fields.h"

#include <QTest>

#include <cmath>

// Checks the field reader on texts alone, without opening a window. Most tests start from
// GoodTexts, change some fields and pass the set through Read, which calls ReadFinderFields and
// puts the faults into words. The outcome is either a request, checked value by value, or a map of
// reasons by field with no request beside it. Single values and value lists skip that path and go
// straight to ParseFieldValue and ReadValueList. The metatype declared here lets the data tables
// carry a FinderField as a column.
Q_DECLARE_METATYPE(FinderField)

namespace {

// The engine takes std::string, the tables hold QString; the conversion gives UTF-8.
std::string S(const QString& text) {
    return text.toStdString();
}

// The engine's reading with the reasons as the window shows them.
struct Reading {
    // Holds a value only when the fields were accepted; the refusal tests require it to be empty.
    std::optional<dravelin::finder::FinderRequest> request;
    // One reason for each refused field, sorted by the FinderField value because it is a std::map.
    std::map<FinderField, QString> faults;
};

// Passes the request on unchanged and lets FaultReasons form the texts. No language is given, and
// the reasons expected below are German.
Reading Read(const FinderFieldTexts& texts) {
    const dravelin::finder::FinderFieldReading reading = dravelin::finder::ReadFinderFields(texts);
    return {reading.request, FaultReasons(reading)};
}

// A set that is accepted as it stands; the fields not set here keep the defaults of
// FinderFieldTexts. A test that spoils one field can therefore put the fault down to that change.
// 100k is read as 100000, the centre of the windows compared below.
FinderFieldTexts GoodTexts() {
    FinderFieldTexts texts;
    texts.u1 = "12";
    texts.u2 = "3.3";
    texts.rges = "100k";
    return texts;
}

} // namespace

// Qt Test finds its tests through the meta-object, so a new one must be declared under the private
// slots. A slot ending in _data is no test: it fills the table, and the slot it is named after
// runs once per row. The class keeps no state; each test builds its own texts.
class FinderFieldsTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheCommandLineSyntax_data();
    void readsTheCommandLineSyntax();
    void refusesWhatIsNoValue_data();
    void refusesWhatIsNoValue();
    void marksTheFieldThatHoldsNoUsableValue_data();
    void marksTheFieldThatHoldsNoUsableValue();
    void makesTheRequestFromTheFields();
    void conflictMarksEachOfItsFields_data();
    void conflictMarksEachOfItsFields();
    void makesTheRegulatorRequestFromItsFields_data();
    void makesTheRegulatorRequestFromItsFields();
    void emptyOptionalFieldsMeanNone();
    void untouchedFieldsAskForTheFindersDefaults();
    void readsValueLists_data();
    void readsValueLists();
};

void FinderFieldsTest::readsTheCommandLineSyntax_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "12" << 12.0;
    QTest::newRow("decimal point") << "3.3" << 3.3;
    // The letter stands in place of the decimal point: 4k7 is 4.7 times 1000.
    QTest::newRow("code") << "4k7" << 4700.0;
    QTest::newRow("mega") << "2.2M" << 2.2e6;
    QTest::newRow("nano") << "100n" << 100e-9;
    QTest::newRow("exponent") << "1.5e3" << 1500.0;
    // Blanks before and after the value are dropped, while "12 V" in the next table is refused.
    QTest::newRow("blanks around") << "  47k " << 47000.0;
    // A sign is accepted at this level. Whether a negative value makes sense is decided per field,
    // as with the tolerance of -1 refused further down.
    QTest::newRow("negative") << "-5" << -5.0;
}

void FinderFieldsTest::readsTheCommandLineSyntax() {
    QFETCH(QString, text);
    QFETCH(double, value);
    // Checked for a value before it is dereferenced; QVERIFY leaves the test if there is none.
    // QCOMPARE allows doubles a tiny relative difference, so a scaled value such as 100n need not
    // match to the last bit.
    const std::optional<double> read = dravelin::finder::ParseFieldValue(S(text));
    QVERIFY(read.has_value());
    QCOMPARE(*read, value);
}

void FinderFieldsTest::refusesWhatIsNoValue_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("decimal comma") << "4,7";
    QTest::newRow("word") << "abc";
    // Empty is no value here. What that means is settled one level up: a fault for U1, no limit
    // for an optional field such as the load.
    QTest::newRow("empty") << "";
    QTest::newRow("unit") << "12 V";
    // The C library's strtod takes "inf" and turns 1e999 into infinity. These two rows hold the
    // reader to finite numbers.
    QTest::newRow("infinity") << "inf";
    QTest::newRow("too large") << "1e999";
}

void FinderFieldsTest::refusesWhatIsNoValue() {
    QFETCH(QString, text);
    QVERIFY(!dravelin::finder::ParseFieldValue(S(text)).has_value());
}

// Each row puts one text into one field of GoodTexts (U1 = 12, U2 = 3.3, Rges = 100k) and names
// the field to be marked with a part of its reason. The column `which` is a key of the map in the
// test below, so its spelling has to match there.
void FinderFieldsTest::marksTheFieldThatHoldsNoUsableValue_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("text");
    QTest::addColumn<FinderField>("field");
    QTest::addColumn<QString>("reasonPart");
    QTest::newRow("U1 no value") << "u1"
                                 << "abc" << FinderField::kU1 << "kein Wert";
    QTest::newRow("U1 empty") << "u1"
                              << "" << FinderField::kU1 << "Bitte einen Wert";
    QTest::newRow("U2 comma") << "u2"
                              << "3,3" << FinderField::kU2 << "Dezimalpunkt";
    // 13 is a good number in itself and fails only against U1 = 12. The mark goes to U2 alone.
    QTest::newRow("U2 above U1") << "u2"
                                 << "13" << FinderField::kU2 << "zwischen 0 und U1";
    QTest::newRow("U2 other sign") << "u2"
                                   << "-3" << FinderField::kU2 << "Vorzeichen";
    QTest::newRow("Rges zero") << "rges"
                               << "0" << FinderField::kRges << "größer als 0";
    // Both ends of the range for Rges: 1e15 lies above 1 TOhm = 1e12 Ohm, and 1e-4 in the next row
    // below 1 mOhm = 1e-3 Ohm. Both are positive, so a check for more than 0 would let them
    // through.
    QTest::newRow("Rges huge") << "rges"
                               << "1e15" << FinderField::kRges
                               << "zwischen 1 mOhm und 1 TOhm liegen.";
    QTest::newRow("Rges tiny") << "rges"
                               << "1e-4" << FinderField::kRges
                               << "zwischen 1 mOhm und 1 TOhm liegen.";
    // The limit itself is refused. The negative tolerance in the next row gets the same reason, so
    // one text covers both ends of the percent range.
    QTest::newRow("window 100 %") << "window"
                                  << "100" << FinderField::kWindow << "unter 100";
    QTest::newRow("tolerance negative") << "tolerance"
                                        << "-1" << FinderField::kTolerance << "unter 100";
    QTest::newRow("load zero") << "load"
                               << "0" << FinderField::kLoad << "größer als 0";
    QTest::newRow("max deviation word") << "maxDeviation"
                                        << "x" << FinderField::kMaxDeviation << "kein Wert";
    // 0 and 1001 lie just outside 1 to 1000; the 2.5 that follows lies inside but is no whole
    // number, and gets a reason of its own.
    QTest::newRow("rows zero") << "rows"
                               << "0" << FinderField::kRows << "1 bis 1000";
    QTest::newRow("rows too many") << "rows"
                                   << "1001" << FinderField::kRows << "1 bis 1000";
    QTest::newRow("rows fraction") << "rows"
                                   << "2.5" << FinderField::kRows << "ganze Zahl";
    QTest::newRow("R1 fixed no value") << "r1Fixed"
                                       << "4k7x" << FinderField::kR1Fixed << "kein Wert";
    QTest::newRow("R2 min zero") << "r2Min"
                                 << "0" << FinderField::kR2Min << "größer als 0 Ohm";
    QTest::newRow("R2 max comma") << "r2Max"
                                  << "4,7k" << FinderField::kR2Max << "Dezimalpunkt";
    // Here the field changed and the field marked differ. R1 = 1 MOhm is already ten times the
    // total of 100 kOhm, so no positive R2 brings the sum into the window, and Rges takes the
    // mark.
    QTest::newRow("R1 fixed outside the window")
        << "r1Fixed"
        << "1M" << FinderField::kRges << "keine Summe im Fenster";
    // -1m is readable as a number, so the reason speaks of the limit. The 1/4 in the next row is
    // not read as a fraction and counts as no value.
    QTest::newRow("max current negative")
        << "maxCurrent"
        << "-1m" << FinderField::kMaxCurrent << "Grenze muss größer als 0";
    QTest::newRow("max power no value") << "maxPower"
                                        << "1/4" << FinderField::kMaxPower << "kein Wert";
    QTest::newRow("max Rout zero")
        << "maxOutputResistance"
        << "0" << FinderField::kMaxOutputResistance << "Grenze muss größer als 0";
}

void FinderFieldsTest::marksTheFieldThatHoldsNoUsableValue() {
    QFETCH(QString, which);
    QFETCH(QString, text);
    QFETCH(FinderField, field);
    QFETCH(QString, reasonPart);
    FinderFieldTexts texts = GoodTexts();
    // Leads from the row's name to the member to overwrite. The pointers aim into the local
    // `texts`, so the map must not outlive it. at() throws for an unknown name: a row for another
    // field needs an entry here too.
    const std::map<QString, std::string*> fields = {
        {QStringLiteral("u1"), &texts.u1},
        {QStringLiteral("u2"), &texts.u2},
        {QStringLiteral("rges"), &texts.rges},
        {QStringLiteral("window"), &texts.window},
        {QStringLiteral("tolerance"), &texts.tolerance},
        {QStringLiteral("load"), &texts.load},
        {QStringLiteral("maxDeviation"), &texts.maxDeviation},
        {QStringLiteral("rows"), &texts.rows},
        {QStringLiteral("r1Fixed"), &texts.r1Fixed},
        {QStringLiteral("r2Min"), &texts.r2Min},
        {QStringLiteral("r2Max"), &texts.r2Max},
        {QStringLiteral("maxCurrent"), &texts.maxCurrent},
        {QStringLiteral("maxPower"), &texts.maxPower},
        {QStringLiteral("maxOutputResistance"), &texts.maxOutputResistance}};
    *fields.at(which) = S(text);
    const Reading reading = Read(texts);
    QVERIFY(!reading.request.has_value());
    // Exactly one fault: a bad field must not get others marked along with it. The size_t keeps
    // both sides of QCOMPARE the same type.
    QCOMPARE(reading.faults.size(), std::size_t{1});
    // Comes before at(), which would throw if another field had been marked.
    QVERIFY(reading.faults.count(field) == 1);
    QVERIFY2(reading.faults.at(field).contains(reasonPart), qPrintable(reading.faults.at(field)));
}

void FinderFieldsTest::makesTheRequestFromTheFields() {
    FinderFieldTexts texts = GoodTexts();
    // Percent texts may carry the sign, with or without a blank before it, or leave it out. The
    // request holds the deviation and the tolerance as fractions: "0.5 %" becomes 0.005 and "0.1"
    // becomes 0.001.
    texts.window = "5%";
    texts.tolerance = "0.1";
    texts.load = "1M";
    texts.maxDeviation = "0.5 %";
    texts.rows = "7";
    texts.seriesSize = 96;
    texts.allowPairs = true;
    const Reading reading = Read(texts);
    QVERIFY(reading.faults.empty());
    QVERIFY(reading.request.has_value());
    const dravelin::finder::FinderRequest& r = *reading.request;
    // Takes the 5 as a percentage, not as 0.05. Using the finder's own function ties the reading
    // to the same window without repeating the formula here.
    const dravelin::finder::TotalWindow window = dravelin::finder::WindowAround(100000.0, 5.0);
    QCOMPARE(r.u1, 12.0);
    QCOMPARE(r.u2, 3.3);
    QCOMPARE(r.window->rmin, window.rmin);
    QCOMPARE(r.window->rmax, window.rmax);
    QCOMPARE(r.window->reference, 100000.0);
    QCOMPARE(r.seriesSize, 96);
    QVERIFY(r.ownValues.empty());
    QVERIFY(r.allowPairs);
    QCOMPARE(r.top, 7);
    // A missing option turns into 0, which differs from each number expected here, so it fails the
    // comparison.
    QCOMPARE(r.load.value_or(0.0), 1e6);
    QCOMPARE(r.maxDeviation.value_or(0.0), 0.005);
    QCOMPARE(r.tolerance.value_or(0.0), 0.001);
}

// Rules between the fields of R1: a fixed value excludes both bounds, and the lower bound must not
// exceed the upper. Only filled fields are marked; with R1 max empty, the first row expects two
// marks and not three.
void FinderFieldsTest::conflictMarksEachOfItsFields_data() {
    QTest::addColumn<QString>("r1Fixed");
    QTest::addColumn<QString>("r1Min");
    QTest::addColumn<QString>("r1Max");
    // Must be listed in the order of the FinderField values, because the test collects the marks
    // from a sorted map and compares the lists as they are.
    QTest::addColumn<QList<FinderField>>("marked");
    QTest::addColumn<QString>("reason");
    QTest::newRow("fixed and min")
        << "4k7"
        << "1k"
        << "" << QList<FinderField>{FinderField::kR1Fixed, FinderField::kR1Min}
        << "R1 fest und R1 min/max schließen sich aus.";
    QTest::newRow("fixed, min and max")
        << "4k7"
        << "1k"
        << "10k"
        << QList<FinderField>{FinderField::kR1Fixed, FinderField::kR1Min, FinderField::kR1Max}
        << "R1 fest und R1 min/max schließen sich aus.";
    // 240 and 120 are good values each; only the pair is refused.
    QTest::newRow("min above max")
        << ""
        << "240"
        << "120" << QList<FinderField>{FinderField::kR1Min, FinderField::kR1Max}
        << "R1 min liegt über R1 max.";
}

void FinderFieldsTest::conflictMarksEachOfItsFields() {
    QFETCH(QString, r1Fixed);
    QFETCH(QString, r1Min);
    QFETCH(QString, r1Max);
    QFETCH(QList<FinderField>, marked);
    QFETCH(QString, reason);
    FinderFieldTexts texts = GoodTexts();
    texts.r1Fixed = S(r1Fixed);
    texts.r1Min = S(r1Min);
    texts.r1Max = S(r1Max);
    const Reading reading = Read(texts);
    QVERIFY(!reading.request.has_value());
    QList<FinderField> fields;
    // All marked fields have to carry the same reason, word for word. Should there be no fault at
    // all, the loop checks nothing and the comparison after it fails.
    for (const auto& [field, text] : reading.faults) {
        fields << field;
        QCOMPARE(text, reason);
    }
    QCOMPARE(fields, marked);
}

void FinderFieldsTest::makesTheRegulatorRequestFromItsFields_data() {
    // Held as an int and cast back in the test, so the table needs no metatype for ReferenceSide.
    QTest::addColumn<int>("reference"); // ReferenceSide
    QTest::addColumn<QString>("pinCurrent");
    QTest::addColumn<QString>("vrefTolerance");
    QTest::addColumn<double>("expectedPinCurrent");
    // An empty pin current is read as 0, whereas an empty reference tolerance stays without a
    // value.
    QTest::newRow("reference bottom, no pin current") << int(ReferenceSide::kBottom) << ""
                                                      << "" << 0.0;
    QTest::newRow("reference bottom, Ifb into the pin") << int(ReferenceSide::kBottom) << "20n"
                                                        << "1" << 20e-9;
    QTest::newRow("reference top, Iadj 50 uA") << int(ReferenceSide::kTop) << "50u"
                                               << "2 %" << 50e-6;
}

void FinderFieldsTest::makesTheRegulatorRequestFromItsFields() {
    QFETCH(int, reference);
    QFETCH(QString, pinCurrent);
    QFETCH(QString, vrefTolerance);
    QFETCH(double, expectedPinCurrent);
    FinderFieldTexts texts;
    texts.mode = FinderMode::kRegulator;
    // This text would be refused as U1 of a divider. As the faults must stay empty, it shows that
    // the regulator mode passes over the field.
    texts.u1 = "kein Wert: im Regler nicht gelesen";
    texts.vout = "5";
    texts.vref = "1.25";
    texts.reference = static_cast<ReferenceSide>(reference);
    texts.pinCurrent = S(pinCurrent);
    texts.vrefTolerance = S(vrefTolerance);
    texts.r1Min = "120";
    texts.r1Max = "240";
    const Reading reading = Read(texts);
    // The message is formed before the check, so only from a fault there is.
    QVERIFY2(reading.faults.empty(),
             qPrintable(reading.faults.empty() ? QString() : reading.faults.begin()->second));
    QVERIFY(reading.request.has_value());
    const dravelin::finder::FinderRequest& r = *reading.request;
    QVERIFY(r.regulator.has_value());
    QCOMPARE(r.regulator->vout, 5.0);
    QCOMPARE(r.regulator->vref, 1.25);
    QCOMPARE(static_cast<int>(r.regulator->reference), reference);
    QCOMPARE(r.regulator->pinCurrent, expectedPinCurrent);
    // Only the presence is compared: none in the first row, one for "1" and for "2 %".
    QCOMPARE(r.regulator->vrefTolerance.has_value(), !vrefTolerance.isEmpty());
    QVERIFY(!r.window.has_value()); // R1 bounded on both ends needs no Rges
    QCOMPARE(r.r1.min.value_or(0.0), 120.0);
    QCOMPARE(r.r1.max.value_or(0.0), 240.0);
}

void FinderFieldsTest::emptyOptionalFieldsMeanNone() {
    FinderFieldTexts texts = GoodTexts();
    // Blanks alone count as empty. clear() covers the really empty text, whatever the field starts
    // with.
    texts.tolerance = " ";
    texts.load.clear();
    texts.maxDeviation.clear();
    const Reading reading = Read(texts);
    QVERIFY(reading.request.has_value());
    QVERIFY(!reading.request->tolerance.has_value());
    QVERIFY(!reading.request->load.has_value());
    QVERIFY(!reading.request->maxDeviation.has_value());
}

// Keeps two sets of defaults in step: those of the field texts and those of the finder. If one
// side changes its series, rows or window percentage alone, this test fails.
void FinderFieldsTest::untouchedFieldsAskForTheFindersDefaults() {
    const Reading reading = Read(GoodTexts());
    QVERIFY(reading.request.has_value());
    const dravelin::finder::FinderRequest defaults;
    const dravelin::finder::TotalWindow window =
        dravelin::finder::WindowAround(100000.0, dravelin::finder::kDefaultWindowPercent);
    QCOMPARE(reading.request->seriesSize, defaults.seriesSize);
    QCOMPARE(reading.request->top, defaults.top);
    QCOMPARE(reading.request->window->rmin, window.rmin);
    QCOMPARE(reading.request->window->rmax, window.rmax);
}

void FinderFieldsTest::readsValueLists_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QString>("errorPart");
    QTest::newRow("lines and blanks") << "1k 2k2\n4.7k\n"
                                      << QList<double>{1000.0, 2200.0, 4700.0} << "";
    // In a list the comma separates, though a single field refuses it: "100, 220" gives two
    // values. A # hides the rest of its line, on a line of its own or after values.
    QTest::newRow("commas, semicolons, comments") << "# my drawer\n100, 220;470 # last\n"
                                                  << QList<double>{100.0, 220.0, 470.0} << "";
    // The no-break space U+00A0 and the wide space U+3000 separate like a tab, so 47 and 10 stay
    // two values. The CR before the line feed must not stick to 2k2.
    QTest::newRow("any blank") << QStringLiteral("1k\t2k2\r\n47\u00A010\u3000")
                               << QList<double>{1000.0, 2200.0, 47.0, 10.0} << "";
    // The 1k values before the bad word are good, yet no values are expected: one bad word voids
    // the whole list. Lines count from 1.
    QTest::newRow("bad word names its line") << "1k\n1k abc" << QList<double>{} << "Zeile 2";
    QTest::newRow("bad word as written") << QStringLiteral("1k\n\n2\u00B5x") << QList<double>{}
                                         << QStringLiteral("Zeile 3: \"2\u00B5x\" ist kein");
    QTest::newRow("negative") << "-5" << QList<double>{} << "positiver";
    // A list without any value is an error, not an empty success.
    QTest::newRow("nothing") << "# only a comment\n" << QList<double>{} << "keine Werte";
}

void FinderFieldsTest::readsValueLists() {
    QFETCH(QString, text);
    QFETCH(QList<double>, values);
    QFETCH(QString, errorPart);
    const ValueListReading reading = ReadValueList(text);
    // Compared in the error rows too, where the list has to be empty. The copy into a QList gives
    // both sides the same type.
    QCOMPARE(QList<double>(reading.values.begin(), reading.values.end()), values);
    if (errorPart.isEmpty()) {
        QVERIFY(reading.error.isEmpty());
    } else {
        QVERIFY2(reading.error.contains(errorPart), qPrintable(reading.error));
    }
}

// Sets up a QCoreApplication only, as no test here makes a widget; no display is needed. The
// include after it brings in the meta-object code for a Q_OBJECT class defined in a .cpp file.
QTEST_GUILESS_MAIN(FinderFieldsTest)
#include "finder_fields_test.moc"
