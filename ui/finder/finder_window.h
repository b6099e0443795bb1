// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/find_dividers.h"
#include "solver/finder_view/design_sheet.h"
#include "solver/finder_view/dialog_hand_over.h"
#include "solver/finder_view/finder_sort.h"
#include "solver/finder_view/finder_status.h"
#include "solver/finder_view/finder_table.h"
#include "solver/finder_view/shown_sections.h"
#include "solver/texts/language.h"
#include "solver/texts/text_id.h"
#include "ui/finder/finder_fields.h"
#include "ui/finder/window_memory.h"

#include <QTimer>
#include <QWidget>

#include <optional>
#include <set>
#include <vector>

class DividerChart;
class FinderForm;
class FinderSearch;
class QLabel;
class QMenu;
class QProgressBar;
class QHBoxLayout;
class QPrinter;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QTreeWidget;

// What the main dialog hands over when it opens the window.
using FinderPrefill = dravelin::finder::FinderPrefill;

// The window "Alternativen": the finder's best dividers for the values in its
// fields, searched again a moment after every change, as a table in sections
// (numbered rows) and as a chart of the voltage at the tolerance with the
// same numbers; when no divider is left, the reason in place of the table.
// Non-modal; it belongs to the main dialog and ends with it.
class FinderWindow : public QWidget {
    Q_OBJECT

public:
    // Waiting time after a change before the search starts, and running
    // time of a search before the busy indicator shows.
    static constexpr int kTypingPauseMs = dravelin::finder::kTypingPauseMs;
    static constexpr int kBusyAfterMs = dravelin::finder::kBusyAfterMs;

    // With `memoryFile` the window opens with the mode and fields it had
    // when it was last used and keeps them there (window_memory.h) whenever
    // it searches and when it goes.
    FinderWindow(QWidget* owner, dravelin::texts::Language language, FinderSearch* search = nullptr,
                 const QString& memoryFile = QString());
    ~FinderWindow() override;

    // Opens the window beside `owner` on its screen without covering it
    // (window_placement.h); moves `owner` over when only that makes room.
    void PlaceBeside(QWidget& owner);

    // Takes the dialog's values and searches at once. The first time after
    // the window opened with its kept fields, values equal to those the
    // dialog handed over when they were kept change nothing: the fields stay
    // as they were left.
    void Prefill(const FinderPrefill& values);

    // The selected rows, or all when none is selected, as tab-separated
    // text with a heading row; CopyRows puts that on the clipboard.
    void CopyRows();
    QString RowsText() const;

    // Writes the result in the command line's CSV format; false with the
    // German reason in `error` when the file cannot be written.
    bool SaveCsv(const QString& path, QString* error = nullptr) const;

    // Takes the values of the file at `path` as the own values and searches
    // with them, as choosing "Eigene Werte…" does; false with the German
    // reason in `error` (values kept) when the file cannot be used. Returns at
    // once for a FIFO or a device, which are never read.
    bool LoadOwnValues(const QString& path, QString* error = nullptr);

    // The row selected in the table (or by a click on the chart); none
    // without one, and none while the result is greyed.
    std::optional<dravelin::finder::ResultRow> SelectedRow() const;
    // The parts list of the selected row as CSV (FormatPartsListCsv); false
    // with the reason in `error` when the file cannot be written or no row is
    // selected.
    bool SavePartsList(const QString& path, QString* error = nullptr) const;
    // Prints the design sheet of the selected row on `printer`, a PDF file
    // when the printer says so; false without a selected row.
    bool PrintSheet(QPrinter& printer) const;

    // The rows of each section in the order of a column (NextSortOrder: a
    // new column ascending, the same again the other way), as a click on
    // its heading or the table's menu "Sortieren nach" does; the rank order
    // again without one. The chosen rows stay chosen.
    void SortBy(dravelin::finder::ColumnId column);
    void SortByRank();
    const std::optional<dravelin::finder::SortOrder>& SortOrder() const { return m_sort; }

    // The result as shown: in the order chosen, else as ranked.
    const dravelin::finder::FinderResult& Result() const { return m_result; }
    const dravelin::finder::FinderRequest& Request() const { return m_request; }

protected:
    // Folds the table's columns again when the table changes its width.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Keeps the fields as the window closes.
    void closeEvent(QCloseEvent* event) override;

signals:
    // After a result has been put into the table and the chart.
    void ResultShown();
    // F1: the window's help page.
    void HelpRequested();

private:
    // The window's parts in the order they are made: the fields, the status
    // row, the results (table or reason over chart).
    void BuildLayout();
    QHBoxLayout* MakeStatusRow();
    QSplitter* MakeResults();
    void ScheduleSearch();
    void KeepFields();
    void SearchNow();
    void ShowResult(const dravelin::finder::FinderRequest& request,
                    const dravelin::finder::FinderResult& result);
    void FillTable();
    void AddSection(const dravelin::finder::ShownSection& shown,
                    const std::vector<dravelin::finder::TableColumn>& columns);
    void MeasureColumns();
    void FitColumns();
    void SetResultGreyed(bool greyed);
    void OnTableSelectionChanged();
    void OnChartRowClicked(int row);
    void AskAndSaveCsv();
    void AskAndPrintSheet();
    void AskAndSavePartsList();
    // The print and parts list buttons act on the selected row only.
    void EnableRowActions();
    void ShowContextMenu(const QPoint& globalPosition);
    void ShowColumnMenu(const QPoint& globalPosition);
    void AddSortMenu(QMenu& menu);
    void OnHeaderClicked(int section);
    // Puts the found result into m_result in the order chosen, and the
    // table, the chart and the header's sort indicator after it.
    void ShowInOrder();
    void ShowSortIndicator();

    // A text of the catalogue in the window's language.
    QString Say(dravelin::texts::TextId id) const;

    dravelin::texts::Language m_language;
    FinderSearch* m_search;
    QTimer m_pause;
    QTimer m_busyDelay;

    FinderForm* m_form = nullptr;
    QLabel* m_message = nullptr;
    QProgressBar* m_busy = nullptr;
    QStackedWidget* m_tableOrReason = nullptr;
    QTreeWidget* m_table = nullptr;
    QLabel* m_reason = nullptr;
    DividerChart* m_chart = nullptr;
    QPushButton* m_saveCsv = nullptr;
    QPushButton* m_printSheet = nullptr;
    QPushButton* m_saveParts = nullptr;

    // The columns the user hid or showed with the header's menu; the others
    // fold away by themselves when the table is too narrow.
    std::set<dravelin::finder::ColumnId> m_hiddenColumns;
    std::set<dravelin::finder::ColumnId> m_shownColumns;
    // Per column of the table the engine's column; none for the number.
    std::vector<std::optional<dravelin::finder::ColumnId>> m_columnIds;
    std::vector<int> m_contentWidths; // per column, as its cells need
    bool m_syncingSelection = false;

    WindowMemory m_memory;
    // What the dialog handed over last; before the first hand-over, what it
    // handed over when the kept fields were kept.
    std::optional<FinderPrefill> m_handOver;
    bool m_handOverFromMemory = false;
    bool m_keepFailureSaid = false;

    dravelin::finder::FinderRequest m_request;
    dravelin::finder::FinderResult m_found;  // as the finder ranked it
    dravelin::finder::FinderResult m_result; // as shown
    std::optional<dravelin::finder::SortOrder> m_sort;
};
