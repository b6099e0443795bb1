// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Alternativen" in English: its labels, table headings and notes
// come from the English catalogue, and after a search no text it shows holds
// a German word.

#include "dialog_driver.h"
#include "tests/solver/texts/german_words.h"
#include "ui/finder/finder_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <optional>
#include <string>

namespace {

constexpr int kResultWaitMs = 20000;

bool WaitForResult(FinderWindow& window) {
    QSignalSpy shown(&window, &FinderWindow::ResultShown);
    return shown.wait(kResultWaitMs);
}

// The German word `text` holds, empty for none.
QString GermanWordIn(const QString& text) {
    const std::optional<std::string> word = dravelin::testing::GermanWordIn(text.toStdString());
    return word ? QString::fromStdString(*word) : QString();
}

// Every text of `window` a user can read: captions, button texts, tooltips,
// placeholders, choices, the table's headings, their tooltips and its cells.
QStringList ShownTexts(const QWidget& window) {
    QStringList texts = {window.windowTitle()};
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        texts << widget->toolTip() << widget->accessibleName();
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            texts << label->text();
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            texts << button->text();
        }
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            texts << edit->placeholderText();
        }
        if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < box->count(); ++i) {
                texts << box->itemText(i);
            }
        }
    }
    const auto* table = window.findChild<QTreeWidget*>(QStringLiteral("FinderTable"));
    if (table != nullptr) {
        for (int c = 0; c < table->columnCount(); ++c) {
            texts << table->headerItem()->text(c) << table->headerItem()->toolTip(c);
        }
        for (int s = 0; s < table->topLevelItemCount(); ++s) {
            const QTreeWidgetItem* section = table->topLevelItem(s);
            texts << section->text(0);
            for (int r = 0; r < section->childCount(); ++r) {
                for (int c = 0; c < table->columnCount(); ++c) {
                    texts << section->child(r)->text(c) << section->child(r)->toolTip(c);
                }
            }
        }
    }
    return texts;
}

} // namespace

class FinderEnglishTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_app = std::make_unique<TestApplication>(); }
    void cleanup() { m_app.reset(); }

    void labelsHeadingsAndNotesAreEnglish();
    void noGermanWordAfterASearch();
    void refusalsAreEnglish();

private:
    std::unique_ptr<TestApplication> m_app;
};

// E12, 12 V to 5 V around 10 kOhm with pairs and every row shown: the
// sections 2, 3 and 4 resistors, some rows of 4 marked as no more accurate.
void FinderEnglishTest::labelsHeadingsAndNotesAreEnglish() {
    FinderWindow window(nullptr, dravelin::texts::Language::kEnglish);
    window.show();
    Find<QAbstractButton>(window, "FinderShowAll")->setChecked(true);
    window.Prefill({"12", "5", "10000", 12, true});
    QVERIFY(WaitForResult(window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Alternatives"));
    QCOMPARE(Find<QAbstractButton>(window, "FinderModeRegulator")->text(),
             QStringLiteral("Re&gulator"));
    const auto* table = Find<QTreeWidget>(window, "FinderTable");
    QCOMPARE(table->headerItem()->text(3), QStringLiteral("Rtotal"));
    QCOMPARE(table->headerItem()->text(5), QStringLiteral("Dev."));
    QVERIFY(table->headerItem()->toolTip(3).startsWith(QStringLiteral("Total resistance R1 + R2")));
    QCOMPARE(table->topLevelItem(0)->text(0), QStringLiteral("2 resistors"));
    QVERIFY(table->topLevelItemCount() == 3);
    QVERIFY(table->topLevelItem(2)->text(0).startsWith(QStringLiteral("4 resistors")));
    const QStringList texts = ShownTexts(window);
    QVERIFY(texts.contains(QStringLiteral("no more accurate")));
    QVERIFY(texts.contains(QStringLiteral("no more accurate than with fewer parts")));
    QVERIFY(!texts.filter(QStringLiteral(" in series with ")).isEmpty() ||
            !texts.filter(QStringLiteral(" parallel to ")).isEmpty());
}

void FinderEnglishTest::noGermanWordAfterASearch() {
    FinderWindow window(nullptr, dravelin::texts::Language::kEnglish);
    window.show();
    Find<QAbstractButton>(window, "FinderShowAll")->setChecked(true);
    window.Prefill({"12", "5", "10000", 12, true});
    QVERIFY(WaitForResult(window));
    for (const QString& text : ShownTexts(window)) {
        QVERIFY2(GermanWordIn(text).isEmpty(), qPrintable(GermanWordIn(text) + ": " + text));
    }
}

// A field that holds no value is marked with the English reason, and the
// status line says so in English.
void FinderEnglishTest::refusalsAreEnglish() {
    FinderWindow window(nullptr, dravelin::texts::Language::kEnglish);
    window.show();
    window.Prefill({"12", "3.3", "100000", 24, true});
    QVERIFY(WaitForResult(window));
    QLineEdit* u2 = Find<QLineEdit>(window, "FinderU2");
    u2->setText(QStringLiteral("3,3"));
    QTRY_VERIFY(u2->toolTip().contains(QStringLiteral("Please use a decimal point")));
    QTRY_COMPARE(Find<QLabel>(window, "FinderMessage")->text(),
                 QStringLiteral("Please correct the fields marked in red."));
    for (const QString& text : ShownTexts(window)) {
        QVERIFY2(GermanWordIn(text).isEmpty(), qPrintable(GermanWordIn(text) + ": " + text));
    }
}

QTEST_MAIN(FinderEnglishTest)
#include "finder_english_test.moc"
