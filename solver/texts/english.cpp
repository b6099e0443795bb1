// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a user reads, in English (UTF-8).
#include "solver/texts/catalogue_entries.h"

namespace dravelin::texts {

namespace {

using enum TextId;

constexpr std::array kEnglish = {
    CatalogueEntry{kDialogTitle, "Voltage divider"},
    CatalogueEntry{kDialogHintHeading, "Hint"},
    CatalogueEntry{kDialogHint, "Enter the known values. At least one of the two voltages must "
                                "be given. Unknown values are set to 0."},
    CatalogueEntry{kDialogSeriesLabel, "Resistor series to use:"},
    CatalogueEntry{kDialogCalculate, "Calculate"},
    CatalogueEntry{kDialogExit, "Exit"},
    CatalogueEntry{kDialogPairsForR1, "Allow parallel / series combination for R1"},
    CatalogueEntry{kDialogPairsForR2, "Allow parallel / series combination for R2"},
    CatalogueEntry{kDialogFindAction, "&Find alternatives...\tCtrl+F"},
    CatalogueEntry{kDialogAboutAction, "Ab&out Dravelin..."},
    CatalogueEntry{kWindowMenuClose, "Close"},
    CatalogueEntry{kAboutTitle, "About Dravelin"},
    CatalogueEntry{kAboutVersion, "Dravelin version {version}"},
    CatalogueEntry{kAboutSubject, "Standard-value voltage divider"},
    CatalogueEntry{kAboutSeries, "E3 to E192"},
    CatalogueEntry{kFinderTitle, "Alternatives"},
    CatalogueEntry{kFinderFixMarkedFields, "Please correct the fields marked in red."},
    CatalogueEntry{kFinderSearching, "Searching …"},
    CatalogueEntry{kFinderCannotSearch, "This request cannot be searched."},
    CatalogueEntry{kFinderNothingFound, "No divider found."},
    CatalogueEntry{kFinderResultTableName, "Dividers found"},
    CatalogueEntry{kFinderNumberHeading, "No."},
    CatalogueEntry{kFinderNumberTitle, "Number in the section, as in the chart"},
    CatalogueEntry{kFinderColumnMenuHint, "\nRight-click: show or hide columns"},
    CatalogueEntry{kFinderNothingFitsName, "Why no divider fits"},
    CatalogueEntry{kFinderSaveCsvAction, "Save as &CSV…"},
    CatalogueEntry{kFinderCopyAction, "&Copy"},
    CatalogueEntry{kFinderCsvFileName, "alternatives.csv"},
    CatalogueEntry{kFinderCopiedOneRow, "1 row copied."},
    CatalogueEntry{kFinderCopiedRows, "{count} rows copied."},
};

} // namespace

constinit const Catalogue kEnglishTexts = CatalogueOf(kEnglish);

} // namespace dravelin::texts
