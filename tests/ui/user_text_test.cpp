// SPDX-License-Identifier: GPL-3.0-or-later
// Text the user wrote (a field's value, a line of a value file, a file's
// name) comes back in tooltips and message boxes as written: markup in it is
// shown as characters, never drawn, and a long entry is shortened.
#include "dialog_driver.h"
#include "solver/echo_text.h"
#include "ui/finder/finder_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>

namespace {

constexpr int kPollMilliseconds = 10;
constexpr int kPollAttempts = 500;

FinderPrefill KnownPrefill() {
    return {"12", "3.3", "100000", 24, true};
}

// What a message repeats of a long run of "x": the first kMaxEchoBytes of it
// and "...". (A field keeps 32,767 characters of a longer entry: far more.)
QString LongEcho() {
    return QString(static_cast<qsizetype>(dravelin::kMaxEchoBytes), QLatin1Char('x')) +
           QStringLiteral("...");
}

// The characters a label shows: its text itself, or what its text reads as
// once Qt has taken it for HTML.
QString Displayed(const QLabel& label) {
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    if (!rich) {
        return label.text();
    }
    QTextDocument document;
    document.setHtml(label.text());
    return document.toPlainText();
}

// The tooltip Qt shows at the moment, as the user would hover over `widget`.
QLabel* HoverToolTip(QWidget& widget) {
    const QPoint at(widget.width() / 2, widget.height() / 2);
    QHelpEvent hover(QEvent::ToolTip, at, widget.mapToGlobal(at));
    QApplication::sendEvent(&widget, &hover);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* tip = qobject_cast<QLabel*>(top);
        if (tip != nullptr && tip->objectName() == QLatin1String("qtooltip_label") &&
            tip->isVisible()) {
            return tip;
        }
    }
    return nullptr;
}

// Picks `path` in the next file dialog that opens.
void ChooseInNextFileDialog(const QString& path, int attempts = kPollAttempts) {
    QTimer::singleShot(kPollMilliseconds, [path, attempts] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept(); // as the Open button does
        } else if (attempts > 0) {
            ChooseInNextFileDialog(path, attempts - 1);
        }
    });
}

} // namespace

class UserTextTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_app = std::make_unique<TestApplication>(); }
    void cleanup() {
        QToolTip::hideText();
        m_app.reset();
    }

    void fieldToolTipShowsTheEntryAsWritten_data();
    void fieldToolTipShowsTheEntryAsWritten();
    void valueFileWarningShowsTheLineAsWritten_data();
    void valueFileWarningShowsTheLineAsWritten();
    void csvWarningShowsTheFileNameAsWritten();

private:
    std::unique_ptr<TestApplication> m_app;
};

void UserTextTest::fieldToolTipShowsTheEntryAsWritten_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("echo"); // what the tooltip repeats between quotes
    const auto same = [](const char* text) {
        QTest::newRow(text) << QString::fromUtf8(text) << QString::fromUtf8(text);
    };
    same("<img src=x width=6000>");
    same("<h1>Big</h1>");
    same("<b>x</b>");
    same("&amp;");
    same("&lt;b&gt;");
    same("2  spaces");
    QTest::newRow("100,000 characters") << QString(100000, QLatin1Char('x')) << LongEcho();
}

// The field's red frame explains itself in a tooltip that repeats the entry.
void UserTextTest::fieldToolTipShowsTheEntryAsWritten() {
    QFETCH(QString, entry);
    QFETCH(QString, echo);
    FinderWindow window(nullptr, dravelin::texts::Language::kGerman);
    window.show();
    window.Prefill(KnownPrefill());
    auto* u1 = Find<QLineEdit>(window, "FinderU1");
    QVERIFY(u1 != nullptr);

    u1->setText(entry);
    QTRY_VERIFY(u1->property("invalid").toBool());
    QLabel* tip = HoverToolTip(*u1);
    QVERIFY(tip != nullptr);
    const QString shown = Displayed(*tip);
    const QString expected = QLatin1Char('"') + echo + QStringLiteral("\" ist kein Wert.");
    QVERIFY2(shown.startsWith(expected), qPrintable(shown.left(400)));
}

void UserTextTest::valueFileWarningShowsTheLineAsWritten_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("echo"); // what the warning repeats between quotes
    const auto same = [](const char* text) {
        QTest::newRow(text) << QByteArray(text) << QString::fromUtf8(text);
    };
    same("<h1>Big</h1>");
    same("<b>x</b>");
    same("1k<br>2k"); // one word: blanks, commas and semicolons part the values
    QTest::newRow("100,000 characters") << QByteArray(100000, 'x') << LongEcho();
}

// "Eigene Werte…" with a file whose line is no value: the warning names the
// line as it stands in the file.
void UserTextTest::valueFileWarningShowsTheLineAsWritten() {
    QFETCH(QByteArray, line);
    QFETCH(QString, echo);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("werte.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(line + '\n');
    file.close();
    FinderWindow window(nullptr, dravelin::texts::Language::kGerman);
    window.show();
    window.Prefill(KnownPrefill());
    auto* series = Find<QComboBox>(window, "FinderSeries");
    QVERIFY(series != nullptr);
    const int before = series->currentIndex();

    const std::shared_ptr<SeenMessageBox> seen = AnswerNextMessageBox();
    ChooseInNextFileDialog(path);
    emit series->activated(series->count() - 1); // "Eigene Werte…" chosen
    QVERIFY(seen->shown);
    QCOMPARE(seen->format, Qt::PlainText);
    const QString quoted = QLatin1Char('"') + echo + QLatin1Char('"');
    QVERIFY2(seen->text.contains(quoted), qPrintable(seen->text.left(400)));
    QCOMPARE(seen->caption, window.windowTitle());
    QCOMPARE(series->currentIndex(), before);
}

// A CSV file that cannot be written: the warning names it as chosen, here
// in a folder whose name is markup and that does not exist.
void UserTextTest::csvWarningShowsTheFileNameAsWritten() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("<img src=x width=6000>/alternativen.csv"));
    FinderWindow window(nullptr, dravelin::texts::Language::kGerman);
    window.show();
    QSignalSpy shown(&window, &FinderWindow::ResultShown);
    window.Prefill(KnownPrefill());
    QVERIFY(shown.wait(20000));
    auto* save = Find<QPushButton>(window, "FinderSaveCsv");
    QVERIFY(save != nullptr && save->isEnabled());

    const std::shared_ptr<SeenMessageBox> seen = AnswerNextMessageBox();
    ChooseInNextFileDialog(path);
    save->click();
    QVERIFY(seen->shown);
    QCOMPARE(seen->format, Qt::PlainText);
    QVERIFY2(seen->text.contains(path), qPrintable(seen->text));
}

QTEST_MAIN(UserTextTest)
#include "user_text_test.moc"
