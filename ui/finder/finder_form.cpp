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

namespace view = dravelin::finder;
using dravelin::texts::TextId;
using view::FieldGroup;
using view::FieldKind;
using view::FieldMode;

namespace {

// Builds the finder's input form from the engine's table of fields and moves texts between its
// widgets and FinderFieldTexts. One pass over FormFields creates the widgets and sorts them into
// lists: by position in the table, by field, by mode, by constraint and in tab order. Texts and
// SetTexts walk the same table again and find each widget by its position. An edit by the user
// ends in the signal Changed, while SetTexts and Prefill hold it back and leave the search to the
// window.
const QString kInvalidStyle = QStringLiteral("QLineEdit, QComboBox { border: 2px solid #d00000; }");

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void SetShown(const std::vector<QWidget*>& widgets, bool shown) {
    for (QWidget* widget : widgets) {
        widget->setVisible(shown);
    }
}

void Append(std::vector<QWidget*>& to, const std::vector<QWidget*>& widgets) {
    to.insert(to.end(), widgets.begin(), widgets.end());
}

} // namespace

QString FinderForm::Say(std::optional<TextId> id) const {
    return Utf8(view::FormText(m_language, id));
}

QString FinderForm::Spoken(TextId label) const {
    return QString::fromStdString(view::SpokenName(dravelin::texts::Text(m_language, label)));
}

FinderForm::FinderForm(dravelin::texts::Language language, QWidget* parent)
    : QWidget(parent), m_language(language) {
    setObjectName(QStringLiteral("FinderForm"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    for (const FormField& entry : view::FormFields()) {
        // The toggle is made once, just ahead of the first constraint field, which also puts it
        // before that field in the tab order.
        if (entry.group == FieldGroup::kConstraints && m_constraintsToggle == nullptr) {
            AddConstraintsToggle(grid);
        }
        const std::vector<QWidget*> placed = AddField(grid, entry);
        if (entry.group == FieldGroup::kConstraints) {
            Append(m_constraints, placed);
        }
        if (entry.mode == FieldMode::kDivider) {
            Append(m_dividerOnly, placed);
        } else if (entry.mode == FieldMode::kRegulator) {
            Append(m_regulatorOnly, placed);
        }
    }
    for (int group = 0; group < view::kFormColumns; ++group) {
        // Each group takes three grid columns, for caption, field and unit. Only the middle one
        // stretches, so for group 1 that is column 4.
        grid->setColumnStretch(group * 3 + 1, 1);
    }
    // These two calls come last because they reach into widgets made by the loop: the reference
    // choice, the pin current's caption and field, and the constraints toggle.
    ShowMode(FinderMode::kDivider);
    OpenConstraints(false);
}

// Each kind of entry must add exactly one widget to m_entries, because Texts and SetTexts use the
// position in FormFields as the index into it. A new kind that adds none or two would shift the
// entries after it.
std::vector<QWidget*> FinderForm::AddField(QGridLayout* grid, const FormField& entry) {
    std::vector<QWidget*> placed;
    switch (entry.kind) {
    case FieldKind::kModeSwitch:
        placed = PlaceModeSwitch(grid, entry);
        break;
    case FieldKind::kCheck:
        placed = PlaceCheck(grid, entry);
        break;
    case FieldKind::kSeries:
        placed = Place(grid, entry, MakeSeriesChoice());
        break;
    case FieldKind::kReference:
        placed = Place(grid, entry, MakeReferenceChoice());
        break;
    case FieldKind::kText:
        placed = Place(grid, entry, MakeTextField(entry));
        break;
    }
    if (entry.field) {
        // The widget just placed is the last one in m_entries.
        m_fields[*entry.field] = m_entries.back();
    }
    if (entry.field == FinderField::kPinCurrent) {
        // Place puts the caption first in its list. It is kept because its text changes with the
        // reference side.
        m_pinCurrentLabel = qobject_cast<QLabel*>(placed.front());
    }
    return placed;
}

// Places caption, field and, when there is one, the unit in the group's three columns. Returns
// them together so that they can be hidden and shown as one.
std::vector<QWidget*> FinderForm::Place(QGridLayout* grid, const FormField& entry, QWidget* field) {
    field->setObjectName(Text(entry.objectName));
    m_entries.push_back(field);
    auto* caption = new QLabel(Say(entry.label), this);
    caption->setBuddy(field);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setAccessibleName(Spoken(entry.label));
    const int column = entry.column * 3;
    grid->addWidget(caption, entry.row, column);
    std::vector<QWidget*> placed = {caption, field};
    // The unit must be a C string, empty for none and not null. Without a unit the field takes
    // over the unit's column.
    if (*entry.unit == '\0') {
        grid->addWidget(field, entry.row, column + 1, 1, 2);
    } else {
        grid->addWidget(field, entry.row, column + 1);
        auto* unitLabel = new QLabel(Text(entry.unit), this);
        grid->addWidget(unitLabel, entry.row, column + 2);
        placed.push_back(unitLabel);
    }
    m_tabOrder.push_back(field);
    return placed;
}

std::vector<QWidget*> FinderForm::PlaceModeSwitch(QGridLayout* grid, const FormField& entry) {
    auto* modes = new QWidget(this);
    modes->setObjectName(Text(entry.objectName));
    modes->setAccessibleName(Spoken(entry.label));
    // The container stands for the switch in m_entries, so the two buttons count as one entry
    // there. In the tab order they are listed singly.
    m_entries.push_back(modes);
    auto* modeRow = new QHBoxLayout(modes);
    modeRow->setContentsMargins(0, 0, 0, 0);
    auto* group = new QButtonGroup(this);
    // The choices must hold both modes, since both buttons are used right after the loop.
    for (const view::ModeChoice& choice : view::ModeChoices()) {
        auto* button = new QRadioButton(Say(choice.label), this);
        button->setObjectName(Text(choice.objectName));
        button->setToolTip(Say(choice.toolTip));
        button->setAccessibleName(Say(choice.spokenName));
        group->addButton(button);
        modeRow->addWidget(button);
        m_tabOrder.push_back(button);
        (choice.mode == FinderMode::kRegulator ? m_regulator : m_divider) = button;
    }
    modeRow->addStretch(1);
    // Checked before the connection below, so that building the form neither switches the mode nor
    // emits Changed.
    m_divider->setChecked(true);
    // The buttons exclude each other, so the regulator's button toggles at each change of mode.
    // Listening to both would emit Changed twice.
    connect(m_regulator, &QRadioButton::toggled, this, [this](bool regulator) {
        ShowMode(regulator ? FinderMode::kRegulator : FinderMode::kDivider);
        emit Changed();
    });
    auto* modeLabel = new QLabel(Say(entry.label), this);
    modeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(modeLabel, entry.row, entry.column * 3);
    grid->addWidget(modes, entry.row, entry.column * 3 + 1, 1, 2);
    return {modeLabel, modes};
}

std::vector<QWidget*> FinderForm::PlaceCheck(QGridLayout* grid, const FormField& entry) {
    auto* box = new QCheckBox(Say(entry.label), this);
    box->setObjectName(Text(entry.objectName));
    box->setToolTip(Say(entry.toolTip));
    box->setAccessibleName(Spoken(entry.label));
    connect(box, &QCheckBox::toggled, this, &FinderForm::Changed);
    // The flag is compared as a pointer to member. Prefill needs this one box by name; the others
    // are reached through the table.
    if (entry.flag == &FinderFieldTexts::allowPairs) {
        m_pairs = box;
    }
    m_entries.push_back(box);
    grid->addWidget(box, entry.row, entry.column * 3, 1, 3);
    m_tabOrder.push_back(box);
    return {box};
}

QLineEdit* FinderForm::MakeTextField(const FormField& entry) {
    // The default goes in through the constructor, before the connection, and so emits no Changed.
    auto* edit = new QLineEdit(QString::fromStdString(view::DefaultText(entry)), this);
    edit->setAlignment(Qt::AlignRight);
    edit->setMinimumWidth(60);
    edit->setPlaceholderText(Say(entry.placeholder));
    connect(edit, &QLineEdit::textChanged, this, &FinderForm::Changed);
    return edit;
}

// Each item carries its series size as data. The rest of the form looks items up by that size, so
// their order is free except for the own values, which SetTexts expects last in SeriesChoices.
QComboBox* FinderForm::MakeSeriesChoice() {
    m_series = new QComboBox(this);
    for (const view::SeriesChoice& choice : view::SeriesChoices()) {
        m_series->addItem(QString::fromStdString(view::SeriesChoiceText(m_language, choice)),
                          choice.size);
    }
    m_series->setCurrentIndex(m_series->findData(FinderFieldTexts{}.seriesSize));
    // The choice to go back to when the file dialog for own values is cancelled or the file cannot
    // be used.
    m_lastSeriesIndex = m_series->currentIndex();
    // Qt sends `activated` only for a choice by the user, also when the same item is chosen again.
    // So own values can be loaded anew from another file, and setting the index in code opens no
    // dialog.
    connect(m_series, &QComboBox::activated, this, &FinderForm::OnSeriesChosen);
    return m_series;
}

QComboBox* FinderForm::MakeReferenceChoice() {
    m_reference = new QComboBox(this);
    for (const view::ReferenceChoice& choice : view::ReferenceChoices()) {
        m_reference->addItem(Say(choice.text), static_cast<int>(choice.side));
        m_reference->setItemData(m_reference->count() - 1, Say(choice.toolTip), Qt::ToolTipRole);
    }
    // Connected after the items are in: the first addItem moves the index from -1 to 0 and would
    // call ShowPinCurrentName while the form is still being built.
    connect(m_reference, &QComboBox::currentIndexChanged, this, [this] {
        ShowPinCurrentName();
        emit Changed();
    });
    return m_reference;
}

void FinderForm::AddConstraintsToggle(QGridLayout* grid) {
    m_constraintsToggle = new QToolButton(this);
    m_constraintsToggle->setObjectName(QStringLiteral("FinderConstraintsToggle"));
    m_constraintsToggle->setText(Say(TextId::kFinderConstraintsHeading));
    m_constraintsToggle->setAccessibleName(Say(TextId::kFinderConstraintsName));
    m_constraintsToggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_constraintsToggle->setAutoRaise(true);
    m_constraintsToggle->setCheckable(true);
    connect(m_constraintsToggle, &QToolButton::toggled, this, &FinderForm::OpenConstraints);
    // Six columns are the width of two groups.
    grid->addWidget(m_constraintsToggle, view::kConstraintsRow, view::kConstraintsColumn * 3, 1, 6,
                    Qt::AlignLeft);
    m_tabOrder.push_back(m_constraintsToggle);
}

void FinderForm::ShowMode(FinderMode mode) {
    const bool regulator = mode == FinderMode::kRegulator;
    // Hide before showing, so the grid never holds both modes at once.
    SetShown(regulator ? m_dividerOnly : m_regulatorOnly, false);
    SetShown(regulator ? m_regulatorOnly : m_dividerOnly, true);
    ShowPinCurrentName();
}

// Caption, spoken name and tooltip follow the chosen reference side together. The tooltip sits on
// the caption because the field's own tooltip belongs to MarkFields, which clears it on a field
// without a fault.
void FinderForm::ShowPinCurrentName() {
    const auto side = static_cast<ReferenceSide>(m_reference->currentData().toInt());
    const view::PinCurrentName name = view::PinCurrentNameOf(side);
    m_pinCurrentLabel->setText(Say(name.label));
    m_fields.at(FinderField::kPinCurrent)->setAccessibleName(Spoken(name.label));
    m_pinCurrentLabel->setToolTip(Say(name.toolTip));
}

// Called by the toggle and by the form itself. When the form calls it, setChecked emits toggled
// and brings a second call, which finds the button already in the wanted state and ends there.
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

// Reads the form as it stands, without checking a text. Hidden fields are included, so the texts
// of the other mode and of closed constraints are kept.
FinderFieldTexts FinderForm::Texts() const {
    FinderFieldTexts texts;
    texts.mode = Mode();
    texts.seriesSize = m_series->currentData().toInt();
    texts.ownValues = m_ownValues;
    texts.reference = static_cast<ReferenceSide>(m_reference->currentData().toInt());
    const auto entries = view::FormFields();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The table names the target as a pointer to member. An entry with `text` must belong to a
        // line edit and one with `flag` to a check box, since the static casts do not check it.
        if (entries[i].text != nullptr) {
            texts.*entries[i].text =
                static_cast<const QLineEdit*>(m_entries[i])->text().toStdString();
        }
        if (entries[i].flag != nullptr) {
            texts.*entries[i].flag = static_cast<const QCheckBox*>(m_entries[i])->isChecked();
        }
    }
    return texts;
}

void FinderForm::SetTexts(const FinderFieldTexts& texts) {
    // Only the form's own signals are blocked. Its widgets still send theirs, so the slots that
    // switch the mode or rename the pin current run as usual.
    const QSignalBlocker quiet(this); // the window searches once, afterwards
    (texts.mode == FinderMode::kRegulator ? m_regulator : m_divider)->setChecked(true);
    ShowMode(texts.mode);
    // An unknown side gives -1 from findData, which becomes the first item.
    m_reference->setCurrentIndex(
        std::max(0, m_reference->findData(static_cast<int>(texts.reference))));
    // Own values chosen but none kept: the series shows them missing, and
    // the reading marks it.
    m_ownValues = texts.ownValues;
    const int own = m_series->findData(view::kOwnValuesSeries);
    // The item shows the number of loaded values or, with none, the plain text of the last entry
    // in SeriesChoices, which has to be the one for own values.
    m_series->setItemText(
        own,
        m_ownValues.empty()
            ? QString::fromStdString(
                  view::SeriesChoiceText(m_language, view::SeriesChoices().back()))
            : QString::fromStdString(view::OwnValuesChoiceText(m_language, m_ownValues.size())));
    const int series = m_series->findData(texts.seriesSize);
    // A size that is not on the list leaves the current series as it is. The remembered index
    // moves along, so that a cancelled dialog later returns to this series.
    if (series >= 0) {
        m_series->setCurrentIndex(series);
        m_lastSeriesIndex = series;
    }
    bool constraintGiven = false;
    const auto entries = view::FormFields();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].text != nullptr) {
            const std::string& text = texts.*entries[i].text;
            static_cast<QLineEdit*>(m_entries[i])->setText(QString::fromStdString(text));
            // Only a text in a constraint field counts here; a check box does not open the group.
            constraintGiven =
                constraintGiven || (entries[i].group == FieldGroup::kConstraints && !text.empty());
        }
        if (entries[i].flag != nullptr) {
            static_cast<QCheckBox*>(m_entries[i])->setChecked(texts.*entries[i].flag);
        }
    }
    // The group closes again when the new texts hold no constraint, even if the user had opened
    // it.
    OpenConstraints(constraintGiven);
}

// Overwrites the three values, the series and the pairs box and switches to the divider. Other
// fields, constraints among them, keep what they hold.
void FinderForm::Prefill(const dravelin::finder::FinderPrefill& values) {
    const QSignalBlocker quiet(this); // the window searches once, afterwards
    m_divider->setChecked(true);
    // Serves fields that are line edits only; at() throws for a field that the table did not
    // place.
    const auto put = [this](FinderField field, const std::string& text) {
        static_cast<QLineEdit*>(m_fields.at(field))->setText(QString::fromStdString(text));
    };
    put(FinderField::kU1, values.u1);
    put(FinderField::kU2, values.u2);
    put(FinderField::kRges, values.rges);
    const int series = m_series->findData(values.seriesSize);
    if (series >= 0) {
        m_series->setCurrentIndex(series);
        m_lastSeriesIndex = series;
    }
    m_pairs->setChecked(values.allowPairs);
}

// Takes the faults of one whole reading: a field missing from the map loses its mark, so an empty
// map clears the form.
void FinderForm::MarkFields(const std::map<FinderField, QString>& faults) {
    bool constraintMarked = false;
    for (const auto& [field, widget] : m_fields) {
        const auto fault = faults.find(field);
        const bool invalid = fault != faults.end();
        // The property is what HasMarkedField reads; the style and the tooltip are for the user.
        widget->setProperty("invalid", invalid);
        widget->setStyleSheet(invalid ? kInvalidStyle : QString());
        widget->setToolTip(invalid ? PlainToolTip(fault->second) : QString());
        constraintMarked =
            constraintMarked || (invalid && std::find(m_constraints.begin(), m_constraints.end(),
                                                      widget) != m_constraints.end());
    }
    // A marked field in the closed group would be out of sight. The group is only opened here and
    // stays open once the fault is gone.
    if (constraintMarked) {
        OpenConstraints(true);
    }
}

bool FinderForm::HasMarkedField() const {
    return std::any_of(m_fields.begin(), m_fields.end(), [](const auto& entry) {
        return entry.second->property("invalid").toBool();
    });
}

// For an ordinary series the choice counts at once. For own values it counts only after a file has
// been read, and LoadOwnValues then emits Changed itself.
void FinderForm::OnSeriesChosen(int index) {
    if (m_series->itemData(index).toInt() != view::kOwnValuesSeries) {
        m_lastSeriesIndex = index;
        emit Changed();
        return;
    }
    const QString path =
        QFileDialog::getOpenFileName(this, Say(TextId::kFinderOwnValuesDialogTitle), QString(),
                                     Say(TextId::kFinderValueFileFilter));
    QString error;
    // A cancelled dialog leaves the error empty and so goes back without a message; an unusable
    // file shows its reason first. In both cases the last series returns and no Changed is sent,
    // as the form's texts are what they were before.
    if (path.isEmpty() || !LoadOwnValues(path, &error)) {
        if (!error.isEmpty()) {
            ShowMessage(this, window()->windowTitle(), error, QMessageBox::Warning);
        }
        m_series->setCurrentIndex(m_lastSeriesIndex);
    }
}

// Replaces the own values and selects them, or returns false and leaves the earlier values and the
// series untouched. `error` may be null when the caller does not want the reason.
bool FinderForm::LoadOwnValues(const QString& path, QString* error) {
    // At most 1 MiB and 5000 values: read here on the GUI thread in a moment.
    ValueListReading reading = ReadValueFile(path, m_language);
    if (!reading.error.isEmpty()) {
        if (error != nullptr) {
            *error = reading.error;
        }
        return false;
    }
    const int index = m_series->findData(view::kOwnValuesSeries);
    m_ownValues = std::move(reading.values);
    m_series->setItemText(
        index, QString::fromStdString(view::OwnValuesChoiceText(m_language, m_ownValues.size())));
    // From now on a cancelled dialog returns to the own values loaded here.
    m_lastSeriesIndex = index;
    m_series->setCurrentIndex(index); // not `activated`: no file dialog again
    // Sent explicitly, since the series box is connected only through `activated`, which
    // setCurrentIndex does not emit.
    emit Changed();
    return true;
}

// The order in which the widgets were placed, which is the order of FormFields.
std::vector<QWidget*> FinderForm::TabOrder() const {
    return m_tabOrder;
}
