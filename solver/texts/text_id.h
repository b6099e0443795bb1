// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

namespace dravelin::texts {

// Every text a user reads, by the name the code uses. Each has a key
// (text_keys.cpp) and a text in each language's catalogue (german.cpp,
// english.cpp); a text missing from any of them does not compile.
enum class TextId : std::uint16_t {
    // The main dialog, its window menu and the about box.
    kDialogTitle,
    kDialogHintHeading,
    kDialogHint,
    kDialogSeriesLabel,
    kDialogCalculate,
    kDialogExit,
    kDialogPairsForR1,
    kDialogPairsForR2,
    kDialogFindAction,
    kDialogAboutAction,
    kWindowMenuClose,
    kAboutTitle,
    kAboutVersion, // slot {version}
    kAboutSubject,
    kAboutSeries,

    // The window "Alternativen" and the page's finder: the words around the result.
    kFinderTitle,
    kFinderFixMarkedFields,
    kFinderSearching,
    kFinderCannotSearch,
    kFinderNothingFound,
    kFinderResultTableName,
    kFinderNumberHeading,
    kFinderNumberTitle,
    kFinderColumnMenuHint,
    kFinderNothingFitsName,
    kFinderSaveCsvAction,
    kFinderCopyAction,
    kFinderCsvFileName,
    kFinderCopiedOneRow,
    kFinderCopiedRows, // slot {count}

    // The finder's form and chart.
    kFinderModeLabel,
    kFinderSeriesLabel,
    kFinderPairsLabel,
    kFinderPairsTip,
    kFinderShowAllLabel,
    kFinderShowAllTip,
    kFinderU1Label,
    kFinderVoutLabel,
    kFinderU2Label,
    kFinderVrefLabel,
    kFinderLoadLabel,
    kFinderReferenceLabel,
    kFinderFeedbackPinLabel,
    kFinderFeedbackPinTip,
    kFinderAdjustPinLabel,
    kFinderAdjustPinTip,
    kFinderRgesLabel,
    kFinderWindowLabel,
    kFinderToleranceLabel,
    kFinderMaxDeviationLabel,
    kFinderRowsLabel,
    kFinderVrefToleranceLabel,
    kFinderR1FixedLabel,
    kFinderR1MinLabel,
    kFinderR1MaxLabel,
    kFinderMinCurrentLabel,
    kFinderR2FixedLabel,
    kFinderR2MinLabel,
    kFinderR2MaxLabel,
    kFinderMaxCurrentLabel,
    kFinderPartMaxLabel,
    kFinderMaxPowerLabel,
    kFinderMaxRoutLabel,
    kFinderNonePlaceholder,
    kFinderFreePlaceholder,
    kFinderZeroPlaceholder,
    kFinderDividerMode,
    kFinderDividerModeTip,
    kFinderDividerModeName,
    kFinderRegulatorMode,
    kFinderRegulatorModeTip,
    kFinderRegulatorModeName,
    kFinderOwnValuesChoice,
    kFinderOwnValuesLoaded, // slot {count}
    kFinderOwnValuesDialogTitle,
    kFinderReferenceBottom,
    kFinderReferenceBottomTip,
    kFinderReferenceTop,
    kFinderReferenceTopTip,
    kFinderConstraintsHeading,
    kFinderConstraintsName,
    kFinderChartRowAxis,
    kFinderChartDividerAxis,
    kFinderChartRegulatorAxis,
    kFinderChartEmpty,
    kFinderChartName,

    // The dialog's report, its messages and the dialog's field labels.
    kReportSolution,
    kReportTotalResistance,
    kReportSumResistance,
    kReportDeviation,
    kReportDeviationFor, // slots {voltage}, {value}
    kReportInSeriesWith,
    kReportParallelTo,
    kReportInfinite,
    kReportUndefined,
    kMessageNoSeries,
    kMessageNoVoltage,
    kMessageNoUnknown,
    kMessageNoTotalResistance,
    kMessageNoSolutionR1,
    kMessageNoSolutionR2,
    kMessageNoSolutionU1,
    kMessageNoSolutionU2,
    kDialogRgesLabel,
    kDialogNotANumber,
    kHelpFailed,
    // (section end: report)

    // The finder's notes, report, table headings, CSV and the command line's finder words.
    // (section end: finder)

    // The page: calculator, finder, help, titles and labels for screen readers.
    kPageTitle,
    kPageSections,
    kPageCalculator,
    kPageHelp,
    kPageLanguageGroup,
    kPageGerman,
    kPageEnglish,
    kPageCircuitDescription,
    kPageReportName,
    kPageFindFromCalculator,
    kPageFindShortcut,
    kPageRefusalOk,
    kPageFaultsName,
    kPageSearchingName,
    kPageReferenceChoicesTip, // slots {bottom} {bottomTip} {top} {topTip}
    kPageLoadFailure,         // slot {reason}
    // (section end: page)

    kCount // not a text: how many there are
};

inline constexpr std::size_t kTextCount = static_cast<std::size_t>(TextId::kCount);

constexpr std::size_t IndexOf(TextId id) {
    return static_cast<std::size_t>(id);
}

} // namespace dravelin::texts
