// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Alternativen" keeps its mode and fields in its own file beside
// the profile: restored in a new window, the file's other bytes kept, the
// dialog's profile never touched, and the dialog's hand-over taken only when
// it brings something new.

#include "dialog_driver.h"
#include "solver/finder_view/finder_form.h"
#include "ui/divider_dialog.h"
#include "ui/finder/finder_window.h"
#include "ui/finder/window_memory.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace view = dravelin::finder;
using dravelin::texts::Language;

namespace {

// Every field of the window as the user sees it, one line each.
QStringList Snapshot(const QWidget& window) {
    // Modes and fields come from the form's own lists, so a field added there is compared without
    // a change here.
    QStringList seen;
    for (const view::ModeChoice& mode : view::ModeChoices()) {
        seen << QString::fromUtf8(mode.objectName) + QLatin1Char('=') +
                    (Find<QRadioButton>(window, mode.objectName)->isChecked() ? "1" : "0");
    }
    for (const view::FormField& field : view::FormFields()) {
        QString value;
        // The kind of widget found decides how the value is read; the first match counts.
        if (auto* line = Find<QLineEdit>(window, field.objectName)) {
            value = line->text();
        } else if (auto* choice = Find<QComboBox>(window, field.objectName)) {
            value = choice->currentText();
        } else if (auto* check = Find<QAbstractButton>(window, field.objectName)) {
            // A field with none of these widgets is named as such, so it cannot pass for an empty
            // one. A mode switch stays blank here, since the mode buttons are listed above.
            value = check->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        } else if (field.kind != view::FieldKind::kModeSwitch) {
            value = QStringLiteral("(no widget)");
        }
        seen << QString::fromUtf8(field.objectName) + QLatin1Char('=') + value;
    }
    return seen;
}

// Opened without text mode, so CR LF arrives unchanged. A file that cannot be opened reads as
// empty.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the folder first and writes the bytes as given, with no translation of line ends. The file
// is closed on return, so a window made next finds all of it.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Fills every text field with a text of its own that no reading would
// accept as typed (markup, blanks, UTF-8), so nothing is tidied on the way.
void FillEveryTextField(QWidget& window) {
    // The request name makes each text different, so two fields swapped on the way to the file and
    // back would show. Characters such as ; # and = have a meaning in the file and must survive
    // inside a value. arg() replaces %1 only and leaves %25 as it stands.
    for (const view::FormField& field : view::FormFields()) {
        if (field.kind == view::FieldKind::kText) {
            Find<QLineEdit>(window, field.objectName)
                ->setText(QStringLiteral(" <b>%1</b> 4k7 µ;#=&%25 ")
                              .arg(QString::fromUtf8(field.requestName)));
        }
    }
}

} // namespace

// init and cleanup run around each data row too, so every row gets its own TestApplication. Tests
// of the memory change a window in an inner scope, let it go so that it writes its file, and then
// look at the file or at a second window on the same path.
class FinderMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_app = std::make_unique<TestApplication>(); }
    void cleanup() { m_app.reset(); }

    void newWindowOpensAsTheLastWasLeft_data();
    void newWindowOpensAsTheLastWasLeft();
    void keepsEveryOtherByteOfItsFile();
    void leavesTheDialogsProfileAsItIs();
    void takesTheDialogsValuesOnlyWhenNew_data();
    void takesTheDialogsValuesOnlyWhenNew();

private:
    // The dialog's finder window writes to this path as well, which leavesTheDialogsProfileAsItIs
    // relies on.
    QString MemoryPath() const { return WindowMemory::BesideProfile(m_app->ProfilePath()); }

    std::unique_ptr<TestApplication> m_app;
};

void FinderMemoryTest::newWindowOpensAsTheLastWasLeft_data() {
    QTest::addColumn<bool>("regulator");
    QTest::addColumn<bool>("everyField");
    QTest::addColumn<bool>("ownValues");
    QTest::newRow("divider, defaults but series and pairs") << false << false << false;
    QTest::newRow("divider, every field") << false << true << false;
    QTest::newRow("regulator, every field, own values") << true << true << true;
}

void FinderMemoryTest::newWindowOpensAsTheLastWasLeft() {
    QFETCH(bool, regulator);
    QFETCH(bool, everyField);
    QFETCH(bool, ownValues);
    QStringList left;
    {
        // The inner scope matters: without it the second window would open before this one had
        // written its file.
        FinderWindow window(nullptr, Language::kGerman, nullptr, MemoryPath());
        if (everyField) {
            FillEveryTextField(window);
        }
        Find<QRadioButton>(window, regulator ? "FinderModeRegulator" : "FinderModeDivider")
            ->setChecked(true);
        Find<QComboBox>(window, "FinderReference")->setCurrentIndex(regulator ? 1 : 0);
        auto* series = Find<QComboBox>(window, "FinderSeries");
        // Looked up by its data, 96, so the position in the list may change.
        series->setCurrentIndex(series->findData(96));
        Find<QAbstractButton>(window, "FinderPairs")->setChecked(true);
        Find<QAbstractButton>(window, "FinderShowAll")->setChecked(everyField);
        // Loaded after the series is picked, because the own list has to end up as the choice in
        // that box; picking E96 afterwards would replace it.
        if (ownValues) {
            const QString list = m_app->dir->filePath(QStringLiteral("values.txt"));
            WriteAll(list, "1k 2.2k\n4k7\n");
            QString error;
            QVERIFY2(window.LoadOwnValues(list, &error), qPrintable(error));
        }
        left = Snapshot(window);
    } // kept when the window goes
    FinderWindow again(nullptr, Language::kGerman, nullptr, MemoryPath());
    QCOMPARE(Snapshot(again), left);
    if (ownValues) {
        QFile::remove(m_app->dir->filePath(QStringLiteral("values.txt")));
        // The number in brackets counts the values of the list: 1k, 2.2k and 4k7.
        QVERIFY(Find<QComboBox>(again, "FinderSeries")->currentText().contains("(3)"));
    }
}

void FinderMemoryTest::keepsEveryOtherByteOfItsFile() {
    // CR LF line ends, a comment, a section of someone else's, an entry the
    // window does not know and blanks around a value it owns.
    const QByteArray before = "; my notes\r\n[Other]\r\nkey = value ; note\r\n\r\n"
                              "[Alternativen]\r\nfuture=keep me\r\nu1 = old \r\n# end\r\n";
    // Has to be written before the window is made, as its fields are filled from the file on
    // construction.
    WriteAll(MemoryPath(), before);
    {
        FinderWindow window(nullptr, Language::kGerman, nullptr, MemoryPath());
        // The blanks around the value in the file do not belong to the text shown.
        QCOMPARE(Find<QLineEdit>(window, "FinderU1")->text(), QStringLiteral("old"));
        Find<QLineEdit>(window, "FinderU1")->setText(QStringLiteral("12"));
    }
    const QByteArray after = ReadAll(MemoryPath());
    // Equal counts mean that no line feed stands without its CR, so lines the window adds follow
    // the file's own line ends.
    QVERIFY(!after.contains("\n\n") && after.count('\n') == after.count("\r\n"));
    // Every line of before stays, in its order; only the value of U1 changed.
    const QList<QByteArray> afterLines = after.split('\n');
    // Moves forward only. Lines the window added are skipped, but a line of `before` that is lost
    // or out of order drives it to the end and fails the check.
    qsizetype at = 0;
    for (QByteArray line : before.split('\n')) {
        // Only the three letters of the value are replaced; the blanks around it and the CR stay.
        if (line == "u1 = old \r") {
            line = "u1 = 12 \r";
        }
        while (at < afterLines.size() && afterLines[at] != line) {
            ++at;
        }
        QVERIFY2(at < afterLines.size(), line.constData());
        // Steps past the match, so one line in the file cannot answer for two equal lines of
        // `before`.
        ++at;
    }
    // A window used by itself must not create the dialog's profile beside its own file.
    QVERIFY(!QFileInfo::exists(m_app->ProfilePath()));
}

void FinderMemoryTest::leavesTheDialogsProfileAsItIs() {
    const QByteArray profile = "# mine\n[Setting]\nSeries=4\n[Else]\nx=y\n";
    m_app->WriteProfile(profile);
    DividerDialog dlg(m_app->profile, m_app->help, Language::kGerman);
    RunModal(
        dlg,
        [&](QDialog& dialog) {
            // The shortcut opens the finder as a child of the dialog, where it is found by its
            // object name.
            PressKey(Qt::Key_F, Qt::ControlModifier);
            auto* finder = dialog.findChild<FinderWindow*>(QStringLiteral("FinderWindow"));
            QVERIFY(finder != nullptr);
            Find<QLineEdit>(*finder, "FinderMaxPower")->setText(QStringLiteral("0.25"));
            finder->close(); // kept as the window closes
            // The line feeds on both sides make this match a whole line, so 0.255 would not pass.
            QVERIFY(ReadAll(MemoryPath()).contains("\nmaxPower=0.25\n"));
            dialog.reject();
        },
        true);
    // Read after the dialog has gone, so that anything written on closing would show. The comment
    // and the section [Else] count too.
    QCOMPARE(m_app->ReadProfile(), profile);
}

// The first hand-over has U1 = 12; the user then types 9 and switches to the regulator. Handing
// over 12 again is nothing new, so 9 and the regulator stay. 24 is new: U1 shows it and the mode
// returns to the divider.
void FinderMemoryTest::takesTheDialogsValuesOnlyWhenNew_data() {
    QTest::addColumn<QString>("dialogU1");
    QTest::addColumn<QString>("shownU1");
    QTest::addColumn<bool>("regulator");
    QTest::newRow("the same hand-over keeps the window") << "12"
                                                         << "9" << true;
    QTest::newRow("new values from the dialog count") << "24"
                                                      << "24" << false;
}

void FinderMemoryTest::takesTheDialogsValuesOnlyWhenNew() {
    QFETCH(QString, dialogU1);
    QFETCH(QString, shownU1);
    QFETCH(bool, regulator);
    // In order: U1, U2, Rges, the E series and whether pairs are allowed.
    const FinderPrefill first{"12", "3.3", "100000", 24, false};
    {
        FinderWindow window(nullptr, Language::kGerman, nullptr, MemoryPath());
        window.Prefill(first);
        // Changed after Prefill, so the file has to keep the hand-over apart from what the user
        // made of it.
        Find<QLineEdit>(window, "FinderU1")->setText(QStringLiteral("9"));
        Find<QRadioButton>(window, "FinderModeRegulator")->setChecked(true);
    }
    FinderWindow again(nullptr, Language::kGerman, nullptr, MemoryPath());
    FinderPrefill next = first;
    next.u1 = dialogU1.toStdString();
    // What counts is the remembered hand-over, not the text shown: 12 differs from the 9 in the
    // field and is still not new.
    again.Prefill(next);
    QCOMPARE(Find<QLineEdit>(again, "FinderU1")->text(), shownU1);
    QCOMPARE(Find<QRadioButton>(again, "FinderModeRegulator")->isChecked(), regulator);
    // Within a run, the dialog's values always count, as before.
    again.Prefill(first);
    // Holds for both rows, even the one where the same values were passed over just before.
    QCOMPARE(Find<QLineEdit>(again, "FinderU1")->text(), QStringLiteral("12"));
}

// These tests work with real widgets and therefore need the full QApplication this macro sets up.
QTEST_MAIN(FinderMemoryTest)
#include "finder_memory_test.moc"
