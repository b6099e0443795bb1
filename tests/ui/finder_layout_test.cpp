// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window "Alternativen" opens and how its table fits: the
// placement beside the main dialog as worked out by hand, and, on a real
// 1280 x 800 X screen (Xvfb), the window beside the opened dialog without
// covering its fields or "Berechnen", every shown column inside the table
// without a horizontal scroll bar, in both modes, and the columns folded in
// a narrower window back when it is wide again.

#include "dialog_driver.h"
#include "ui/divider_dialog.h"
#include "ui/finder/finder_window.h"
#include "ui/finder/window_placement.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>

namespace {

constexpr int kResultWaitMs = 20000;

QRect GlobalRect(const QWidget& widget) {
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

// Every column shown in the table lies inside its viewport: nothing to
// scroll to sideways.
void CheckColumnsFit(const QTreeWidget& table) {
    // The scroll bars follow the columns once the view has laid itself out.
    QTRY_VERIFY(!table.horizontalScrollBar()->isVisible());
    int shown = 0;
    int right = 0;
    for (int c = 0; c < table.columnCount(); ++c) {
        if (!table.isColumnHidden(c)) {
            ++shown;
            right = std::max(right, table.header()->sectionViewportPosition(c) +
                                        table.header()->sectionSize(c));
        }
    }
    QVERIFY2(right <= table.viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(right).arg(table.viewport()->width())));
    // The number, the legs, the voltage and its deviation at the least (Rges
    // between them may fold away).
    QVERIFY(shown >= 5);
    for (const int c : {0, 1, 2, 4, 5}) {
        QVERIFY2(!table.isColumnHidden(c), qPrintable(table.headerItem()->text(c)));
    }
}

// The columns hidden in the table, by heading.
QStringList HiddenColumns(const QTreeWidget& table) {
    QStringList hidden;
    for (int c = 0; c < table.columnCount(); ++c) {
        if (table.isColumnHidden(c)) {
            hidden << table.headerItem()->text(c);
        }
    }
    return hidden;
}

} // namespace

class FinderLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_app = std::make_unique<TestApplication>(); }
    void cleanup() { m_app.reset(); }

    void placesBesideTheOwner_data();
    void placesBesideTheOwner();
    void opensBesideTheDialogAndShowsEveryColumnItKeeps();

private:
    std::unique_ptr<TestApplication> m_app;
};

void FinderLayoutTest::placesBesideTheOwner_data() {
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("ownerAfter");
    QTest::addColumn<QRect>("windowAfter");
    const QRect screen(0, 0, 1280, 800);
    // 100 + 400 + 8 = 508, and 508 + 600 <= 1280.
    QTest::newRow("room on the right") << QRect(100, 100, 400, 500) << QSize(600, 600) << screen
                                       << QPoint(100, 100) << QRect(508, 100, 600, 600);
    // 1200 + 8 + 600 > 1280; 800 - 8 - 600 = 192.
    QTest::newRow("room on the left only") << QRect(800, 50, 400, 500) << QSize(600, 600) << screen
                                           << QPoint(800, 50) << QRect(192, 50, 600, 600);
    // The dialog centred: the right side lacks 846 + 8 + 830 - 1280 = 404,
    // the left 830 + 8 - 415 = 423; the dialog moves 404 to the left.
    QTest::newRow("centred dialog moves left")
        << QRect(415, 99, 431, 523) << QSize(830, 640) << screen << QPoint(11, 99)
        << QRect(450, 99, 830, 640);
    // Right lacks 1131 + 8 + 830 - 1280 = 689, left 830 + 8 - 700 = 138: the
    // dialog moves 138 to the right, the window opens at the left edge.
    QTest::newRow("right of the middle moves right")
        << QRect(700, 0, 431, 523) << QSize(830, 640) << screen << QPoint(838, 0)
        << QRect(0, 0, 830, 640);
    // A screen to the right of another: the same in its coordinates.
    QTest::newRow("second screen")
        << QRect(1380, 100, 431, 523) << QSize(830, 640) << QRect(1280, 0, 1280, 800)
        << QPoint(1291, 100) << QRect(1730, 100, 830, 640);
    // 431 + 8 + 830 > 1024: the dialog to the left edge, the window as far
    // right as the screen allows, over the dialog's right part.
    QTest::newRow("screen too narrow")
        << QRect(300, 200, 431, 523) << QSize(830, 640) << QRect(0, 0, 1024, 768) << QPoint(0, 200)
        << QRect(194, 128, 830, 640);
    // Taller than the screen: as tall as the screen, at its top.
    QTest::newRow("taller than the screen") << QRect(0, 99, 431, 523) << QSize(600, 900) << screen
                                            << QPoint(0, 99) << QRect(439, 0, 600, 800);
}

void FinderLayoutTest::placesBesideTheOwner() {
    QFETCH(QRect, owner);
    QFETCH(QSize, window);
    QFETCH(QRect, screen);
    QFETCH(QPoint, ownerAfter);
    QFETCH(QRect, windowAfter);
    const Placement placement = PlaceBesideOwner(owner, window, screen);
    QCOMPARE(placement.owner, ownerAfter);
    QCOMPARE(placement.window, windowAfter);
}

void FinderLayoutTest::opensBesideTheDialogAndShowsEveryColumnItKeeps() {
    if (QGuiApplication::platformName() != QLatin1String("xcb") ||
        QGuiApplication::primaryScreen()->size() != QSize(1280, 800)) {
        QSKIP("needs an X screen of 1280 x 800 (Xvfb)");
    }
    DividerDialog dlg(m_app->profile, m_app->help, dravelin::texts::Language::kGerman);
    RunModal(
        dlg,
        [&](QDialog& dialog) {
            TypeInto(Find<QWidget>(dialog, "u1Field"), QStringLiteral("12"));
            TypeInto(Find<QWidget>(dialog, "u2Field"), QStringLiteral("3.3"));
            TypeInto(Find<QWidget>(dialog, "rgesField"), QStringLiteral("100000"));
            Find<QComboBox>(dialog, "seriesList")->setCurrentIndex(3);
            Find<QAbstractButton>(dialog, "pairsForR1Box")->setChecked(true);
            PressKey(Qt::Key_F, Qt::ControlModifier);
            auto* finder = dialog.findChild<FinderWindow*>(QStringLiteral("FinderWindow"));
            QVERIFY(finder != nullptr);
            QVERIFY(QTest::qWaitForWindowExposed(finder));
            QSignalSpy shown(finder, &FinderWindow::ResultShown);
            QVERIFY(!finder->Result().sections.empty() || shown.wait(kResultWaitMs));

            const QRect screen = dialog.screen()->availableGeometry();
            QVERIFY(screen.contains(finder->frameGeometry()));
            QVERIFY(screen.contains(dialog.frameGeometry()));
            const QRect window = finder->frameGeometry();
            for (const char* name : {"u1Field", "u2Field", "r1Field", "r2Field", "rgesField",
                                     "seriesList", "calculateButton"}) {
                QVERIFY2(!window.intersects(GlobalRect(*Find<QWidget>(dialog, name))), name);
            }
            auto* table = Find<QTreeWidget>(*finder, "FinderTable");
            CheckColumnsFit(*table);

            // Narrower, columns fold; as wide as before, the same come back.
            const QStringList hiddenBefore = HiddenColumns(*table);
            const QSize size = finder->size();
            finder->resize(size.width() / 2, size.height());
            QTRY_VERIFY(HiddenColumns(*table).size() > hiddenBefore.size());
            CheckColumnsFit(*table);
            finder->resize(size);
            QTRY_COMPARE(HiddenColumns(*table), hiddenBefore);
            CheckColumnsFit(*table);

            // The regulator's columns fit the same window.
            Find<QAbstractButton>(*finder, "FinderModeRegulator")->click();
            Find<QLineEdit>(*finder, "FinderVout")->setText(QStringLiteral("5"));
            Find<QLineEdit>(*finder, "FinderVref")->setText(QStringLiteral("1.25"));
            QVERIFY(shown.wait(kResultWaitMs));
            QVERIFY(finder->Request().regulator.has_value());
            CheckColumnsFit(*table);
            finder->close();
        },
        false);
}

QTEST_MAIN(FinderLayoutTest)
#include "finder_layout_test.moc"
