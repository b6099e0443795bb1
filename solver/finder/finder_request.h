// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/realised_resistor.h"
#include "core/series_table.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace dravelin::finder {

// The range the total R1 + R2 must lie in, both ends included, and the
// total that the ranking prefers (distance from it is a later key).
struct TotalWindow {
    double rmin = 0.0;
    double rmax = 0.0;
    double reference = 0.0;
};

// Rges with a window of `percent` either side:
// [rges * (1 - percent / 100), rges * (1 + percent / 100)], reference Rges.
TotalWindow WindowAround(double rges, double percent);

// [rmin, rmax] with the geometric middle sqrt(rmin * rmax) as reference.
TotalWindow WindowBetween(double rmin, double rmax);

// The window may not reach beyond these totals; it keeps the decades of the
// parts far inside the range of doubles.
inline constexpr double kLowestTotal = 1e-3;
inline constexpr double kHighestTotal = 1e12;

// Most rows per section one search returns.
inline constexpr int kMaxTop = 1000;

// Most values of an own list; the pair legs grow with its square.
inline constexpr std::size_t kMaxOwnValues = 5000;

// More decades of a series than this are refused: the pair tables grow with
// the square of the decades (E192 pairs over 14 decades are some six
// million legs).
inline constexpr int kMaxDecades = 14;

// What a request asks for when the user says nothing else, in every user
// interface: E24, a window of 10 % either side of Rges, five rows per
// section.
inline constexpr int kDefaultSeries = 24;
inline constexpr double kDefaultWindowPercent = 10.0;
inline constexpr int kDefaultTop = 5;

// Without a window, the largest deviation a leg derived from the other one
// may give when the request names none: a fraction, 10 %.
inline constexpr double kDerivedDeviation = 0.10;

// Where the parts of a series come from: the published IEC 60063 values, or
// the program's own series rule (the one the dialog and `calc` use). E3 to
// E24 agree; from E48 on a few values differ in the last digit (E96 1.87 by
// IEC, 1.86 by the rule).
enum class PartTable { kIec, kRule };

// The name a user gives a table: "iec" or "rule".
std::string_view PartTableName(PartTable table);

// The table of a name as PartTableName gives it; none for any other text.
std::optional<PartTable> PartTableNamed(std::string_view name);

// The values of series `n` (3 .. 192) from `table`; empty for another n.
SeriesTable BuildPartTable(PartTable table, int n);

// A resistor the user pins down: exactly one part of `fixed` ohms (also a
// value that is not in the series), or a leg whose value lies within
// [min, max] (either end may be open). A fixed leg takes no min or max.
struct LegBounds {
    std::optional<double> fixed;
    std::optional<double> min;
    std::optional<double> max;
};

// Limits on the figures of a divider; a divider outside any of them is not
// listed. Currents in amperes, power in watts, resistance in ohms.
struct DividerLimits {
    std::optional<double> minCurrent; // divider current at U1 (Vout in regulator mode)
    std::optional<double> maxCurrent;
    std::optional<double> maxPower;            // the largest power of any one part
    std::optional<double> maxOutputResistance; // R1 || R2 (|| RL)
    std::optional<double> maxPart;             // the largest value of any one part, fixed or not
    std::optional<double> minPart;             // the smallest value of any one part, fixed or not
};

// The limits, named for texts and counts.
enum class Limit { kMinCurrent, kMaxCurrent, kMaxPower, kMaxOutputResistance, kMinPart, kMaxPart };

// Where an adjustable regulator's reference voltage lies.
enum class ReferenceSide {
    // Vref from the feedback pin to ground across R2, R1 from the output to
    // the pin, pinCurrent into the pin (switching regulators, shunt
    // references): Vout = Vref * (1 + R1 / R2) + pinCurrent * R1.
    kBottom,
    // Vref across R1 from the output to the adjust pin, R2 from the pin to
    // ground, pinCurrent out of the pin through R2 (three-terminal
    // adjustable regulators): Vout = Vref * (1 + R2 / R1) + pinCurrent * R2.
    kTop,
};

// A feedback divider for an adjustable regulator: the output voltage wanted
// from the reference. In this mode u1, u2 and load of the request are not
// used; maxDeviation bounds the deviation of Vout, tolerance the parts.
struct RegulatorTarget {
    double vout = 0.0; // 0 < vref < vout
    double vref = 0.0;
    ReferenceSide reference = ReferenceSide::kBottom;
    double pinCurrent = 0.0;             // Ifb (bottom) or Iadj (top), amperes, finite
    std::optional<double> vrefTolerance; // Vref within +-this, as a fraction (0 <= t < 1)
};

// How each part (and a regulator's Vref) varies within its tolerance in the
// statistical figures of a row: evenly over the whole tolerance, or normally
// with the tolerance as three standard deviations.
enum class Distribution { kUniform, kNormal };
// What ranks the rows: the nominal output's deviation from the wanted one,
// or the larger deviation of the two ends of its range at the tolerance
// (parts and Vref), so that parts whose gain the tolerance swamps buy
// nothing.
enum class RankBy { kNominal, kWorst };

// The name a user gives a ranking: "nominal" or "worst".
std::string_view RankByName(RankBy rank);

// The ranking of a name as RankByName gives it; none for any other text.
std::optional<RankBy> RankByNamed(std::string_view name);

struct FinderRequest {
    int seriesSize = kDefaultSeries; // 3 .. 192; not used when ownValues is non-empty
    PartTable table = PartTable::kIec;
    std::vector<double> ownValues; // the user's parts in ohms, each used as given (no decades)
    std::vector<double> excluded;  // resistances (ohms) removed from a series' parts
    double u1 = 0.0;
    double u2 = 0.0;                   // strictly between 0 and u1, same sign
    std::optional<TotalWindow> window; // may be left out when r1 or r2 is fixed or bounded
    LegBounds r1;                      // R1 fixed or within a range
    LegBounds r2;                      // R2 likewise
    DividerLimits limits;
    std::optional<RegulatorTarget> regulator; // set: a regulator's feedback divider
    bool showAll = false;               // also the rows that more parts do not improve, marked
    bool allowPairs = false;            // legs of two parts in series or parallel
    int top = kDefaultTop;              // rows per section, 1 .. kMaxTop
    std::optional<double> load;         // RL across R2 in ohms (> 0, finite)
    std::optional<double> maxDeviation; // keep |U2 deviation| <= this, as a fraction
    std::optional<double> tolerance;    // every part within +-this, as a fraction (0 <= t < 1)
    Distribution distribution = Distribution::kUniform; // of the statistical figures
    // The output's range at the tolerance (U2 at U1, or Vout; the nominal
    // output without a tolerance) must stay within these volts. With only
    // one given, the wanted output (u2, or the regulator's vout) may be
    // left 0: it is then the bound, and the best rows come closest to it
    // from inside.
    std::optional<double> outMin;
    std::optional<double> outMax;
    RankBy rank = RankBy::kNominal;
};

// Why a request cannot be searched; kNone when it can.
enum class RequestFault {
    kNone,
    kBadSeries,         // not one of the seven sizes
    kBadVoltages,       // U2 not strictly between 0 and U1 with U1's sign
    kEmptyWindow,       // no total fits: rmin > rmax, or not positive finite
    kWindowOutOfRange,  // beyond kLowestTotal .. kHighestTotal
    kTooManyDecades,    // ratio and window call for more than kMaxDecades
    kBadTop,            // top outside 1 .. kMaxTop
    kBadLoad,           // load not positive and finite
    kBadMaxDeviation,   // not in (0, 1)
    kBadTolerance,      // not in [0, 1)
    kBadValues,         // own list with a value that is no positive finite resistance, or too long
    kTooMuchWork,       // the legs of the request would take too long to search
    kNoWindow,          // no total window, and nothing given bounds the total
    kBadLegValue,       // a fixed value or a leg bound not positive and finite
    kR1Conflict,        // --r1 with --r1-min/--r1-max, or r1 min above r1 max
    kR2Conflict,        // likewise for R2
    kLegsOutsideWindow, // the legs' bounds leave no total inside the window
    kBadLimit,          // a limit not positive and finite
    kCurrentConflict,   // min current above max current
    kBadRegulator,      // Vref not strictly between 0 and Vout, or not finite
    kBadPinCurrent,     // pin current not finite
    kBadVrefTolerance,  // not in [0, 1)
    kRegulatorWithLoad, // a load makes no sense on a feedback divider
    kBadOutputBound,    // out-min or out-max not finite
    kOutputBoundsConflict, // out-min not below out-max
    kOutputOutsideBounds,  // the wanted output lies outside out-min .. out-max
    kPartConflict,         // the smallest part's value above the largest's
};

// The kinds of leg are the kinds of realised resistor.
using LegKind = Combination;

// One leg as found. For pairs `first` is the part that carries most of the
// leg, so the text reads naturally: the larger part of a series pair, the
// smaller of a parallel pair.
using FoundLeg = RealisedResistor;

// The range of U2 (with U1 held) when every part may lie anywhere within the
// tolerance; the load, if any, is held exact.
struct VoltageRange {
    double low = 0.0;
    double high = 0.0;
};

// The output of a divider over many simulated builds, each part (and Vref)
// drawn independently within its tolerance (output_spread.h): the mean, the
// standard deviation, the range mean +- 3 standard deviations, and the share
// of builds whose output lies within the request's acceptance band
// (acceptance_band.h), when the request has one.
struct OutputSpread {
    double mean = 0.0;
    double sigma = 0.0;
    VoltageRange threeSigma;
    std::optional<double> yield; // a fraction, 0 .. 1
};

// One divider with its figures, computed in this order, with R2' = R2 || RL
// under a load and R2' = R2 without: ratio = R2' / (R1 + R2'); U2 when U1 is
// held = ratio * u1; U1 needed when U2 is held = u2 / ratio; deviations
// (actual - given) / given; current = u1 / (R1 + R2'); the power of the
// parts from the voltage across each leg; outputResistance = R1 || R2'.
struct FoundDivider {
    FoundLeg r1;
    FoundLeg r2;
    int parts = 2;      // 2, 3 or 4
    double total = 0.0; // R1 + R2, the parts alone
    double ratio = 0.0;
    double ratioError = 0.0;
    double u2AtU1 = 0.0;
    double u2Deviation = 0.0;
    double u1AtU2 = 0.0;
    double u1Deviation = 0.0;
    double current = 0.0; // divider current at U1 (through R1)
    double powerR1 = 0.0; // largest power of any one part of R1, at U1
    double powerR2 = 0.0; // likewise for R2
    double outputResistance = 0.0;
    std::optional<VoltageRange> u2Range; // only with a tolerance
    // Regulator mode only: the output voltage these parts give, its
    // deviation from the wanted Vout, and its range for the part tolerance
    // together with the Vref tolerance (pin current held).
    std::optional<double> vout;
    double voutDeviation = 0.0;
    std::optional<VoltageRange> voutRange;
    // With a tolerance (of the parts, or of Vref): U2's or Vout's spread.
    std::optional<OutputSpread> spread;
    // False for a row of 3 or 4 parts whose miss on the ranking grid is not
    // smaller than the best divider with fewer parts; such rows are listed
    // only with showAll.
    bool improvesOnFewerParts = true;
};

struct FinderSection {
    int parts = 2;                      // 2, 3 or 4
    std::vector<FoundDivider> dividers; // best first, at most `top`
    int leftOut = 0; // rows of the `top` not listed: more parts, no better (without showAll)
};

// How many dividers one limit removed.
struct LimitCount {
    Limit limit;
    std::size_t removed = 0;
};

// Why no divider is left when limits are given: among the dividers the
// request finds without its limits (`candidates` of them, counted over the
// best kMaxTop of each section; `capped` when a section reached that), how
// many each limit removes. `together` when every limit alone leaves some:
// only the limits together remove all.
struct NothingFits {
    std::size_t candidates = 0;
    bool capped = false;
    std::vector<LimitCount> removedBy; // one per limit given, in Limit order
    bool together = false;
};

enum class FinderStatus { kFound, kNoCandidate, kInvalid, kCancelled };

// Without a window, a leg that the deviation leaves open above (a ratio of 1
// within reach, a load that R2 || RL must come up to, or a pin current that
// lets Vout stay within it at any size of the leg) is searched only up to
// kOpenLegSpan times the other leg's largest value.
struct OpenLegCap {
    int leg = 1;       // 1 or 2: the leg searched up to `upTo`
    double upTo = 0.0; // its largest value searched
    double span = 0.0; // upTo as a multiple of the other leg's largest value
};

// Without a window and without a leg bounded on both ends, the totals the
// limits, the part bounds and the legs' single bounds imply (see
// DerivedTotalsOf). An end they leave open is the other end times or over
// kDerivedTotalSpan (or kLowestTotal / kHighestTotal): totals beyond it
// were not searched, and `lowCapped` / `highCapped` say so.
struct DerivedTotals {
    double rmin = 0.0; // the totals searched, both ends included
    double rmax = 0.0;
    bool lowCapped = false;
    bool highCapped = false;
    bool none = false; // the limits leave no total at all (rmin = rmax, nothing searched)
};

// How far a derived window reaches beyond the one end the request bounds.
inline constexpr double kDerivedTotalSpan = 100.0;

struct FinderResult {
    FinderStatus status = FinderStatus::kInvalid;
    RequestFault fault = RequestFault::kNone; // set with kInvalid
    std::vector<FinderSection>
        sections; // 2 then 3 then 4 parts; a section without rows only when it has leftOut
    std::optional<NothingFits> nothingFits; // with kNoCandidate when limits are given
    // With kFound or kNoCandidate: the larger values of a leg left unsearched.
    std::optional<OpenLegCap> openLegCap;
    // With kFound or kNoCandidate: the window derived from the limits.
    std::optional<DerivedTotals> derivedTotals;
    // With kFound or kNoCandidate: the standard parts would have to reach
    // further down than kMaxDecades (or than the work a search may take)
    // allow, so a better divider with smaller legs may exist.
    bool decadesCut = false;
};

} // namespace dravelin::finder
