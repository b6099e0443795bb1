// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/texts/catalogue_entries.h"

namespace dravelin::texts {

namespace {

using enum TextId;

constexpr std::array kKeys = {
    CatalogueEntry{kDialogTitle, "dialog.title"},
    CatalogueEntry{kDialogHintHeading, "dialog.hintHeading"},
    CatalogueEntry{kDialogHint, "dialog.hint"},
    CatalogueEntry{kDialogSeriesLabel, "dialog.seriesLabel"},
    CatalogueEntry{kDialogCalculate, "dialog.calculate"},
    CatalogueEntry{kDialogExit, "dialog.exit"},
    CatalogueEntry{kDialogPairsForR1, "dialog.pairsForR1"},
    CatalogueEntry{kDialogPairsForR2, "dialog.pairsForR2"},
    CatalogueEntry{kDialogFindAction, "dialog.findAction"},
    CatalogueEntry{kDialogAboutAction, "dialog.aboutAction"},
    CatalogueEntry{kWindowMenuClose, "windowMenu.close"},
    CatalogueEntry{kAboutTitle, "about.title"},
    CatalogueEntry{kAboutVersion, "about.version"},
    CatalogueEntry{kAboutSubject, "about.subject"},
    CatalogueEntry{kAboutSeries, "about.series"},
    CatalogueEntry{kFinderTitle, "finder.title"},
    CatalogueEntry{kFinderFixMarkedFields, "finder.fixMarkedFields"},
    CatalogueEntry{kFinderSearching, "finder.searching"},
    CatalogueEntry{kFinderCannotSearch, "finder.cannotSearch"},
    CatalogueEntry{kFinderNothingFound, "finder.nothingFound"},
    CatalogueEntry{kFinderResultTableName, "finder.resultTable"},
    CatalogueEntry{kFinderNumberHeading, "finder.numberHeading"},
    CatalogueEntry{kFinderNumberTitle, "finder.numberTitle"},
    CatalogueEntry{kFinderColumnMenuHint, "finder.columnMenuHint"},
    CatalogueEntry{kFinderNothingFitsName, "finder.nothingFits"},
    CatalogueEntry{kFinderSaveCsvAction, "finder.saveCsvAction"},
    CatalogueEntry{kFinderCopyAction, "finder.copyAction"},
    CatalogueEntry{kFinderCsvFileName, "finder.csvFileName"},
    CatalogueEntry{kFinderCopiedOneRow, "finder.copiedOneRow"},
    CatalogueEntry{kFinderCopiedRows, "finder.copiedRows"},
};

} // namespace

constinit const Catalogue kTextKeys = CatalogueOf(kKeys);

} // namespace dravelin::texts
