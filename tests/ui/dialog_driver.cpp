// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_driver.h"

#include "ui/desktop_program.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Lets a test act on dialogs that block in their own event loop. The helpers look for the expected
// window from single-shot timers, which keep firing inside that loop, and re-arm themselves until
// it appears or the attempts run out. Keys go to the modal window that is active at that moment.
// TestApplication puts the profile and help folders into a temporary directory.
constexpr int kPollMilliseconds = 10;
// 500 waits of 10 ms: about 5 seconds before giving up.
constexpr int kPollAttempts = 500;

// Holds the dialog by reference between the looks, so it must live until the polling ends; the
// callback is copied.
void WhenShown(QDialog& dialog, const std::function<void(QDialog&)>& then, int attempts) {
    if (dialog.isVisible()) {
        then(dialog);
        return;
    }
    if (attempts == 0) {
        QFAIL("the dialog did not appear");
    }
    QTimer::singleShot(kPollMilliseconds,
                       [&dialog, then, attempts] { WhenShown(dialog, then, attempts - 1); });
}

// The window is read again after the callback, so the callback may close it but must not delete
// it.
void WhenModalShown(const QString& name, const std::function<void(QDialog&)>& then, int attempts) {
    auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (window != nullptr && window->objectName() == name && window->isVisible()) {
        then(*window);
        if (window->isVisible()) {
            // Ended here so that a failed step cannot hang the test.
            window->reject();
            QFAIL(qPrintable(QStringLiteral("%1 was still open afterwards").arg(name)));
        }
        return;
    }
    if (attempts == 0) {
        QFAIL(qPrintable(QStringLiteral("%1 did not appear").arg(name)));
    }
    QTimer::singleShot(kPollMilliseconds,
                       [name, then, attempts] { WhenModalShown(name, then, attempts - 1); });
}

void AnswerWhenShown(const std::shared_ptr<SeenMessageBox>& seen, int attempts) {
    // The timer's own copy is the last one left, so nobody can read the answer any more.
    if (seen.use_count() == 1) {
        return; // the test that wanted the answer is over
    }
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        // Copied before the click, as the box may be gone once OK has ended it.
        seen->shown = true;
        seen->text = box->text();
        seen->caption = box->windowTitle();
        seen->icon = box->icon();
        seen->format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
        return;
    }
    // Running out of attempts is no failure here: `shown` stays false and the test decides.
    if (attempts > 0) {
        QTimer::singleShot(kPollMilliseconds,
                           [seen, attempts] { AnswerWhenShown(seen, attempts - 1); });
    }
}

} // namespace

namespace {

// Names the program before its profile file is asked for.
QString NamedProgramsProfile(const QTemporaryDir& dir) {
    // Must come first, because the profile path is derived from this folder and the program's
    // name.
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
    NameTheProgram();
    return ProfileFile();
}

} // namespace

// The folder has to exist before the profile and help paths are formed in it. The opener keeps
// `this`, so the object must stay at its address.
TestApplication::TestApplication()
    : dir(std::make_unique<QTemporaryDir>()), profile(NamedProgramsProfile(*dir)),
      help(dir->filePath(QStringLiteral("help")), dravelin::texts::Language::kGerman,
           [this](const QUrl& url) {
               openedHelpPages << url.toLocalFile();
               return helpOpenerSucceeds;
           }) {}

TestApplication::~TestApplication() = default;

// Spelled out instead of asking ProfileFile, so the tests also pin the place of the file.
QString TestApplication::ProfilePath() const {
    return dir->filePath(QStringLiteral("config/Dravelin/Dravelin.INI"));
}

void TestApplication::WriteProfile(const QByteArray& content) const {
    QDir().mkpath(dir->filePath(QStringLiteral("config/Dravelin")));
    QFile file(ProfilePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A missing file reads as empty.
QByteArray TestApplication::ReadProfile() const {
    QFile file(ProfilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The script is scheduled before exec() blocks and runs inside its loop, so the dialog must not be
// visible yet when passed in.
int RunModal(QDialog& dialog, const std::function<void(QDialog&)>& script, bool scriptEndsDialog) {
    WhenShown(
        dialog,
        [script, scriptEndsDialog](QDialog& window) {
            QVERIFY(QTest::qWaitForWindowActive(&window));
            script(window);
            if (window.isVisible()) {
                // Ended here so that a failed script cannot hang the test.
                window.reject();
                QVERIFY2(!scriptEndsDialog, "the dialog was still open after the script");
            }
        },
        kPollAttempts);
    return dialog.exec();
}

void WhenModalAppears(const QString& name, const std::function<void(QDialog&)>& then) {
    // The delay of 0 puts the first look off until the event loop runs, after the caller has
    // opened the dialog.
    QTimer::singleShot(0, [name, then] { WhenModalShown(name, then, kPollAttempts); });
}

// Returns at once; the fields are filled in later, while the caller holds the pointer.
std::shared_ptr<SeenMessageBox> AnswerNextMessageBox() {
    auto seen = std::make_shared<SeenMessageBox>();
    QTimer::singleShot(0, [seen] { AnswerWhenShown(seen, kPollAttempts); });
    return seen;
}

void TypeInto(QWidget* field, const QString& text) {
    QVERIFY(field != nullptr);
    field->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        // Selected text is replaced by the first key typed; an empty text types nothing, so Delete
        // clears the field.
        line->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(field, Qt::Key_Delete);
        }
    }
    QTest::keyClicks(field, text);
}

QWidget* FocusedInModalWindow() {
    QWidget* window = QApplication::activeModalWidget();
    if (window == nullptr) {
        return nullptr;
    }
    // The window's own focus widget: after a message box closes, the offscreen
    // platform does not give the window back its activation at once.
    return window->focusWidget() != nullptr ? window->focusWidget() : window;
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* focus = FocusedInModalWindow();
    QVERIFY(focus != nullptr);
    QTest::keyClick(focus, key, modifiers);
}
