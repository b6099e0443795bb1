// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/texts/catalogue.h"
#include "ui/help_pages.h"
#include "ui/profile/profile.h"
#include "ui/widgets/dialog_units.h"

#include <QDialog>
#include <QPointer>

class FinderWindow;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

// "Dravelinsteiler", the working window: the known values, the series, the
// pair allowances, "Berechnen" and the report. Enter presses "Beenden" (which
// reads the fields first) unless "Berechnen" has the focus; Esc, Alt+F4 and
// the close box end without reading them. The window menu adds the window
// "Alternativen" (also Ctrl+F) and the about box; F1 opens the help page.
class DividerDialog : public QDialog {
public:
    DividerDialog(Profile profile, HelpPages help, dravelin::texts::Language language,
                  QWidget* parent = nullptr);
    ~DividerDialog() override;

    // Stores the selected series position however the dialog ends.
    void done(int result) override;

private:
    // The numbers the fields held when they were last read; a refused field
    // keeps its number, and so do the fields after it.
    struct Values {
        double u1 = 0.0;
        double u2 = 0.0;
        double r1 = 0.0;
        double r2 = 0.0;
        double rges = 0.0;
        bool pairsForR1 = false;
        bool pairsForR2 = false;
    };

    void AddCircuitAndValues(const DialogBaseUnits& units);
    void AddHintAndOptions(const DialogBaseUnits& units);
    void AddReportAndButtons(const DialogBaseUnits& units);
    void SetTabOrder();
    void AddWindowMenu();
    void FillSeriesList();
    // A text of the catalogue in the dialog's language.
    QString Say(dravelin::texts::TextId id) const;

    // Fields into the values in tab order, up to a refused field; false then.
    bool ReadFields();
    void ShowValues(const std::string& report);
    int SelectedSeriesSize() const;

    void Calculate();
    void EndWithValues();
    void ShowAbout();
    // Opens the window "Alternativen" (made on first use) with the fields' values.
    void OpenFinder();

    Profile m_profile;
    HelpPages m_help;
    dravelin::texts::Language m_language;
    Values m_values;

    QLineEdit* m_u1 = nullptr;
    QLineEdit* m_u2 = nullptr;
    QLineEdit* m_r1 = nullptr;
    QLineEdit* m_r2 = nullptr;
    QLineEdit* m_rges = nullptr;
    QComboBox* m_seriesList = nullptr;
    QPlainTextEdit* m_report = nullptr;
    QWidget* m_calculate = nullptr;
    QWidget* m_end = nullptr;
    QCheckBox* m_pairsForR1 = nullptr;
    QCheckBox* m_pairsForR2 = nullptr;
    QPointer<FinderWindow> m_finder; // a child of the dialog
};
