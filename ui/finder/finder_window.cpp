// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/finder/finder_window.h"

#include "solver/finder_view/column_fold.h"
#include "solver/finder_view/finder_chart.h"
#include "solver/finder_view/finder_csv.h"
#include "solver/finder_view/finder_notes.h"
#include "solver/finder_view/parts_list.h"
#include "solver/finder_view/shown_sections.h"
#include "solver/texts/catalogue.h"
#include "ui/finder/design_sheet_print.h"
#include "ui/finder/divider_chart.h"
#include "ui/finder/finder_form.h"
#include "ui/finder/finder_search.h"
#include "ui/finder/result_rows.h"
#include "ui/finder/window_placement.h"
#include "ui/widgets/catalogue_text.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/plain_tool_tip.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <iterator>

using dravelin::finder::FinderRequest;
using dravelin::finder::FinderResult;
using dravelin::finder::FinderStatus;
using dravelin::texts::TextId;
namespace view = dravelin::finder;

namespace {

// The window's size when it opens: wide enough for every column of the
// table, narrow enough to stand beside the main dialog on a 1280 x 800
// screen.
constexpr int kDefaultWidth = 830;
constexpr int kDefaultHeight = 640;

QString EngineText(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

FinderWindow::FinderWindow(QWidget* owner, dravelin::texts::Language language, FinderSearch* search,
                           const QString& memoryFile)
    : QWidget(owner, Qt::Window), m_language(language),
      m_search(search != nullptr ? search : new FinderSearch({}, this)), m_memory(memoryFile) {
    if (m_search->parent() == nullptr) {
        m_search->setParent(this);
    }
    setObjectName(QStringLiteral("FinderWindow"));
    setWindowTitle(Say(TextId::kFinderTitle));
    BuildLayout();
    if (const std::optional<FinderFieldTexts> kept = m_memory.Form()) {
        m_form->SetTexts(*kept);
        m_handOver = m_memory.HandOver();
        m_handOverFromMemory = true;
    }

    m_pause.setSingleShot(true);
    m_pause.setInterval(kTypingPauseMs);
    connect(&m_pause, &QTimer::timeout, this, &FinderWindow::SearchNow);
    m_busyDelay.setSingleShot(true);
    m_busyDelay.setInterval(kBusyAfterMs);
    connect(&m_busyDelay, &QTimer::timeout, this, [this] {
        if (m_search->IsRunning()) {
            m_busy->show();
            m_message->setText(Say(TextId::kFinderSearching));
        }
    });
    connect(m_search, &FinderSearch::Finished, this, &FinderWindow::ShowResult);

    auto* copy = new QShortcut(QKeySequence::Copy, m_table);
    copy->setContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QShortcut::activated, this, &FinderWindow::CopyRows);
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &FinderWindow::HelpRequested);
}

FinderWindow::~FinderWindow() {
    KeepFields();
}

void FinderWindow::closeEvent(QCloseEvent* event) {
    KeepFields();
    QWidget::closeEvent(event);
}

void FinderWindow::KeepFields() {
    QString whyNot;
    if (!m_memory.Keep(m_form->Texts(), m_handOver.value_or(FinderPrefill{}), &whyNot) &&
        !m_keepFailureSaid) {
        // Said once: the window works on, and the fields are only not kept.
        m_keepFailureSaid = true;
        std::fprintf(stderr, "dravelin: the window's fields were not saved in %s: %s\n",
                     QFile::encodeName(m_memory.FilePath()).constData(),
                     whyNot.toLocal8Bit().constData());
    }
}

void FinderWindow::BuildLayout() {
    m_form = new FinderForm(m_language, this);
    connect(m_form, &FinderForm::Changed, this, &FinderWindow::ScheduleSearch);
    QHBoxLayout* status = MakeStatusRow();
    QSplitter* results = MakeResults();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_form);
    layout->addLayout(status);
    layout->addWidget(results, 1);
    // Tab runs through the fields as they are laid out, then to the results.
    std::vector<QWidget*> order = m_form->TabOrder();
    order.push_back(m_table);
    order.push_back(m_printSheet);
    order.push_back(m_saveParts);
    order.push_back(m_saveCsv);
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    resize(kDefaultWidth, kDefaultHeight);
}

QHBoxLayout* FinderWindow::MakeStatusRow() {
    m_busy = new QProgressBar(this);
    m_busy->setObjectName(QStringLiteral("FinderBusy"));
    m_busy->setRange(0, 0); // a running indicator without a known end
    m_busy->setMaximumWidth(120);
    m_busy->hide();
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("FinderMessage"));
    m_message->setTextFormat(Qt::PlainText);
    m_saveCsv = new QPushButton(Say(TextId::kFinderSaveCsvAction), this);
    m_saveCsv->setObjectName(QStringLiteral("FinderSaveCsv"));
    m_saveCsv->setEnabled(false);
    connect(m_saveCsv, &QPushButton::clicked, this, &FinderWindow::AskAndSaveCsv);
    m_printSheet = new QPushButton(Say(TextId::kSheetPrintAction), this);
    m_printSheet->setObjectName(QStringLiteral("FinderPrintSheet"));
    m_printSheet->setToolTip(Say(TextId::kSheetNoRowHint));
    m_printSheet->setEnabled(false);
    connect(m_printSheet, &QPushButton::clicked, this, &FinderWindow::AskAndPrintSheet);
    m_saveParts = new QPushButton(Say(TextId::kSheetSavePartsAction), this);
    m_saveParts->setObjectName(QStringLiteral("FinderSavePartsList"));
    m_saveParts->setToolTip(Say(TextId::kSheetNoRowHint));
    m_saveParts->setEnabled(false);
    connect(m_saveParts, &QPushButton::clicked, this, &FinderWindow::AskAndSavePartsList);
    auto* status = new QHBoxLayout;
    status->addWidget(m_busy);
    status->addWidget(m_message, 1);
    status->addWidget(m_printSheet);
    status->addWidget(m_saveParts);
    status->addWidget(m_saveCsv);
    return status;
}

QSplitter* FinderWindow::MakeResults() {
    m_table = new QTreeWidget(this);
    m_table->setObjectName(QStringLiteral("FinderTable"));
    m_table->setAccessibleName(Say(TextId::kFinderResultTableName));
    m_table->setRootIsDecorated(false);
    m_table->setItemsExpandable(false);
    m_table->setUniformRowHeights(true);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->header()->setStretchLastSection(false);
    // The window orders the rows itself (the engine's order, sections kept);
    // the header only shows by which column.
    m_table->header()->setSectionsClickable(true);
    m_table->header()->setSortIndicatorShown(false);
    connect(m_table->header(), &QHeaderView::sectionClicked, this, &FinderWindow::OnHeaderClicked);
    // The viewport's own resize: when the table's arrives, the viewport still
    // has its old width, and columns folded at a narrower size would stay so.
    m_table->viewport()->installEventFilter(this);
    m_table->header()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_table, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ShowContextMenu(m_table->viewport()->mapToGlobal(at)); });
    connect(m_table->header(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ShowColumnMenu(m_table->header()->mapToGlobal(at)); });
    connect(m_table, &QTreeWidget::itemSelectionChanged, this,
            &FinderWindow::OnTableSelectionChanged);

    m_reason = new QLabel(this);
    m_reason->setObjectName(QStringLiteral("FinderNothingFits"));
    m_reason->setTextFormat(Qt::PlainText);
    m_reason->setAccessibleName(Say(TextId::kFinderNothingFitsName));
    m_reason->setWordWrap(true);
    m_reason->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_reason->setMargin(8);
    m_reason->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_reason->setBackgroundRole(QPalette::Base);
    m_reason->setAutoFillBackground(true);

    m_tableOrReason = new QStackedWidget(this);
    m_tableOrReason->setObjectName(QStringLiteral("FinderTableOrReason"));
    m_tableOrReason->addWidget(m_table);
    m_tableOrReason->addWidget(m_reason);

    m_chart = new DividerChart(m_language, this);
    m_chart->setAccessibleName(Say(view::kChartName));
    m_chart->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_chart, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ShowContextMenu(m_chart->mapToGlobal(at)); });
    connect(m_chart, &DividerChart::RowClicked, this, &FinderWindow::OnChartRowClicked);

    auto* results = new QSplitter(Qt::Vertical, this);
    results->setObjectName(QStringLiteral("FinderSplitter"));
    results->addWidget(m_tableOrReason);
    results->addWidget(m_chart);
    results->setStretchFactor(0, 3);
    results->setStretchFactor(1, 2);
    return results;
}

void FinderWindow::PlaceBeside(QWidget& owner) {
    const QRect ownerFrame = owner.frameGeometry();
    // Before the window is first shown its frame is not known; its size
    // stands in for it.
    const QSize frame = frameGeometry().size().expandedTo(size());
    const Placement placement =
        PlaceBesideOwner(ownerFrame, frame, owner.screen()->availableGeometry());
    if (placement.owner != ownerFrame.topLeft()) {
        owner.move(placement.owner);
    }
    if (placement.window.size() != frame) {
        resize(size() - (frame - placement.window.size()));
    }
    move(placement.window.topLeft());
}

void FinderWindow::Prefill(const FinderPrefill& values) {
    const bool asKept = m_handOverFromMemory && m_handOver && *m_handOver == values;
    m_handOverFromMemory = false;
    if (!asKept) {
        m_form->Prefill(values);
    }
    m_handOver = values;
    SearchNow();
}

void FinderWindow::ScheduleSearch() {
    if (view::WaitsForTypingPause(view::SearchStart::kAfterTypingPause, m_search->IsRunning())) {
        m_pause.start();
    } else {
        SearchNow();
    }
}

void FinderWindow::SearchNow() {
    m_pause.stop();
    const view::FinderFieldReading reading = view::ReadFinderFields(m_form->Texts());
    m_form->MarkFields(FaultReasons(reading, m_language));
    KeepFields();
    if (!reading.request) {
        // The last result stays visible, greyed, until the fields are fixed.
        SetResultGreyed(true);
        m_message->setText(Say(TextId::kFinderFixMarkedFields));
        return;
    }
    m_search->Submit(*reading.request);
    if (!m_busyDelay.isActive() && m_busy->isHidden()) {
        m_busyDelay.start();
    }
}

void FinderWindow::SetResultGreyed(bool greyed) {
    m_tableOrReason->setEnabled(!greyed);
    m_chart->setEnabled(!greyed);
    m_saveCsv->setEnabled(!greyed && m_result.status == FinderStatus::kFound);
    EnableRowActions();
}

void FinderWindow::EnableRowActions() {
    const bool row = SelectedRow().has_value();
    m_printSheet->setEnabled(row);
    m_saveParts->setEnabled(row);
}

std::optional<dravelin::finder::ResultRow> FinderWindow::SelectedRow() const {
    if (!m_tableOrReason->isEnabled() || m_result.status != FinderStatus::kFound) {
        return std::nullopt;
    }
    const QTreeWidgetItem* current = m_table->currentItem();
    const QVariant row =
        current != nullptr && current->isSelected() ? current->data(0, Qt::UserRole) : QVariant();
    if (!row.isValid() || row.toInt() < 0) {
        return std::nullopt;
    }
    return dravelin::finder::RowAtIndex(m_result, static_cast<std::size_t>(row.toInt()));
}

void FinderWindow::ShowResult(const FinderRequest& request, const FinderResult& result) {
    m_busyDelay.stop();
    m_busy->hide();
    // The fields may have turned bad while this search ran; its result is
    // shown, but greyed like any result of earlier values.
    const bool fieldsValid = !m_form->HasMarkedField();
    m_request = request;
    m_found = result;
    if (m_sort && !view::SortColumnOf(m_request, view::SortKey(m_sort->column))) {
        m_sort.reset(); // the column is gone with the mode or the tolerance
    }
    m_result = m_sort ? view::SortedResult(m_request, m_found, *m_sort) : m_found;

    m_syncingSelection = true;
    FillTable();
    m_chart->SetModel(view::BuildChartModel(m_request, m_result, m_language));
    m_chart->SetSelectedRow(-1);
    m_syncingSelection = false;
    EnableRowActions();

    m_message->clear();
    switch (m_result.status) {
    case FinderStatus::kFound:
        m_tableOrReason->setCurrentWidget(m_table);
        break;
    case FinderStatus::kNoCandidate:
        // The reason takes the place of an empty table.
        m_reason->setText(
            EngineText(dravelin::finder::NothingFoundText(m_request, m_result, m_language)));
        m_tableOrReason->setCurrentWidget(m_reason);
        break;
    default:
        m_tableOrReason->setCurrentWidget(m_table);
        m_message->setText(Say(TextId::kFinderCannotSearch));
        break;
    }
    SetResultGreyed(!fieldsValid);
    if (!fieldsValid) {
        m_message->setText(Say(TextId::kFinderFixMarkedFields));
    }
    emit ResultShown();
}

void FinderWindow::FillTable() {
    m_table->clear();
    const std::vector<view::TableColumn> columns = view::TableColumns(m_request, m_language);
    QStringList headings = {Say(TextId::kFinderNumberHeading)};
    m_columnIds = {std::nullopt};
    for (const view::TableColumn& column : columns) {
        headings << EngineText(column.heading);
        m_columnIds.push_back(column.id);
    }
    m_table->setColumnCount(static_cast<int>(headings.size())); // fewer columns than before too
    m_table->setHeaderLabels(headings);
    QTreeWidgetItem* header = m_table->headerItem();
    const QString menuHint = Say(TextId::kFinderColumnMenuHint);
    header->setToolTip(0, Say(TextId::kFinderNumberTitle) + '\n' +
                              Say(TextId::kFinderSortByRankHint) + menuHint);
    const QString sortHint = '\n' + Say(TextId::kFinderSortHint);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        header->setToolTip(static_cast<int>(c) + 1,
                           EngineText(columns[c].title) + sortHint + menuHint);
    }
    for (const view::ShownSection& shown : view::ShownSections(m_request, m_result, m_language)) {
        AddSection(shown, columns);
    }
    m_table->expandAll();
    ShowSortIndicator();
    MeasureColumns();
    FitColumns();
}

void FinderWindow::ShowSortIndicator() {
    QHeaderView* header = m_table->header();
    for (std::size_t c = 1; m_sort && c < m_columnIds.size(); ++c) {
        if (m_columnIds[c] == m_sort->column) {
            header->setSortIndicator(static_cast<int>(c),
                                     m_sort->direction == view::SortDirection::kAscending
                                         ? Qt::AscendingOrder
                                         : Qt::DescendingOrder);
            header->setSortIndicatorShown(true);
            return;
        }
    }
    header->setSortIndicatorShown(false);
}

void FinderWindow::OnHeaderClicked(int section) {
    const std::optional<view::ColumnId> id =
        section >= 0 && static_cast<std::size_t>(section) < m_columnIds.size()
            ? m_columnIds[static_cast<std::size_t>(section)]
            : std::nullopt;
    if (id) {
        SortBy(*id);
    } else {
        SortByRank();
    }
}

void FinderWindow::SortBy(view::ColumnId column) {
    if (!view::SortColumnOf(m_request, view::SortKey(column))) {
        return;
    }
    m_sort = view::NextSortOrder(m_sort, column);
    ShowInOrder();
}

void FinderWindow::SortByRank() {
    m_sort.reset();
    ShowInOrder();
}

namespace {

bool SameDivider(const view::FoundDivider& a, const view::FoundDivider& b) {
    const auto same = [](const view::FoundLeg& x, const view::FoundLeg& y) {
        return x.value == y.value && x.kind == y.kind && x.first == y.first && x.second == y.second;
    };
    return same(a.r1, b.r1) && same(a.r2, b.r2);
}

} // namespace

void FinderWindow::ShowInOrder() {
    // The dividers chosen before, found again by their parts after.
    std::vector<view::FoundDivider> chosen;
    std::optional<view::FoundDivider> current;
    const std::vector<ResultRow> before = ResultRows(m_result);
    const auto dividerOf = [&before](const QTreeWidgetItem* item) -> const view::FoundDivider* {
        const QVariant row = item != nullptr ? item->data(0, Qt::UserRole) : QVariant();
        return row.isValid() && static_cast<std::size_t>(row.toInt()) < before.size()
                   ? before[static_cast<std::size_t>(row.toInt())].divider
                   : nullptr;
    };
    for (const QTreeWidgetItem* item : m_table->selectedItems()) {
        if (const view::FoundDivider* d = dividerOf(item)) {
            chosen.push_back(*d);
        }
    }
    if (const view::FoundDivider* d = dividerOf(m_table->currentItem())) {
        current = *d;
    }
    m_result = m_sort ? view::SortedResult(m_request, m_found, *m_sort) : m_found;

    m_syncingSelection = true;
    FillTable();
    m_chart->SetModel(view::BuildChartModel(m_request, m_result, m_language));
    const std::vector<ResultRow> after = ResultRows(m_result);
    for (int s = 0; s < m_table->topLevelItemCount(); ++s) {
        QTreeWidgetItem* heading = m_table->topLevelItem(s);
        for (int c = 0; c < heading->childCount(); ++c) {
            QTreeWidgetItem* item = heading->child(c);
            const view::FoundDivider& d =
                *after[static_cast<std::size_t>(item->data(0, Qt::UserRole).toInt())].divider;
            if (current && SameDivider(d, *current)) {
                m_table->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
            }
            const bool wasChosen = std::any_of(chosen.begin(), chosen.end(),
                                               [&d](const auto& x) { return SameDivider(d, x); });
            item->setSelected(wasChosen);
        }
    }
    m_syncingSelection = false;
    OnTableSelectionChanged(); // the chart marks the chosen row at its new place
    if (m_table->currentItem() != nullptr) {
        m_table->scrollToItem(m_table->currentItem());
    }
}

void FinderWindow::AddSection(const view::ShownSection& shown,
                              const std::vector<view::TableColumn>& columns) {
    QFont headingFont = m_table->font();
    headingFont.setBold(true);
    QFont notBetterFont = m_table->font();
    notBetterFont.setItalic(true);
    const QBrush notBetterBrush = palette().brush(QPalette::Disabled, QPalette::Text);
    const QString notBetter = EngineText(view::NotBetterTitle(m_language));
    auto* heading = new QTreeWidgetItem(m_table);
    const QString line = QString::fromStdString(shown.headingLine);
    heading->setText(0, line);
    heading->setToolTip(0, PlainToolTip(line)); // the whole line where it is cut short
    heading->setFont(0, headingFont);
    heading->setFlags(Qt::ItemIsEnabled);
    heading->setFirstColumnSpanned(true);
    if (!shown.found) {
        return;
    }
    const auto& dividers = m_result.sections[*shown.found].dividers;
    for (std::size_t i = 0; i < dividers.size(); ++i) {
        QStringList cells = {QString::number(i + 1)};
        cells << ResultCells(m_request, dividers[i], m_language);
        auto* item = new QTreeWidgetItem(heading, cells);
        // the row in the chart's and the copy's numbering
        item->setData(0, Qt::UserRole, static_cast<int>(shown.firstRow + i));
        item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (columns[c].number) {
                item->setTextAlignment(static_cast<int>(c) + 1, Qt::AlignRight | Qt::AlignVCenter);
            }
        }
        if (!dividers[i].improvesOnFewerParts) {
            for (int c = 0; c < item->columnCount(); ++c) {
                item->setFont(c, notBetterFont);
                item->setForeground(c, notBetterBrush);
                item->setToolTip(c, notBetter);
            }
        }
    }
}

void FinderWindow::MeasureColumns() {
    QHeaderView* header = m_table->header();
    m_contentWidths.clear();
    for (int c = 0; c < m_table->columnCount(); ++c) {
        m_table->setColumnHidden(c, false);
        m_table->resizeColumnToContents(c);
        m_contentWidths.push_back(header->sectionSize(c));
    }
}

void FinderWindow::FitColumns() {
    std::vector<view::FitColumn> columns;
    for (int c = 0; c < m_table->columnCount(); ++c) {
        const std::optional<view::ColumnId> id = m_columnIds[static_cast<std::size_t>(c)];
        columns.push_back({id ? view::FoldRank(*id, m_request.limits) : std::nullopt,
                           m_contentWidths[static_cast<std::size_t>(c)],
                           id && m_hiddenColumns.count(*id) > 0,
                           id && m_shownColumns.count(*id) > 0});
    }
    // The viewport with room for a vertical scroll bar, which a longer result
    // brings.
    const int room = m_table->viewport()->width() -
                     (m_table->verticalScrollBar()->isVisible()
                          ? 0
                          : m_table->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    const std::vector<bool> hidden = view::FitColumns(columns, room);
    for (int c = 0; c < m_table->columnCount(); ++c) {
        m_table->setColumnHidden(c, hidden[static_cast<std::size_t>(c)]);
    }
}

bool FinderWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table->viewport() && event->type() == QEvent::Resize &&
        !m_contentWidths.empty()) {
        FitColumns();
    }
    return QWidget::eventFilter(watched, event);
}

void FinderWindow::OnTableSelectionChanged() {
    if (m_syncingSelection) {
        return;
    }
    const QTreeWidgetItem* current = m_table->currentItem();
    const QVariant row =
        current != nullptr && current->isSelected() ? current->data(0, Qt::UserRole) : QVariant();
    m_chart->SetSelectedRow(row.isValid() ? row.toInt() : -1);
    EnableRowActions();
}

void FinderWindow::OnChartRowClicked(int row) {
    for (int s = 0; s < m_table->topLevelItemCount(); ++s) {
        QTreeWidgetItem* heading = m_table->topLevelItem(s);
        for (int c = 0; c < heading->childCount(); ++c) {
            QTreeWidgetItem* item = heading->child(c);
            if (item->data(0, Qt::UserRole).toInt() == row) {
                m_table->setCurrentItem(item); // selects it and tells the chart
                m_table->scrollToItem(item);
                return;
            }
        }
    }
}

QString FinderWindow::RowsText() const {
    std::vector<std::size_t> chosen;
    for (const QTreeWidgetItem* item : m_table->selectedItems()) {
        const QVariant row = item->data(0, Qt::UserRole);
        if (row.isValid()) {
            chosen.push_back(static_cast<std::size_t>(row.toInt()));
        }
    }
    std::sort(chosen.begin(), chosen.end());
    return TabSeparatedRows(m_request, m_result, chosen, m_language);
}

void FinderWindow::CopyRows() {
    const QString text = RowsText();
    auto* copied = new QMimeData;
    copied->setText(text);
    copied->setData(QStringLiteral("text/tab-separated-values"), text.toUtf8());
    QApplication::clipboard()->setMimeData(copied);
}

bool FinderWindow::SaveCsv(const QString& path, QString* error) const {
    QSaveFile file(path);
    const std::string csv = dravelin::finder::FormatFinderCsv(m_request, m_result);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(csv.data(), static_cast<qint64>(csv.size())) !=
            static_cast<qint64>(csv.size()) ||
        !file.commit()) {
        if (error != nullptr) {
            *error = Say(TextId::kFinderCsvWriteFailed).arg(path, file.errorString());
        }
        return false;
    }
    return true;
}

void FinderWindow::AskAndSaveCsv() {
    const QString path = QFileDialog::getSaveFileName(this, Say(TextId::kFinderSaveCsvTitle),
                                                      Say(TextId::kFinderCsvFileName),
                                                      Say(TextId::kFinderCsvFileFilter));
    QString error;
    if (!path.isEmpty() && !SaveCsv(path, &error)) {
        ShowMessage(this, windowTitle(), error, QMessageBox::Warning);
    }
}

bool FinderWindow::SavePartsList(const QString& path, QString* error) const {
    const std::optional<dravelin::finder::ResultRow> row = SelectedRow();
    if (!row) {
        if (error != nullptr) {
            *error = Say(TextId::kSheetNoRowHint);
        }
        return false;
    }
    QSaveFile file(path);
    const std::string csv = dravelin::finder::FormatPartsListCsv(m_request, *row->divider);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(csv.data(), static_cast<qint64>(csv.size())) !=
            static_cast<qint64>(csv.size()) ||
        !file.commit()) {
        if (error != nullptr) {
            *error = Say(TextId::kFinderCsvWriteFailed).arg(path, file.errorString());
        }
        return false;
    }
    return true;
}

bool FinderWindow::PrintSheet(QPrinter& printer) const {
    const std::optional<dravelin::finder::ResultRow> row = SelectedRow();
    if (!row) {
        return false;
    }
    ::PrintSheet(dravelin::finder::BuildDesignSheet(m_request, *row, m_language), m_language,
                 printer);
    return true;
}

void FinderWindow::AskAndPrintSheet() {
    if (!SelectedRow()) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("FinderPrintDialog"));
    if (dialog.exec() == QDialog::Accepted) {
        PrintSheet(printer);
    }
}

void FinderWindow::AskAndSavePartsList() {
    if (!SelectedRow()) {
        return;
    }
    const QString path = QFileDialog::getSaveFileName(this, Say(TextId::kSheetSavePartsTitle),
                                                      Say(TextId::kSheetPartsFileName),
                                                      Say(TextId::kFinderCsvFileFilter));
    QString error;
    if (!path.isEmpty() && !SavePartsList(path, &error)) {
        ShowMessage(this, windowTitle(), error, QMessageBox::Warning);
    }
}

void FinderWindow::ShowContextMenu(const QPoint& globalPosition) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("FinderContextMenu"));
    QAction* copy = menu.addAction(Say(TextId::kFinderCopyAction), this, &FinderWindow::CopyRows);
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(m_result.status == FinderStatus::kFound);
    QAction* save =
        menu.addAction(Say(TextId::kFinderSaveCsvAction), this, &FinderWindow::AskAndSaveCsv);
    save->setEnabled(m_saveCsv->isEnabled());
    QAction* print =
        menu.addAction(Say(TextId::kSheetPrintAction), this, &FinderWindow::AskAndPrintSheet);
    print->setEnabled(m_printSheet->isEnabled());
    QAction* parts = menu.addAction(Say(TextId::kSheetSavePartsAction), this,
                                    &FinderWindow::AskAndSavePartsList);
    parts->setEnabled(m_saveParts->isEnabled());
    AddSortMenu(menu);
    menu.exec(globalPosition);
}

// The keyboard's way to sort (the menu key in the table): each column as
// its heading names it, checked when the rows stand in its order.
void FinderWindow::AddSortMenu(QMenu& menu) {
    QMenu* sort = menu.addMenu(Say(TextId::kFinderSortMenu));
    sort->setObjectName(QStringLiteral("FinderSortMenu"));
    sort->setEnabled(m_result.status == FinderStatus::kFound);
    QAction* rank =
        sort->addAction(Say(TextId::kFinderSortByRank), this, &FinderWindow::SortByRank);
    rank->setCheckable(true);
    rank->setChecked(!m_sort);
    sort->addSeparator();
    for (std::size_t c = 1; c < m_columnIds.size(); ++c) {
        const view::ColumnId id = *m_columnIds[c];
        QAction* action = sort->addAction(m_table->headerItem()->text(static_cast<int>(c)), this,
                                          [this, id] { SortBy(id); });
        action->setCheckable(true);
        action->setChecked(m_sort && m_sort->column == id);
    }
}

void FinderWindow::ShowColumnMenu(const QPoint& globalPosition) {
    // Every column but the number can be hidden; the choice holds for later
    // results too.
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("FinderColumnMenu"));
    for (int c = 1; c < m_table->columnCount(); ++c) {
        const view::ColumnId id = *m_columnIds[static_cast<std::size_t>(c)];
        QAction* action = menu.addAction(m_table->headerItem()->text(c));
        action->setCheckable(true);
        action->setChecked(!m_table->isColumnHidden(c));
        connect(action, &QAction::toggled, this, [this, id](bool shown) {
            m_hiddenColumns.erase(id);
            m_shownColumns.erase(id);
            (shown ? m_shownColumns : m_hiddenColumns).insert(id);
            FitColumns();
        });
    }
    menu.exec(globalPosition);
}

bool FinderWindow::LoadOwnValues(const QString& path, QString* error) {
    return m_form->LoadOwnValues(path, error);
}

QString FinderWindow::Say(TextId id) const {
    return CatalogueText(m_language, id);
}
