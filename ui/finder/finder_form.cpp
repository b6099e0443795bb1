// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/finder/finder_form.h"

#include "ui/widgets/message_box.h"
#include "ui/widgets/plain_tool_tip.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>

namespace {

struct SeriesChoice {
    const char* text;
    int size;
};
constexpr SeriesChoice kSeriesChoices[] = {{"E3", 3},   {"E6", 6},   {"E12", 12},  {"E24", 24},
                                           {"E48", 48}, {"E96", 96}, {"E192", 192}};
constexpr int kOwnValues = 0;

const QString kInvalidStyle = QStringLiteral("QLineEdit, QComboBox { border: 2px solid #d00000; }");

// A label's text as a screen reader should say it: without the mnemonic
// marker and the colon.
QString Spoken(QString label) {
    label.remove(QLatin1Char('&'));
    if (label.endsWith(QLatin1Char(':'))) {
        label.chop(1);
    }
    return label.trimmed();
}

void SetShown(const std::vector<QWidget*>& widgets, bool shown) {
    for (QWidget* widget : widgets) {
        widget->setVisible(shown);
    }
}

} // namespace

FinderForm::FinderForm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FinderForm"));
    MakeModeSwitch();
    MakeSeriesChoice();
    LayOutFields();
    ShowMode(FinderMode::kDivider);
    OpenConstraints(false);
}

QLineEdit* FinderForm::AddField(FinderField field, const char* name, const QString& text) {
    auto* edit = new QLineEdit(text, this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAlignment(Qt::AlignRight);
    edit->setMinimumWidth(60);
    connect(edit, &QLineEdit::textChanged, this, &FinderForm::Changed);
    m_fields[field] = edit;
    return edit;
}

std::vector<QWidget*> FinderForm::Place(QGridLayout* grid, int row, int group, const QString& label,
                                        QWidget* field, const QString& unit) {
    auto* caption = new QLabel(label, this);
    caption->setBuddy(field);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setAccessibleName(Spoken(label));
    grid->addWidget(caption, row, group * 3);
    std::vector<QWidget*> placed = {caption, field};
    if (unit.isEmpty()) {
        grid->addWidget(field, row, group * 3 + 1, 1, 2);
    } else {
        grid->addWidget(field, row, group * 3 + 1);
        auto* unitLabel = new QLabel(unit, this);
        grid->addWidget(unitLabel, row, group * 3 + 2);
        placed.push_back(unitLabel);
    }
    m_tabOrder.push_back(field);
    return placed;
}

void FinderForm::MakeModeSwitch() {
    m_divider = new QRadioButton(QStringLiteral("Te&iler"), this);
    m_divider->setObjectName(QStringLiteral("FinderModeDivider"));
    m_divider->setToolTip(QStringLiteral("Ein Spannungsteiler von U1 auf U2."));
    m_regulator = new QRadioButton(QStringLiteral("R&egler"), this);
    m_regulator->setObjectName(QStringLiteral("FinderModeRegulator"));
    m_regulator->setToolTip(
        QStringLiteral("Der Rückkopplungsteiler eines einstellbaren Reglers: Vout aus Vref."));
    m_modes = new QButtonGroup(this);
    m_modes->addButton(m_divider);
    m_modes->addButton(m_regulator);
    m_divider->setChecked(true);
    connect(m_regulator, &QRadioButton::toggled, this, [this](bool regulator) {
        ShowMode(regulator ? FinderMode::kRegulator : FinderMode::kDivider);
        emit Changed();
    });
}

void FinderForm::MakeSeriesChoice() {
    const FinderFieldTexts defaults;
    m_series = new QComboBox(this);
    m_series->setObjectName(QStringLiteral("FinderSeries"));
    for (const SeriesChoice& choice : kSeriesChoices) {
        m_series->addItem(QString::fromLatin1(choice.text), choice.size);
    }
    m_series->addItem(QStringLiteral("Eigene Werte…"), kOwnValues);
    m_series->setCurrentIndex(m_series->findData(defaults.seriesSize));
    m_lastSeriesIndex = m_series->currentIndex();
    connect(m_series, &QComboBox::activated, this, &FinderForm::OnSeriesChosen);
    m_fields[FinderField::kSeries] = m_series;

    m_pairs = new QCheckBox(QStringLiteral("&Paare zulassen"), this);
    m_pairs->setObjectName(QStringLiteral("FinderPairs"));
    m_pairs->setToolTip(QStringLiteral(
        "R1 und R2 dürfen auch aus zwei Normwerten in Reihe oder parallel bestehen."));
    connect(m_pairs, &QCheckBox::toggled, this, &FinderForm::Changed);

    m_showAll = new QCheckBox(QStringLiteral("&Alle zeigen"), this);
    m_showAll->setObjectName(QStringLiteral("FinderShowAll"));
    m_showAll->setToolTip(
        QStringLiteral("Auch Teiler mit mehr Teilen zeigen, die nicht genauer sind als die mit "
                       "weniger Teilen (markiert)."));
    connect(m_showAll, &QCheckBox::toggled, this, &FinderForm::Changed);
    m_fields[FinderField::kShowAll] = m_showAll;
}

void FinderForm::LayOutFields() {
    const FinderFieldTexts defaults;
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);

    // Row 0: what is designed, from which parts.
    auto* modes = new QWidget(this);
    modes->setObjectName(QStringLiteral("FinderMode"));
    auto* modeRow = new QHBoxLayout(modes);
    modeRow->setContentsMargins(0, 0, 0, 0);
    modeRow->addWidget(m_divider);
    modeRow->addWidget(m_regulator);
    modeRow->addStretch(1);
    modes->setAccessibleName(QStringLiteral("Art"));
    m_fields[FinderField::kMode] = modes;
    auto* modeLabel = new QLabel(QStringLiteral("Art:"), this);
    modeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(modeLabel, 0, 0);
    grid->addWidget(modes, 0, 1, 1, 2);
    m_divider->setAccessibleName(QStringLiteral("Art: Teiler"));
    m_regulator->setAccessibleName(QStringLiteral("Art: Regler"));
    m_tabOrder.push_back(m_divider);
    m_tabOrder.push_back(m_regulator);
    Place(grid, 0, 1, QStringLiteral("&Reihe:"), m_series, QString());
    m_pairs->setAccessibleName(Spoken(m_pairs->text()));
    m_showAll->setAccessibleName(Spoken(m_showAll->text()));
    grid->addWidget(m_pairs, 0, 6, 1, 3);
    grid->addWidget(m_showAll, 0, 9, 1, 3);
    m_tabOrder.push_back(m_pairs);
    m_tabOrder.push_back(m_showAll);

    // Row 1: the voltages of the mode.
    const auto dividerOnly = [this](std::vector<QWidget*> widgets) {
        m_dividerOnly.insert(m_dividerOnly.end(), widgets.begin(), widgets.end());
    };
    const auto regulatorOnly = [this](std::vector<QWidget*> widgets) {
        m_regulatorOnly.insert(m_regulatorOnly.end(), widgets.begin(), widgets.end());
    };
    dividerOnly(Place(grid, 1, 0, QStringLiteral("U&1:"), AddField(FinderField::kU1, "FinderU1"),
                      QStringLiteral("V")));
    regulatorOnly(Place(grid, 1, 0, QStringLiteral("V&out:"),
                        AddField(FinderField::kVout, "FinderVout"), QStringLiteral("V")));
    dividerOnly(Place(grid, 1, 1, QStringLiteral("U&2:"), AddField(FinderField::kU2, "FinderU2"),
                      QStringLiteral("V")));
    regulatorOnly(Place(grid, 1, 1, QStringLiteral("Vre&f:"),
                        AddField(FinderField::kVref, "FinderVref"), QStringLiteral("V")));
    QLineEdit* load = AddField(FinderField::kLoad, "FinderLoad", defaults.load);
    load->setPlaceholderText(QStringLiteral("keine"));
    dividerOnly(Place(grid, 1, 2, QStringLiteral("&Last RL:"), load, QStringLiteral("Ohm")));

    m_reference = new QComboBox(this);
    m_reference->setObjectName(QStringLiteral("FinderReference"));
    m_reference->addItem(QStringLiteral("unten"), static_cast<int>(ReferenceSide::kBottom));
    m_reference->addItem(QStringLiteral("oben"), static_cast<int>(ReferenceSide::kTop));
    m_reference->setItemData(0,
                             QStringLiteral("Vref über R2, vom Feedback-Pin nach Masse "
                                            "(Schaltregler, Shunt-Referenzen)"),
                             Qt::ToolTipRole);
    m_reference->setItemData(1,
                             QStringLiteral("Vref über R1, vom Ausgang zum Adjust-Pin "
                                            "(einstellbare Dreibein-Regler)"),
                             Qt::ToolTipRole);
    connect(m_reference, &QComboBox::currentIndexChanged, this, [this] {
        ShowPinCurrentName();
        emit Changed();
    });
    m_fields[FinderField::kReference] = m_reference;
    regulatorOnly(Place(grid, 1, 2, QStringLiteral("Refere&nz:"), m_reference, QString()));
    QLineEdit* pinCurrent = AddField(FinderField::kPinCurrent, "FinderPinCurrent");
    pinCurrent->setPlaceholderText(QStringLiteral("0"));
    std::vector<QWidget*> pin =
        Place(grid, 1, 3, QStringLiteral("If&b:"), pinCurrent, QStringLiteral("A"));
    m_pinCurrentLabel = qobject_cast<QLabel*>(pin.front());
    regulatorOnly(pin);

    // Row 2: the total and the accuracy.
    Place(grid, 2, 0, QStringLiteral("R&ges:"), AddField(FinderField::kRges, "FinderRges"),
          QStringLiteral("Ohm"));
    Place(grid, 2, 1, QStringLiteral("Fenster &±"),
          AddField(FinderField::kWindow, "FinderWindowPercent", defaults.window),
          QStringLiteral("%"));
    Place(grid, 2, 2, QStringLiteral("&Toleranz ±"),
          AddField(FinderField::kTolerance, "FinderTolerance", defaults.tolerance),
          QStringLiteral("%"));
    QLineEdit* maxDeviation =
        AddField(FinderField::kMaxDeviation, "FinderMaxDeviation", defaults.maxDeviation);
    maxDeviation->setPlaceholderText(QStringLiteral("keine"));
    Place(grid, 2, 3, QStringLiteral("max. Ab&w. ±"), maxDeviation, QStringLiteral("%"));

    // Row 3: rows, the reference's tolerance, and the fold of "Vorgaben".
    Place(grid, 3, 0, QStringLiteral("&Zeilen:"),
          AddField(FinderField::kRows, "FinderRows", defaults.rows), QString());
    QLineEdit* vrefTolerance = AddField(FinderField::kVrefTolerance, "FinderVrefTolerance");
    vrefTolerance->setPlaceholderText(QStringLiteral("0"));
    regulatorOnly(Place(grid, 3, 1, QStringLiteral("Vref ±"), vrefTolerance, QStringLiteral("%")));
    m_constraintsToggle = new QToolButton(this);
    m_constraintsToggle->setObjectName(QStringLiteral("FinderConstraintsToggle"));
    m_constraintsToggle->setText(QStringLiteral("&Vorgaben: R1, R2, Grenzen"));
    m_constraintsToggle->setAccessibleName(QStringLiteral("Vorgaben"));
    m_constraintsToggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_constraintsToggle->setAutoRaise(true);
    m_constraintsToggle->setCheckable(true);
    connect(m_constraintsToggle, &QToolButton::toggled, this, &FinderForm::OpenConstraints);
    grid->addWidget(m_constraintsToggle, 3, 6, 1, 6, Qt::AlignLeft);
    m_tabOrder.push_back(m_constraintsToggle);

    // "Vorgaben": a row for each leg, one for the limits.
    const auto constraint = [this](std::vector<QWidget*> widgets) {
        m_constraints.insert(m_constraints.end(), widgets.begin(), widgets.end());
    };
    const QString ohm = QStringLiteral("Ohm");
    const auto leg = [&](FinderField field, const char* name, const QString& label, int row,
                         int group) {
        QLineEdit* edit = AddField(field, name);
        edit->setPlaceholderText(QStringLiteral("frei"));
        constraint(Place(grid, row, group, label, edit, ohm));
    };
    const auto limit = [&](FinderField field, const char* name, const QString& label, int row,
                           int group, const QString& unit) {
        QLineEdit* edit = AddField(field, name);
        edit->setPlaceholderText(QStringLiteral("keine"));
        constraint(Place(grid, row, group, label, edit, unit));
    };
    leg(FinderField::kR1Fixed, "FinderR1Fixed", QStringLiteral("R1 fest:"), 4, 0);
    leg(FinderField::kR1Min, "FinderR1Min", QStringLiteral("R1 min:"), 4, 1);
    leg(FinderField::kR1Max, "FinderR1Max", QStringLiteral("R1 max:"), 4, 2);
    limit(FinderField::kMinCurrent, "FinderMinCurrent", QStringLiteral("Strom min:"), 4, 3,
          QStringLiteral("A"));
    leg(FinderField::kR2Fixed, "FinderR2Fixed", QStringLiteral("R2 fest:"), 5, 0);
    leg(FinderField::kR2Min, "FinderR2Min", QStringLiteral("R2 min:"), 5, 1);
    leg(FinderField::kR2Max, "FinderR2Max", QStringLiteral("R2 max:"), 5, 2);
    limit(FinderField::kMaxCurrent, "FinderMaxCurrent", QStringLiteral("Strom max:"), 5, 3,
          QStringLiteral("A"));
    limit(FinderField::kMaxPower, "FinderMaxPower", QStringLiteral("Leistung max:"), 6, 2,
          QStringLiteral("W"));
    limit(FinderField::kMaxOutputResistance, "FinderMaxRout", QStringLiteral("Rout max:"), 6, 3,
          ohm);

    for (int group = 0; group < 4; ++group) {
        grid->setColumnStretch(group * 3 + 1, 1);
    }
}

void FinderForm::ShowMode(FinderMode mode) {
    const bool regulator = mode == FinderMode::kRegulator;
    // Hide before showing, so the grid never holds both modes at once.
    SetShown(regulator ? m_dividerOnly : m_regulatorOnly, false);
    SetShown(regulator ? m_regulatorOnly : m_dividerOnly, true);
    ShowPinCurrentName();
}

void FinderForm::ShowPinCurrentName() {
    const bool top = m_reference->currentData().toInt() == static_cast<int>(ReferenceSide::kTop);
    m_pinCurrentLabel->setText(top ? QStringLiteral("Iad&j:") : QStringLiteral("If&b:"));
    QWidget* field = m_fields.at(FinderField::kPinCurrent);
    field->setAccessibleName(Spoken(m_pinCurrentLabel->text()));
    m_pinCurrentLabel->setToolTip(
        top ? QStringLiteral("Strom aus dem Adjust-Pin durch R2, typisch 50 µA.")
            : QStringLiteral("Strom in den Feedback-Pin, positiv hinein."));
}

void FinderForm::OpenConstraints(bool open) {
    SetShown(m_constraints, open);
    m_constraintsToggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    if (m_constraintsToggle->isChecked() != open) {
        m_constraintsToggle->setChecked(open);
    }
}

FinderMode FinderForm::Mode() const {
    return m_regulator->isChecked() ? FinderMode::kRegulator : FinderMode::kDivider;
}

FinderFieldTexts FinderForm::Texts() const {
    const auto text = [this](FinderField field) {
        return static_cast<const QLineEdit*>(m_fields.at(field))->text();
    };
    FinderFieldTexts texts;
    texts.mode = Mode();
    texts.u1 = text(FinderField::kU1);
    texts.u2 = text(FinderField::kU2);
    texts.rges = text(FinderField::kRges);
    texts.window = text(FinderField::kWindow);
    texts.tolerance = text(FinderField::kTolerance);
    texts.load = text(FinderField::kLoad);
    texts.maxDeviation = text(FinderField::kMaxDeviation);
    texts.rows = text(FinderField::kRows);
    texts.seriesSize = m_series->currentData().toInt();
    texts.ownValues = m_ownValues;
    texts.allowPairs = m_pairs->isChecked();
    texts.vout = text(FinderField::kVout);
    texts.vref = text(FinderField::kVref);
    texts.reference = static_cast<ReferenceSide>(m_reference->currentData().toInt());
    texts.pinCurrent = text(FinderField::kPinCurrent);
    texts.vrefTolerance = text(FinderField::kVrefTolerance);
    texts.r1Fixed = text(FinderField::kR1Fixed);
    texts.r1Min = text(FinderField::kR1Min);
    texts.r1Max = text(FinderField::kR1Max);
    texts.r2Fixed = text(FinderField::kR2Fixed);
    texts.r2Min = text(FinderField::kR2Min);
    texts.r2Max = text(FinderField::kR2Max);
    texts.minCurrent = text(FinderField::kMinCurrent);
    texts.maxCurrent = text(FinderField::kMaxCurrent);
    texts.maxPower = text(FinderField::kMaxPower);
    texts.maxOutputResistance = text(FinderField::kMaxOutputResistance);
    texts.showAll = m_showAll->isChecked();
    return texts;
}

void FinderForm::Prefill(const QString& u1, const QString& u2, const QString& rges, int seriesSize,
                         bool allowPairs) {
    const QSignalBlocker quiet(this); // the window searches once, afterwards
    m_divider->setChecked(true);
    static_cast<QLineEdit*>(m_fields.at(FinderField::kU1))->setText(u1);
    static_cast<QLineEdit*>(m_fields.at(FinderField::kU2))->setText(u2);
    static_cast<QLineEdit*>(m_fields.at(FinderField::kRges))->setText(rges);
    const int series = m_series->findData(seriesSize);
    if (series >= 0) {
        m_series->setCurrentIndex(series);
        m_lastSeriesIndex = series;
    }
    m_pairs->setChecked(allowPairs);
}

void FinderForm::MarkFields(const std::map<FinderField, QString>& faults) {
    bool constraintMarked = false;
    for (const auto& [field, widget] : m_fields) {
        const auto fault = faults.find(field);
        const bool invalid = fault != faults.end();
        widget->setProperty("invalid", invalid);
        widget->setStyleSheet(invalid ? kInvalidStyle : QString());
        widget->setToolTip(invalid ? PlainToolTip(fault->second) : QString());
        constraintMarked =
            constraintMarked || (invalid && std::find(m_constraints.begin(), m_constraints.end(),
                                                      widget) != m_constraints.end());
    }
    if (constraintMarked) {
        OpenConstraints(true);
    }
}

bool FinderForm::HasMarkedField() const {
    return std::any_of(m_fields.begin(), m_fields.end(), [](const auto& entry) {
        return entry.second->property("invalid").toBool();
    });
}

void FinderForm::OnSeriesChosen(int index) {
    if (m_series->itemData(index).toInt() != kOwnValues) {
        m_lastSeriesIndex = index;
        emit Changed();
        return;
    }
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("Eigene Werte laden"), QString(),
                                     QStringLiteral("Wertelisten (*.txt *.csv);;Alle Dateien (*)"));
    QString error;
    if (path.isEmpty() || !LoadOwnValues(path, &error)) {
        if (!error.isEmpty()) {
            ShowMessage(this, window()->windowTitle(), error, QMessageBox::Warning);
        }
        m_series->setCurrentIndex(m_lastSeriesIndex);
    }
}

bool FinderForm::LoadOwnValues(const QString& path, QString* error) {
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
    emit Changed();
    return true;
}

std::vector<QWidget*> FinderForm::TabOrder() const {
    return m_tabOrder;
}
