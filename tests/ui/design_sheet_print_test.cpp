// SPDX-License-Identifier: GPL-3.0-or-later
// The window's design sheet and parts list of the selected row: the buttons
// follow the selection, the parts list is the engine's CSV of that row, and
// the sheet printed to a PDF file holds its texts, in German and English.

#include "dialog_driver.h"
#include "solver/finder/find_dividers.h"
#include "solver/finder_view/design_sheet.h"
#include "solver/finder_view/parts_list.h"
#include "table_items.h"
#include "tests/support/finder_requests.h"
#include "ui/finder/finder_window.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

// Checks what the finder window does with a selected row by computing the same result a second
// time with the engine and comparing. KnownPrefill feeds the window and KnownRequest feeds
// FindDividers; the two must describe the same search, or the rows at equal indexes differ. The
// tests follow one order: prefill, wait for the result, select a row, then save or print. The
// printed sheet is read back from the PDF as plain text and searched for the texts that
// BuildDesignSheet returns.
Q_DECLARE_METATYPE(dravelin::texts::Language)

using dravelin::finder::FinderRequest;
using dravelin::texts::Language;

namespace {

// An upper limit of 20 seconds; the wait ends as soon as the signal arrives.
constexpr int kResultWaitMs = 20000;

// E24, 12 V to 3.3 V, Rges 100 kOhm, pairs allowed: rows of 2, 3 and 4 parts.
FinderPrefill KnownPrefill() {
    return {"12", "3.3", "100000", 24, true};
}

// The engine's side of KnownPrefill. The window of 10 % (90 to 110 kOhm), the 5 rows per section
// and the tolerance of 0.01 are not in the prefill, so they have to equal what the finder window
// uses by itself. A change to either function needs the same change in the other.
FinderRequest KnownRequest() {
    namespace build = dravelin::finder::testing;
    return build::Tolerance(
        build::Request(24, 12.0, 3.3, dravelin::finder::WindowAround(100000.0, 10.0), true, 5),
        0.01);
}

// The spy sees signals from its creation on, so this must follow Prefill directly, before the
// event loop runs again. Returns false if no result is shown in time.
bool WaitForResult(FinderWindow& window) {
    QSignalSpy shown(&window, &FinderWindow::ResultShown);
    return shown.wait(kResultWaitMs);
}

// The row counts from 0 among the divider items, the same index that RowAtIndex takes for the
// engine's result. The row must exist.
void SelectRow(FinderWindow& window, int row) {
    auto* table = Find<QTreeWidget>(window, "FinderTable");
    table->setCurrentItem(DividerItems(*table).at(row));
}

// The text of a PDF file as pdftotext reads it, one blank for each run of
// white space (the layout breaks lines where it likes).
QString PdfText(const QString& path) {
    QProcess process;
    // The final "-" sends the text to standard output, so no second file is needed.
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    // A tool that does not start, takes over 30 seconds or reports an error gives an empty text,
    // which the caller treats as a failure.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

} // namespace

class DesignSheetPrintTest : public QObject {
    Q_OBJECT

private slots:
    // Building the application points the configuration folder at a temporary directory before a
    // finder window exists; the tests themselves do not read from it.
    void init() { m_app = std::make_unique<TestApplication>(); }
    void cleanup() { m_app.reset(); }
    void rowActionsFollowTheSelection();
    void partsListIsTheEnginesCsvOfTheRow();
    void partsListThatCannotBeWrittenSaysWhy();
    void pdfHoldsTheSheetOfTheSelectedRow_data();
    void pdfHoldsTheSheetOfTheSelectedRow();

private:
    std::unique_ptr<TestApplication> m_app;
};

void DesignSheetPrintTest::rowActionsFollowTheSelection() {
    FinderWindow window(nullptr, Language::kGerman);
    window.show();
    window.Prefill(KnownPrefill());
    QVERIFY(WaitForResult(window));
    auto* print = Find<QPushButton>(window, "FinderPrintSheet");
    auto* parts = Find<QPushButton>(window, "FinderSavePartsList");
    // A shown result alone selects nothing, so both buttons are still off.
    QVERIFY(!print->isEnabled());
    QVERIFY(!parts->isEnabled());
    QPrinter printer;
    QVERIFY(!window.PrintSheet(printer)); // nothing to print without a row

    SelectRow(window, 1);
    QVERIFY(print->isEnabled());
    QVERIFY(parts->isEnabled());
    QVERIFY(window.SelectedRow().has_value());

    // A new result clears the selection, and with it the buttons.
    window.Prefill({"12", "5", "10000", 12, false});
    QVERIFY(WaitForResult(window));
    QVERIFY(!print->isEnabled());
    QVERIFY(!parts->isEnabled());
}

void DesignSheetPrintTest::partsListIsTheEnginesCsvOfTheRow() {
    FinderWindow window(nullptr, Language::kGerman);
    window.Prefill(KnownPrefill());
    QVERIFY(WaitForResult(window));
    const FinderRequest request = KnownRequest();
    // Computed apart from the window, so the saved file is compared with the engine and not with
    // the window's own data.
    const dravelin::finder::FinderResult result = dravelin::finder::FindDividers(request);
    // Row 6 is the first of three parts: a pair among its legs.
    for (const int row : {0, 5}) {
        SelectRow(window, row);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("stueckliste.csv"));
        QVERIFY(window.SavePartsList(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const std::optional<dravelin::finder::ResultRow> expected =
            dravelin::finder::RowAtIndex(result, static_cast<std::size_t>(row));
        QVERIFY(expected.has_value());
        // The file was opened without text mode, so line endings and encoding must match byte for
        // byte.
        QCOMPARE(file.readAll(), QByteArray::fromStdString(dravelin::finder::FormatPartsListCsv(
                                     request, *expected->divider)));
    }
}

void DesignSheetPrintTest::partsListThatCannotBeWrittenSaysWhy() {
    FinderWindow window(nullptr, Language::kGerman);
    window.Prefill(KnownPrefill());
    QVERIFY(WaitForResult(window));
    SelectRow(window, 0);
    QTemporaryDir dir;
    // The temporary folder is new and has no such subfolder, so the file cannot be created.
    const QString path = dir.filePath(QStringLiteral("no such folder/stueckliste.csv"));
    QString error;
    QVERIFY(!window.SavePartsList(path, &error));
    // The message has to name the path, so that the user sees which file failed.
    QVERIFY2(error.contains(path), qPrintable(error));
    QVERIFY(!QFile::exists(path));
}

void DesignSheetPrintTest::pdfHoldsTheSheetOfTheSelectedRow_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("row");
    QTest::newRow("German, two parts") << Language::kGerman << 0;
    QTest::newRow("English, a pair") << Language::kEnglish << 5;
}

void DesignSheetPrintTest::pdfHoldsTheSheetOfTheSelectedRow() {
    QFETCH(Language, language);
    QFETCH(int, row);
    // A missing tool fails the test instead of skipping it, so the gap does not go unnoticed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QFAIL("pdftotext (poppler-utils) is needed to read the PDF");
    }
    FinderWindow window(nullptr, language);
    window.Prefill(KnownPrefill());
    QVERIFY(WaitForResult(window));
    SelectRow(window, row);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QVERIFY(window.PrintSheet(printer));
    const QString text = PdfText(path);
    QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
    // The variable's value is the path to copy to, for looking at the sheet by eye. QFile::copy
    // does not overwrite, so an existing file there stays as it is.
    if (qEnvironmentVariableIsSet("DRAVELIN_KEEP_SHEET_PDF")) {
        QFile::copy(path, qEnvironmentVariable("DRAVELIN_KEEP_SHEET_PDF"));
    }

    const FinderRequest request = KnownRequest();
    const dravelin::finder::FinderResult result = dravelin::finder::FindDividers(request);
    const std::optional<dravelin::finder::ResultRow> selected =
        dravelin::finder::RowAtIndex(result, static_cast<std::size_t>(row));
    QVERIFY(selected.has_value());
    const dravelin::finder::DesignSheet sheet =
        dravelin::finder::BuildDesignSheet(request, *selected, language);
    // Both sides have their white space reduced to single blanks, so a text that the layout broke
    // over two lines is still found. A miss returns from the lambda alone, and the remaining texts
    // are still looked for.
    const auto expect = [&text](const std::string& wanted) {
        const QString words = QString::fromStdString(wanted).simplified();
        QVERIFY2(text.contains(words), qPrintable(words + QStringLiteral(" not in: ") + text));
    };
    expect(sheet.title);
    expect(sheet.request.front());
    expect(sheet.partsHeading);
    // Reads columns 0, 1 and 3, so a parts row needs at least four; column 2 is not compared.
    for (const std::vector<std::string>& part : sheet.partsRows) {
        expect(part[0]); // the designator
        expect(part[1]); // the value
        expect(part[3]); // the power
    }
    for (const dravelin::finder::SheetFigure& figure : sheet.figures) {
        expect(figure.value);
    }
    // Covers the heading of the chart, not the drawing.
    expect(sheet.chartHeading);
}

QTEST_MAIN(DesignSheetPrintTest)
#include "design_sheet_print_test.moc"
