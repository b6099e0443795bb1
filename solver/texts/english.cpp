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
    CatalogueEntry{kFinderModeLabel, "Mode:"},
    CatalogueEntry{kFinderSeriesLabel, "&Series:"},
    CatalogueEntry{kFinderPairsLabel, "Allow &pairs"},
    CatalogueEntry{kFinderPairsTip,
                   "R1 and R2 may also be made of two standard values in series or in parallel."},
    CatalogueEntry{kFinderShowAllLabel, "Show &all"},
    CatalogueEntry{kFinderShowAllTip, "Also show dividers with more parts that are no more "
                                      "accurate than those with fewer parts (marked)."},
    CatalogueEntry{kFinderU1Label, "U&1:"},
    CatalogueEntry{kFinderVoutLabel, "V&out:"},
    CatalogueEntry{kFinderU2Label, "U&2:"},
    CatalogueEntry{kFinderVrefLabel, "Vre&f:"},
    CatalogueEntry{kFinderLoadLabel, "&Load RL:"},
    CatalogueEntry{kFinderReferenceLabel, "Refere&nce:"},
    CatalogueEntry{kFinderFeedbackPinLabel, "If&b:"},
    CatalogueEntry{kFinderFeedbackPinTip, "Current into the feedback pin, positive inwards."},
    CatalogueEntry{kFinderAdjustPinLabel, "Iad&j:"},
    CatalogueEntry{kFinderAdjustPinTip,
                   "Current out of the adjust pin through R2, typically 50 µA."},
    CatalogueEntry{kFinderRgesLabel, "R&total:"},
    CatalogueEntry{kFinderWindowLabel, "&Window ±"},
    CatalogueEntry{kFinderToleranceLabel, "Tol&erance ±"},
    CatalogueEntry{kFinderMaxDeviationLabel, "ma&x. dev. ±"},
    CatalogueEntry{kFinderRowsLabel, "&Rows:"},
    CatalogueEntry{kFinderVrefToleranceLabel, "Vref ±"},
    CatalogueEntry{kFinderR1FixedLabel, "R1 fixed:"},
    CatalogueEntry{kFinderR1MinLabel, "R1 min:"},
    CatalogueEntry{kFinderR1MaxLabel, "R1 max:"},
    CatalogueEntry{kFinderMinCurrentLabel, "Current min:"},
    CatalogueEntry{kFinderR2FixedLabel, "R2 fixed:"},
    CatalogueEntry{kFinderR2MinLabel, "R2 min:"},
    CatalogueEntry{kFinderR2MaxLabel, "R2 max:"},
    CatalogueEntry{kFinderMaxCurrentLabel, "Current max:"},
    CatalogueEntry{kFinderPartMaxLabel, "Part max:"},
    CatalogueEntry{kFinderMaxPowerLabel, "Power max:"},
    CatalogueEntry{kFinderMaxRoutLabel, "Rout max:"},
    CatalogueEntry{kFinderNonePlaceholder, "none"},
    CatalogueEntry{kFinderFreePlaceholder, "any"},
    CatalogueEntry{kFinderZeroPlaceholder, "0"},
    CatalogueEntry{kFinderDividerMode, "&Divider"},
    CatalogueEntry{kFinderDividerModeTip, "A voltage divider from U1 to U2."},
    CatalogueEntry{kFinderDividerModeName, "Mode: divider"},
    CatalogueEntry{kFinderRegulatorMode, "Re&gulator"},
    CatalogueEntry{kFinderRegulatorModeTip,
                   "The feedback divider of an adjustable regulator: Vout from Vref."},
    CatalogueEntry{kFinderRegulatorModeName, "Mode: regulator"},
    CatalogueEntry{kFinderOwnValuesChoice, "Own values…"},
    CatalogueEntry{kFinderOwnValuesLoaded, "Own values ({count})…"},
    CatalogueEntry{kFinderOwnValuesDialogTitle, "Load own values"},
    CatalogueEntry{kFinderReferenceBottom, "bottom"},
    CatalogueEntry{
        kFinderReferenceBottomTip,
        "Vref across R2, from the feedback pin to ground (switching regulators, shunt references)"},
    CatalogueEntry{kFinderReferenceTop, "top"},
    CatalogueEntry{
        kFinderReferenceTopTip,
        "Vref across R1, from the output to the adjust pin (adjustable three-terminal regulators)"},
    CatalogueEntry{kFinderConstraintsHeading, "Constra&ints: R1, R2, limits"},
    CatalogueEntry{kFinderConstraintsName, "Constraints"},
    CatalogueEntry{kFinderChartRowAxis, "Divider no."},
    CatalogueEntry{kFinderChartDividerAxis, "U2 at U1 / V"},
    CatalogueEntry{kFinderChartRegulatorAxis, "Vout / V"},
    CatalogueEntry{kFinderChartEmpty, "No dividers"},
    CatalogueEntry{kFinderChartName, "Chart of the dividers found"},

    // The dialog's report, its messages and the dialog's field labels.
    // (section end: report)

    // The finder's notes, report, table headings, CSV and the command line's finder words.
    // (section end: finder)

    // The page: calculator, finder, help, titles and labels for screen readers.
    CatalogueEntry{kPageTitle, "Dravelin – Voltage divider with standard values"},
    CatalogueEntry{kPageSections, "Sections"},
    CatalogueEntry{kPageCalculator, "Calculator"},
    CatalogueEntry{kPageHelp, "Help"},
    CatalogueEntry{kPageLanguageGroup, "Language"},
    CatalogueEntry{kPageGerman, "Deutsch"},
    CatalogueEntry{kPageEnglish, "English"},
    CatalogueEntry{kPageCircuitDescription,
                   "Circuit: U1 is applied across R1 and R2 in series, U2 is taken across R2."},
    CatalogueEntry{kPageReportName, "Report"},
    CatalogueEntry{kPageFindFromCalculator, "Find alternatives"},
    CatalogueEntry{kPageFindShortcut, "Ctrl+F"},
    CatalogueEntry{kPageRefusal, "Please enter a number."},
    CatalogueEntry{kPageRefusalOk, "OK"},
    CatalogueEntry{kPageFaultsName, "To correct"},
    CatalogueEntry{kPageSearchingName, "Searching"},
    CatalogueEntry{kPageReferenceChoicesTip, "{bottom}: {bottomTip}; {top}: {topTip}"},
    CatalogueEntry{kPageLoadFailure,
                   "The page's calculation engine could not be loaded: {reason}"},
    // (section end: page)
};

} // namespace

constinit const Catalogue kEnglishTexts = CatalogueOf(kEnglish);

} // namespace dravelin::texts
