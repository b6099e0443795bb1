// SPDX-License-Identifier: GPL-3.0-or-later
// The main dialog in English: its captions, its report and refusal, its help,
// and no German word anywhere in its widgets.
#include "dialog_driver.h"
#include "tests/solver/texts/german_words.h"
#include "ui/divider_dialog.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using dravelin::texts::Language;

namespace {

// Every text a widget of `window` shows, with the widget's name.
QStringList ShownTexts(const QWidget& window) {
    // The title comes first and without a name. The loops below search all levels of the window,
    // but only for the classes they name: the entries of a combo box, for example, are not
    // collected, so another kind of widget with text needs a loop of its own.
    QStringList texts{window.windowTitle()};
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        texts << label->objectName() + QLatin1String(": ") + label->text();
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        texts << button->objectName() + QLatin1String(": ") + button->text();
    }
    for (const QGroupBox* group : window.findChildren<QGroupBox*>()) {
        texts << group->objectName() + QLatin1String(": ") + group->title();
    }
    for (const QLineEdit* field : window.findChildren<QLineEdit*>()) {
        texts << field->objectName() + QLatin1String(": ") + field->text();
    }
    // This brings in the report too, so the texts of a calculation are covered along with the
    // fixed captions.
    for (const QPlainTextEdit* box : window.findChildren<QPlainTextEdit*>()) {
        texts << box->objectName() + QLatin1String(": ") + box->toPlainText();
    }
    return texts;
}

QString ReportText(const QDialog& window) {
    return Find<QPlainTextEdit>(window, "reportBox")->toPlainText();
}

void ClickCalculate(const QDialog& window) {
    QTest::mouseClick(Find<QPushButton>(window, "calculateButton"), Qt::LeftButton);
}

} // namespace

// Runs the dialog with Language::kEnglish and compares captions, report, refusal and help with the
// English texts. As each test gets a fresh TestApplication, its profile, help folder and list of
// opened pages start empty. One test scans all collected texts for German words and so also
// catches captions that no other test names.
class EnglishDialogTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_app = std::make_unique<TestApplication>(); }
    void cleanup() { m_app.reset(); }

    void captionsAreEnglish();
    void reportIsEnglish();
    void refusalIsEnglish();
    void noWidgetShowsAGermanWord();
    void helpIsTheEnglishPage();
    void helpThatCannotBeShownSaysSoInEnglish();

private:
    // Builds help pages for English on the temporary help folder. The opener notes the path in
    // openedHelpPages before it returns helpOpenerSucceeds, so even a failing call leaves a trace.
    // It reaches m_app through `this` at the time of the call, so the result must not outlive the
    // test that made it.
    HelpPages EnglishHelp() {
        return HelpPages(m_app->dir->filePath(QStringLiteral("help")), Language::kEnglish,
                         [this](const QUrl& url) {
                             m_app->openedHelpPages << url.toLocalFile();
                             return m_app->helpOpenerSucceeds;
                         });
    }

    std::unique_ptr<TestApplication> m_app;
};

void EnglishDialogTest::captionsAreEnglish() {
    DividerDialog dlg(m_app->profile, m_app->help, Language::kEnglish);
    RunModal(dlg, [](QDialog& window) {
        QCOMPARE(window.windowTitle(), QStringLiteral("Voltage divider"));
        QCOMPARE(Find<QLabel>(window, "u1Label")->text(), QStringLiteral("U1:"));
        // The object names are the same in both languages, only the captions change: rgesLabel
        // shows "Rtotal:".
        QCOMPARE(Find<QLabel>(window, "rgesLabel")->text(), QStringLiteral("Rtotal:"));
        QCOMPARE(Find<QLabel>(window, "r1Unit")->text(), QStringLiteral("Ohm"));
        QCOMPARE(Find<QLabel>(window, "seriesLabel")->text(),
                 QStringLiteral("Resistor series to use:"));
        QCOMPARE(Find<QPushButton>(window, "endButton")->text(), QStringLiteral("Exit"));
        PressKey(Qt::Key_Escape);
    });
}

void EnglishDialogTest::reportIsEnglish() {
    m_app->WriteProfile("[Setting]\nSeries=2\n"); // E12
    DividerDialog dlg(m_app->profile, m_app->help, Language::kEnglish);
    RunModal(dlg, [](QDialog& window) {
        TypeInto(Find<QLineEdit>(window, "u1Field"), QStringLiteral("12"));
        TypeInto(Find<QLineEdit>(window, "u2Field"), QStringLiteral("5"));
        TypeInto(Find<QLineEdit>(window, "rgesField"), QStringLiteral("10000"));
        ClickCalculate(window);
        // For 10 kOhm in all, the exact values are 5833 and 4167 Ohm, and the nearest in E12 are
        // 5.6 and 3.9 kOhm, together 9.5. U1 = 12 V then gives U2 = 12 · 3.9 / 9.5 = 4.93 V, which
        // is -1.5 %. The other way round, U2 = 5 V needs U1 = 5 · 9.5 / 3.9 = 12.18 V, which is
        // 1.5 % more.
        QCOMPARE(ReportText(window),
                 QStringLiteral("Solution:\nR1 = 5.6 kOhm\nR2 = 3.9 kOhm\nResistance = 9.5 kOhm\n\n"
                                "\nDeviation for U1 = 12.0 V:\nU2 = 4.9 V\n-1.5 %\n"
                                "\nDeviation for U2 = 5.0 V:\nU1 = 12.2 V\n1.5 %\n"));
        // A zero counts as not given, so setting both voltages to 0 leads to the message about
        // voltages.
        TypeInto(Find<QLineEdit>(window, "u1Field"), QStringLiteral("0"));
        TypeInto(Find<QLineEdit>(window, "u2Field"), QStringLiteral("0"));
        ClickCalculate(window);
        QCOMPARE(ReportText(window), QStringLiteral("At least one voltage must be given!"));
        PressKey(Qt::Key_Escape);
    });
}

void EnglishDialogTest::refusalIsEnglish() {
    DividerDialog dlg(m_app->profile, m_app->help, Language::kEnglish);
    RunModal(dlg, [](QDialog& window) {
        TypeInto(Find<QLineEdit>(window, "r1Field"), QStringLiteral("4,7k"));
        // Set up before the click, which returns only after the box has been answered.
        const auto box = AnswerNextMessageBox();
        ClickCalculate(window);
        QVERIFY(box->shown);
        QCOMPARE(box->text, QStringLiteral("Please enter a number."));
        QCOMPARE(box->caption, QStringLiteral("Dravelin"));
        PressKey(Qt::Key_Escape);
    });
}

void EnglishDialogTest::noWidgetShowsAGermanWord() {
    m_app->WriteProfile("[Setting]\nSeries=2\n");
    DividerDialog dlg(m_app->profile, m_app->help, Language::kEnglish);
    RunModal(dlg, [](QDialog& window) {
        // With a report of each shape: a design with pairs, then a single unknown.
        TypeInto(Find<QLineEdit>(window, "u1Field"), QStringLiteral("12"));
        TypeInto(Find<QLineEdit>(window, "u2Field"), QStringLiteral("5"));
        TypeInto(Find<QLineEdit>(window, "rgesField"), QStringLiteral("4200"));
        Find<QAbstractButton>(window, "pairsForR1Box")->setChecked(true);
        // R1 = 0 leaves both resistors to be found from the total, while R1 = 10000 leaves only
        // R2.
        for (const char* r1 : {"0", "10000"}) {
            TypeInto(Find<QLineEdit>(window, "r1Field"), QString::fromUtf8(r1));
            ClickCalculate(window);
            // Makes sure that a result is on show. With a mere message in the report the scan
            // below would pass without having seen the result texts.
            QVERIFY(ReportText(window).startsWith(QStringLiteral("Solution")));
            for (const QString& text : ShownTexts(window)) {
                // On failure the text is printed with the name of its widget in front, which tells
                // where the German word stands.
                QVERIFY2(!dravelin::testing::HoldsGermanWord(text.toStdString()), qPrintable(text));
            }
        }
        PressKey(Qt::Key_Escape);
    });
}

void EnglishDialogTest::helpIsTheEnglishPage() {
    const HelpPages help = EnglishHelp();
    QVERIFY(help.Folder().endsWith(QStringLiteral("/help/en")));
    // The folder and an empty page are enough, because the opener only records the path and does
    // not read the file.
    QVERIFY(QDir().mkpath(help.Folder()));
    QFile page(help.Folder() + QStringLiteral("/dravelinsteiler.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.close();
    DividerDialog dlg(m_app->profile, help, Language::kEnglish);
    RunModal(dlg, [](QDialog&) {
        PressKey(Qt::Key_F1);
        PressKey(Qt::Key_Escape);
    });
    // Comparing the whole list also checks that F1 opened the page just once.
    QCOMPARE(m_app->openedHelpPages, QStringList{QDir::cleanPath(page.fileName())});
}

void EnglishDialogTest::helpThatCannotBeShownSaysSoInEnglish() {
    const HelpPages help = EnglishHelp(); // no pages installed
    DividerDialog dlg(m_app->profile, help, Language::kEnglish);
    RunModal(dlg, [](QDialog&) {
        const auto box = AnswerNextMessageBox();
        PressKey(Qt::Key_F1);
        QVERIFY(box->shown);
        QCOMPARE(box->text, QStringLiteral("The help could not be opened."));
        PressKey(Qt::Key_Escape);
    });
    // The opener records each call, even one that fails, so an empty list shows that it was not
    // called at all. The message is therefore due to the absent page, not to a failing opener.
    QVERIFY(m_app->openedHelpPages.isEmpty());
}

QTEST_MAIN(EnglishDialogTest)
#include "english_dialog_test.moc"
