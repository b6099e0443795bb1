// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Alternativen": opened from the main dialog and pre-filled, the
// live search (pause, cancel, busy indicator), marked fields, the table
// against the finder, copying, CSV, the chart and its help page.

#include "dialog_driver.h"
#include "solver/finder_view/finder_csv.h"
#include "solver/finder_view/finder_table.h"
#include "table_items.h"
#include "tests/support/finder_requests.h"
#include "ui/divider_dialog.h"
#include "ui/finder/divider_chart.h"
#include "ui/finder/finder_search.h"
#include "ui/finder/finder_window.h"
#include "ui/finder/result_rows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using dravelin::finder::FinderRequest;
using dravelin::finder::FinderResult;
using dravelin::finder::FinderSection;
using dravelin::finder::FinderStatus;

namespace {

// Upper limit for one wait, in milliseconds. A wait ends as soon as its signal arrives, so the 20
// seconds are spent only when a result fails to come.
constexpr int kResultWaitMs = 20000;

// The first three values are strings because they go into the fields as if typed. KnownRequest
// repeats them as numbers, so a change here needs the same change there; otherwise the tests that
// compare the window with the finder fail.
FinderPrefill KnownPrefill() {
    // E24, 12 V to 3.3 V, Rges 100 kOhm, pairs allowed.
    return {"12", "3.3", "100000", 24, true};
}

// The request the window should make of KnownPrefill with its defaults
// (window 10 %, tolerance 1 %, 5 rows), built here without the window.
FinderRequest KnownRequest() {
    namespace build = dravelin::finder::testing;
    // Mind the two scales: the window is passed in percent (10.0 for 10 %), the tolerance as a
    // fraction (0.01 for 1 %).
    return build::Tolerance(
        build::Request(24, 12.0, 3.3, dravelin::finder::WindowAround(100000.0, 10.0), true, 5),
        0.01);
}

QLineEdit* Field(const QWidget& window, const char* name) {
    return Find<QLineEdit>(window, name);
}

// Waits for the next result the window shows.
bool WaitForResult(FinderWindow& window) {
    // The spy counts only signals sent after this line. Call the function straight after the step
    // that starts a search, with no event loop run in between, or the result may already have
    // passed. It returns false on timeout, so wrap it in QVERIFY.
    QSignalSpy shown(&window, &FinderWindow::ResultShown);
    return shown.wait(kResultWaitMs);
}

// Pixels of `image` that differ from its top-left corner (the background).
int DrawnPixels(const QImage& image) {
    // Needs a non-empty image whose corner pixel is not drawn on; a mark in that corner would turn
    // the whole background into "drawn" pixels.
    const QRgb background = image.pixel(0, 0);
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            drawn += image.pixel(x, y) != background ? 1 : 0;
        }
    }
    return drawn;
}

// Gives nullptr until the dialog has made its window. A closed window is hidden but still a child
// of the dialog, so it is found as well; check isVisible() to learn whether it is open.
FinderWindow* OpenedFinder(const QDialog& dialog) {
    return dialog.findChild<FinderWindow*>(QStringLiteral("FinderWindow"));
}

// Gives nullptr if no popup came up or the popup is no QMenu, since qobject_cast passes null
// through. Callers check it before use.
QMenu* OpenSystemMenu() {
    PressKey(Qt::Key_Space, Qt::AltModifier);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Frees a GUI thread that blocks in opening the FIFO at `path` for reading:
// after a few seconds it opens the FIFO for writing, which ends that wait.
class FifoWatchdog {
public:
    // The path is taken by value and moved into the closure, so the thread does not depend on the
    // caller's string. The closure also uses the mutex, the condition and the flag through `this`,
    // possibly before the constructor has returned.
    explicit FifoWatchdog(std::string path)
        : m_thread([this, path = std::move(path)] {
              std::unique_lock<std::mutex> lock(m_mutex);
              // wait_for returns the predicate's value: false only when five seconds pass with
              // m_finished still unset. The predicate also covers a destructor that runs before
              // this thread starts to wait; the flag is then already set and no notification is
              // needed.
              if (!m_done.wait_for(lock, std::chrono::seconds(5), [this] { return m_finished; })) {
                  // With O_NONBLOCK, opening a FIFO for writing fails at once if nobody has it
                  // open or is opening it for reading, so the watchdog cannot block itself. If a
                  // reader is waiting, the open succeeds and releases it, and the close that
                  // follows gives it end of file. Without O_CREAT a missing path just fails, which
                  // is what happens for the device case.
                  const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
                  if (writer >= 0) {
                      ::close(writer);
                  }
              }
          }) {}
    ~FifoWatchdog() {
        {
            // The inner scope releases the mutex before join(). The thread must take the mutex
            // again to leave wait_for, so joining while holding it would deadlock.
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_one();
        m_thread.join();
    }
    // The running thread holds `this`, so the object must stay where it was made.
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    // Must stay the last member: members are initialised in the order they are declared, and the
    // thread uses the three above as soon as it starts.
    std::thread m_thread;
};

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row, with init() and cleanup() around every run.
class FinderWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Each run, and so each data row, gets a fresh TestApplication. The dialogs and windows are
    // locals of the test functions, so they are gone before cleanup() frees the profile and help
    // objects they were given.
    void init() { m_app = std::make_unique<TestApplication>(); }
    void cleanup() { m_app.reset(); }

    void ctrlFOpensTheWindowFilledFromTheDialog_data();
    void ctrlFOpensTheWindowFilledFromTheDialog();
    void systemMenuItemSitsAboveInfoAndReopensWithCurrentValues();
    void closingTheWindowLeavesTheDialogWorking();
    void knownRequestListsTheFindersRows();
    void typingSearchesOnceAfterThePause();
    void newerRequestCancelsTheOlderOne();
    void slowSearchShowsTheBusyIndicator();
    void badFieldIsMarkedAndTheResultGreyed_data();
    void badFieldIsMarkedAndTheResultGreyed();
    void copyGivesTabSeparatedRowsWithHeading_data();
    void copyGivesTabSeparatedRowsWithHeading();
    void csvIsTheFindersCsv();
    void csvThatCannotBeWrittenSaysWhy();
    void chartIsDrawnAndSharesTheSelection();
    void helpKeyOpensTheWindowsPage();
    void ownValuesChoiceNeverWaits_data();
    void ownValuesChoiceNeverWaits();

private:
    std::unique_ptr<TestApplication> m_app;
};

// seriesIndex is the position in the dialog's list: 0 is E3, 2 is E12, 3 is E24 and 4 is E48. The
// dialog has one box for pairs per resistor, the window a single one, which is expected checked as
// soon as either of the two is.
void FinderWindowTest::ctrlFOpensTheWindowFilledFromTheDialog_data() {
    QTest::addColumn<QString>("u1");
    QTest::addColumn<QString>("u2");
    QTest::addColumn<QString>("rges");
    QTest::addColumn<int>("seriesIndex");
    QTest::addColumn<bool>("pairR1");
    QTest::addColumn<bool>("pairR2");
    QTest::addColumn<QString>("expectedRges");
    QTest::addColumn<QString>("expectedSeries");
    QTest::addColumn<bool>("expectedPairs");
    QTest::newRow("E48, pairs for R1") << "12"
                                       << "3.3"
                                       << "100000" << 4 << true << false << "100000"
                                       << "E48" << true;
    // The letter d is read as an exponent: 4.7d3 is 4.7 times 1000, so the window shows 4700.
    QTest::newRow("E12, pairs for R2, exponent d") << "5"
                                                   << "1.5"
                                                   << "4.7d3" << 2 << false << true << "4700"
                                                   << "E12" << true;
    QTest::newRow("E3, no pairs") << "24"
                                  << "5"
                                  << "1e4" << 0 << false << false << "10000"
                                  << "E3" << false;
    // 1e23 has no exact double; the nearest one written out in full is 99999999999999991611392.
    // Only the shortest digits that still name this double give a 1 with 23 zeros.
    QTest::newRow("a large value in its shortest plain digits")
        << "12"
        << "3.3"
        << "1e23" << 3 << false << false << "100000000000000000000000"
        << "E24" << false;
    // There is no number to rewrite here, so the text itself is handed on, and the user finds the
    // entry again in the window.
    QTest::newRow("a field the dialog refuses comes as typed")
        << "12"
        << "3.3"
        << "4k7" << 3 << false << false << "4k7"
        << "E24" << false;
}

void FinderWindowTest::ctrlFOpensTheWindowFilledFromTheDialog() {
    QFETCH(QString, u1);
    QFETCH(QString, u2);
    QFETCH(QString, rges);
    QFETCH(int, seriesIndex);
    QFETCH(bool, pairR1);
    QFETCH(bool, pairR2);
    QFETCH(QString, expectedRges);
    QFETCH(QString, expectedSeries);
    QFETCH(bool, expectedPairs);
    DividerDialog dlg(m_app->profile, m_app->help, dravelin::texts::Language::kGerman);
    // A failed QVERIFY or QCOMPARE inside the callback returns from the callback only, not from
    // the test function. The failure is recorded all the same.
    RunModal(
        dlg,
        [&](QDialog& dialog) {
            QVERIFY(OpenedFinder(dialog) == nullptr); // made on first use only
            TypeInto(Find<QWidget>(dialog, "u1Field"), u1);
            TypeInto(Find<QWidget>(dialog, "u2Field"), u2);
            TypeInto(Find<QWidget>(dialog, "rgesField"), rges);
            Find<QComboBox>(dialog, "seriesList")->setCurrentIndex(seriesIndex);
            Find<QAbstractButton>(dialog, "pairsForR1Box")->setChecked(pairR1);
            Find<QAbstractButton>(dialog, "pairsForR2Box")->setChecked(pairR2);
            // The next line looks for the window without waiting, so the shortcut has to create
            // and show it before PressKey returns.
            PressKey(Qt::Key_F, Qt::ControlModifier);
            FinderWindow* finder = OpenedFinder(dialog);
            QVERIFY(finder != nullptr);
            QVERIFY(finder->isVisible());
            // The window is a child of the dialog, which is how OpenedFinder finds it, yet it must
            // be a top-level window and not a panel inside the dialog.
            QVERIFY(finder->isWindow());
            QCOMPARE(finder->windowTitle(), QStringLiteral("Alternativen"));
            QCOMPARE(Field(*finder, "FinderU1")->text(), u1);
            QCOMPARE(Field(*finder, "FinderU2")->text(), u2);
            QCOMPARE(Field(*finder, "FinderRges")->text(), expectedRges);
            QCOMPARE(Find<QComboBox>(*finder, "FinderSeries")->currentText(), expectedSeries);
            QCOMPARE(Find<QAbstractButton>(*finder, "FinderPairs")->isChecked(), expectedPairs);
            // The dialog's own fields are untouched.
            QCOMPARE(Find<QLineEdit>(dialog, "rgesField")->text(), rges);
            QVERIFY(dialog.isVisible());
        },
        false);
}

void FinderWindowTest::systemMenuItemSitsAboveInfoAndReopensWithCurrentValues() {
    DividerDialog dlg(m_app->profile, m_app->help, dravelin::texts::Language::kGerman);
    RunModal(
        dlg,
        [&](QDialog& dialog) {
            TypeInto(Find<QWidget>(dialog, "u1Field"), QStringLiteral("12"));
            QMenu* menu = OpenSystemMenu();
            QVERIFY(menu != nullptr);
            const QList<QAction*> actions = menu->actions();
            auto* find = menu->findChild<QAction*>(QStringLiteral("findAction"));
            auto* info = menu->findChild<QAction*>(QStringLiteral("aboutAction"));
            QVERIFY(find != nullptr && info != nullptr);
            QVERIFY(find->text().startsWith(QStringLiteral("&Alternativen suchen...")));
            // Together with the next check this fixes the end of the menu: the search entry is
            // second to last, the info entry last.
            QCOMPARE(actions.indexOf(find) + 1, actions.indexOf(info));
            QCOMPARE(actions.last(), info);
            // The action pointer is used again after this, twice, so the menu and its actions have
            // to outlive the closing of the popup.
            menu->close();
            find->trigger();
            FinderWindow* finder = OpenedFinder(dialog);
            QVERIFY(finder != nullptr && finder->isVisible());
            QCOMPARE(Field(*finder, "FinderU1")->text(), QStringLiteral("12"));

            // Opened again: the same window, with the dialog's values of now.
            finder->close();
            TypeInto(Find<QWidget>(dialog, "u1Field"), QStringLiteral("24"));
            find->trigger();
            // Counting the children as well as comparing the pointer shows that reopening made no
            // second window beside the first.
            QCOMPARE(dialog.findChildren<FinderWindow*>().size(), 1);
            QCOMPARE(OpenedFinder(dialog), finder);
            QVERIFY(finder->isVisible());
            QCOMPARE(Field(*finder, "FinderU1")->text(), QStringLiteral("24"));
        },
        false);
}

void FinderWindowTest::closingTheWindowLeavesTheDialogWorking() {
    DividerDialog dlg(m_app->profile, m_app->help, dravelin::texts::Language::kGerman);
    const int result = RunModal(dlg, [&](QDialog& dialog) {
        TypeInto(Find<QWidget>(dialog, "u1Field"), QStringLiteral("12"));
        TypeInto(Find<QWidget>(dialog, "u2Field"), QStringLiteral("5"));
        TypeInto(Find<QWidget>(dialog, "r1Field"), QStringLiteral("10000"));
        PressKey(Qt::Key_F, Qt::ControlModifier);
        FinderWindow* finder = OpenedFinder(dialog);
        QVERIFY(finder != nullptr);
        // Activation comes from the window system and may arrive later, hence the retrying check
        // before a key is sent.
        QTRY_COMPARE(QApplication::activeWindow(), finder);
        // Escape must end at the finder window. Passed on to the dialog it would, by QDialog's
        // default, reject and close that too; the check on the dialog's visibility and the
        // Accepted result at the end both guard against this.
        QTest::keyClick(Field(*finder, "FinderU1"), Qt::Key_Escape);
        QVERIFY(!finder->isVisible());
        QVERIFY(dialog.isVisible());
        // The dialog still calculates on its own.
        QTest::mouseClick(Find<QAbstractButton>(dialog, "calculateButton"), Qt::LeftButton);
        QVERIFY(Find<QPlainTextEdit>(dialog, "reportBox")
                    ->toPlainText()
                    .contains(QStringLiteral("R2")));
        QTest::mouseClick(Find<QAbstractButton>(dialog, "endButton"), Qt::LeftButton);
    });
    QCOMPARE(result, int(QDialog::Accepted));
}

void FinderWindowTest::knownRequestListsTheFindersRows() {
    FinderWindow window(nullptr, dravelin::texts::Language::kGerman);
    window.show();
    window.Prefill(KnownPrefill());
    QVERIFY(WaitForResult(window));

    const FinderRequest request = KnownRequest();
    // The reference comes from calling the finder directly on a request built without the window,
    // so an error in how the window reads its fields shows up as a difference. `expected` is kept
    // in a variable because the rows below reach their dividers through pointers.
    const FinderResult expected = dravelin::finder::FindDividers(request);
    QCOMPARE(expected.status, FinderStatus::kFound);
    const std::vector<ResultRow> rows = ResultRows(expected);
    const auto* table = Find<QTreeWidget>(window, "FinderTable");
    QCOMPARE(table->topLevelItemCount(), static_cast<int>(expected.sections.size()));
    // Each top-level item is a section heading and its children are the dividers, so two nested
    // loops compare the structure before the cells are compared.
    for (int s = 0; s < table->topLevelItemCount(); ++s) {
        const FinderSection& section = expected.sections[static_cast<std::size_t>(s)];
        QCOMPARE(table->topLevelItem(s)->text(0), SectionTitle(section.parts));
        // The rows are numbered within their section.
        QCOMPARE(table->topLevelItem(s)->childCount(), static_cast<int>(section.dividers.size()));
        for (int c = 0; c < table->topLevelItem(s)->childCount(); ++c) {
            QCOMPARE(table->topLevelItem(s)->child(c)->text(0), QString::number(c + 1));
        }
    }
    // Both lists are flat, running through the sections in order without the headings, so the same
    // index means the same divider.
    const QList<QTreeWidgetItem*> items = DividerItems(*table);
    QCOMPARE(items.size(), static_cast<qsizetype>(rows.size()));
    for (qsizetype i = 0; i < items.size(); ++i) {
        // mid(1) drops column 0, the number within the section, which ResultCells does not
        // contain.
        QCOMPARE(Cells(*items[i]).mid(1),
                 ResultCells(request, *rows[static_cast<std::size_t>(i)].divider));
    }
    QVERIFY(!Cells(*items.first()).last().isEmpty()); // the tolerance range is filled
    // Comparing the two CSV texts checks the window's own request and result in one step, instead
    // of field by field.
    QCOMPARE(dravelin::finder::FormatFinderCsv(window.Request(), window.Result()),
             dravelin::finder::FormatFinderCsv(request, expected));
}

void FinderWindowTest::typingSearchesOnceAfterThePause() {
    // Atomic because the search function counts on the search's thread while the test reads here.
    // It is declared before the window and so outlives it.
    std::atomic<int> searches = 0;
    auto* search = new FinderSearch([&](const FinderRequest& request, std::stop_token stop) {
        ++searches;
        return dravelin::finder::FindDividers(request, stop);
    });
    FinderWindow window(nullptr, dravelin::texts::Language::kGerman, search);
    window.show();
    window.Prefill(KnownPrefill());
    QVERIFY(WaitForResult(window));
    QCOMPARE(searches.load(), 1);
    // Column 4 holds the output voltage reached. It is kept as text to show below that the table
    // was really refilled.
    const QString firstU2 =
        DividerItems(*Find<QTreeWidget>(window, "FinderTable")).first()->text(4);

    // A spy of its own instead of WaitForResult: it must already be listening while the keys are
    // typed, so that a search started too early is counted.
    QSignalSpy shown(&window, &FinderWindow::ResultShown);
    QLineEdit* u2 = Field(window, "FinderU2");
    u2->setFocus();
    u2->selectAll();
    // The first key replaces the selected 3.3, so the field passes through "5", "5." and "5.2"
    // before "5.25". A search for each key would bring the counter from 1 up to 5; with the pause
    // it ends at 2.
    QTest::keyClicks(u2, QStringLiteral("5.25")); // four keystrokes well inside the pause
    QCOMPARE(shown.count(), 0);                   // nothing searched while typing
    QVERIFY(shown.wait(kResultWaitMs));
    QCOMPARE(searches.load(), 2);
    QCOMPARE(window.Request().u2, 5.25);
    const QString newU2 = DividerItems(*Find<QTreeWidget>(window, "FinderTable")).first()->text(4);
    QVERIFY(newU2 != firstU2);
    QVERIFY(newU2.endsWith(QStringLiteral(" V")));
}

void FinderWindowTest::newerRequestCancelsTheOlderOne() {
    std::atomic<bool> firstStopped = false;
    std::atomic<bool> firstStarted = false;
    FinderSearch search([&](const FinderRequest& request, std::stop_token stop) {
        // The output voltage tells the two requests apart: 1.0 takes the branch that hangs, 3.3
        // runs the real finder. Comparing doubles exactly works here because the value is
        // assigned, never calculated.
        if (request.u2 == 1.0) {
            firstStarted = true;
            // Runs until superseded (or, if the cancel is broken, five seconds).
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!stop.stop_requested() && std::chrono::steady_clock::now() < end) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            // Stays false if the loop ended by its time limit, and the check on firstStopped below
            // then fails.
            firstStopped = stop.stop_requested();
            // The superseded search still returns a result. It must not be reported, which the
            // count of one Finished signal proves.
            FinderResult cancelled;
            cancelled.status = FinderStatus::kCancelled;
            return cancelled;
        }
        return dravelin::finder::FindDividers(request, stop);
    });
    QSignalSpy finished(&search, &FinderSearch::Finished);
    FinderRequest first = KnownRequest();
    first.u2 = 1.0;
    search.Submit(first);
    // The first search has to be inside its function before the second is submitted. Otherwise it
    // might be replaced before it ever ran, and firstStopped would never be set.
    QTRY_VERIFY(firstStarted.load());
    QVERIFY(search.IsRunning());
    const FinderRequest second = KnownRequest();
    search.Submit(second);
    QVERIFY(finished.wait(kResultWaitMs));
    QTRY_VERIFY(firstStopped.load()); // the first thread may see the stop after the second ends
    QTest::qWait(50);                 // a late result of the first would arrive now
    QCOMPARE(finished.count(), 1);
    // The signal's first argument is the request it answers; 3.3 identifies the second one.
    QCOMPARE(finished.first().at(0).value<FinderRequest>().u2, 3.3);
    QVERIFY(!search.IsRunning());
}

void FinderWindowTest::slowSearchShowsTheBusyIndicator() {
    std::atomic<bool> release = false;
    auto* search = new FinderSearch([&](const FinderRequest& request, std::stop_token stop) {
        // The search is held until the test releases it, so the indicator has time to appear
        // however fast the machine is. The stop check lets a cancelled search leave the loop
        // although `release` is still false.
        while (!release && !stop.stop_requested()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return dravelin::finder::FindDividers(request, stop);
    });
    FinderWindow window(nullptr, dravelin::texts::Language::kGerman, search);
    window.show();
    const auto* busy = Find<QProgressBar>(window, "FinderBusy");
    window.Prefill(KnownPrefill());
    // Checked straight after the search was started: the indicator must come only after a delay,
    // or it would flicker on every quick search.
    QVERIFY(!busy->isVisible()); // not for a quick search
    QTRY_VERIFY_WITH_TIMEOUT(busy->isVisible(), 5000);
    QVERIFY(Find<QLineEdit>(window, "FinderU1")->isEnabled()); // the window stays usable
    release = true;
    QVERIFY(WaitForResult(window));
    QVERIFY(!busy->isVisible());
}

// reasonPart is a piece of the tooltip expected for the bad text, so each row checks the reason
// given and not just that the field is marked.
void FinderWindowTest::badFieldIsMarkedAndTheResultGreyed_data() {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("bad");
    QTest::addColumn<QString>("reasonPart");
    QTest::newRow("U1 word") << QByteArray("FinderU1") << "zwoelf"
                             << "kein Wert";
    // A decimal comma gets its own hint about the decimal point, not the general "kein Wert" of
    // the row above.
    QTest::newRow("U2 decimal comma") << QByteArray("FinderU2") << "3,3"
                                      << "Dezimalpunkt";
    // KnownPrefill sets U1 to 12, so 15 is a valid number that lies outside the range 0 to U1.
    QTest::newRow("U2 above U1") << QByteArray("FinderU2") << "15"
                                 << "zwischen 0 und U1";
    QTest::newRow("Rges empty") << QByteArray("FinderRges") << ""
                                << "Nichts begrenzt den Gesamtwiderstand";
    QTest::newRow("window 150 %") << QByteArray("FinderWindowPercent") << "150"
                                  << "unter 100";
    // "-1k" can be read as a number, so the reason expected is its sign and not "kein Wert".
    QTest::newRow("load negative") << QByteArray("FinderLoad") << "-1k"
                                   << "größer als 0";
    QTest::newRow("rows zero") << QByteArray("FinderRows") << "0"
                               << "1 bis";
    QTest::newRow("R2 min word") << QByteArray("FinderR2Min") << "zehn"
                                 << "kein Wert";
    QTest::newRow("max power zero") << QByteArray("FinderMaxPower") << "0"
                                    << "Grenze muss größer als 0";
    QTest::newRow("min current negative") << QByteArray("FinderMinCurrent") << "-1u"
                                          << "Grenze muss größer als 0";
}

void FinderWindowTest::badFieldIsMarkedAndTheResultGreyed() {
    QFETCH(QByteArray, field);
    QFETCH(QString, bad);
    QFETCH(QString, reasonPart);
    FinderWindow window(nullptr, dravelin::texts::Language::kGerman);
    window.show();
    window.Prefill(KnownPrefill());
    QVERIFY(WaitForResult(window));
    auto* table = Find<QTreeWidget>(window, "FinderTable");
    const int rowsBefore = static_cast<int>(DividerItems(*table).size());
    QLineEdit* edit = Field(window, field.constData());
    // Kept to restore the field below, whatever the prefill or the window's default had put there.
    const QString good = edit->text();

    TypeInto(edit, bad);
    // The fields are checked only after the typing pause, so the mark has to be waited for. Once
    // it is there, the remaining state is checked without waiting.
    QTRY_VERIFY(edit->property("invalid").toBool());
    QVERIFY2(edit->toolTip().contains(reasonPart), qPrintable(edit->toolTip()));
    QVERIFY(edit->styleSheet().contains(QStringLiteral("border")));
    QVERIFY(!table->isEnabled());                                        // greyed ...
    QCOMPARE(static_cast<int>(DividerItems(*table).size()), rowsBefore); // ... but kept
    QVERIFY(!Find<DividerChart>(window, "FinderChart")->isEnabled());

    // The text is the same as for the result already shown, yet a new result must arrive: that is
    // what enables the table and the chart again.
    TypeInto(edit, good);
    QVERIFY(WaitForResult(window));
    QVERIFY(!edit->property("invalid").toBool());
    QVERIFY(edit->toolTip().isEmpty());
    QVERIFY(table->isEnabled());
}

void FinderWindowTest::copyGivesTabSeparatedRowsWithHeading_data() {
    QTest::addColumn<QList<int>>("selected");
    QTest::newRow("none selected: all rows") << QList<int>{};
    QTest::newRow("one row") << QList<int>{1};
    // -1 stands for the last row, whose index is known only once the search has filled the table.
    QTest::newRow("first and last row") << QList<int>{0, -1};
}

void FinderWindowTest::copyGivesTabSeparatedRowsWithHeading() {
    QFETCH(QList<int>, selected);
    FinderWindow window(nullptr, dravelin::texts::Language::kGerman);
    window.show();
    window.Prefill(KnownPrefill());
    QVERIFY(WaitForResult(window));
    auto* table = Find<QTreeWidget>(window, "FinderTable");
    const QList<QTreeWidgetItem*> items = DividerItems(*table);
    QVERIFY(items.size() > 1);
    // Taken by reference so that -1 is replaced in `selected` itself: with ten rows {0, -1}
    // becomes {0, 9}. The list serves again below as the expected rows.
    for (int& row : selected) {
        if (row < 0) {
            row = static_cast<int>(items.size()) - 1;
        }
        items[row]->setSelected(true);
    }
    table->setFocus();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);

    // The clipboard owns this object, so it is neither deleted here nor used after the clipboard
    // changes.
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied != nullptr);
    const QString text = copied->text();
    QCOMPARE(QString::fromUtf8(copied->data(QStringLiteral("text/tab-separated-values"))), text);
    // Splitting "a\nb\n" gives "a", "b" and an empty piece. Removing that last piece checks the
    // final line end and leaves the heading and the rows.
    QStringList lines = text.split(QLatin1Char('\n'));
    QCOMPARE(lines.takeLast(), QString()); // ends with a line end
    // The engine's copy of the rows the finder gives for the same request.
    const FinderRequest request = KnownRequest();
    const FinderResult expected = dravelin::finder::FindDividers(request);
    const auto utf8Line = [](const std::vector<std::string>& cells) {
        std::string line;
        for (const std::string& cell : cells) {
            // A tab goes before each cell but the first, told by the line still being empty. This
            // relies on the first cell having text.
            line += (line.empty() ? "" : "\t") + cell;
        }
        return QString::fromStdString(line);
    };
    QCOMPARE(lines.takeFirst(), utf8Line(dravelin::finder::CopyHeadings(request)));
    QList<int> expectedRows = selected;
    // With nothing selected the copy holds the whole table, so each row is expected, in table
    // order.
    if (expectedRows.isEmpty()) {
        for (int row = 0; row < items.size(); ++row) {
            expectedRows << row;
        }
    }
    const std::vector<ResultRow> rows = ResultRows(expected);
    QCOMPARE(lines.size(), expectedRows.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const ResultRow& row = rows[static_cast<std::size_t>(expectedRows[i])];
        const int parts = expected.sections[static_cast<std::size_t>(row.section)].parts;
        QCOMPARE(lines[i], utf8Line(dravelin::finder::CopyCells(request, parts, *row.divider)));
        // The first cells are the parts and R1 as a plain number of ohms.
        QCOMPARE(lines[i].section(QLatin1Char('\t'), 1, 1).toDouble(), row.divider->r1.value);
    }
}

void FinderWindowTest::csvIsTheFindersCsv() {
    FinderWindow window(nullptr, dravelin::texts::Language::kGerman);
    // The window is never shown in this test; searching and saving must work without it being
    // visible.
    window.Prefill(KnownPrefill());
    QVERIFY(WaitForResult(window));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("alternativen.csv"));
    QVERIFY(window.SaveCsv(path));
    QFile file(path);
    // Opened without QIODevice::Text, so the line ends are compared byte for byte as well.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const FinderRequest request = KnownRequest();
    const std::string expected =
        dravelin::finder::FormatFinderCsv(request, dravelin::finder::FindDividers(request));
    QCOMPARE(file.readAll(), QByteArray::fromStdString(expected));
}

void FinderWindowTest::csvThatCannotBeWrittenSaysWhy() {
    FinderWindow window(nullptr, dravelin::texts::Language::kGerman);
    window.Prefill(KnownPrefill());
    QVERIFY(WaitForResult(window));
    QTemporaryDir dir;
    // A missing folder makes the write fail whatever rights the user has; removing write
    // permission would not stop root.
    const QString path = dir.filePath(QStringLiteral("no such folder/alternativen.csv"));
    QString error;
    QVERIFY(!window.SaveCsv(path, &error));
    QVERIFY2(error.contains(path), qPrintable(error));
    QVERIFY(!QFile::exists(path));
}

void FinderWindowTest::chartIsDrawnAndSharesTheSelection() {
    FinderWindow window(nullptr, dravelin::texts::Language::kGerman);
    window.show();
    window.Prefill(KnownPrefill());
    QVERIFY(WaitForResult(window));
    auto* chart = Find<DividerChart>(window, "FinderChart");
    auto* table = Find<QTreeWidget>(window, "FinderTable");
    // A fixed size keeps the pixel count and the click positions independent of the window's
    // layout. Of the 150000 pixels, more than 2000 have to differ from the background, which an
    // empty chart would not reach.
    chart->resize(500, 300);
    const QImage plain = chart->grab().toImage();
    QVERIFY(DrawnPixels(plain) > 2000);
    QCOMPARE(chart->Model().bars.size(), static_cast<std::size_t>(DividerItems(*table).size()));

    // Table to chart.
    table->setCurrentItem(DividerItems(*table)[2]);
    QCOMPARE(chart->SelectedRow(), 2);
    QVERIFY(chart->grab().toImage() != plain);

    // Chart to table: a click on the section's heading line above the first
    // bar selects nothing, one on the first bar's line selects it.
    const QRectF first = chart->BarLine(0);
    QVERIFY(!first.isEmpty());
    // The point lies half a line above the bar's line: with a top of 20 and a height of 16 it is
    // at y = 12. The selection must stay at row 2, neither moving nor being cleared.
    QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier,
                      QPointF(first.center().x(), first.top() - first.height() / 2).toPoint());
    QCOMPARE(chart->SelectedRow(), 2);
    QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, first.center().toPoint());
    QCOMPARE(chart->SelectedRow(), 0);
    QCOMPARE(table->currentItem(), DividerItems(*table)[0]);
    // In Qt the current item and the selected items are separate states, so a click in the chart
    // has to set both.
    QVERIFY(table->currentItem()->isSelected());
}

void FinderWindowTest::helpKeyOpensTheWindowsPage() {
    QVERIFY(QDir().mkpath(m_app->help.Folder()));
    // Both pages exist, as empty files, so it is the window with the focus that decides which one
    // opens and not which file can be found.
    for (const char* page : {"dravelinsteiler.html", "alternativen.html"}) {
        QFile file(m_app->help.Folder() + QLatin1Char('/') + QLatin1String(page));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    DividerDialog dlg(m_app->profile, m_app->help, dravelin::texts::Language::kGerman);
    RunModal(
        dlg,
        [&](QDialog& dialog) {
            PressKey(Qt::Key_F, Qt::ControlModifier);
            FinderWindow* finder = OpenedFinder(dialog);
            QVERIFY(finder != nullptr);
            QTRY_COMPARE(QApplication::activeWindow(), finder);
            QTest::keyClick(Field(*finder, "FinderU2"), Qt::Key_F1);
            // Exactly one page: if F1 were also passed on to the dialog behind, a second one would
            // be recorded.
            QCOMPARE(m_app->openedHelpPages.size(), 1);
            QVERIFY2(m_app->openedHelpPages.first().endsWith(QStringLiteral("/alternativen.html")),
                     qPrintable(m_app->openedHelpPages.first()));
        },
        false);
}

// The kind selects how the test builds its file, and "many" is one of the kinds too. valueCount is
// read only when the values are taken, so it has no effect in the rows with a warning.
void FinderWindowTest::ownValuesChoiceNeverWaits_data() {
    QTest::addColumn<QString>("kind");        // fifo, device, large, good
    QTest::addColumn<QString>("warningPart"); // "" when the values are taken
    QTest::addColumn<int>("valueCount");
    QTest::newRow("FIFO without a writer") << "fifo"
                                           << "keine gewöhnliche Datei" << 0;
    QTest::newRow("/dev/zero") << "device"
                               << "keine gewöhnliche Datei" << 0;
    QTest::newRow("larger than 1 MiB") << "large"
                                       << "größer als 1 MiB" << 0;
    // One value more than the limit of 5000, to test the boundary itself.
    QTest::newRow("5001 values") << "many"
                                 << "mehr als 5000 Werte" << 0;
    QTest::newRow("byte-order mark") << "good"
                                     << "" << 3;
}

// The file chosen for "Eigene Werte…": one that is no regular file or too
// large warns at once, and the series stays as it was; a good file gives its values.
void FinderWindowTest::ownValuesChoiceNeverWaits() {
    QFETCH(QString, kind);
    QFETCH(QString, warningPart);
    QFETCH(int, valueCount);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("werte.txt"));
    const QByteArray local = QFile::encodeName(path);
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(local.constData(), 0600), 0);
    } else if (kind == QLatin1String("device")) {
        // Only `path` changes. `local` still names the file in the temporary folder, which is not
        // created in this case, so the watchdog finds nothing to open.
        path = QStringLiteral("/dev/zero");
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (kind == QLatin1String("large")) {
            // Valid values at the start, so that the size and not the content must be the reason
            // for refusing the file.
            file.write("1k 4k7\n");
            // The cast is needed: 1 << 31 does not fit into an int.
            QVERIFY(file.resize(qint64{1} << 31)); // sparse: 2 GiB of NULs
        } else if (kind == QLatin1String("many")) {
            // The numbers 1 to 5001 with their line ends take 23898 bytes, far below 1 MiB, so it
            // is the count that is refused and not the size.
            for (int i = 1; i <= 5001; ++i) {
                file.write(QByteArray::number(i) + '\n');
            }
        } else {
            // The literal is split because a hex escape takes as many hex digits as follow:
            // "\xBF1k" would be read as \xBF1. The content mixes a comma and CRLF line ends as
            // separators and must give three values.
            file.write("\xEF\xBB\xBF"
                       "1k, 2k2\r\n4k7\r\n");
        }
    }
    FinderWindow window(nullptr, dravelin::texts::Language::kGerman);
    window.Prefill(KnownPrefill());
    QVERIFY(WaitForResult(window));
    auto* series = Find<QComboBox>(window, "FinderSeries");
    const int before = series->currentIndex();
    // The entry for own values is the last in the list.
    const int own = series->count() - 1;
    QCOMPARE(series->itemText(own), QStringLiteral("Eigene Werte…"));

    // Started just before the call it guards. It acts after five seconds, later than the two
    // allowed below, so a blocking open ends as a failed time check and not as a test that hangs.
    const FifoWatchdog watchdog(local.toStdString());
    QElapsedTimer clock;
    clock.start();
    // What choosing "Eigene Werte…" does with the file the dialog returns.
    QString warning;
    const bool taken = window.LoadOwnValues(path, &warning);
    // A wait in open() or a read of /dev/zero would take seconds.
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    // An empty warningPart marks the rows whose file must be accepted.
    QCOMPARE(taken, warningPart.isEmpty());
    if (taken) {
        QVERIFY2(warning.isEmpty(), qPrintable(warning));
        QCOMPARE(series->currentIndex(), own);
        QCOMPARE(series->itemText(own), QStringLiteral("Eigene Werte (%1)…").arg(valueCount));
        // Taking the values starts a new search by itself; the request is compared only after its
        // result is shown.
        QVERIFY(WaitForResult(window));
        // 1k, 2k2 and 4k7 become 1000, 2200 and 4700. The outer parentheses keep the commas inside
        // the braces from being taken as separate macro arguments.
        QCOMPARE(window.Request().ownValues, (std::vector<double>{1000.0, 2200.0, 4700.0}));
    } else {
        QVERIFY2(warning.contains(warningPart), qPrintable(warning));
        // After a refusal both the chosen series and the entry's text, without a count, must be as
        // before.
        QCOMPARE(series->currentIndex(), before);
        QCOMPARE(series->itemText(own), QStringLiteral("Eigene Werte…"));
    }
}

// Creates the QApplication that widgets need and runs the slots. The .moc file has to be included
// after the class because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(FinderWindowTest)
#include "finder_window_test.moc"
