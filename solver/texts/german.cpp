// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a user reads, in German (UTF-8): the program's own words.
#include "solver/texts/catalogue_entries.h"

namespace dravelin::texts {

namespace {

using enum TextId;

// Pairs TextId values with their German words; the array's length is deduced, so adding an entry
// needs no count. An ampersand marks the following character as the access key, and those in the
// finder's form differ, so a new label there needs a free one. Text after \t is the shortcut
// column of a menu entry. Names in braces are slots and must keep their spelling: with a count of
// 12, "{count} Zeilen kopiert." reads "12 Zeilen kopiert.", while one row has its own singular
// text. Adjacent literals join without a gap, hence the space that ends a piece.
constexpr std::array kGerman = {
    CatalogueEntry{kDialogTitle, "Dravelinsteiler"},
    CatalogueEntry{kDialogHintHeading, "Hinweis"},
    CatalogueEntry{kDialogHint, "Setzen Sie die bekannten Werte ein. Mindestens eine der beiden "
                                "Dravelinen muß angegeben werden. Nicht bekannte Werte werden "
                                "auf 0 gesetzt."},
    CatalogueEntry{kDialogSeriesLabel, "zu benutzende Widerstandsreihe:"},
    CatalogueEntry{kDialogCalculate, "Berechnen"},
    CatalogueEntry{kDialogExit, "Beenden"},
    CatalogueEntry{kDialogPairsForR1, "Parallel / Serienschaltung für R1 zulassen"},
    CatalogueEntry{kDialogPairsForR2, "Parallel / Serienschaltung für R2 zulassen"},
    CatalogueEntry{kDialogFindAction, "&Alternativen suchen...\tStrg+F"},
    CatalogueEntry{kDialogAboutAction, "Inf&o über Dravelin..."},
    CatalogueEntry{kWindowMenuClose, "Schließen"},
    CatalogueEntry{kAboutTitle, "Info über Dravelin"},
    CatalogueEntry{kAboutVersion, "Dravelin Version {version}"},
    CatalogueEntry{kAboutSubject, "Spannungsteiler mit Normwerten"},
    CatalogueEntry{kAboutSeries, "E3 bis E192"},
    CatalogueEntry{kFinderTitle, "Alternativen"},
    CatalogueEntry{kFinderFixMarkedFields, "Bitte die rot markierten Felder korrigieren."},
    CatalogueEntry{kFinderSearching, "Suche läuft …"},
    CatalogueEntry{kFinderCannotSearch, "Diese Anfrage kann nicht gesucht werden."},
    CatalogueEntry{kFinderNothingFound, "Kein Teiler gefunden."},
    CatalogueEntry{kFinderResultTableName, "Gefundene Teiler"},
    CatalogueEntry{kFinderNumberHeading, "Nr."},
    CatalogueEntry{kFinderNumberTitle, "Nummer im Abschnitt, wie im Diagramm"},
    CatalogueEntry{kFinderColumnMenuHint, "\nRechtsklick: Spalten zeigen oder ausblenden"},
    CatalogueEntry{kFinderNothingFitsName, "Warum kein Teiler passt"},
    CatalogueEntry{kFinderSaveCsvAction, "Als &CSV speichern…"},
    CatalogueEntry{kFinderCopyAction, "&Kopieren"},
    CatalogueEntry{kFinderCsvFileName, "alternativen.csv"},
    CatalogueEntry{kFinderCopiedOneRow, "1 Zeile kopiert."},
    CatalogueEntry{kFinderCopiedRows, "{count} Zeilen kopiert."},
    CatalogueEntry{kFinderModeLabel, "Art:"},
    CatalogueEntry{kFinderSeriesLabel, "&Reihe:"},
    CatalogueEntry{kFinderPairsLabel, "&Paare zulassen"},
    CatalogueEntry{kFinderPairsTip,
                   "R1 und R2 dürfen auch aus zwei Normwerten in Reihe oder parallel bestehen."},
    CatalogueEntry{kFinderShowAllLabel, "&Alle zeigen"},
    CatalogueEntry{kFinderShowAllTip, "Auch Teiler mit mehr Teilen zeigen, die nicht genauer sind "
                                      "als die mit weniger Teilen (markiert)."},
    CatalogueEntry{kFinderU1Label, "U&1:"},
    CatalogueEntry{kFinderVoutLabel, "V&out:"},
    CatalogueEntry{kFinderU2Label, "U&2:"},
    CatalogueEntry{kFinderVrefLabel, "Vre&f:"},
    CatalogueEntry{kFinderLoadLabel, "&Last RL:"},
    CatalogueEntry{kFinderReferenceLabel, "Refere&nz:"},
    CatalogueEntry{kFinderFeedbackPinLabel, "If&b:"},
    CatalogueEntry{kFinderFeedbackPinTip, "Strom in den Feedback-Pin, positiv hinein."},
    CatalogueEntry{kFinderAdjustPinLabel, "Iad&j:"},
    CatalogueEntry{kFinderAdjustPinTip, "Strom aus dem Adjust-Pin durch R2, typisch 50 µA."},
    CatalogueEntry{kFinderRgesLabel, "R&ges:"},
    CatalogueEntry{kFinderWindowLabel, "Fenster &±"},
    CatalogueEntry{kFinderToleranceLabel, "&Toleranz ±"},
    CatalogueEntry{kFinderMaxDeviationLabel, "max. Ab&w. ±"},
    CatalogueEntry{kFinderRowsLabel, "&Zeilen:"},
    CatalogueEntry{kFinderVrefToleranceLabel, "Vref ±"},
    CatalogueEntry{kFinderR1FixedLabel, "R1 fest:"},
    CatalogueEntry{kFinderR1MinLabel, "R1 min:"},
    CatalogueEntry{kFinderR1MaxLabel, "R1 max:"},
    CatalogueEntry{kFinderMinCurrentLabel, "Strom min:"},
    CatalogueEntry{kFinderR2FixedLabel, "R2 fest:"},
    CatalogueEntry{kFinderR2MinLabel, "R2 min:"},
    CatalogueEntry{kFinderR2MaxLabel, "R2 max:"},
    CatalogueEntry{kFinderMaxCurrentLabel, "Strom max:"},
    CatalogueEntry{kFinderPartMaxLabel, "Teil max:"},
    CatalogueEntry{kFinderMaxPowerLabel, "Leistung max:"},
    CatalogueEntry{kFinderMaxRoutLabel, "Rout max:"},
    CatalogueEntry{kFinderNonePlaceholder, "keine"},
    CatalogueEntry{kFinderFreePlaceholder, "frei"},
    CatalogueEntry{kFinderZeroPlaceholder, "0"},
    CatalogueEntry{kFinderDividerMode, "Te&iler"},
    CatalogueEntry{kFinderDividerModeTip, "Ein Spannungsteiler von U1 auf U2."},
    CatalogueEntry{kFinderDividerModeName, "Art: Teiler"},
    CatalogueEntry{kFinderRegulatorMode, "R&egler"},
    CatalogueEntry{kFinderRegulatorModeTip,
                   "Der Rückkopplungsteiler eines einstellbaren Reglers: Vout aus Vref."},
    CatalogueEntry{kFinderRegulatorModeName, "Art: Regler"},
    CatalogueEntry{kFinderOwnValuesChoice, "Eigene Werte…"},
    CatalogueEntry{kFinderOwnValuesLoaded, "Eigene Werte ({count})…"},
    CatalogueEntry{kFinderOwnValuesDialogTitle, "Eigene Werte laden"},
    CatalogueEntry{kFinderReferenceBottom, "unten"},
    CatalogueEntry{kFinderReferenceBottomTip,
                   "Vref über R2, vom Feedback-Pin nach Masse (Schaltregler, Shunt-Referenzen)"},
    CatalogueEntry{kFinderReferenceTop, "oben"},
    CatalogueEntry{kFinderReferenceTopTip,
                   "Vref über R1, vom Ausgang zum Adjust-Pin (einstellbare Dreibein-Regler)"},
    CatalogueEntry{kFinderConstraintsHeading, "&Vorgaben: R1, R2, Grenzen"},
    CatalogueEntry{kFinderConstraintsName, "Vorgaben"},
    CatalogueEntry{kFinderChartRowAxis, "Teiler Nr."},
    CatalogueEntry{kFinderChartDividerAxis, "U2 bei U1 / V"},
    CatalogueEntry{kFinderChartRegulatorAxis, "Vout / V"},
    CatalogueEntry{kFinderChartEmpty, "Keine Teiler"},
    CatalogueEntry{kFinderChartName, "Diagramm der gefundenen Teiler"},

    // The dialog's report, its messages and the dialog's field labels.
    // (section end: report)

    // The finder's notes, report, table headings, CSV and the command line's finder words.
    // (section end: finder)

    // The page: calculator, finder, help, titles and labels for screen readers.
    CatalogueEntry{kPageTitle, "Dravelin – Spannungsteiler mit Normwerten"},
    CatalogueEntry{kPageSections, "Bereiche"},
    CatalogueEntry{kPageCalculator, "Rechner"},
    CatalogueEntry{kPageHelp, "Hilfe"},
    CatalogueEntry{kPageLanguageGroup, "Sprache"},
    CatalogueEntry{kPageGerman, "Deutsch"},
    CatalogueEntry{kPageEnglish, "English"},
    CatalogueEntry{kPageCircuitDescription,
                   "Schaltung: U1 liegt an R1 und R2 in Reihe, U2 wird an R2 abgegriffen."},
    CatalogueEntry{kPageReportName, "Bericht"},
    CatalogueEntry{kPageFindFromCalculator, "Alternativen suchen"},
    CatalogueEntry{kPageFindShortcut, "Strg+F"},
    CatalogueEntry{kPageRefusal, "Geben Sie bitte eine Zahl ein."},
    CatalogueEntry{kPageRefusalOk, "OK"},
    CatalogueEntry{kPageFaultsName, "Zu korrigieren"},
    CatalogueEntry{kPageSearchingName, "Suche läuft"},
    CatalogueEntry{kPageReferenceChoicesTip, "{bottom}: {bottomTip}; {top}: {topTip}"},
    CatalogueEntry{kPageLoadFailure,
                   "Die Rechenmaschine dieser Seite konnte nicht geladen werden: {reason}"},
    // (section end: page)
};

} // namespace

// The one name here that is visible outside the unnamed namespace; code elsewhere reads the German
// words through it and not through kGerman. constinit makes the compiler reject an initialiser
// that cannot be evaluated at compile time, so the catalogue is ready before any dynamic
// initialisation runs, and static objects in other source files may use it whatever their order.
// CatalogueOf and the entries must therefore stay usable in constant expressions: a text put
// together at run time cannot go in here. const keeps the words fixed while the program runs, so a
// slot is filled in a copy.
constinit const Catalogue kGermanTexts = CatalogueOf(kGerman);

} // namespace dravelin::texts
