// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder_view/dialog_hand_over.h"
#include "solver/finder_view/finder_form.h"
#include "ui/finder/finder_fields.h"

#include <QWidget>

#include <map>
#include <optional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

// The fields of the window "Alternativen", built from the engine's form
// (solver/finder_view/finder_form.h): the mode switch "Teiler / Regler", the
// divider's or the regulator's fields (the other mode's are hidden), the
// total, series and tolerance, and the group "Vorgaben" with the fixed or
// bounded legs and the limits, which folds away when not needed. Marks the
// fields the engine refuses, with the reason as tooltip.
class FinderForm : public QWidget {
    Q_OBJECT

public:
    // The form in `language`.
    explicit FinderForm(dravelin::texts::Language language, QWidget* parent = nullptr);

    // The fields' texts in UTF-8, for the engine's ReadFinderFields.
    FinderFieldTexts Texts() const;
    FinderMode Mode() const;

    // Puts every field, the mode and the own values of `texts` in place, as
    // they were kept; opens "Vorgaben" when one of its fields holds text.
    void SetTexts(const FinderFieldTexts& texts);

    // The dialog's values (a divider); switches to divider mode.
    void Prefill(const dravelin::finder::FinderPrefill& values);

    // Marks the fields in `faults` and clears every other mark; opens
    // "Vorgaben" when one of its fields is marked.
    void MarkFields(const std::map<FinderField, QString>& faults);
    bool HasMarkedField() const;

    // Takes the values of the file at `path` as the own values, as choosing
    // "Eigene Werte…" does; false with the German reason in `error` (values
    // kept). A FIFO or a device is never read.
    bool LoadOwnValues(const QString& path, QString* error);

    // The widgets in the order Tab visits them (hidden ones included; Qt
    // skips them).
    std::vector<QWidget*> TabOrder() const;

signals:
    // Any field changed; the window searches again after a pause.
    void Changed();

private:
    using FormField = dravelin::finder::FormField;

    // A text of the engine's catalogue in the form's language ("" for none),
    // and a label as a screen reader says it.
    QString Say(std::optional<dravelin::texts::TextId> id) const;
    QString Spoken(dravelin::texts::TextId label) const;

    // One entry of the engine's form: its widgets in the grid.
    std::vector<QWidget*> AddField(QGridLayout* grid, const FormField& entry);
    // The label-field-unit group of an entry; the label names the field for
    // screen readers too.
    std::vector<QWidget*> Place(QGridLayout* grid, const FormField& entry, QWidget* field);
    std::vector<QWidget*> PlaceModeSwitch(QGridLayout* grid, const FormField& entry);
    std::vector<QWidget*> PlaceCheck(QGridLayout* grid, const FormField& entry);
    QLineEdit* MakeTextField(const FormField& entry);
    QComboBox* MakeSeriesChoice();
    QComboBox* MakeReferenceChoice();
    void AddConstraintsToggle(QGridLayout* grid);
    void ShowMode(FinderMode mode);
    void ShowPinCurrentName();
    void OpenConstraints(bool open);
    void OnSeriesChosen(int index);

    dravelin::texts::Language m_language;
    QRadioButton* m_divider = nullptr;
    QRadioButton* m_regulator = nullptr;
    QComboBox* m_series = nullptr;
    QCheckBox* m_pairs = nullptr;
    QComboBox* m_reference = nullptr;
    QLabel* m_pinCurrentLabel = nullptr;
    QToolButton* m_constraintsToggle = nullptr;
    // One widget per entry of the engine's form, in its order.
    std::vector<QWidget*> m_entries;
    // The rows of "Vorgaben": part of the one field grid so that its columns
    // line up, shown and hidden together.
    std::vector<QWidget*> m_constraints;
    std::vector<QWidget*> m_tabOrder;
    std::map<FinderField, QWidget*> m_fields;
    // Per mode the labels, fields and units that show only in it.
    std::vector<QWidget*> m_dividerOnly;
    std::vector<QWidget*> m_regulatorOnly;

    int m_lastSeriesIndex = 0;
    std::vector<double> m_ownValues;
};
