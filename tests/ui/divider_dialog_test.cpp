// SPDX-License-Identifier: GPL-3.0-or-later
// The main dialog: its start state, the transfer of its fields, the calculate
// command, the keyboard and the saved series choice.

#include "dialog_driver.h"
#include "solver/calculate_divider.h"
#include "ui/divider_dialog.h"
#include "ui/widgets/dialog_units.h"
#include "ui/widgets/text_codec.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

const char* const kNumberFields[] = {"u1Field", "u2Field", "r1Field", "r2Field", "rgesField"};

// The result of Find is used without a null check, so `name` has to be the object name of a
// QLineEdit in the window.
QString FieldText(const QDialog& window, const char* name) {
    return Find<QLineEdit>(window, name)->text();
}

QString ReportText(const QDialog& window) {
    return Find<QPlainTextEdit>(window, "reportBox")->toPlainText();
}

void ClickCalculate(const QDialog& window) {
    QTest::mouseClick(Find<QPushButton>(window, "calculateButton"), Qt::LeftButton);
}

// Yields an empty string when nothing has the focus, so a comparison with a widget name fails with
// a readable message instead of a crash.
QString Focused() {
    const QWidget* focus = FocusedInModalWindow();
    return focus != nullptr ? focus->objectName() : QString();
}

} // namespace

// Each test builds a DividerDialog on the profile and help of a fresh TestApplication and hands
// RunModal a script that works the widgets from inside the event loop. A script normally ends with
// Esc, because RunModal counts a dialog left open as a failure. What closing saved is read from
// the profile file after RunModal has returned. QCOMPARE and QVERIFY return from the function they
// stand in, so inside a script a failed check leaves the lambda only, and the lines after RunModal
// still run.
class DividerDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so no stored series carries over from
    // one to the next. The dialogs are locals of the test functions and are therefore gone before
    // cleanup() releases the profile and help they were given.
    void init() { m_app = std::make_unique<TestApplication>(); }
    void cleanup() { m_app.reset(); }

    void firstStartShowsTheInitialState();
    void tabOrderFollowsTheTemplate();
    void layoutIsInDialogUnits();
    void startsWithTheStoredSeries_data();
    void startsWithTheStoredSeries();
    void keepsTheChosenSeriesHoweverClosed_data();
    void keepsTheChosenSeriesHoweverClosed();
    void unwritableProfileStillCloses();
    void readsAndWritesNumberFields_data();
    void readsAndWritesNumberFields();
    void refusedFieldKeepsItAndTheLaterMembers();
    void enterWithARefusedFieldKeepsTheDialogOpen();
    void enterPressesBeendenUnlessBerechnenHasTheFocus_data();
    void enterPressesBeendenUnlessBerechnenHasTheFocus();
    void escEndsWithoutTransfer();
    void reportShowsTheCalculation();
    void messageStandsAloneInTheReport();
    void noSeriesSelectedAsksForOne();
    void typedReportTextStaysUntilBerechnen();
    void unchangedFieldKeepsItsCaret();

private:
    std::unique_ptr<TestApplication> m_app;
};

void DividerDialogTest::firstStartShowsTheInitialState() {
    DividerDialog dlg(m_app->profile, m_app->help, dravelin::texts::Language::kGerman);
    const int result = RunModal(dlg, [](QDialog& window) {
        QCOMPARE(window.windowTitle(), QStringLiteral("Dravelinsteiler"));
        QVERIFY(!window.windowIcon().isNull());
        for (const char* name : kNumberFields) {
            QCOMPARE(FieldText(window, name), QStringLiteral("0"));
        }
        QCOMPARE(ReportText(window), QString());
        QVERIFY(!Find<QCheckBox>(window, "pairsForR1Box")->isChecked());
        QVERIFY(!Find<QCheckBox>(window, "pairsForR2Box")->isChecked());
        const auto* series = Find<QComboBox>(window, "seriesList");
        QCOMPARE(series->currentText(), QStringLiteral("3"));
        // The position in this list is what the profile stores, while the number itself is the
        // item's data. Index 2 stands for 12, for example, so a change of order would change the
        // meaning of stored profiles.
        const int sizes[] = {3, 6, 12, 24, 48, 96, 192};
        QCOMPARE(series->count(), 7);
        for (int index = 0; index < 7; ++index) {
            QCOMPARE(series->itemText(index), QString::number(sizes[index]));
            QCOMPARE(series->itemData(index).toInt(), sizes[index]);
        }
        QCOMPARE(Focused(), QStringLiteral("u1Field"));
        PressKey(Qt::Key_Escape);
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(m_app->ReadProfile().contains("[Setting]"));
    // Esc alone creates the entry: index 0 is stored for the preselected "3", though nothing was
    // picked.
    QVERIFY(m_app->ReadProfile().contains("Series=0"));
}

void DividerDialogTest::tabOrderFollowsTheTemplate() {
    DividerDialog dlg(m_app->profile, m_app->help, dravelin::texts::Language::kGerman);
    RunModal(dlg, [](QDialog&) {
        // The focus starts in u1Field and is noted after each Tab, so the list begins with the
        // second stop and ends with the return to the first. With reportBox in the middle it also
        // shows that Tab leaves the report instead of typing a tab character.
        const QStringList expected = {"u2Field",         "r1Field",    "r2Field",
                                      "rgesField",       "seriesList", "reportBox",
                                      "calculateButton", "endButton",  "pairsForR1Box",
                                      "pairsForR2Box",   "u1Field"};
        QStringList visited;
        for (qsizetype step = 0; step < expected.size(); ++step) {
            PressKey(Qt::Key_Tab);
            visited << Focused();
        }
        QCOMPARE(visited, expected);
        PressKey(Qt::Key_Escape);
    });
}

void DividerDialogTest::layoutIsInDialogUnits() {
    DividerDialog dlg(m_app->profile, m_app->help, dravelin::texts::Language::kGerman);
    RunModal(dlg, [](QDialog& window) {
        // The base units are taken from the font the dialog really has, so the expected sizes
        // follow the fonts of the machine. With base units of 7 and 13, 246 x 322 dialog units
        // would be 431 x 523 pixels.
        const DialogBaseUnits units = DialogBaseUnits::ForFont(window.font());
        QCOMPARE(window.size(), QSize(units.ToPixelsX(246), units.ToPixelsY(322)));
        QCOMPARE(Find<QLineEdit>(window, "u1Field")->geometry(),
                 QRect(units.ToPixelsX(180), units.ToPixelsY(7), units.ToPixelsX(40),
                       units.ToPixelsY(14)));
        QCOMPARE(Find<QPushButton>(window, "endButton")->geometry(),
                 QRect(units.ToPixelsX(189), units.ToPixelsY(301), units.ToPixelsX(50),
                       units.ToPixelsY(14)));
        // The picture keeps its own 174 x 142 pixels inside a one-pixel edge.
        const auto* picture = Find<QLabel>(window, "circuitPicture");
        QCOMPARE(picture->pixmap().size(), QSize(174, 142));
        // One pixel of edge on both sides makes 174 + 2 = 176 and 142 + 2 = 144. Only the position
        // of the picture scales with the font, its size does not.
        QCOMPARE(picture->size(), QSize(176, 144));
        QCOMPARE(picture->pos(), QPoint(units.ToPixelsX(7), units.ToPixelsY(7)));
        QVERIFY(Find<QPushButton>(window, "endButton")->isDefault());
        PressKey(Qt::Key_Escape);
    });
}

void DividerDialogTest::startsWithTheStoredSeries_data() {
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no profile") << QByteArray() << 0 << "3";
    QTest::newRow("E192") << QByteArray("[Setting]\nSeries=6\n") << 6 << "192";
    // The seven entries have the indices 0 to 6, so 7 is the first one outside. It selects
    // nothing, and closing the dialog replaces it by -1 in the profile.
    QTest::newRow("beyond the list") << QByteArray("[Setting]\nSeries=7\n") << -1 << "";
    QTest::newRow("none selected") << QByteArray("[Setting]\nSeries=-1\n") << -1 << "";
    // Text that is no integer counts like an absent entry and gives index 0, not an empty
    // selection.
    QTest::newRow("not an integer") << QByteArray("[Setting]\nSeries=E12\n") << 0 << "3";
}

void DividerDialogTest::startsWithTheStoredSeries() {
    QFETCH(QByteArray, profile);
    QFETCH(int, selected);
    QFETCH(QString, shown);
    // The "no profile" row writes no file at all, so it covers the first start rather than an
    // empty file.
    if (!profile.isEmpty()) {
        m_app->WriteProfile(profile);
    }
    DividerDialog dlg(m_app->profile, m_app->help, dravelin::texts::Language::kGerman);
    RunModal(dlg, [&](QDialog& window) {
        const auto* series = Find<QComboBox>(window, "seriesList");
        QCOMPARE(series->currentIndex(), selected);
        QCOMPARE(series->currentText(), shown);
        PressKey(Qt::Key_Escape);
    });
    // Closing without picking an entry stores what was selected, -1 for none.
    QVERIFY2(m_app->ReadProfile().contains("Series=" + QByteArray::number(selected)),
             m_app->ReadProfile().constData());
}

void DividerDialogTest::keepsTheChosenSeriesHoweverClosed_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("result");
    // The way of closing decides between Accepted and Rejected, but the series has to be saved in
    // all five cases.
    QTest::newRow("Beenden") << "Beenden" << int(QDialog::Accepted);
    QTest::newRow("Enter") << "Enter" << int(QDialog::Accepted);
    QTest::newRow("Esc") << "Esc" << int(QDialog::Rejected);
    QTest::newRow("close box") << "close box" << int(QDialog::Rejected);
    QTest::newRow("Alt+F4") << "Alt+F4" << int(QDialog::Rejected);
}

void DividerDialogTest::keepsTheChosenSeriesHoweverClosed() {
    QFETCH(QString, way);
    QFETCH(int, result);
    {
        // The inner scope destroys this dialog before the profile is read and before the second
        // dialog is built on the same profile.
        DividerDialog dlg(m_app->profile, m_app->help, dravelin::texts::Language::kGerman);
        const int ended = RunModal(dlg, [&](QDialog& window) {
            auto* series = Find<QComboBox>(window, "seriesList");
            series->setFocus();
            // End goes to index 6 and Up back to index 5, which is the "Series=5" expected in the
            // profile. The choice is made by keyboard in the list, as a user would make it.
            QTest::keyClick(series, Qt::Key_End); // "192"
            QTest::keyClick(series, Qt::Key_Up);  // "96"
            QCOMPARE(series->currentText(), QStringLiteral("96"));
            if (way == "Beenden") {
                QTest::mouseClick(Find<QPushButton>(window, "endButton"), Qt::LeftButton);
            } else if (way == "Enter") {
                PressKey(Qt::Key_Return);
            } else if (way == "Esc") {
                PressKey(Qt::Key_Escape);
            } else if (way == "close box") {
                window.close();
            } else {
                // The one row left is Alt+F4, which has to end like the close box, with Rejected.
                PressKey(Qt::Key_F4, Qt::AltModifier);
            }
        });
        QCOMPARE(ended, result);
    }
    QVERIFY2(m_app->ReadProfile().contains("Series=5"), m_app->ReadProfile().constData());

    // The next run starts with the choice.
    DividerDialog next(m_app->profile, m_app->help, dravelin::texts::Language::kGerman);
    // A second dialog on the same profile proves that the stored index is also read back, not just
    // written.
    RunModal(next, [](QDialog& window) {
        QCOMPARE(Find<QComboBox>(window, "seriesList")->currentText(), QStringLiteral("96"));
        PressKey(Qt::Key_Escape);
    });
}

void DividerDialogTest::unwritableProfileStillCloses() {
    QVERIFY(QDir().mkpath(m_app->ProfilePath())); // a folder where the file belongs
    DividerDialog dlg(m_app->profile, m_app->help, dravelin::texts::Language::kGerman);
    // Saving the series cannot succeed here, yet Esc has to end the dialog with its usual result.
    const int result = RunModal(dlg, [](QDialog&) { PressKey(Qt::Key_Escape); });
    QCOMPARE(result, int(QDialog::Rejected));
}

void DividerDialogTest::readsAndWritesNumberFields_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("shownAfter");
    QTest::newRow("thousand with e") << "1e3" << false << "1000";
    // The letters d and D are read as exponent marks just like e: 1d3 is 1 · 10^3 and is shown as
    // 1000.
    QTest::newRow("thousand with d") << "1d3" << false << "1000";
    QTest::newRow("thousand with D") << "1D3" << false << "1000";
    QTest::newRow("zero between blanks") << " 0 " << false << "0";
    // Up to 15 digits are written in full. 10^15 would need 16 and changes to exponent form, with
    // the exponent padded to three digits.
    QTest::newRow("10^15 in exponent form") << "1000000000000000" << false << "1e+015";
    QTest::newRow("10^15 - 1 in full") << "999999999999999" << false << "999999999999999";
    QTest::newRow("0.0001 in full") << "0.0001" << false << "0.0001";
    // The lower limit lies between 0.0001, still written in full, and 0.00001, shown as 1e-005.
    QTest::newRow("below 0.0001 in exponent form") << "0.00001" << false << "1e-005";
    // The blank and the V come after the 31st character and are never looked at, so this text
    // passes although "12V" below is refused.
    QTest::newRow("31 characters read, the rest ignored")
        << "0000000000000000000000000000012 V" << false << "12";
    // From here on the rows are refused, and the field goes back to 7, the value accepted just
    // before.
    QTest::newRow("empty") << "" << true << "7";
    QTest::newRow("decimal comma") << "1,5" << true << "7";
    QTest::newRow("unit after the number") << "12V" << true << "7";
    // A zero is accepted in its plain form, as in the row with blanks, but not with a sign.
    QTest::newRow("zero with a sign") << "-0" << true << "7";
    // The text has the form of a number, but 1e999 is beyond the range of a double, so form alone
    // is not enough to be accepted.
    QTest::newRow("overflow to infinity") << "1e999" << true << "7";
}

void DividerDialogTest::readsAndWritesNumberFields() {
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    QFETCH(QString, shownAfter);
    DividerDialog dlg(m_app->profile, m_app->help, dravelin::texts::Language::kGerman);
    RunModal(dlg, [&](QDialog& window) {
        auto* field = Find<QLineEdit>(window, "u2Field");
        // The 7 is transferred first, so that the dialog holds a known value to fall back on. A
        // refused row then shows 7, which could not come from the initial 0.
        TypeInto(field, QStringLiteral("7"));
        ClickCalculate(window);
        TypeInto(field, typed);
        // The answer has to be set up before the click, because a message box runs its own event
        // loop and the click does not return until the box is closed. In the accepted rows no box
        // comes and `shown` stays false.
        const auto box = AnswerNextMessageBox();
        ClickCalculate(window);
        QCOMPARE(box->shown, refused);
        QCOMPARE(field->text(), shownAfter);
        PressKey(Qt::Key_Escape);
    });
}

// Shows that the fields are read in order up to the first refused one. A first calculation stores
// a full set of values, then all but U2's neighbour R2 are changed and R1 gets text that is no
// number. U1 and U2 stand before R1 and are taken over; Rges and the check box come after it and
// go back to the stored values.
void DividerDialogTest::refusedFieldKeepsItAndTheLaterMembers() {
    m_app->WriteProfile("[Setting]\nSeries=2\n"); // E12
    DividerDialog dlg(m_app->profile, m_app->help, dravelin::texts::Language::kGerman);
    RunModal(dlg, [&](QDialog& window) {
        auto* pairR1 = Find<QCheckBox>(window, "pairsForR1Box");
        TypeInto(Find<QLineEdit>(window, "u1Field"), QStringLiteral("12"));
        TypeInto(Find<QLineEdit>(window, "u2Field"), QStringLiteral("5"));
        TypeInto(Find<QLineEdit>(window, "r1Field"), QStringLiteral("10000"));
        TypeInto(Find<QLineEdit>(window, "rgesField"), QStringLiteral("3"));
        // This click sets the tick, and the calculation below stores it. The second click further
        // down removes it again, so a tick seen at the end can only come from the stored state.
        QTest::mouseClick(pairR1, Qt::LeftButton);
        ClickCalculate(window);

        // Now U1 and U2 change, R1 is refused, and Rges and the tick change too.
        TypeInto(Find<QLineEdit>(window, "u1Field"), QStringLiteral("10"));
        TypeInto(Find<QLineEdit>(window, "u2Field"), QStringLiteral("4"));
        TypeInto(Find<QLineEdit>(window, "r1Field"), QStringLiteral("10 kOhm"));
        TypeInto(Find<QLineEdit>(window, "rgesField"), QStringLiteral("50000"));
        QTest::mouseClick(pairR1, Qt::LeftButton);
        QVERIFY(!pairR1->isChecked());
        const auto box = AnswerNextMessageBox();
        ClickCalculate(window);

        QVERIFY(box->shown);
        QCOMPARE(box->text, QStringLiteral("Geben Sie bitte eine Zahl ein."));
        QCOMPARE(box->caption, QStringLiteral("Dravelin"));
        QCOMPARE(box->icon, QMessageBox::Warning);
        QCOMPARE(Focused(), QStringLiteral("r1Field"));
        // The new U1 and U2 were read; R1, Rges and the tick kept their values.
        QCOMPARE(FieldText(window, "u1Field"), QStringLiteral("10"));
        QCOMPARE(FieldText(window, "u2Field"), QStringLiteral("4"));
        // The refused text "10 kOhm" is not left standing: the field shows the last accepted value
        // again.
        QCOMPARE(FieldText(window, "r1Field"), QStringLiteral("10000"));
        QCOMPARE(FieldText(window, "rgesField"), QStringLiteral("3"));
        QVERIFY(pairR1->isChecked());
        // The calculation runs despite the refusal, with the mixture of new and kept values:
        // series 12 from index 2, the new U1 = 10 and U2 = 4, the kept R1 = 10000, R2 = 0 and Rges
        // = 3. The last two arguments are 2 for the ticked box of R1 and 1 for the unticked box of
        // R2.
        QCOMPARE(ReportText(window),
                 FromWindows1252(dravelin::CalculateDivider(12, 10, 4, 10000, 0, 3, 2, 1)));
        PressKey(Qt::Key_Escape);
    });
}

void DividerDialogTest::enterWithARefusedFieldKeepsTheDialogOpen() {
    DividerDialog dlg(m_app->profile, m_app->help, dravelin::texts::Language::kGerman);
    const int result = RunModal(dlg, [&](QDialog& window) {
        auto* r2 = Find<QLineEdit>(window, "r2Field");
        TypeInto(r2, QStringLiteral("4,7"));
        // Typing into U1 last moves the focus away from R2, so finding it there afterwards shows
        // that the refusal put it back.
        TypeInto(Find<QLineEdit>(window, "u1Field"), QStringLiteral("5"));
        const auto box = AnswerNextMessageBox();
        PressKey(Qt::Key_Return);
        QVERIFY(box->shown);
        QVERIFY(window.isVisible());
        QCOMPARE(Focused(), QStringLiteral("r2Field"));
        // Unlike after Berechnen, the refused text stays in the field. It is selected, so the next
        // typing replaces it, and the second Enter then ends the dialog.
        QCOMPARE(r2->selectedText(), QStringLiteral("4,7"));
        TypeInto(r2, QStringLiteral("4.7"));
        PressKey(Qt::Key_Return);
    });
    QCOMPARE(result, int(QDialog::Accepted));
}

void DividerDialogTest::enterPressesBeendenUnlessBerechnenHasTheFocus_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("ends");
    QTest::newRow("number field") << "rgesField" << true;
    QTest::newRow("report box") << "reportBox" << true;
    QTest::newRow("series list") << "seriesList" << true;
    QTest::newRow("check box") << "pairsForR2Box" << true;
    QTest::newRow("Beenden") << "endButton" << true;
    // The only focus from which Enter does not end the dialog: the button that has the focus is
    // pressed instead of the default one.
    QTest::newRow("Berechnen") << "calculateButton" << false;
}

void DividerDialogTest::enterPressesBeendenUnlessBerechnenHasTheFocus() {
    QFETCH(QString, focus);
    QFETCH(bool, ends);
    DividerDialog dlg(m_app->profile, m_app->help, dravelin::texts::Language::kGerman);
    const int result = RunModal(
        dlg,
        [&](QDialog& window) {
            TypeInto(Find<QLineEdit>(window, "u1Field"), QStringLiteral("12"));
            window.findChild<QWidget*>(focus)->setFocus();
            PressKey(Qt::Key_Return);
            // An ending dialog is hidden at once, so its visibility tells already inside the
            // script whether Enter has closed it.
            QCOMPARE(window.isVisible(), !ends);
            // Without a stored profile the first entry is selected, hence series 3. U1 = 12 is the
            // only value given, U2, R1, R2 and Rges are 0, and both check boxes are unticked,
            // which is passed as 1.
            if (!ends) {
                // Berechnen ran: the report holds the answer, no line break.
                QCOMPARE(ReportText(window),
                         FromWindows1252(dravelin::CalculateDivider(3, 12, 0, 0, 0, 0, 1, 1)));
            }
        },
        ends);
    // In the Berechnen row the script leaves the dialog open on purpose and `ends` tells RunModal
    // so. RunModal then rejects it, which explains Rejected here.
    QCOMPARE(result, int(ends ? QDialog::Accepted : QDialog::Rejected));
}

void DividerDialogTest::escEndsWithoutTransfer() {
    m_app->WriteProfile("[Setting]\nSeries=3\n");
    DividerDialog dlg(m_app->profile, m_app->help, dravelin::texts::Language::kGerman);
    // Waits for a box that must not come: Esc does not read the fields, so the text that is no
    // number is not refused. The series is saved all the same.
    const auto box = AnswerNextMessageBox();
    const int result = RunModal(dlg, [](QDialog& window) {
        TypeInto(Find<QLineEdit>(window, "u1Field"), QStringLiteral("not a number"));
        PressKey(Qt::Key_Escape);
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(!box->shown);
    QVERIFY(m_app->ReadProfile().contains("Series=3"));
}

void DividerDialogTest::reportShowsTheCalculation() {
    m_app->WriteProfile("[Setting]\nSeries=2\n"); // E12
    DividerDialog dlg(m_app->profile, m_app->help, dravelin::texts::Language::kGerman);
    RunModal(dlg, [](QDialog& window) {
        TypeInto(Find<QLineEdit>(window, "u1Field"), QStringLiteral("12"));
        TypeInto(Find<QLineEdit>(window, "u2Field"), QStringLiteral("5"));
        TypeInto(Find<QLineEdit>(window, "r1Field"), QStringLiteral("10000"));
        ClickCalculate(window);
        // The exact R2 is 10000 · 5 / (12 - 5) = 7143 Ohm, and the nearest E12 value is 6.8 kOhm.
        // That is 343 Ohm too low, or -4.8 %, and the total is 10.0 + 6.8 = 16.8 kOhm.
        QCOMPARE(ReportText(window), QStringLiteral("Lösung\nU1 = 12.0 V\nU2 = 5.0 V\n"
                                                    "R1 = 10.0 kOhm\nR2 = 6.8 kOhm\n"
                                                    "Resistance = 16.8 kOhm\n"
                                                    "Abweichung: -4.8 %\n"));
        PressKey(Qt::Key_Escape);
    });
}

void DividerDialogTest::messageStandsAloneInTheReport() {
    DividerDialog dlg(m_app->profile, m_app->help, dravelin::texts::Language::kGerman);
    RunModal(dlg, [](QDialog& window) {
        // With all four values given nothing is left to calculate. The report then holds the
        // message alone, without the heading "Lösung" of a result.
        for (const char* name : {"u1Field", "u2Field", "r1Field", "r2Field"}) {
            TypeInto(Find<QLineEdit>(window, name), QStringLiteral("5"));
        }
        ClickCalculate(window);
        QCOMPARE(ReportText(window), QStringLiteral("Keine Unbekannten (U1, U2, R1, R2)"));
        PressKey(Qt::Key_Escape);
    });
}

void DividerDialogTest::noSeriesSelectedAsksForOne() {
    // Index 7 is beyond the list, so nothing is selected. The fields get the same complete input
    // as in reportShowsTheCalculation, which leaves the series as the only thing to ask for.
    m_app->WriteProfile("[Setting]\nSeries=7\n");
    DividerDialog dlg(m_app->profile, m_app->help, dravelin::texts::Language::kGerman);
    RunModal(dlg, [](QDialog& window) {
        TypeInto(Find<QLineEdit>(window, "u1Field"), QStringLiteral("12"));
        TypeInto(Find<QLineEdit>(window, "u2Field"), QStringLiteral("5"));
        TypeInto(Find<QLineEdit>(window, "r1Field"), QStringLiteral("10000"));
        ClickCalculate(window);
        QCOMPARE(ReportText(window), QStringLiteral("Wählen Sie bitte eine Widerstandsreihe aus."));
        PressKey(Qt::Key_Escape);
    });
    // Closing stores the empty selection as -1 and not the 7 that was read.
    QVERIFY(m_app->ReadProfile().contains("Series=-1"));
}

void DividerDialogTest::typedReportTextStaysUntilBerechnen() {
    DividerDialog dlg(m_app->profile, m_app->help, dravelin::texts::Language::kGerman);
    RunModal(dlg, [](QDialog& window) {
        auto* report = Find<QPlainTextEdit>(window, "reportBox");
        report->setFocus();
        QTest::keyClicks(report, QStringLiteral("Notiz"));
        // Plain Enter would press Beenden even with the focus in the report, so a line break needs
        // Ctrl.
        PressKey(Qt::Key_Return, Qt::ControlModifier); // Ctrl+Enter breaks the line
        QTest::keyClicks(report, QStringLiteral("zwei "));
        report->insertPlainText(QStringLiteral("€")); // no key for it on the test keyboard
        QCOMPARE(report->toPlainText(), QStringLiteral("Notiz\nzwei €"));
        QCOMPARE(report->lineWrapMode(), QPlainTextEdit::NoWrap);
        QVERIFY(!report->isReadOnly());

        TypeInto(Find<QLineEdit>(window, "u1Field"), QStringLiteral("1"));
        ClickCalculate(window);
        // U1 alone is not enough for a result. The message that asks for the total resistance
        // replaces the typed note instead of being added to it.
        QCOMPARE(report->toPlainText(), QStringLiteral("Gesamtwiderstand muß vorgegeben werden!"));
        PressKey(Qt::Key_Escape);
    });
}

void DividerDialogTest::unchangedFieldKeepsItsCaret() {
    DividerDialog dlg(m_app->profile, m_app->help, dravelin::texts::Language::kGerman);
    RunModal(dlg, [](QDialog& window) {
        auto* u1 = Find<QLineEdit>(window, "u1Field");
        auto* u2 = Find<QLineEdit>(window, "u2Field");
        // "5.0" is accepted but written back as "5", so this field does change. "12" is already in
        // the form the dialog writes and has to be left alone.
        TypeInto(u2, QStringLiteral("5.0"));
        TypeInto(u1, QStringLiteral("12"));
        // Position 1 lies between the two digits. Setting the text anew would move the caret to
        // the end, position 2, and so give itself away.
        u1->setCursorPosition(1);
        ClickCalculate(window);
        QCOMPARE(u1->cursorPosition(), 1); // same text, not replaced
        QCOMPARE(u2->text(), QStringLiteral("5"));
        PressKey(Qt::Key_Escape);
    });
}

// Supplies main() with a QApplication, which the widgets need. The moc file below belongs to the
// class because Q_OBJECT is used in a .cpp file.
QTEST_MAIN(DividerDialogTest)
#include "divider_dialog_test.moc"
