// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Alternativen" with its two modes and its Vorgaben: which fields
// each mode shows, the Tab order, a regulator's search shown as the finder
// gives it, the reason when nothing fits, the rows that more parts do not
// improve, empty sections, and the numbers the table and the chart share.

#include "dialog_driver.h"
#include "solver/finder_view/finder_csv.h"
#include "solver/finder_view/finder_notes.h"
#include "solver/finder_view/finder_table.h"
#include "table_items.h"
#include "ui/finder/divider_chart.h"
#include "ui/finder/finder_window.h"
#include "ui/finder/result_rows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

using dravelin::finder::FinderRequest;
using dravelin::finder::FinderResult;
using dravelin::finder::FinderStatus;
using dravelin::finder::ReferenceSide;

namespace {

// An upper limit, not a pause: the wait ends with the first signal. When the time runs out it
// returns false, and the QVERIFY around it fails the test.
constexpr int kResultWaitMs = 20000;

// Decodes as UTF-8, so signs such as the µ in "100 µA" survive the comparison with the window's
// text.
QString Utf8(const std::string& engineText) {
    return QString::fromStdString(engineText);
}

// The spy exists only from this call on, so a ResultShown emitted earlier does not count. Call it
// right after the change that starts a search, with no event processing in between; otherwise the
// signal may be gone and the wait runs into its limit.
bool WaitForResult(FinderWindow& window) {
    QSignalSpy shown(&window, &FinderWindow::ResultShown);
    return shown.wait(kResultWaitMs);
}

QLineEdit* Field(const QWidget& window, const char* name) {
    return Find<QLineEdit>(window, name);
}

// Sets the fields and searches at once, as the pause after typing would.
void Enter(FinderWindow& window, const QList<QPair<const char*, QString>>& fields) {
    // Sets the texts in the order of the list and returns without waiting; the caller follows with
    // WaitForResult. QLineEdit::setText emits textChanged but not textEdited, and emits nothing
    // for a field that already holds that text.
    for (const auto& [name, text] : fields) {
        Field(window, name)->setText(text);
    }
}

// click() acts as a user's click does, with the clicked signal, and has no effect on a disabled
// button.
void ChooseRegulator(FinderWindow& window) {
    Find<QAbstractButton>(window, "FinderModeRegulator")->click();
}

// A shown window with a first search done: the E24 divider 12 V to 3.3 V
// around 100 kOhm, pairs allowed.
struct OpenWindow {
    // Shows the window first, because isVisible() of a child is true only inside a shown window.
    // It does not wait for the search that Prefill leads to: a test that reads the table or the
    // result calls WaitForResult first, while tests on visibility or names can go on at once.
    OpenWindow() {
        window.show();
        window.Prefill({"12", "3.3", "100000", 24, true});
    }
    // Without a parent it is a top-level window that ends with this struct, when the test function
    // returns and before cleanup() drops the application. The language is fixed because the tests
    // compare German texts.
    FinderWindow window{nullptr, dravelin::texts::Language::kGerman};
};

} // namespace

// Each test opens its own window. Those that check results build a FinderRequest by hand, run
// FindDividers on it and compare the window with that answer, so they check what the window passes
// on and shows rather than the engine's arithmetic. A slot ending in _data supplies the rows for
// the test of the same name.
class FinderModesTest : public QObject {
    Q_OBJECT

private slots:
    // QTest runs this before each test function and again before each data row, so no row inherits
    // application state from the one before.
    void init() { m_app = std::make_unique<TestApplication>(); }
    void cleanup() { m_app.reset(); }

    void modeSwitchShowsTheFieldsOfTheMode_data();
    void modeSwitchShowsTheFieldsOfTheMode();
    void pinCurrentIsNamedByTheReferenceSide();
    void tabRunsThroughTheShownFieldsInOrder_data();
    void tabRunsThroughTheShownFieldsInOrder();
    void regulatorSearchIsShownAsTheFinderGivesIt_data();
    void regulatorSearchIsShownAsTheFinderGivesIt();
    void nothingFitsShowsTheReasonInsteadOfTheTable();
    void showAllMarksTheRowsThatDoNotImprove_data();
    void showAllMarksTheRowsThatDoNotImprove();
    void sectionEmptyWithinTheDeviationSaysSo();
    void bestRowFarFromTheTargetSaysWhy();
    void numberColumnMatchesTheChart_data();
    void numberColumnMatchesTheChart();
    void markedVorgabenFieldOpensTheGroup();
    void outputBoundAndWorstRankAreTheFinders();

private:
    std::unique_ptr<TestApplication> m_app;
};

// The rows fall into three groups: three fields for the divider only, five for the regulator only
// and four for both. The names and types of the columns must match the QFETCH calls of the test.
void FinderModesTest::modeSwitchShowsTheFieldsOfTheMode_data() {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<bool>("inDivider");
    QTest::addColumn<bool>("inRegulator");
    QTest::newRow("U1") << QByteArray("FinderU1") << true << false;
    QTest::newRow("U2") << QByteArray("FinderU2") << true << false;
    QTest::newRow("load") << QByteArray("FinderLoad") << true << false;
    QTest::newRow("Vout") << QByteArray("FinderVout") << false << true;
    QTest::newRow("Vref") << QByteArray("FinderVref") << false << true;
    QTest::newRow("reference side") << QByteArray("FinderReference") << false << true;
    QTest::newRow("pin current") << QByteArray("FinderPinCurrent") << false << true;
    QTest::newRow("Vref tolerance") << QByteArray("FinderVrefTolerance") << false << true;
    QTest::newRow("Rges") << QByteArray("FinderRges") << true << true;
    QTest::newRow("tolerance") << QByteArray("FinderTolerance") << true << true;
    QTest::newRow("max deviation") << QByteArray("FinderMaxDeviation") << true << true;
    QTest::newRow("show all") << QByteArray("FinderShowAll") << true << true;
}

// Goes from divider to regulator and back, so a field that is hidden but not brought back fails
// too. The widget is looked up once and used across both switches, which requires the window to
// hide and show its fields rather than build new ones.
void FinderModesTest::modeSwitchShowsTheFieldsOfTheMode() {
    QFETCH(QByteArray, field);
    QFETCH(bool, inDivider);
    QFETCH(bool, inRegulator);
    OpenWindow open;
    auto* widget = Find<QWidget>(open.window, field.constData());
    QCOMPARE(widget->isVisible(), inDivider);
    ChooseRegulator(open.window);
    QCOMPARE(widget->isVisible(), inRegulator);
    Find<QAbstractButton>(open.window, "FinderModeDivider")->click();
    QCOMPARE(widget->isVisible(), inDivider);
    // Checked in divider mode for every row, so fields hidden at this moment need an accessible
    // name as well.
    QVERIFY(!widget->accessibleName().isEmpty());
}

void FinderModesTest::pinCurrentIsNamedByTheReferenceSide() {
    OpenWindow open;
    ChooseRegulator(open.window);
    auto* reference = Find<QComboBox>(open.window, "FinderReference");
    QLineEdit* pin = Field(open.window, "FinderPinCurrent");
    // Fixes the starting side: a regulator has its reference at the bottom until the user changes
    // it. The name of the pin current must then follow the choice without a new search.
    QCOMPARE(reference->currentText(), QStringLiteral("unten"));
    QCOMPARE(pin->accessibleName(), QStringLiteral("Ifb"));
    reference->setCurrentIndex(reference->findText(QStringLiteral("oben")));
    QCOMPARE(pin->accessibleName(), QStringLiteral("Iadj"));
}

// Both rows share the head and the block of totals, so they differ only in the fields of the mode
// and in the Vorgaben. Of the two mode buttons only the chosen one is a Tab stop.
void FinderModesTest::tabRunsThroughTheShownFieldsInOrder_data() {
    QTest::addColumn<bool>("regulator");
    QTest::addColumn<bool>("vorgaben");
    QTest::addColumn<QStringList>("order");
    const QStringList head = {"FinderSeries", "FinderPairs", "FinderShowAll"};
    const QStringList total = {"FinderRges", "FinderWindowPercent", "FinderTolerance",
                               "FinderMaxDeviation", "FinderRows"};
    // These stops come between the toggle and the table while the group is open. With the group
    // folded, Tab goes from the toggle straight to the table.
    const QStringList vorgaben = {
        "FinderR1Fixed",  "FinderR1Min",    "FinderR1Max",      "FinderMinCurrent", "FinderR2Fixed",
        "FinderR2Min",    "FinderR2Max",    "FinderMaxCurrent", "FinderPartMin",    "FinderPartMax",
        "FinderMaxPower", "FinderMaxRout",  "FinderTotalMin",   "FinderTotalMax",   "FinderOutMin",
        "FinderOutMax",   "FinderRankWorst"};
    QTest::newRow("divider") << false << false
                             << QStringList{"FinderModeDivider"} + head +
                                    QStringList{"FinderU1", "FinderU2", "FinderLoad"} + total +
                                    QStringList{"FinderNormal", "FinderConstraintsToggle",
                                                "FinderTable"};
    QTest::newRow("regulator with Vorgaben")
        << true << true
        << QStringList{"FinderModeRegulator"} + head +
               QStringList{"FinderVout", "FinderVref", "FinderReference", "FinderPinCurrent"} +
               total +
               QStringList{"FinderVrefTolerance", "FinderNormal", "FinderConstraintsToggle"} +
               vorgaben +
               QStringList{"FinderTable"};
}

void FinderModesTest::tabRunsThroughTheShownFieldsInOrder() {
    QFETCH(bool, regulator);
    QFETCH(bool, vorgaben);
    QFETCH(QStringList, order);
    OpenWindow open;
    // The walk ends at the table, and a widget takes the focus by Tab only while it is visible, so
    // a result has to be there first.
    QVERIFY(WaitForResult(open.window));
    QApplication::setActiveWindow(&open.window);
    // Without an active window QApplication::focusWidget() is null, and the loop below
    // dereferences it.
    QVERIFY(QTest::qWaitForWindowActive(&open.window));
    if (regulator) {
        ChooseRegulator(open.window);
    }
    Find<QAbstractButton>(open.window, "FinderConstraintsToggle")->setChecked(vorgaben);
    // The temporary from toLatin1() lives until the end of this statement, so the pointer is valid
    // during the search but must not be kept.
    auto* first = Find<QWidget>(open.window, order.first().toLatin1().constData());
    first->setFocus(Qt::TabFocusReason);
    QStringList visited = {QApplication::focusWidget()->objectName()};
    // Ends by count, not on reaching a certain name, so a Tab that gets stuck or runs in a circle
    // still ends the loop and shows up in the comparison. The divider row has 15 names and takes
    // 14 key presses; the regulator row with Vorgaben has 34 and takes 33.
    while (visited.size() < order.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, order);
}

// Each row states the same search twice, as texts for the fields and as the request they must lead
// to. Whoever changes one side must change the other: "50u" belongs to 50e-6, "10k" to 10e3 and an
// empty pin current to 0.0.
void FinderModesTest::regulatorSearchIsShownAsTheFinderGivesIt_data() {
    QTest::addColumn<int>("reference");
    QTest::addColumn<QString>("vout");
    QTest::addColumn<QString>("vref");
    QTest::addColumn<QString>("pinCurrent");
    QTest::addColumn<QString>("r1Min");
    QTest::addColumn<QString>("r1Max");
    QTest::addColumn<QString>("r2Fixed");
    // Counted from 0, so 3 is E24 and 5 is E96; it must agree with seriesSize in the request of
    // the same row.
    QTest::addColumn<int>("seriesIndex"); // in the series list: E3 .. E192
    QTest::addColumn<FinderRequest>("request");
    FinderRequest top;
    top.seriesSize = 24;
    top.allowPairs = true;
    top.tolerance = 0.01;
    top.regulator = dravelin::finder::RegulatorTarget{5.0, 1.25, ReferenceSide::kTop, 50e-6, {}};
    top.r1.min = 120.0;
    top.r1.max = 240.0;
    QTest::newRow("reference top, Iadj, R1 from 120 to 240 Ohm") << int(ReferenceSide::kTop) << "5"
                                                                 << "1.25"
                                                                 << "50u"
                                                                 << "120"
                                                                 << "240"
                                                                 << "" << 3 << top;
    FinderRequest bottom;
    bottom.seriesSize = 96;
    bottom.allowPairs = true;
    bottom.tolerance = 0.01;
    bottom.regulator = dravelin::finder::RegulatorTarget{3.3, 0.8, ReferenceSide::kBottom, 0.0, {}};
    bottom.r2.fixed = 10e3;
    QTest::newRow("reference bottom, R2 fixed at 10 kOhm, E96")
        << int(ReferenceSide::kBottom) << "3.3"
        << "0.8"
        << ""
        << ""
        << ""
        << "10k" << 5 << bottom;
}

void FinderModesTest::regulatorSearchIsShownAsTheFinderGivesIt() {
    QFETCH(int, reference);
    QFETCH(QString, vout);
    QFETCH(QString, vref);
    QFETCH(QString, pinCurrent);
    QFETCH(QString, r1Min);
    QFETCH(QString, r1Max);
    QFETCH(QString, r2Fixed);
    QFETCH(int, seriesIndex);
    QFETCH(FinderRequest, request);
    OpenWindow open;
    QVERIFY(WaitForResult(open.window));
    ChooseRegulator(open.window);
    auto* side = Find<QComboBox>(open.window, "FinderReference");
    // Looked up by the enum value stored with the entry, so neither the order nor the wording of
    // the list matters here.
    side->setCurrentIndex(side->findData(reference));
    Find<QComboBox>(open.window, "FinderSeries")->setCurrentIndex(seriesIndex);
    // Rges is emptied on purpose: the prefilled 100000 would add a window for the total
    // resistance, which the requests of the data rows do not have.
    Enter(open.window, {{"FinderVout", vout},
                        {"FinderVref", vref},
                        {"FinderPinCurrent", pinCurrent},
                        {"FinderRges", QString()},
                        {"FinderR1Min", r1Min},
                        {"FinderR1Max", r1Max},
                        {"FinderR2Fixed", r2Fixed}});
    QVERIFY(WaitForResult(open.window));

    const FinderResult expected = dravelin::finder::FindDividers(request);
    QCOMPARE(expected.status, FinderStatus::kFound);
    QCOMPARE(open.window.Result().status, FinderStatus::kFound);
    // The same request as the one built here: the same CSV, byte for byte.
    QCOMPARE(dravelin::finder::FormatFinderCsv(open.window.Request(), open.window.Result()),
             dravelin::finder::FormatFinderCsv(request, expected));
    const auto* table = Find<QTreeWidget>(open.window, "FinderTable");
    const std::vector<ResultRow> rows = ResultRows(expected);
    const QList<QTreeWidgetItem*> items = DividerItems(*table);
    // Has to come before the loop: QCOMPARE leaves the test when the counts differ, so the index
    // cannot run past the end of rows.
    QCOMPARE(items.size(), static_cast<qsizetype>(rows.size()));
    for (qsizetype i = 0; i < items.size(); ++i) {
        // mid(1) drops the cell of the column "Nr.", which ResultCells does not supply.
        QCOMPARE(Cells(*items[i]).mid(1),
                 ResultCells(request, *rows[static_cast<std::size_t>(i)].divider));
    }
    QCOMPARE(table->headerItem()->text(4), QStringLiteral("Vout"));
    QCOMPARE(Find<DividerChart>(open.window, "FinderChart")->Model().wanted,
             request.regulator->vout);
}

// "Ausgang max" with U2 left empty and "Nach Worst Case ordnen": the rows
// are the finder's for the same request, byte for byte; a bound no range
// meets shows the reason naming it.
void FinderModesTest::outputBoundAndWorstRankAreTheFinders() {
    OpenWindow open;
    QVERIFY(WaitForResult(open.window));
    Find<QAbstractButton>(open.window, "FinderConstraintsToggle")->setChecked(true);
    Find<QAbstractButton>(open.window, "FinderRankWorst")->setChecked(true);
    // U2 is emptied together with setting the upper bound, so the search has to take its target
    // from the bound: 3.3 V stands in both u2 and outMax of the request below.
    Enter(open.window, {{"FinderU2", QString()}, {"FinderOutMax", QStringLiteral("3.3")}});
    QVERIFY(WaitForResult(open.window));

    FinderRequest request;
    request.u1 = 12.0;
    request.u2 = 3.3; // the bound stands in for the empty U2
    request.outMax = 3.3;
    // The second argument is a percentage: 10 % around 100 kOhm allows totals from 90 kOhm to 110
    // kOhm.
    request.window = dravelin::finder::WindowAround(100000.0, 10.0);
    request.allowPairs = true;
    request.tolerance = 0.01;
    request.rank = dravelin::finder::RankBy::kWorst;
    const FinderResult expected = dravelin::finder::FindDividers(request);
    QCOMPARE(expected.status, FinderStatus::kFound);
    QCOMPARE(open.window.Result().status, FinderStatus::kFound);
    QCOMPARE(dravelin::finder::FormatFinderCsv(open.window.Request(), open.window.Result()),
             dravelin::finder::FormatFinderCsv(request, expected));
    const auto* table = Find<QTreeWidget>(open.window, "FinderTable");
    QCOMPARE(DividerItems(*table).size(), static_cast<qsizetype>(ResultRows(expected).size()));

    // "Ausgang max" still holds 3.3 from the first search, so the output may lie only between
    // 3.299 V and 3.3 V, a range of 1 mV. With 1 % parts a nominal 3.3 V from 12 V can already
    // rise by about 48 mV, so no divider stays inside.
    Enter(open.window,
          {{"FinderU2", QStringLiteral("3.3")}, {"FinderOutMin", QStringLiteral("3.299")}});
    QVERIFY(WaitForResult(open.window));
    auto* reason = Find<QLabel>(open.window, "FinderNothingFits");
    QCOMPARE(Find<QStackedWidget>(open.window, "FinderTableOrReason")->currentWidget(), reason);
    QVERIFY(reason->text().contains(QStringLiteral("3.299 V … 3.3 V")));
}

void FinderModesTest::nothingFitsShowsTheReasonInsteadOfTheTable() {
    OpenWindow open;
    QVERIFY(WaitForResult(open.window));
    Find<QAbstractButton>(open.window, "FinderConstraintsToggle")->setChecked(true);
    // The current limit alone rules out every total in the window: 12 V over at most 110 kOhm is
    // still about 109 µA, more than the 100 µA allowed.
    Enter(open.window,
          {{"FinderMaxCurrent", QStringLiteral("100u")}, {"FinderMaxRout", QStringLiteral("10k")}});
    QVERIFY(WaitForResult(open.window));

    FinderRequest request;
    request.u1 = 12.0;
    request.u2 = 3.3;
    request.window = dravelin::finder::WindowAround(100000.0, 10.0);
    request.allowPairs = true;
    request.tolerance = 0.01;
    request.limits.maxCurrent = 100e-6;
    request.limits.maxOutputResistance = 10e3;
    const FinderResult expected = dravelin::finder::FindDividers(request);
    QCOMPARE(expected.status, FinderStatus::kNoCandidate);
    QVERIFY(expected.nothingFits.has_value());
    auto* stack = Find<QStackedWidget>(open.window, "FinderTableOrReason");
    auto* reason = Find<QLabel>(open.window, "FinderNothingFits");
    // Compares the stack's current page, since label and table share one place and only one of
    // them shows at a time.
    QCOMPARE(stack->currentWidget(), reason);
    QVERIFY(!Find<QTreeWidget>(open.window, "FinderTable")->isVisible());
    QCOMPARE(reason->text(), Utf8(dravelin::finder::NothingFoundText(request, expected)));
    // The comparison above takes its text from the same engine function as the window; this one
    // makes sure that the limit itself is named, in its readable unit.
    QVERIFY(reason->text().contains(QStringLiteral("100 µA")));

    // A limit that lets dividers through brings the table back.
    Field(open.window, "FinderMaxRout")->clear();
    // 12 V over at least 90 kOhm is at most about 133 µA, well below 1 mA, so this limit excludes
    // nothing in the window.
    Field(open.window, "FinderMaxCurrent")->setText(QStringLiteral("1m"));
    QVERIFY(WaitForResult(open.window));
    QCOMPARE(stack->currentWidget(), Find<QTreeWidget>(open.window, "FinderTable"));
}

void FinderModesTest::showAllMarksTheRowsThatDoNotImprove_data() {
    QTest::addColumn<bool>("showAll");
    QTest::newRow("left out") << false;
    QTest::newRow("shown, marked") << true;
}

// 1 V from 2 V around 20 kOhm: 10 k + 10 k is exact, so no row of three or
// four parts is better.
void FinderModesTest::showAllMarksTheRowsThatDoNotImprove() {
    QFETCH(bool, showAll);
    OpenWindow open;
    QVERIFY(WaitForResult(open.window));
    Find<QAbstractButton>(open.window, "FinderShowAll")->setChecked(showAll);
    Enter(open.window, {{"FinderU1", QStringLiteral("2")},
                        {"FinderU2", QStringLiteral("1")},
                        {"FinderRges", QStringLiteral("20k")}});
    QVERIFY(WaitForResult(open.window));

    FinderRequest request;
    request.u1 = 2.0;
    request.u2 = 1.0;
    request.window = dravelin::finder::WindowAround(20e3, 10.0);
    request.allowPairs = true;
    request.tolerance = 0.01;
    request.showAll = showAll;
    const FinderResult expected = dravelin::finder::FindDividers(request);
    const auto* table = Find<QTreeWidget>(open.window, "FinderTable");
    int marked = 0;
    int notBetter = 0;
    for (const QTreeWidgetItem* item : DividerItems(*table)) {
        // Goes by the row index stored in the item, not by the item's place in the loop, so the
        // marking is compared with the very divider the row stands for.
        const auto& d =
            *ResultRows(open.window.Result())[item->data(0, Qt::UserRole).toUInt()].divider;
        notBetter += d.improvesOnFewerParts ? 0 : 1;
        const bool italic = item->font(1).italic();
        QCOMPARE(italic, !d.improvesOnFewerParts);
        // The tooltip goes with the italics: present on a row that does not improve, empty on one
        // that does.
        QCOMPARE(item->toolTip(1).isEmpty(), d.improvesOnFewerParts);
        marked += italic ? 1 : 0;
    }
    int expectedNotBetter = 0;
    for (const auto& section : expected.sections) {
        for (const auto& d : section.dividers) {
            expectedNotBetter += d.improvesOnFewerParts ? 0 : 1;
        }
    }
    QCOMPARE(notBetter, expectedNotBetter);
    QCOMPARE(marked, notBetter);
    // With showAll off the three counts are all 0, because such rows are left out of the result;
    // with it on there must be at least one, or the test would prove nothing about the marking.
    QCOMPARE(marked > 0, showAll);
    // Without "Alle zeigen" the heading of a section says how many were left
    // out, in the engine's words.
    for (int s = 0; s < table->topLevelItemCount(); ++s) {
        // The sections begin at two parts, so index 0 is the section of two and index 2 the
        // section of four.
        const int parts = s + 2;
        const auto found = std::find_if(expected.sections.begin(), expected.sections.end(),
                                        [parts](const auto& x) { return x.parts == parts; });
        QVERIFY(found != expected.sections.end());
        const QString note =
            QString::fromStdString(dravelin::finder::ShownSectionNote(request, expected, *found));
        QCOMPARE(table->topLevelItem(s)->text(0),
                 note.isEmpty() ? SectionTitle(parts)
                                : SectionTitle(parts) + QStringLiteral(" – ") + note);
        // Two parts are the fewest possible, so nothing can be left out there for lack of
        // improvement. The sections of three and four parts carry a note only while showAll is
        // off.
        QCOMPARE(note.isEmpty(), showAll || parts == 2);
    }
}

void FinderModesTest::sectionEmptyWithinTheDeviationSaysSo() {
    OpenWindow open;
    QVERIFY(WaitForResult(open.window));
    Enter(open.window, {{"FinderMaxDeviation", QStringLiteral("0.1")}});
    QVERIFY(WaitForResult(open.window));
    // No two parts come within 0.1 % of 3.3 V around 100 kOhm in E24; three do.
    FinderRequest request;
    request.u1 = 12.0;
    request.u2 = 3.3;
    request.window = dravelin::finder::WindowAround(100000.0, 10.0);
    request.allowPairs = true;
    // The field takes percent and the request a fraction: "0.1" becomes 0.001.
    request.maxDeviation = 0.001;
    const FinderResult expected = dravelin::finder::FindDividers(request);
    // The engine's result omits the empty section and begins with three parts, whereas the window
    // still shows a heading for two parts and gives the reason there.
    QCOMPARE(expected.sections.front().parts, 3);
    const auto* table = Find<QTreeWidget>(open.window, "FinderTable");
    QCOMPARE(table->topLevelItemCount(), 3);
    const QTreeWidgetItem* two = table->topLevelItem(0);
    QCOMPARE(two->text(0), SectionTitle(2) + QStringLiteral(" – keiner innerhalb max. Abweichung"));
    QCOMPARE(two->childCount(), 0);
    const ChartModel& chart = Find<DividerChart>(open.window, "FinderChart")->Model();
    // The chart keeps the empty section too, with its heading and no bars, so that section s of
    // the chart remains section s of the table.
    QCOMPARE(chart.sections.size(), std::size_t{3});
    QCOMPARE(QString::fromStdString(chart.sections.front().heading), two->text(0));
    QCOMPARE(chart.sections.front().bars, std::size_t{0});
}

void FinderModesTest::bestRowFarFromTheTargetSaysWhy() {
    OpenWindow open;
    QVERIFY(WaitForResult(open.window));
    ChooseRegulator(open.window);
    auto* side = Find<QComboBox>(open.window, "FinderReference");
    side->setCurrentIndex(side->findData(int(ReferenceSide::kTop)));
    Enter(open.window, {{"FinderVout", QStringLiteral("5")},
                        {"FinderVref", QStringLiteral("1.25")},
                        {"FinderPinCurrent", QStringLiteral("50u")},
                        {"FinderRges", QStringLiteral("10k")},
                        {"FinderR1Min", QStringLiteral("120")},
                        {"FinderR1Max", QStringLiteral("240")}});
    QVERIFY(WaitForResult(open.window));
    // R1 at most 240 Ohm in a total of at least 9 kOhm: Vout >= 1.25 V * (1 +
    // 8760 / 240) + 50 µA * 8760 Ohm = 47.31 V; the best two parts, 240 Ohm
    // and 9.1 kOhm, give 49.10 V, +882 %.
    const auto* table = Find<QTreeWidget>(open.window, "FinderTable");
    // topLevelItem(0) is null in an empty table, so this must hold before the next check.
    QVERIFY(table->topLevelItemCount() > 0);
    // The text holds two different figures: 47.31 V is the lower limit for any values in these
    // ranges, while +882 % belongs to the best divider found, 49.10 V against the wanted 5 V.
    QCOMPARE(table->topLevelItem(0)->text(0),
             SectionTitle(2) +
                 QStringLiteral(" – Bester Teiler verfehlt Vout = 5 V um +882 %: Gesamtwiderstand "
                                "9 kOhm bis 11 kOhm lässt mit R1 120 Ohm bis 240 Ohm nur Vout ab "
                                "47.31 V zu; Vout = 5 V braucht ein anderes Fenster oder einen "
                                "anderen Bereich für R1."));
}

void FinderModesTest::numberColumnMatchesTheChart_data() {
    QTest::addColumn<QString>("rows");
    QTest::addColumn<bool>("pairs");
    QTest::newRow("seven rows, three sections") << "7" << true;
    // Without pairs each side of the divider is a single part, which leaves only the section of
    // two.
    QTest::newRow("twelve rows, two parts only") << "12" << false;
}

void FinderModesTest::numberColumnMatchesTheChart() {
    QFETCH(QString, rows);
    QFETCH(bool, pairs);
    OpenWindow open;
    QVERIFY(WaitForResult(open.window));
    Find<QAbstractButton>(open.window, "FinderPairs")->setChecked(pairs);
    Enter(open.window, {{"FinderRows", rows}});
    QVERIFY(WaitForResult(open.window));
    const auto* table = Find<QTreeWidget>(open.window, "FinderTable");
    const ChartModel& chart = Find<DividerChart>(open.window, "FinderChart")->Model();
    QCOMPARE(chart.sections.size(), static_cast<std::size_t>(table->topLevelItemCount()));
    // Counts through all sections without starting again, like the index stored in the items,
    // while the number shown begins at 1 in each section. If the first section has seven rows, the
    // first row of the second has index 7 and number 1.
    std::size_t bar = 0;
    for (int s = 0; s < table->topLevelItemCount(); ++s) {
        const QTreeWidgetItem* heading = table->topLevelItem(s);
        QCOMPARE(QString::fromStdString(chart.sections[static_cast<std::size_t>(s)].heading),
                 heading->text(0));
        QCOMPARE(chart.sections[static_cast<std::size_t>(s)].bars,
                 static_cast<std::size_t>(heading->childCount()));
        for (int c = 0; c < heading->childCount(); ++c, ++bar) {
            const QTreeWidgetItem* item = heading->child(c);
            QCOMPARE(item->data(0, Qt::UserRole).toUInt(), bar);
            QCOMPARE(item->text(0), QString::number(chart.bars[bar].number));
            QCOMPARE(chart.bars[bar].number, c + 1);
        }
    }
    // Every bar has been matched with a row; a bar left over in the chart would make the count
    // differ.
    QCOMPARE(bar, chart.bars.size());
}

void FinderModesTest::markedVorgabenFieldOpensTheGroup() {
    OpenWindow open;
    QVERIFY(WaitForResult(open.window));
    QLineEdit* r2Max = Field(open.window, "FinderR2Max");
    QVERIFY(!r2Max->isVisible()); // folded away at first
    r2Max->setText(QStringLiteral("viel"));
    // Polls while events are processed, because the field need not be marked as soon as setText
    // returns. A text that is no number has no new result to wait for here, so the property is
    // what the test watches.
    QTRY_VERIFY(r2Max->property("invalid").toBool());
    QVERIFY(r2Max->isVisible());
    QVERIFY(r2Max->toolTip().contains(QStringLiteral("kein Wert")));
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included here,
// after the definition.
QTEST_MAIN(FinderModesTest)
#include "finder_modes_test.moc"
