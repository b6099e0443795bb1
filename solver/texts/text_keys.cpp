// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/texts/catalogue_entries.h"

namespace dravelin::texts {

namespace {

using enum TextId;

// Pairs TextId values with dotted ASCII keys, which name a text independently of its language. The
// keys are written out, not derived from the enumerators: kFinderResultTableName has
// "finder.resultTable" and kFinderSeriesLabel "finder.form.series". Renaming an enumerator thus
// leaves its key alone, and changing a key breaks whatever looks it up by the old spelling. A new
// key must differ from those present; the prefix keeps "dialog.title" and "page.title" apart. A
// key may also be the start of another, as "page.language" is of "page.language.de", so the dots
// cannot be read as a tree whose inner nodes hold no text.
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
    CatalogueEntry{kFinderModeLabel, "finder.form.modeLabel"},
    CatalogueEntry{kFinderSeriesLabel, "finder.form.series"},
    CatalogueEntry{kFinderPairsLabel, "finder.form.pairs"},
    CatalogueEntry{kFinderPairsTip, "finder.form.pairsTip"},
    CatalogueEntry{kFinderShowAllLabel, "finder.form.showAll"},
    CatalogueEntry{kFinderShowAllTip, "finder.form.showAllTip"},
    CatalogueEntry{kFinderU1Label, "finder.form.u1"},
    CatalogueEntry{kFinderVoutLabel, "finder.form.vout"},
    CatalogueEntry{kFinderU2Label, "finder.form.u2"},
    CatalogueEntry{kFinderVrefLabel, "finder.form.vref"},
    CatalogueEntry{kFinderLoadLabel, "finder.form.load"},
    CatalogueEntry{kFinderReferenceLabel, "finder.form.reference"},
    CatalogueEntry{kFinderFeedbackPinLabel, "finder.form.feedbackPin"},
    CatalogueEntry{kFinderFeedbackPinTip, "finder.form.feedbackPinTip"},
    CatalogueEntry{kFinderAdjustPinLabel, "finder.form.adjustPin"},
    CatalogueEntry{kFinderAdjustPinTip, "finder.form.adjustPinTip"},
    CatalogueEntry{kFinderRgesLabel, "finder.form.rges"},
    CatalogueEntry{kFinderWindowLabel, "finder.form.window"},
    CatalogueEntry{kFinderToleranceLabel, "finder.form.tolerance"},
    CatalogueEntry{kFinderMaxDeviationLabel, "finder.form.maxDeviation"},
    CatalogueEntry{kFinderRowsLabel, "finder.form.rows"},
    CatalogueEntry{kFinderVrefToleranceLabel, "finder.form.vrefTolerance"},
    CatalogueEntry{kFinderR1FixedLabel, "finder.form.r1Fixed"},
    CatalogueEntry{kFinderR1MinLabel, "finder.form.r1Min"},
    CatalogueEntry{kFinderR1MaxLabel, "finder.form.r1Max"},
    CatalogueEntry{kFinderMinCurrentLabel, "finder.form.minCurrent"},
    CatalogueEntry{kFinderR2FixedLabel, "finder.form.r2Fixed"},
    CatalogueEntry{kFinderR2MinLabel, "finder.form.r2Min"},
    CatalogueEntry{kFinderR2MaxLabel, "finder.form.r2Max"},
    CatalogueEntry{kFinderMaxCurrentLabel, "finder.form.maxCurrent"},
    CatalogueEntry{kFinderPartMaxLabel, "finder.form.partMax"},
    CatalogueEntry{kFinderMaxPowerLabel, "finder.form.maxPower"},
    CatalogueEntry{kFinderMaxRoutLabel, "finder.form.maxRout"},
    CatalogueEntry{kFinderNonePlaceholder, "finder.form.none"},
    CatalogueEntry{kFinderFreePlaceholder, "finder.form.free"},
    CatalogueEntry{kFinderZeroPlaceholder, "finder.form.zero"},
    CatalogueEntry{kFinderDividerMode, "finder.form.divider"},
    CatalogueEntry{kFinderDividerModeTip, "finder.form.dividerTip"},
    CatalogueEntry{kFinderDividerModeName, "finder.form.dividerName"},
    CatalogueEntry{kFinderRegulatorMode, "finder.form.regulator"},
    CatalogueEntry{kFinderRegulatorModeTip, "finder.form.regulatorTip"},
    CatalogueEntry{kFinderRegulatorModeName, "finder.form.regulatorName"},
    CatalogueEntry{kFinderOwnValuesChoice, "finder.form.ownValues"},
    CatalogueEntry{kFinderOwnValuesLoaded, "finder.form.ownValuesLoaded"},
    CatalogueEntry{kFinderOwnValuesDialogTitle, "finder.form.ownValuesTitle"},
    CatalogueEntry{kFinderReferenceBottom, "finder.form.referenceBottom"},
    CatalogueEntry{kFinderReferenceBottomTip, "finder.form.referenceBottomTip"},
    CatalogueEntry{kFinderReferenceTop, "finder.form.referenceTop"},
    CatalogueEntry{kFinderReferenceTopTip, "finder.form.referenceTopTip"},
    CatalogueEntry{kFinderConstraintsHeading, "finder.form.constraints"},
    CatalogueEntry{kFinderConstraintsName, "finder.form.constraintsName"},
    CatalogueEntry{kFinderChartRowAxis, "finder.chart.rowAxis"},
    CatalogueEntry{kFinderChartDividerAxis, "finder.chart.dividerAxis"},
    CatalogueEntry{kFinderChartRegulatorAxis, "finder.chart.regulatorAxis"},
    CatalogueEntry{kFinderChartEmpty, "finder.chart.empty"},
    CatalogueEntry{kFinderChartName, "finder.chart.name"},

    // The dialog's report, its messages and the dialog's field labels.
    // (section end: report)

    // The finder's notes, report, table headings, CSV and the command line's finder words.
    // (section end: finder)

    // The page: calculator, finder, help, titles and labels for screen readers.
    CatalogueEntry{kPageTitle, "page.title"},
    CatalogueEntry{kPageSections, "page.sections"},
    CatalogueEntry{kPageCalculator, "page.calculator"},
    CatalogueEntry{kPageHelp, "page.help"},
    CatalogueEntry{kPageLanguageGroup, "page.language"},
    CatalogueEntry{kPageGerman, "page.language.de"},
    CatalogueEntry{kPageEnglish, "page.language.en"},
    CatalogueEntry{kPageCircuitDescription, "page.calculator.circuit"},
    CatalogueEntry{kPageReportName, "page.calculator.report"},
    CatalogueEntry{kPageFindFromCalculator, "page.calculator.find"},
    CatalogueEntry{kPageFindShortcut, "page.calculator.findShortcut"},
    CatalogueEntry{kPageRefusal, "page.refusal"},
    CatalogueEntry{kPageRefusalOk, "page.refusal.ok"},
    CatalogueEntry{kPageFaultsName, "page.finder.faults"},
    CatalogueEntry{kPageSearchingName, "page.finder.searching"},
    CatalogueEntry{kPageReferenceChoicesTip, "page.finder.referenceTip"},
    CatalogueEntry{kPageLoadFailure, "page.loadFailure"},
    // (section end: page)
};

} // namespace

// Has the same type as the German catalogue and is built by the same CatalogueOf, so an id that
// finds "Berechnen" there finds "dialog.calculate" here. The type does not tell keys from words:
// passing this object where a language's catalogue is expected compiles, and the user would then
// read the keys. constinit demands that the initialiser be a constant expression, so the keys are
// in place before dynamic initialisation and can be used from static objects in other source
// files. kKeys itself stays private to this source file, which leaves this object as the way to
// reach the keys.
constinit const Catalogue kTextKeys = CatalogueOf(kKeys);

} // namespace dravelin::texts
