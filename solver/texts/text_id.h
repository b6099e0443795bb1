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
    kFinderListAnd,
    kFinderListOr,
    kFinderWindowRange,
    kFinderChangeWindow,
    kFinderChangeFixedLeg,
    kFinderChangeLegRange,
    kFinderChangeCurrentLimit,
    kFinderChangeCurrentLimits,
    kFinderBindingWith,
    kFinderBindingOne,
    kFinderBindingMany,
    kFinderReachAtLeast,
    kFinderReachAtMost,
    kFinderFarFromTarget,
    kFinderLeftOut,
    kFinderNoneMoreAccurate,
    kFinderNoneWithinMaxDeviation,
    kFinderNoneFound,
    kFinderLegFixed,
    kFinderLegRange,
    kFinderLegAtLeast,
    kFinderLegAtMost,
    kFinderMinCurrentLimit,
    kFinderMaxCurrentLimit,
    kFinderMaxPowerLimit,
    kFinderMaxRoutLimit,
    kFinderMaxPartLimit,
    kFinderNothingFitsAtAll,
    kFinderLimitExcludes,
    kFinderLimitExcludesOfBest,
    kFinderNoneMeetsAll,
    kFinderLegSearchedUpTo,
    kFinderSmallerNotSearched,
    kFinderNoLegsFit,
    kFinderNoneInWindow,
    kFinderNotBetterMark,
    kFinderNotBetterTitle,
    kFinderSectionHeading,
    kFinderOwnValuesHeading,
    kFinderComputedTable,
    kFinderReportRegulatorBottom,
    kFinderReportRegulatorTop,
    kFinderReportWindow,
    kFinderReportLoad,
    kFinderReportMaxDeviation,
    kFinderReportWithout,
    kFinderReportRange,
    kFinderReportDeviationFor,
    kFinderReportResistance,
    kFinderReportLoadFigures,
    kFinderReportTolerance,
    kFinderKindSingle,
    kFinderKindSeries,
    kFinderKindParallel,
    kFinderLegTitle,
    kFinderCopyKind,
    kFinderCopyPart,
    kFinderCopyFraction,
    kFinderCopyParts,
    kFinderRangeLowTitle,
    kFinderRangeHighTitle,
    kFinderDeviationHeading,
    kFinderRangeLowDeviationTitle,
    kFinderRangeHighDeviationTitle,
    kFinderCurrentTitle,
    kFinderPowerTitle,
    kFinderRoutTitle,
    kFinderU2AtU1Title,
    kFinderDeviationFromTitle,
    kFinderU1ForU2Heading,
    kFinderVoutTitle,
    kFinderTotalHeading,
    kFinderTotalTitle,
    kFinderNoteHeading,
    kFinderValueSyntax,
    kFinderFaultEmpty,
    kFinderFaultComma,
    kFinderFaultNotAValue,
    kFinderFaultPercentRange,
    kFinderFaultRowsNotWhole,
    kFinderFaultNoSeriesChoice,
    kFinderFaultBadSeries,
    kFinderFaultBadValues,
    kFinderFaultBadVoltages,
    kFinderFaultEmptyWindow,
    kFinderFaultWindowOutOfRange,
    kFinderFaultTooManyDecades,
    kFinderFaultBadTop,
    kFinderFaultBadLoad,
    kFinderFaultBadMaxDeviation,
    kFinderFaultTooMuchWork,
    kFinderFaultNoWindow,
    kFinderFaultBadLegValue,
    kFinderFaultFixedAndBounds,
    kFinderFaultMinAboveMax,
    kFinderFaultCurrentConflict,
    kFinderFaultPartConflict,
    kFinderFaultLegsOutsideWindow,
    kFinderFaultBadLimit,
    kFinderFaultBadRegulator,
    kFinderFaultBadPinCurrent,
    kFinderFaultRegulatorWithLoad,
    kFinderListBadValue,
    kFinderListNoValues,
    kFinderListTooManyValues,
    kFinderFileNotRegular,
    kFinderFileTooLarge,
    kFinderFileUnreadable,
    kFinderCsvWriteFailed,
    kFinderSaveCsvTitle,
    kFinderValueFileFilter,
    kFinderCsvFileFilter,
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

    // (section: statistics)
    kStatsNormalLabel,
    kStatsNormalTip,
    kStatsUniformWord,
    kStatsNormalWord,
    kStatsSpreadLowTitle, // slots {name} {builds} {distribution} {tolerance}
    kStatsSpreadHighTitle, // slots {name} {builds} {distribution} {tolerance}
    kStatsYieldHeading,
    kStatsYieldTitle, // slots {name} {low} {high}
    kStatsReportLine, // slots {distribution} {name} {low} {high} {yield}
    kStatsReportYield, // slots {yield} {low} {high}
    // (section end: statistics)
    // (section: output bounds)
    kFinderOutMinLabel,
    kFinderOutMaxLabel,
    kFinderRankWorstLabel,
    kFinderRankWorstTip,
    kFinderFaultBadOutputBound,
    kFinderFaultOutputBoundsConflict,
    kFinderFaultOutputOutsideBounds,
    kFinderNoneWithinOutputBounds,
    kFinderReportOutputBounds,
    kFinderReportRankWorst,
    // (section end: output bounds)
    // (section: sorting)
    // The finder's rows in the order of a column.
    kFinderSortMenu,       // the submenu of the table's context menu
    kFinderSortByRank,     // its entry for the finder's own order
    kFinderSortHint,       // after a column heading's tooltip
    kFinderSortByRankHint, // after the number heading's tooltip
    // (section end: sorting)
    // (section: total window from the limits)
    kFinderMinPartLimit, // slot {value}
    kFinderPartMinLabel,
    kFinderTotalMinLabel,
    kFinderTotalMaxLabel,
    kFinderDerivedTotals, // slots {min} {max}
    kFinderDerivedLowCapped,
    kFinderDerivedHighCapped,
    kFinderFaultTotalTwice,
    kFinderDerivedNone,
    // (section end: total window from the limits)
    // (section: keep and share)
    kPageCopyLinkAction,
    kPageLinkCopied,
    kPageLinkCopyRefused,
    kPageLinkFieldName,
    // (section end: keep and share)
    // (section: design sheet and parts list)
    kSheetPrintAction,
    kSheetSavePartsAction,
    kSheetPartsFileName,
    kSheetPartsDownload,
    kSheetNoRowHint,
    kSheetName,
    kSheetTitle, // slots {section} {number}
    kSheetRequestHeading,
    kSheetPartsHeading,
    kSheetFiguresHeading,
    kSheetChartHeading,
    kSheetDesignator,
    kSheetValue,
    kSheetTolerance,
    kSheetPower,
    kSheetRating,
    kSheetQuantity,
    kSheetToleranceNotGiven,
    kSheetRatingAboveRange,
    kSheetNoToleranceNote,
    kSheetAboveRatingNote, // slots {part} {power}
    kSheetRatingRule,
    kSheetSavePartsTitle,
    // (section end: design sheet and parts list)
    // (section: compact rows) The page's table on a narrow screen.
    kFinderDetailsAction, // the button that opens a compact row's other figures
    kFinderDetailsName,   // its name for screen readers; slots {number} {section}
    // (section end: compact rows)

    kCount // not a text: how many there are
};

inline constexpr std::size_t kTextCount = static_cast<std::size_t>(TextId::kCount);

constexpr std::size_t IndexOf(TextId id) {
    return static_cast<std::size_t>(id);
}

} // namespace dravelin::texts
