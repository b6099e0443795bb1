// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/find_dividers.h"
#include "ui/finder/finder_fields.h"

#include <QTimer>
#include <QWidget>

#include <map>
#include <vector>

class DividerChart;
class FinderSearch;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QSplitter;
class QTreeWidget;

// What the main dialog hands over when it opens the window.
struct FinderPrefill {
    QString u1;
    QString u2;
    QString rges;
    int seriesSize = 24;
    bool allowPairs = false;
};

// The window "Alternativen": the finder's best dividers for the values in its
// fields, searched again a moment after every change, as a table in sections
// and as a chart of U2 at the tolerance. Non-modal; it belongs to the main
// dialog and ends with it.
class FinderWindow : public QWidget {
    Q_OBJECT

public:
    // Waiting time after a change before the search starts, and running
    // time of a search before the busy indicator shows.
    static constexpr int kTypingPauseMs = 150;
    static constexpr int kBusyAfterMs = 500;

    explicit FinderWindow(QWidget* owner, FinderSearch* search = nullptr);
    ~FinderWindow() override;

    // Moves the window beside `owner`: to its right, else to its left, else
    // as far right as the screen allows; always on the owner's screen.
    void PlaceBeside(const QWidget& owner);

    // Takes the dialog's values and searches at once.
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

    const dravelin::finder::FinderResult& Result() const { return m_result; }
    const dravelin::finder::FinderRequest& Request() const { return m_request; }

signals:
    // After a result has been put into the table and the chart.
    void ResultShown();
    // F1: the window's help page.
    void HelpRequested();

private:
    QLineEdit* AddField(const char* name, const QString& text);
    // The window's parts in the order they are made: the fields, their grid,
    // the status row, the results (table over chart).
    void BuildLayout();
    void MakeFields();
    QGridLayout* LayOutFields();
    QHBoxLayout* MakeStatusRow();
    QSplitter* MakeResults();
    void ScheduleSearch();
    void SearchNow();
    void ShowResult(const dravelin::finder::FinderRequest& request,
                    const dravelin::finder::FinderResult& result);
    void MarkFields(const std::map<FinderField, QString>& faults);
    void SetResultGreyed(bool greyed);
    void OnSeriesChosen(int index);
    void OnTableSelectionChanged();
    void OnChartRowClicked(int row);
    void AskAndSaveCsv();
    void ShowContextMenu(const QPoint& globalPosition);
    FinderFieldTexts CurrentTexts() const;

    FinderSearch* m_search;
    QTimer m_pause;
    QTimer m_busyDelay;

    QLineEdit* m_u1 = nullptr;
    QLineEdit* m_u2 = nullptr;
    QLineEdit* m_rges = nullptr;
    QLineEdit* m_window = nullptr;
    QComboBox* m_series = nullptr;
    QCheckBox* m_pairs = nullptr;
    QLineEdit* m_tolerance = nullptr;
    QLineEdit* m_load = nullptr;
    QLineEdit* m_maxDeviation = nullptr;
    QLineEdit* m_rows = nullptr;
    std::map<FinderField, QWidget*> m_fields;

    QLabel* m_message = nullptr;
    QProgressBar* m_busy = nullptr;
    QTreeWidget* m_table = nullptr;
    DividerChart* m_chart = nullptr;
    QPushButton* m_saveCsv = nullptr;

    int m_lastSeriesIndex = 0;
    std::vector<double> m_ownValues;
    bool m_syncingSelection = false;

    dravelin::finder::FinderRequest m_request;
    dravelin::finder::FinderResult m_result;
};
