// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/finder/finder_window.h"

#include "solver/finder/finder_csv.h"
#include "ui/finder/chart_model.h"
#include "ui/finder/divider_chart.h"
#include "ui/finder/finder_search.h"
#include "ui/finder/result_rows.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

using dravelin::finder::FinderRequest;
using dravelin::finder::FinderResult;
using dravelin::finder::FinderStatus;

namespace {

struct SeriesChoice {
    const char* text;
    int size;
};
constexpr SeriesChoice kSeriesChoices[] = {{"E3", 3},   {"E6", 6},   {"E12", 12},  {"E24", 24},
                                           {"E48", 48}, {"E96", 96}, {"E192", 192}};
constexpr int kOwnValues = 0;

const QString kInvalidStyle = QStringLiteral("QLineEdit, QComboBox { border: 2px solid #d00000; }");

QLabel* Label(const QString& text, QWidget* parent) {
    return new QLabel(text, parent);
}

} // namespace

FinderWindow::FinderWindow(QWidget* owner, FinderSearch* search)
    : QWidget(owner, Qt::Window),
      m_search(search != nullptr ? search : new FinderSearch({}, this)) {
    if (m_search->parent() == nullptr) {
        m_search->setParent(this);
    }
    setObjectName(QStringLiteral("FinderWindow"));
    setWindowTitle(QStringLiteral("Alternativen"));
    BuildLayout();

    m_pause.setSingleShot(true);
    m_pause.setInterval(kTypingPauseMs);
    connect(&m_pause, &QTimer::timeout, this, &FinderWindow::SearchNow);
    m_busyDelay.setSingleShot(true);
    m_busyDelay.setInterval(kBusyAfterMs);
    connect(&m_busyDelay, &QTimer::timeout, this, [this] {
        if (m_search->IsRunning()) {
            m_busy->show();
            m_message->setText(QStringLiteral("Suche läuft …"));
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

FinderWindow::~FinderWindow() = default;

QLineEdit* FinderWindow::AddField(const char* name, const QString& text) {
    auto* field = new QLineEdit(text, this);
    field->setObjectName(QString::fromLatin1(name));
    field->setAlignment(Qt::AlignRight);
    field->setMinimumWidth(70);
    connect(field, &QLineEdit::textChanged, this, &FinderWindow::ScheduleSearch);
    return field;
}

void FinderWindow::BuildLayout() {
    MakeFields();
    QGridLayout* fields = LayOutFields();
    QHBoxLayout* status = MakeStatusRow();
    QSplitter* results = MakeResults();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(status);
    layout->addWidget(results, 1);
    // Tab runs through the fields as they are laid out, then to the results.
    QWidget* const order[] = {m_u1,        m_u2,   m_rges, m_window,       m_series, m_pairs,
                              m_tolerance, m_rows, m_load, m_maxDeviation, m_table,  m_saveCsv};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    resize(980, 620);
}

void FinderWindow::MakeFields() {
    const FinderFieldTexts defaults;
    m_u1 = AddField("FinderU1", QString());
    m_u2 = AddField("FinderU2", QString());
    m_rges = AddField("FinderRges", QString());
    m_window = AddField("FinderWindowPercent", defaults.window);
    m_tolerance = AddField("FinderTolerance", defaults.tolerance);
    m_load = AddField("FinderLoad", defaults.load);
    m_load->setPlaceholderText(QStringLiteral("keine"));
    m_maxDeviation = AddField("FinderMaxDeviation", defaults.maxDeviation);
    m_maxDeviation->setPlaceholderText(QStringLiteral("keine"));
    m_rows = AddField("FinderRows", defaults.rows);

    m_series = new QComboBox(this);
    m_series->setObjectName(QStringLiteral("FinderSeries"));
    for (const SeriesChoice& choice : kSeriesChoices) {
        m_series->addItem(QString::fromLatin1(choice.text), choice.size);
    }
    m_series->addItem(QStringLiteral("Eigene Werte…"), kOwnValues);
    m_series->setCurrentIndex(m_series->findData(defaults.seriesSize));
    m_lastSeriesIndex = m_series->currentIndex();
    connect(m_series, &QComboBox::activated, this, &FinderWindow::OnSeriesChosen);

    m_pairs = new QCheckBox(QStringLiteral("Paare zulassen"), this);
    m_pairs->setObjectName(QStringLiteral("FinderPairs"));
    m_pairs->setToolTip(QStringLiteral(
        "R1 und R2 dürfen auch aus zwei Normwerten in Reihe oder parallel bestehen."));
    connect(m_pairs, &QCheckBox::toggled, this, &FinderWindow::ScheduleSearch);

    m_fields = {{FinderField::kU1, m_u1},         {FinderField::kU2, m_u2},
                {FinderField::kRges, m_rges},     {FinderField::kWindow, m_window},
                {FinderField::kSeries, m_series}, {FinderField::kTolerance, m_tolerance},
                {FinderField::kLoad, m_load},     {FinderField::kMaxDeviation, m_maxDeviation},
                {FinderField::kRows, m_rows}};
}

QGridLayout* FinderWindow::LayOutFields() {
    auto* fields = new QGridLayout;
    const auto place = [&](int row, int group, const QString& label, QWidget* field,
                           const QString& unit) {
        QLabel* caption = Label(label, this);
        caption->setBuddy(field);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        fields->addWidget(caption, row, group * 3);
        fields->addWidget(field, row, group * 3 + 1);
        if (!unit.isEmpty()) {
            fields->addWidget(Label(unit, this), row, group * 3 + 2);
        }
    };
    place(0, 0, QStringLiteral("U&1:"), m_u1, QStringLiteral("V"));
    place(0, 1, QStringLiteral("U&2:"), m_u2, QStringLiteral("V"));
    place(0, 2, QStringLiteral("R&ges:"), m_rges, QStringLiteral("Ohm"));
    place(0, 3, QStringLiteral("Fenster &±"), m_window, QStringLiteral("%"));
    place(1, 0, QStringLiteral("&Reihe:"), m_series, QString());
    fields->addWidget(m_pairs, 1, 4, 1, 2);
    place(1, 2, QStringLiteral("&Toleranz ±"), m_tolerance, QStringLiteral("%"));
    place(1, 3, QStringLiteral("&Zeilen je Abschnitt:"), m_rows, QString());
    place(2, 0, QStringLiteral("&Last RL:"), m_load, QStringLiteral("Ohm"));
    place(2, 1, QStringLiteral("max. &Abweichung:"), m_maxDeviation, QStringLiteral("%"));
    for (int group = 0; group < 4; ++group) {
        fields->setColumnStretch(group * 3 + 1, 1);
    }
    return fields;
}

QHBoxLayout* FinderWindow::MakeStatusRow() {
    m_busy = new QProgressBar(this);
    m_busy->setObjectName(QStringLiteral("FinderBusy"));
    m_busy->setRange(0, 0); // a running indicator without a known end
    m_busy->setMaximumWidth(120);
    m_busy->hide();
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("FinderMessage"));
    m_saveCsv = new QPushButton(QStringLiteral("Als &CSV speichern…"), this);
    m_saveCsv->setObjectName(QStringLiteral("FinderSaveCsv"));
    m_saveCsv->setEnabled(false);
    connect(m_saveCsv, &QPushButton::clicked, this, &FinderWindow::AskAndSaveCsv);
    auto* status = new QHBoxLayout;
    status->addWidget(m_busy);
    status->addWidget(m_message, 1);
    status->addWidget(m_saveCsv);
    return status;
}

QSplitter* FinderWindow::MakeResults() {
    m_table = new QTreeWidget(this);
    m_table->setObjectName(QStringLiteral("FinderTable"));
    m_table->setHeaderLabels(ResultHeadings(dravelin::finder::FinderRequest{}));
    m_table->setRootIsDecorated(false);
    m_table->setItemsExpandable(false);
    m_table->setUniformRowHeights(true);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_table, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ShowContextMenu(m_table->viewport()->mapToGlobal(at)); });
    connect(m_table, &QTreeWidget::itemSelectionChanged, this,
            &FinderWindow::OnTableSelectionChanged);

    m_chart = new DividerChart(this);
    m_chart->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_chart, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ShowContextMenu(m_chart->mapToGlobal(at)); });
    connect(m_chart, &DividerChart::RowClicked, this, &FinderWindow::OnChartRowClicked);

    auto* results = new QSplitter(Qt::Vertical, this);
    results->setObjectName(QStringLiteral("FinderSplitter"));
    results->addWidget(m_table);
    results->addWidget(m_chart);
    results->setStretchFactor(0, 3);
    results->setStretchFactor(1, 2);
    return results;
}

void FinderWindow::PlaceBeside(const QWidget& owner) {
    constexpr int kGap = 8;
    const QRect ownerFrame = owner.frameGeometry();
    const QRect screen = owner.screen()->availableGeometry();
    const QSize size = frameGeometry().size().expandedTo(this->size());
    int x = ownerFrame.right() + 1 + kGap;
    if (x + size.width() > screen.right() + 1) {
        x = ownerFrame.left() - kGap - size.width();
    }
    if (x < screen.left()) {
        x = std::max(screen.left(), screen.right() + 1 - size.width());
    }
    const int y = std::clamp(ownerFrame.top(), screen.top(),
                             std::max(screen.top(), screen.bottom() + 1 - size.height()));
    move(x, y);
}

void FinderWindow::Prefill(const FinderPrefill& values) {
    m_u1->setText(values.u1);
    m_u2->setText(values.u2);
    m_rges->setText(values.rges);
    const int series = m_series->findData(values.seriesSize);
    if (series >= 0) {
        m_series->setCurrentIndex(series);
        m_lastSeriesIndex = series;
    }
    m_pairs->setChecked(values.allowPairs);
    SearchNow();
}

FinderFieldTexts FinderWindow::CurrentTexts() const {
    FinderFieldTexts texts;
    texts.u1 = m_u1->text();
    texts.u2 = m_u2->text();
    texts.rges = m_rges->text();
    texts.window = m_window->text();
    texts.tolerance = m_tolerance->text();
    texts.load = m_load->text();
    texts.maxDeviation = m_maxDeviation->text();
    texts.rows = m_rows->text();
    texts.seriesSize = m_series->currentData().toInt();
    texts.ownValues = m_ownValues;
    texts.allowPairs = m_pairs->isChecked();
    return texts;
}

void FinderWindow::ScheduleSearch() {
    m_pause.start();
}

void FinderWindow::SearchNow() {
    m_pause.stop();
    const FinderFieldReading reading = ReadFinderFields(CurrentTexts());
    MarkFields(reading.faults);
    if (!reading.request) {
        // The last result stays visible, greyed, until the fields are fixed.
        SetResultGreyed(true);
        m_message->setText(QStringLiteral("Bitte die rot markierten Felder korrigieren."));
        return;
    }
    m_search->Submit(*reading.request);
    if (!m_busyDelay.isActive() && m_busy->isHidden()) {
        m_busyDelay.start();
    }
}

void FinderWindow::MarkFields(const std::map<FinderField, QString>& faults) {
    for (const auto& [field, widget] : m_fields) {
        const auto fault = faults.find(field);
        const bool invalid = fault != faults.end();
        widget->setProperty("invalid", invalid);
        widget->setStyleSheet(invalid ? kInvalidStyle : QString());
        widget->setToolTip(invalid ? fault->second : QString());
    }
}

void FinderWindow::SetResultGreyed(bool greyed) {
    m_table->setEnabled(!greyed);
    m_chart->setEnabled(!greyed);
    m_saveCsv->setEnabled(!greyed && m_result.status == FinderStatus::kFound);
}

void FinderWindow::ShowResult(const FinderRequest& request, const FinderResult& result) {
    m_busyDelay.stop();
    m_busy->hide();
    // The fields may have turned bad while this search ran; its result is
    // shown, but greyed like any result of earlier values.
    const bool fieldsValid = std::none_of(m_fields.begin(), m_fields.end(), [](const auto& entry) {
        return entry.second->property("invalid").toBool();
    });
    m_request = request;
    m_result = result;

    m_syncingSelection = true;
    m_table->clear();
    m_table->setHeaderLabels(ResultHeadings(m_request));
    const std::vector<ResultRow> rows = ResultRows(m_result);
    QFont headingFont = m_table->font();
    headingFont.setBold(true);
    QTreeWidgetItem* heading = nullptr;
    int section = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].section != section) {
            section = rows[i].section;
            heading = new QTreeWidgetItem(m_table);
            heading->setText(
                0, SectionTitle(m_result.sections[static_cast<std::size_t>(section)].parts));
            heading->setFont(0, headingFont);
            heading->setFlags(Qt::ItemIsEnabled);
            heading->setFirstColumnSpanned(true);
        }
        auto* item = new QTreeWidgetItem(heading, ResultCells(m_request, *rows[i].divider));
        item->setData(0, Qt::UserRole, static_cast<int>(i));
        for (int column = 2; column < item->columnCount(); ++column) {
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    m_table->expandAll();
    m_table->header()->resizeSections(QHeaderView::ResizeToContents);
    m_chart->SetModel(BuildChartModel(m_request, rows));
    m_chart->SetSelectedRow(-1);
    m_syncingSelection = false;

    switch (m_result.status) {
    case FinderStatus::kFound:
        m_message->setText(QString());
        break;
    case FinderStatus::kNoCandidate:
        m_message->setText(QStringLiteral(
            "Kein Teiler hat seinen Gesamtwiderstand im Fenster (oder hält die max. Abweichung "
            "ein)."));
        break;
    default:
        m_message->setText(QStringLiteral("Diese Anfrage kann nicht gesucht werden."));
        break;
    }
    SetResultGreyed(!fieldsValid);
    if (!fieldsValid) {
        m_message->setText(QStringLiteral("Bitte die rot markierten Felder korrigieren."));
    }
    emit ResultShown();
}

void FinderWindow::OnSeriesChosen(int index) {
    if (m_series->itemData(index).toInt() != kOwnValues) {
        m_lastSeriesIndex = index;
        ScheduleSearch();
        return;
    }
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("Eigene Werte laden"), QString(),
                                     QStringLiteral("Wertelisten (*.txt *.csv);;Alle Dateien (*)"));
    QString error;
    if (path.isEmpty() || !LoadOwnValues(path, &error)) {
        if (!error.isEmpty()) {
            QMessageBox::warning(this, windowTitle(), error);
        }
        m_series->setCurrentIndex(m_lastSeriesIndex);
    }
}

bool FinderWindow::LoadOwnValues(const QString& path, QString* error) {
    // At most 1 MiB and 5000 values: read here on the GUI thread in a moment.
    ValueListReading reading = ReadValueFile(path);
    if (!reading.error.isEmpty()) {
        if (error != nullptr) {
            *error = reading.error;
        }
        return false;
    }
    const int index = m_series->findData(kOwnValues);
    m_ownValues = std::move(reading.values);
    m_series->setItemText(index, QStringLiteral("Eigene Werte (%1)…").arg(m_ownValues.size()));
    m_lastSeriesIndex = index;
    m_series->setCurrentIndex(index); // not `activated`: no file dialog again
    ScheduleSearch();
    return true;
}

void FinderWindow::OnTableSelectionChanged() {
    if (m_syncingSelection) {
        return;
    }
    const QTreeWidgetItem* current = m_table->currentItem();
    const QVariant row =
        current != nullptr && current->isSelected() ? current->data(0, Qt::UserRole) : QVariant();
    m_chart->SetSelectedRow(row.isValid() ? row.toInt() : -1);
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
    return TabSeparatedRows(m_request, m_result, chosen);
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
            *error = QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2")
                         .arg(path, file.errorString());
        }
        return false;
    }
    return true;
}

void FinderWindow::AskAndSaveCsv() {
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Als CSV speichern"), QStringLiteral("alternativen.csv"),
        QStringLiteral("CSV-Dateien (*.csv);;Alle Dateien (*)"));
    QString error;
    if (!path.isEmpty() && !SaveCsv(path, &error)) {
        QMessageBox::warning(this, windowTitle(), error);
    }
}

void FinderWindow::ShowContextMenu(const QPoint& globalPosition) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("FinderContextMenu"));
    QAction* copy = menu.addAction(QStringLiteral("&Kopieren"), this, &FinderWindow::CopyRows);
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(m_result.status == FinderStatus::kFound);
    QAction* save =
        menu.addAction(QStringLiteral("Als &CSV speichern…"), this, &FinderWindow::AskAndSaveCsv);
    save->setEnabled(m_saveCsv->isEnabled());
    menu.exec(globalPosition);
}
