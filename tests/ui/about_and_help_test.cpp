// SPDX-License-Identifier: GPL-3.0-or-later
// The application around the main dialog: start-up and end, the system menu
// with the about box, and the help key.

#include "dialog_driver.h"
#include "ui/desktop_program.h"
#include "ui/divider_dialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

// Runs the main dialog and its about box as a user would, by keys, clicks and menu entries, and
// checks captions, the saved profile and the help pages opened. A modal dialog blocks its caller,
// so the steps are passed as callbacks: RunModal takes the script for the main dialog, and
// WhenModalAppears must be registered before the action that opens the about box. The scripts end
// with a key or a menu entry that closes the dialog, which lets the blocked call return. The test
// object's TestApplication supplies the temporary profile and a help opener that records pages
// instead of showing them.
Q_DECLARE_METATYPE(dravelin::texts::Language)

namespace {

// PressKey aims at the active modal window, so this works only inside a running dialog's script.
// The popup does not block, hence it can be fetched right after the key; the result is null if no
// popup opened or it is not a QMenu.
QMenu* OpenSystemMenu() {
    PressKey(Qt::Key_Space, Qt::AltModifier);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Every caption of `window` fits its place: one line within its width, or a
// wrapped label within its height.
void ExpectNothingClipped(const QWidget& window) {
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // Picture labels and empty labels have no caption to clip and are left out.
        if (label->pixmap().isNull() && !label->text().isEmpty()) {
            // A wrapped label is fixed in width and grows downwards: if its text needs 48 pixels
            // of height at the present width and the label is 40 high, the check fails. A label of
            // one line is compared by width instead.
            const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                                 : label->sizeHint().width();
            const int room = label->wordWrap() ? label->height() : label->width();
            // A failure returns from this helper, not from the calling script, which goes on and
            // can still close its dialog.
            QVERIFY2(needed <= room,
                     qPrintable(label->objectName() + QLatin1String(": ") + label->text()));
        }
    }
    // QAbstractButton also covers check boxes and radio buttons, so their captions are measured
    // along with the push buttons.
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        QVERIFY2(button->sizeHint().width() <= button->width(),
                 qPrintable(button->objectName() + QLatin1String(": ") + button->text()));
    }
}

// Looks the entry up by object name, because its caption changes with the language. The result is
// null if the menu owns no such action.
QAction* InfoItem(QMenu* menu) {
    return menu->findChild<QAction*>(QStringLiteral("aboutAction"));
}

} // namespace

// Qt Test calls the private slots by name: a slot ending in _data fills the table for the test of
// the same name, which then runs once per row, with init and cleanup around each run.
class AboutAndHelpTest : public QObject {
    Q_OBJECT

private slots:
    // A new application per run keeps the profile and the list of opened pages of one test out of
    // the next.
    void init() { m_app = std::make_unique<TestApplication>(); }
    void cleanup() { m_app.reset(); }

    void programEndsWithTheMainDialog();
    void systemMenuEndsWithTheInfoItem();
    void rightClickOpensTheSystemMenu();
    void systemMenuCloseEndsTheDialog();
    void aboutBoxOpensOverTheMainDialog();
    void helpKeyOpensThePageOfTheDialog_data();
    void helpKeyOpensThePageOfTheDialog();
    void helpThatCannotBeShownSaysSo_data();
    void helpThatCannotBeShownSaysSo();
    void dialogsSpeakTheirLanguage_data();
    void dialogsSpeakTheirLanguage();

private:
    void InstallHelpPages() const;

    // Set between init and cleanup. The dialogs are locals of the tests, so they are gone before
    // the profile folder and the help object they were built with.
    std::unique_ptr<TestApplication> m_app;
};

// Creates empty files, as the tests look at which page is opened and not at its content. The names
// must match the pages expected in helpKeyOpensThePageOfTheDialog_data.
void AboutAndHelpTest::InstallHelpPages() const {
    QVERIFY(QDir().mkpath(m_app->help.Folder()));
    for (const char* page : {"dravelinsteiler.html", "info.html"}) {
        QFile file(m_app->help.Folder() + QLatin1Char('/') + QLatin1String(page));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

void AboutAndHelpTest::programEndsWithTheMainDialog() {
    // Stays false if the callback does not run, so the check after the run also proves that the
    // dialog appeared.
    bool mainWindowWasTheDialog = false;
    // Registered first, since RunMainDialog returns only after the dialog has ended.
    WhenModalAppears(QStringLiteral("dividerDialog"), [&](QDialog& window) {
        mainWindowWasTheDialog = window.isWindow() && window.parentWidget() == nullptr;
        QTest::mouseClick(Find<QPushButton>(window, "endButton"), Qt::LeftButton);
    });
    RunMainDialog(m_app->profile, m_app->help);
    QVERIFY(mainWindowWasTheDialog);
    // Nothing of the dialog outlives the run.
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        QVERIFY(window->objectName() != QStringLiteral("dividerDialog"));
    }
    // The temporary folder starts without a profile and ReadProfile gives an empty array for a
    // missing file, so this text must have been written during the run.
    QVERIFY(m_app->ReadProfile().contains("Series=0"));
}

void AboutAndHelpTest::systemMenuEndsWithTheInfoItem() {
    DividerDialog dlg(m_app->profile, m_app->help, dravelin::texts::Language::kGerman);
    RunModal(dlg, [](QDialog&) {
        QMenu* menu = OpenSystemMenu();
        QVERIFY(menu != nullptr);
        const QList<QAction*> items = menu->actions();
        // The separator counts as an action too: close, separator, finder, info.
        QCOMPARE(items.size(), 4);
        QCOMPARE(items[0]->text(), QStringLiteral("Schließen"));
        // Here the key is a real shortcut of the action and not part of its text, unlike the
        // finder entry below.
        QCOMPARE(items[0]->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
        QVERIFY(items[1]->isSeparator());
        // The finder window's entry, its key shown after the tab.
        QCOMPARE(items[2]->text(), QStringLiteral("&Alternativen suchen...\tStrg+F"));
        QCOMPARE(items[3]->text(), QStringLiteral("Inf&o über Dravelin..."));
        // Ties the last entry to the object name by which the other tests trigger it.
        QCOMPARE(items[3], InfoItem(menu));
        menu->close();
        PressKey(Qt::Key_Escape);
    });
}

void AboutAndHelpTest::rightClickOpensTheSystemMenu() {
    DividerDialog dlg(m_app->profile, m_app->help, dravelin::texts::Language::kGerman);
    RunModal(dlg, [](QDialog& window) {
        // Right of the series list, above "Berechnen": the bare dialog.
        const QPoint background(window.width() - 40, Find<QWidget>(window, "seriesList")->y() + 4);
        // Makes sure the point hits no child widget; otherwise the click would not be one on the
        // bare dialog.
        QVERIFY(window.childAt(background) == nullptr);
        QContextMenuEvent click(QContextMenuEvent::Mouse, background,
                                window.mapToGlobal(background));
        // sendEvent returns after the event has been handled, so the menu must be open by the next
        // line.
        QApplication::sendEvent(&window, &click);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        QCOMPARE(menu->objectName(), QStringLiteral("windowMenu"));
        menu->close();
        PressKey(Qt::Key_Escape);
    });
}

void AboutAndHelpTest::systemMenuCloseEndsTheDialog() {
    // Written before the dialog is built; the 4 must still be there after closing.
    m_app->WriteProfile("[Setting]\nSeries=4\n");
    DividerDialog dlg(m_app->profile, m_app->help, dravelin::texts::Language::kGerman);
    const int result = RunModal(dlg, [](QDialog& window) {
        // Even with a field that would be refused: closing transfers nothing.
        Find<QLineEdit>(window, "u1Field")->setText(QStringLiteral("x"));
        QMenu* menu = OpenSystemMenu();
        QVERIFY(menu != nullptr);
        menu->actions().first()->trigger();
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(m_app->ReadProfile().contains("Series=4"));
}

void AboutAndHelpTest::aboutBoxOpensOverTheMainDialog() {
    DividerDialog dlg(m_app->profile, m_app->help, dravelin::texts::Language::kGerman);
    RunModal(dlg, [&](QDialog& window) {
        // A value to recognise: it must be unchanged once the about box has closed.
        Find<QLineEdit>(window, "u1Field")->setText(QStringLiteral("230"));
        bool aboutShown = false;
        // The entry opens the box modally, so this callback runs inside the trigger() call below,
        // and aboutShown is already set when that call returns.
        WhenModalAppears(QStringLiteral("aboutBox"), [&](QDialog& about) {
            aboutShown = true;
            QCOMPARE(about.windowTitle(), QStringLiteral("Info über Dravelin"));
            QCOMPARE(about.parentWidget(), &window);
            QVERIFY(about.isModal());
            QCOMPARE(Find<QLabel>(about, "versionLabel")->text(),
                     QStringLiteral("Dravelin Version 1.0"));
            for (const char* credit : {"creditLabel1", "creditLabel2", "creditLabel3"}) {
                QVERIFY(!Find<QLabel>(about, credit)->text().isEmpty());
            }
            // The licence is named in full, and its line is wide enough for it.
            const QLabel* licence = Find<QLabel>(about, "creditLabel3");
            QCOMPARE(licence->text(), QStringLiteral("GPL-3.0-or-later"));
            // The text comparison would pass for a cut-off line as well, so the drawn width is
            // measured against the label.
            QVERIFY2(licence->fontMetrics().horizontalAdvance(licence->text()) <= licence->width(),
                     qPrintable(QString::number(licence->width())));
            QVERIFY(!Find<QLabel>(about, "iconPicture")->pixmap().isNull());
            QCOMPARE(Find<QPushButton>(about, "okButton")->text(), QStringLiteral("OK"));
            // The main dialog is blocked while the box is open.
            QVERIFY(QApplication::activeModalWidget() == &about);
            QVERIFY(QTest::qWaitForWindowActive(&about));
            PressKey(Qt::Key_Escape);
        });
        QMenu* menu = OpenSystemMenu();
        QVERIFY(menu != nullptr);
        InfoItem(menu)->trigger();
        QVERIFY(aboutShown);
        // With the box gone, the main dialog must be the modal window again, which is also where
        // the last Escape goes.
        QCOMPARE(QApplication::activeModalWidget(), &window);
        QCOMPARE(Find<QLineEdit>(window, "u1Field")->text(), QStringLiteral("230"));
        PressKey(Qt::Key_Escape);
    });
}

void AboutAndHelpTest::helpKeyOpensThePageOfTheDialog_data() {
    QTest::addColumn<bool>("inAboutBox");
    QTest::addColumn<QString>("page");
    QTest::newRow("main dialog") << false << "dravelinsteiler.html";
    QTest::newRow("about box") << true << "info.html";
}

void AboutAndHelpTest::helpKeyOpensThePageOfTheDialog() {
    QFETCH(bool, inAboutBox);
    QFETCH(QString, page);
    // Needed before F1: without the files the key leads to a message box, as
    // helpThatCannotBeShownSaysSo expects.
    InstallHelpPages();
    DividerDialog dlg(m_app->profile, m_app->help, dravelin::texts::Language::kGerman);
    RunModal(dlg, [&](QDialog&) {
        if (!inAboutBox) {
            PressKey(Qt::Key_F1);
            return PressKey(Qt::Key_Escape);
        }
        WhenModalAppears(QStringLiteral("aboutBox"), [](QDialog& about) {
            QVERIFY(QTest::qWaitForWindowActive(&about));
            // A box with an owner becomes the application's active window a
            // moment after the platform activated it; only then are its keys its own.
            QTRY_COMPARE(QApplication::activeWindow(), &about);
            PressKey(Qt::Key_F1);
            PressKey(Qt::Key_Escape);
        });
        // Returns after the about box has closed; the Escape that follows therefore reaches the
        // main dialog.
        InfoItem(OpenSystemMenu())->trigger();
        PressKey(Qt::Key_Escape);
    });
    // Comparing the whole list also catches a page opened twice, or the main dialog's page opened
    // from the about box.
    QCOMPARE(m_app->openedHelpPages,
             QStringList{QDir::cleanPath(m_app->help.Folder() + QLatin1Char('/') + page)});
}

// Two separate causes with the same message: the files are missing although the opener would
// succeed, or the files exist and the opener reports failure.
void AboutAndHelpTest::helpThatCannotBeShownSaysSo_data() {
    QTest::addColumn<bool>("pagesInstalled");
    QTest::addColumn<bool>("openerSucceeds");
    QTest::newRow("no help pages") << false << true;
    QTest::newRow("no browser") << true << false;
}

void AboutAndHelpTest::helpThatCannotBeShownSaysSo() {
    QFETCH(bool, pagesInstalled);
    QFETCH(bool, openerSucceeds);
    if (pagesInstalled) {
        InstallHelpPages();
    }
    m_app->helpOpenerSucceeds = openerSucceeds;
    DividerDialog dlg(m_app->profile, m_app->help, dravelin::texts::Language::kGerman);
    RunModal(dlg, [](QDialog&) {
        // Asked for before F1, because the message box blocks inside PressKey until the poll
        // clicks OK. The script keeps the pointer, as dropping it would stop the poll.
        const auto box = AnswerNextMessageBox();
        PressKey(Qt::Key_F1);
        QVERIFY(box->shown);
        QCOMPARE(box->text, QStringLiteral("Die Hilfe konnte nicht aufgerufen werden."));
        QCOMPARE(box->caption, QStringLiteral("Dravelin"));
        PressKey(Qt::Key_Escape);
    });
}

void AboutAndHelpTest::dialogsSpeakTheirLanguage_data() {
    // A column of this type needs the metatype declaration at the top.
    QTest::addColumn<dravelin::texts::Language>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("calculate");
    QTest::addColumn<QString>("hintHeading");
    // The empty second text stands for the separator, whose action has no caption.
    QTest::addColumn<QStringList>("menuItems");
    QTest::addColumn<QString>("aboutTitle");
    QTest::addColumn<QString>("versionStart");
    QTest::newRow("German") << dravelin::texts::Language::kGerman << "Dravelinsteiler"
                            << "Berechnen"
                            << "Hinweis"
                            << QStringList{"Schließen", "", "&Alternativen suchen...\tStrg+F",
                                           "Inf&o über Dravelin..."}
                            << "Info über Dravelin"
                            << "Dravelin Version ";
    QTest::newRow("English") << dravelin::texts::Language::kEnglish << "Voltage divider"
                             << "Calculate"
                             << "Hint"
                             << QStringList{"Close", "", "&Find alternatives...\tCtrl+F",
                                            "Ab&out Dravelin..."}
                             << "About Dravelin"
                             << "Dravelin version ";
}

void AboutAndHelpTest::dialogsSpeakTheirLanguage() {
    QFETCH(dravelin::texts::Language, language);
    QFETCH(QString, title);
    QFETCH(QString, calculate);
    QFETCH(QString, hintHeading);
    QFETCH(QStringList, menuItems);
    QFETCH(QString, aboutTitle);
    QFETCH(QString, versionStart);
    DividerDialog dlg(m_app->profile, m_app->help, language);
    RunModal(dlg, [&](QDialog& window) {
        QCOMPARE(window.windowTitle(), title);
        QCOMPARE(Find<QPushButton>(window, "calculateButton")->text(), calculate);
        QCOMPARE(Find<QGroupBox>(window, "hintGroup")->title(), hintHeading);
        // Measured inside the script, when the dialog is shown and its layout has given the
        // widgets their final sizes.
        ExpectNothingClipped(window);
        QMenu* menu = OpenSystemMenu();
        QVERIFY(menu != nullptr);
        QStringList items;
        for (const QAction* item : menu->actions()) {
            items << item->text();
        }
        QCOMPARE(items, menuItems);
        WhenModalAppears(QStringLiteral("aboutBox"), [&](QDialog& about) {
            QCOMPARE(about.windowTitle(), aboutTitle);
            // Only the start is compared, so the version number is left to
            // aboutBoxOpensOverTheMainDialog.
            QVERIFY(Find<QLabel>(about, "versionLabel")->text().startsWith(versionStart));
            ExpectNothingClipped(about);
            QVERIFY(QTest::qWaitForWindowActive(&about));
            PressKey(Qt::Key_Escape);
        });
        InfoItem(menu)->trigger();
        PressKey(Qt::Key_Escape);
    });
}

QTEST_MAIN(AboutAndHelpTest)
#include "about_and_help_test.moc"
