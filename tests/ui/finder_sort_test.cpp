// SPDX-License-Identifier: GPL-3.0-or-later
// The window's rows in the order of a column: a click on a heading (again:
// descending, on "Nr.": the rank order), the menu key's "Sortieren nach",
// the sort indicator, the chart in the same order and the chosen row kept;
// and a figure the request limits stays in a narrow table.

#include "dialog_driver.h"
#include "solver/finder_view/finder_sort.h"
#include "table_items.h"
#include "tests/support/finder_requests.h"
#include "ui/finder/divider_chart.h"
#include "ui/finder/finder_window.h"
#include "ui/finder/result_rows.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using dravelin::finder::ColumnId;
using dravelin::finder::FinderRequest;
using dravelin::finder::FinderResult;
using dravelin::finder::SortDirection;

namespace {

constexpr int kResultWaitMs = 20000;

// E24 pairs, 12 V to 3.3 V around 100 kOhm, as the dialog hands it over:
// rows of three sections whose currents and Rout differ.
FinderPrefill Prefill() {
    return {"12", "3.3", "100000", 24, true};
}

int ColumnNamed(const QTreeWidget& table, const QString& heading) {
    for (int c = 0; c < table.columnCount(); ++c) {
        if (table.headerItem()->text(c) == heading) {
            return c;
        }
    }
    return -1;
}

void ClickHeading(QTreeWidget& table, int column) {
    QHeaderView* header = table.header();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// The cells of the table's rows (without "Nr.") and the numbers in front.
QList<QStringList> RowCells(const QTreeWidget& table) {
    QList<QStringList> rows;
    for (const QTreeWidgetItem* item : DividerItems(table)) {
        rows << Cells(*item).mid(1);
    }
    return rows;
}

// What the table should show for `result`: the engine's cells of its rows.
QList<QStringList> ExpectedCells(const FinderRequest& request, const FinderResult& result) {
    QList<QStringList> rows;
    for (const ResultRow& row : ResultRows(result)) {
        rows << ResultCells(request, *row.divider);
    }
    return rows;
}

} // namespace

class FinderSortTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_app = std::make_unique<TestApplication>(); }
    void cleanup() { m_app.reset(); }
    void clickingAHeadingSortsEverySection_data();
    void clickingAHeadingSortsEverySection();
    void theMenuKeyReachesTheSorting();
    void aLimitedFigureStaysInANarrowTable_data();
    void aLimitedFigureStaysInANarrowTable();

private:
    std::unique_ptr<TestApplication> m_app;
};

void FinderSortTest::clickingAHeadingSortsEverySection_data() {
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("column"); // ColumnId
    QTest::addColumn<bool>("descending");
    QTest::newRow("Rout once") << "Rout" << 1 << static_cast<int>(ColumnId::kOutputResistance)
                               << false;
    QTest::newRow("Rout twice") << "Rout" << 2 << static_cast<int>(ColumnId::kOutputResistance)
                                << true;
    QTest::newRow("I three times") << "I" << 3 << static_cast<int>(ColumnId::kCurrent) << false;
    QTest::newRow("R2 twice") << "R2" << 2 << static_cast<int>(ColumnId::kR2) << true;
}

void FinderSortTest::clickingAHeadingSortsEverySection() {
    QFETCH(QString, heading);
    QFETCH(int, clicks);
    QFETCH(int, column);
    QFETCH(bool, descending);
    FinderWindow window(nullptr, dravelin::texts::Language::kGerman);
    window.resize(1600, 700); // every column in view
    window.show();
    QSignalSpy shown(&window, &FinderWindow::ResultShown);
    window.Prefill(Prefill());
    QVERIFY(shown.wait(kResultWaitMs));
    auto* table = Find<QTreeWidget>(window, "FinderTable");
    auto* chart = Find<DividerChart>(window, "FinderChart");
    const FinderResult ranked = window.Result();
    QVERIFY(ResultRows(ranked).size() > 6);

    // A row chosen before the sorting stays chosen after it.
    table->setCurrentItem(DividerItems(*table)[4]);
    const QStringList chosen = Cells(*table->currentItem()).mid(1);

    const int c = ColumnNamed(*table, heading);
    QVERIFY(c > 0);
    for (int i = 0; i < clicks; ++i) {
        ClickHeading(*table, c);
    }
    const dravelin::finder::SortOrder order{static_cast<ColumnId>(column),
                                            descending ? SortDirection::kDescending
                                                       : SortDirection::kAscending};
    const FinderResult sorted = dravelin::finder::SortedResult(window.Request(), ranked, order);
    QCOMPARE(RowCells(*table), ExpectedCells(window.Request(), sorted));
    QVERIFY(RowCells(*table) != ExpectedCells(window.Request(), ranked));
    QVERIFY(window.SortOrder().has_value());
    QCOMPARE(static_cast<int>(window.SortOrder()->direction), static_cast<int>(order.direction));

    // The indicator on the column, the numbers counting the rows as they stand.
    QVERIFY(table->header()->isSortIndicatorShown());
    QCOMPARE(table->header()->sortIndicatorSection(), c);
    QCOMPARE(table->header()->sortIndicatorOrder(),
             descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    for (int s = 0; s < table->topLevelItemCount(); ++s) {
        for (int r = 0; r < table->topLevelItem(s)->childCount(); ++r) {
            QCOMPARE(table->topLevelItem(s)->child(r)->text(0), QString::number(r + 1));
        }
    }

    // The chart's bars in the table's order, the chosen row marked there.
    const std::vector<ResultRow> rows = ResultRows(sorted);
    QCOMPARE(chart->Model().bars.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QCOMPARE(chart->Model().bars[i].nominal, rows[i].divider->u2AtU1);
    }
    QVERIFY(table->currentItem() != nullptr && table->currentItem()->isSelected());
    QCOMPARE(Cells(*table->currentItem()).mid(1), chosen);
    QCOMPARE(chart->SelectedRow(), table->currentItem()->data(0, Qt::UserRole).toInt());

    // "Nr." brings back the rank order.
    ClickHeading(*table, 0);
    QCOMPARE(RowCells(*table), ExpectedCells(window.Request(), ranked));
    QVERIFY(!table->header()->isSortIndicatorShown());
    QVERIFY(!window.SortOrder().has_value());
}

void FinderSortTest::theMenuKeyReachesTheSorting() {
    FinderWindow window(nullptr, dravelin::texts::Language::kGerman);
    window.show();
    QSignalSpy shown(&window, &FinderWindow::ResultShown);
    window.Prefill(Prefill());
    QVERIFY(shown.wait(kResultWaitMs));
    auto* table = Find<QTreeWidget>(window, "FinderTable");
    // While the context menu is open: its "Sortieren nach" names every
    // column; choosing "Rout" sorts.
    QStringList entries;
    QTimer::singleShot(0, [&entries] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        auto* sort = menu->findChild<QMenu*>(QStringLiteral("FinderSortMenu"));
        for (QAction* action : sort != nullptr ? sort->actions() : QList<QAction*>()) {
            entries << action->text();
        }
        for (QAction* action : sort != nullptr ? sort->actions() : QList<QAction*>()) {
            if (action->text() == QStringLiteral("Rout")) {
                action->trigger();
            }
        }
        menu->close();
    });
    table->setFocus();
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(10, 10),
                          table->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(table, &key);
    QVERIFY(entries.contains(QStringLiteral("&Rangfolge")));
    QVERIFY(entries.contains(QStringLiteral("Rges")));
    QVERIFY(window.SortOrder().has_value());
    QCOMPARE(window.SortOrder()->column, ColumnId::kOutputResistance);
}

void FinderSortTest::aLimitedFigureStaysInANarrowTable_data() {
    QTest::addColumn<QString>("field"); // the limit's field, empty for none
    QTest::addColumn<QString>("limit");
    QTest::addColumn<QStringList>("staying"); // of I, P R1, P R2, Rout
    QTest::newRow("none") << QString() << QString() << QStringList();
    QTest::newRow("Rout") << "FinderMaxRout"
                          << "50k" << QStringList{"Rout"};
    QTest::newRow("current") << "FinderMaxCurrent"
                             << "1m" << QStringList{"I"};
    QTest::newRow("power") << "FinderMaxPower"
                           << "1" << QStringList{"P R1", "P R2"};
}

void FinderSortTest::aLimitedFigureStaysInANarrowTable() {
    QFETCH(QString, field);
    QFETCH(QString, limit);
    QFETCH(QStringList, staying);
    FinderWindow window(nullptr, dravelin::texts::Language::kGerman);
    window.resize(500, 600); // too narrow for any column that may fold
    window.show();
    QSignalSpy shown(&window, &FinderWindow::ResultShown);
    window.Prefill(Prefill());
    QVERIFY(shown.wait(kResultWaitMs));
    if (!field.isEmpty()) {
        Find<QLineEdit>(window, field.toUtf8().constData())->setText(limit);
        QVERIFY(shown.wait(kResultWaitMs));
    }
    auto* table = Find<QTreeWidget>(window, "FinderTable");
    // The least needed column folds first, whatever the limits.
    QVERIFY(table->isColumnHidden(ColumnNamed(*table, QStringLiteral("U1 für U2"))));
    for (const QString heading : {"I", "P R1", "P R2", "Rout"}) {
        const int c = ColumnNamed(*table, heading);
        QVERIFY(c > 0);
        QCOMPARE(!table->isColumnHidden(c), staying.contains(heading));
    }
}

QTEST_MAIN(FinderSortTest)
#include "finder_sort_test.moc"
