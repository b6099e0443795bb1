// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a user reads, in German (UTF-8): the program's own words.
#include "solver/texts/catalogue_entries.h"

namespace dravelin::texts {

namespace {

using enum TextId;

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
};

} // namespace

constinit const Catalogue kGermanTexts = CatalogueOf(kGerman);

} // namespace dravelin::texts
