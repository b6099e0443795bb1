// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog units to pixels: x · baseX / 4 and y · baseY / 8, rounded.

#include "ui/widgets/dialog_units.h"

#include <QTest>

// Checks the conversion of dialog units to pixels with fixed base units, and the derivation of
// such base units from a font. Qt Test runs the _data function first and then the test of the same
// name once per row, so the QFETCH names and types must match the columns.
class DialogUnitsTest : public QObject {
    Q_OBJECT

private slots:
    void convertsWithRounding_data();
    void convertsWithRounding();
    void baseUnitsComeFromTheLetters();
};

void DialogUnitsTest::convertsWithRounding_data() {
    QTest::addColumn<int>("baseX");
    QTest::addColumn<int>("baseY");
    QTest::addColumn<int>("du");
    QTest::addColumn<int>("pixelsX");
    QTest::addColumn<int>("pixelsY");
    QTest::newRow("exact") << 8 << 16 << 4 << 8 << 8;
    // 246 · 7 / 4 = 430.5 gives 431 and 246 · 13 / 8 = 399.75 gives 400, so a half is rounded up.
    QTest::newRow("246 units") << 7 << 13 << 246 << 431 << 400;
    QTest::newRow("322 units") << 7 << 13 << 322 << 564 << 523;
    QTest::newRow("89 units") << 7 << 13 << 89 << 156 << 145;
    QTest::newRow("zero") << 7 << 13 << 0 << 0 << 0;
}

void DialogUnitsTest::convertsWithRounding() {
    QFETCH(int, baseX);
    QFETCH(int, baseY);
    QFETCH(int, du);
    QFETCH(int, pixelsX);
    QFETCH(int, pixelsY);
    const DialogBaseUnits units{baseX, baseY};
    QCOMPARE(units.ToPixelsX(du), pixelsX);
    QCOMPARE(units.ToPixelsY(du), pixelsY);
}

void DialogUnitsTest::baseUnitsComeFromTheLetters() {
    const QFont font = DialogFont(8);
    const QFontMetrics metrics(font);
    const DialogBaseUnits units = DialogBaseUnits::ForFont(font);
    // The 52 letters are measured as one string and divided once, so rounding happens only in the
    // comparison below.
    const double average = metrics.horizontalAdvance(QStringLiteral(
                               "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                           52.0;
    QCOMPARE(units.x, qRound(average));
    QCOMPARE(units.y, metrics.height());
}

QTEST_MAIN(DialogUnitsTest)
#include "dialog_units_test.moc"
