// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/divider_dialog.h"

#include "solver/calculate_divider.h"
#include "solver/finder_view/dialog_hand_over.h"
#include "ui/about_box.h"
#include "ui/field_transfer.h"
#include "ui/finder/finder_window.h"
#include "ui/res/images.h"
#include "ui/widgets/catalogue_text.h"
#include "ui/widgets/dialog_parts.h"
#include "ui/widgets/report_box.h"
#include "ui/widgets/window_menu.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include <array>
#include <cstdio>

using dravelin::texts::Language;
using dravelin::texts::TextId;

namespace {

// The profile entry that keeps the list position of the chosen series.
constexpr const char* kSettingSection = "Setting";
constexpr const char* kSeriesEntry = "Series";

// Not sorted: an entry's position is what the profile stores.
constexpr std::array<int, 7> kSeriesSizes = {3, 6, 12, 24, 48, 96, 192};

// All positions and sizes below are in dialog units.
constexpr int kWidth = 246;
constexpr int kHeight = 322;

// One row of the known values: label, field and unit.
struct ValueRow {
    const char* label; // a symbol, the same in every language; null: the catalogue's label
    const char* name;  // the field's object name; its label's is derived from it
    const char* unit;
    int labelY;
    int fieldY;
    int unitY;
    int unitWidth;
};

constexpr std::array<ValueRow, 5> kValueRows = {{
    {"U1:", "u1", "V", 10, 7, 10, 8},
    {"U2:", "u2", "V", 26, 23, 26, 8},
    {"R1:", "r1", "Ohm", 47, 44, 46, 16},
    {"R2:", "r2", "Ohm", 61, 58, 61, 16},
    {nullptr, "rges", "Ohm", 81, 79, 81, 16}, // "Rges:", "Rtotal:"
}};

int PartsAllowed(bool pairsAllowed) {
    return pairsAllowed ? 2 : 1;
}

QLineEdit* MakeNumberField(QDialog& dialog, const QString& name, const QRect& area) {
    auto* field = new QLineEdit(&dialog);
    field->setObjectName(name);
    field->setAlignment(Qt::AlignRight);
    field->setGeometry(area);
    return field;
}

QPushButton* MakeButton(QDialog& dialog, const char* name, const QString& text, const QRect& area) {
    auto* button = new QPushButton(text, &dialog);
    button->setObjectName(QString::fromUtf8(name));
    button->setAutoDefault(true);
    button->setGeometry(area);
    return button;
}

QCheckBox* MakeCheckBox(QDialog& dialog, const char* name, const QString& text, const QRect& area) {
    auto* box = new QCheckBox(text, &dialog);
    box->setObjectName(QString::fromUtf8(name));
    box->setGeometry(area);
    return box;
}

// A field's value for the window "Alternativen" (the engine's hand-over).
std::string FieldForFinder(const QLineEdit& field) {
    return dravelin::finder::FinderFieldFromDialog(field.text().toStdString());
}

} // namespace

DividerDialog::DividerDialog(Profile profile, HelpPages help, Language language, QWidget* parent)
    : QDialog(parent, kDialogWindowFlags), m_profile(std::move(profile)), m_help(std::move(help)),
      m_language(language) {
    setObjectName(QStringLiteral("dividerDialog"));
    setWindowTitle(Say(TextId::kDialogTitle));
    const DialogBaseUnits units = UseDialogFont(*this, kWidth, kHeight);
    AddCircuitAndValues(units);
    AddHintAndOptions(units);
    AddReportAndButtons(units);
    SetTabOrder();
    ShowValues({});

    AddWindowMenu();
    auto* findKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    connect(findKey, &QShortcut::activated, this, &DividerDialog::OpenFinder);
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(helpKey, &QShortcut::activated, this, [this] { m_help.Show(HelpPage::MainDialog); });
    setWindowIcon(ProgramIcon());
    FillSeriesList();
    m_u1->setFocus();
}

DividerDialog::~DividerDialog() = default;

QString DividerDialog::Say(TextId id) const {
    return CatalogueText(m_language, id);
}

void DividerDialog::AddCircuitAndValues(const DialogBaseUnits& units) {
    MakePicture(*this, QStringLiteral("circuitPicture"), CircuitPicture(), true,
                units.ToPixels(7, 7, 117, 89).topLeft());
    std::array<QLineEdit*, kValueRows.size()> fields{};
    for (std::size_t i = 0; i < kValueRows.size(); ++i) {
        const ValueRow& row = kValueRows[i];
        const QString name = QString::fromUtf8(row.name);
        const QString label =
            row.label != nullptr ? QString::fromUtf8(row.label) : Say(TextId::kDialogRgesLabel);
        MakeLabel(*this, name + QStringLiteral("Label"), label, Qt::AlignRight,
                  units.ToPixels(135, row.labelY, 37, 8));
        fields[i] = MakeNumberField(*this, name + QStringLiteral("Field"),
                                    units.ToPixels(180, row.fieldY, 40, 14));
        MakeLabel(*this, name + QStringLiteral("Unit"), QString::fromUtf8(row.unit), Qt::AlignLeft,
                  units.ToPixels(224, row.unitY, row.unitWidth, 8));
    }
    m_u1 = fields[0];
    m_u2 = fields[1];
    m_r1 = fields[2];
    m_r2 = fields[3];
    m_rges = fields[4];
}

void DividerDialog::AddHintAndOptions(const DialogBaseUnits& units) {
    // The caption sits on the frame line, so the frame takes its whole area.
    auto* group = new QGroupBox(Say(TextId::kDialogHintHeading), this);
    group->setObjectName(QStringLiteral("hintGroup"));
    group->setStyleSheet(QStringLiteral(
        "QGroupBox { margin-top: 0.5em; border: 1px solid palette(mid); }"
        "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
    group->setFocusPolicy(Qt::NoFocus);
    group->setGeometry(units.ToPixels(7, 100, 232, 40));
    MakeLabel(*this, QStringLiteral("hintLabel"), Say(TextId::kDialogHint), Qt::AlignLeft,
              units.ToPixels(14, 108, 219, 25));
    MakeLabel(*this, QStringLiteral("seriesLabel"), Say(TextId::kDialogSeriesLabel), Qt::AlignLeft,
              units.ToPixels(7, 175, 119, 8));
    m_seriesList = new QComboBox(this);
    m_seriesList->setObjectName(QStringLiteral("seriesList"));
    m_seriesList->setMaxVisibleItems(30);
    // The closed list is as high as the font needs.
    const QRect area = units.ToPixels(133, 173, 40, 218);
    m_seriesList->setGeometry(area.x(), area.y(), area.width(), m_seriesList->sizeHint().height());
}

void DividerDialog::AddReportAndButtons(const DialogBaseUnits& units) {
    m_report = new ReportBox(this);
    m_report->setObjectName(QStringLiteral("reportBox"));
    m_report->setGeometry(units.ToPixels(7, 197, 176, 118));
    QPushButton* calculate = MakeButton(*this, "calculateButton", Say(TextId::kDialogCalculate),
                                        units.ToPixels(189, 197, 50, 14));
    connect(calculate, &QPushButton::clicked, this, &DividerDialog::Calculate);
    QPushButton* end =
        MakeButton(*this, "endButton", Say(TextId::kDialogExit), units.ToPixels(189, 301, 50, 14));
    end->setDefault(true);
    connect(end, &QPushButton::clicked, this, &DividerDialog::EndWithValues);
    m_calculate = calculate;
    m_end = end;
    m_pairsForR1 = MakeCheckBox(*this, "pairsForR1Box", Say(TextId::kDialogPairsForR1),
                                units.ToPixels(7, 145, 232, 10));
    m_pairsForR2 = MakeCheckBox(*this, "pairsForR2Box", Say(TextId::kDialogPairsForR2),
                                units.ToPixels(7, 159, 232, 10));
}

void DividerDialog::SetTabOrder() {
    const std::array<QWidget*, 11> order = {m_u1,   m_u2,         m_r1,        m_r2,
                                            m_rges, m_seriesList, m_report,    m_calculate,
                                            m_end,  m_pairsForR1, m_pairsForR2};
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i]->setFocusPolicy(Qt::StrongFocus);
        if (i > 0) {
            QWidget::setTabOrder(order[i - 1], order[i]);
        }
    }
}

void DividerDialog::AddWindowMenu() {
    auto* menu = new WindowMenu(*this, m_language);
    menu->addSeparator();
    QAction* find = menu->addAction(Say(TextId::kDialogFindAction));
    find->setObjectName(QStringLiteral("findAction"));
    connect(find, &QAction::triggered, this, &DividerDialog::OpenFinder);
    QAction* about = menu->addAction(Say(TextId::kDialogAboutAction));
    about->setObjectName(QStringLiteral("aboutAction"));
    connect(about, &QAction::triggered, this, &DividerDialog::ShowAbout);
}

void DividerDialog::FillSeriesList() {
    for (const int size : kSeriesSizes) {
        m_seriesList->addItem(QString::number(size), size);
    }
    // A position outside the list selects nothing.
    const int stored =
        m_profile.GetInt(QString::fromUtf8(kSettingSection), QString::fromUtf8(kSeriesEntry), 0);
    m_seriesList->setCurrentIndex(stored >= 0 && stored < m_seriesList->count() ? stored : -1);
}

bool DividerDialog::ReadFields() {
    const std::array<std::pair<QLineEdit*, double*>, 5> numbers = {{{m_u1, &m_values.u1},
                                                                    {m_u2, &m_values.u2},
                                                                    {m_r1, &m_values.r1},
                                                                    {m_r2, &m_values.r2},
                                                                    {m_rges, &m_values.rges}}};
    for (const auto& [field, value] : numbers) {
        const std::optional<double> read = ReadNumberField(*field, m_language);
        if (!read) {
            return false;
        }
        *value = *read;
    }
    m_values.pairsForR1 = m_pairsForR1->checkState() == Qt::Checked;
    m_values.pairsForR2 = m_pairsForR2->checkState() == Qt::Checked;
    return true;
}

void DividerDialog::ShowValues(const std::string& report) {
    WriteNumberField(*m_u1, m_values.u1);
    WriteNumberField(*m_u2, m_values.u2);
    WriteNumberField(*m_r1, m_values.r1);
    WriteNumberField(*m_r2, m_values.r2);
    WriteReport(*m_report, report);
    WriteNumberField(*m_rges, m_values.rges);
    m_pairsForR1->setCheckState(m_values.pairsForR1 ? Qt::Checked : Qt::Unchecked);
    m_pairsForR2->setCheckState(m_values.pairsForR2 ? Qt::Checked : Qt::Unchecked);
}

int DividerDialog::SelectedSeriesSize() const {
    // -1 with none selected, which the calculation answers with a request to
    // choose a series.
    const int index = m_seriesList->currentIndex();
    return index >= 0 ? m_seriesList->itemData(index).toInt() : -1;
}

void DividerDialog::Calculate() {
    // A refused field has been reported; the calculation goes on with the
    // values as they stand, and every field shows its value again.
    ReadFields();
    const Values& v = m_values;
    ShowValues(dravelin::CalculateDivider(SelectedSeriesSize(), v.u1, v.u2, v.r1, v.r2, v.rges,
                                          PartsAllowed(v.pairsForR1), PartsAllowed(v.pairsForR2),
                                          m_language));
}

void DividerDialog::EndWithValues() {
    // A refused field has the focus; the dialog stays open.
    if (ReadFields()) {
        accept();
    }
}

void DividerDialog::ShowAbout() {
    AboutBox about(m_help, m_language, this);
    about.exec();
}

void DividerDialog::OpenFinder() {
    const bool first = m_finder.isNull();
    if (first) {
        m_finder = new FinderWindow(this, m_language, nullptr,
                                    WindowMemory::BesideProfile(m_profile.FilePath()));
        connect(m_finder, &FinderWindow::HelpRequested, m_finder,
                [this] { m_help.Show(HelpPage::Finder); });
    }
    // Read from the fields, not into the values: opening the window must not
    // refuse, reset or reformat any of the dialog's fields.
    FinderPrefill values;
    values.u1 = FieldForFinder(*m_u1);
    values.u2 = FieldForFinder(*m_u2);
    values.rges = FieldForFinder(*m_rges);
    const int series = m_seriesList->currentIndex();
    if (series >= 0) {
        values.seriesSize = m_seriesList->itemData(series).toInt();
    }
    values.allowPairs = m_pairsForR1->isChecked() || m_pairsForR2->isChecked();
    m_finder->Prefill(values);
    if (first) {
        m_finder->PlaceBeside(*this);
    }
    m_finder->show();
    m_finder->raise();
    m_finder->activateWindow();
    // A window that has only just been mapped may refuse the focus; ask again
    // once it is up.
    QTimer::singleShot(0, m_finder, [finder = m_finder] { finder->activateWindow(); });
}

void DividerDialog::done(int result) {
    // A profile that cannot be written loses the choice, nothing more; the
    // user learns why.
    QString whyNot;
    if (!m_profile.WriteInt(QString::fromUtf8(kSettingSection), QString::fromUtf8(kSeriesEntry),
                            m_seriesList->currentIndex(), &whyNot)) {
        std::fprintf(stderr, "dravelin: the profile entry %s was not saved in %s: %s\n",
                     kSeriesEntry, QFile::encodeName(m_profile.FilePath()).constData(),
                     whyNot.toLocal8Bit().constData());
    }
    QDialog::done(result);
}
