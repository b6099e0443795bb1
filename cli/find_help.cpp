// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/find_help.h"

#include "cli/help_wrap.h"
#include "cli/number_format.h"
#include "solver/finder/finder_request.h"
#include "solver/finder/output_spread.h"

#include <string>

namespace dravelin::cli {

namespace {

// Builds the help text of the command it is given: a one-sentence description, a long footer, and
// option descriptions wrapped to a fixed width. The footer is put together at run time, because
// five of its figures are read from the finder's constants and set into otherwise fixed text.
// Everything else in it, such as line breaks, diagrams, formulas and example values, is typed by
// hand, so a change to the finder's ranking, limits or statistics has to be carried into the
// wording here. Nothing is kept between calls.
constexpr const char* kDescription =
    "List the best dividers of standard values (or of your own values) for the ratio U2/U1, "
    "with one or two parts per resistor, within a window of total resistance";

// Written for 80 columns; CLI11 prints the footer as it is.
std::string Footer() {
    // The constant is a fraction and the text prints a percentage, so 0.02 would become 2 before
    // it is formatted. The line that receives it already holds 72 columns with its percent sign,
    // which leaves eight for the figure before the line passes 80.
    const std::string derived = FormatReadable(finder::kDerivedDeviation * 100.0);
    // The cap on rows per section also caps the dividers counted when limits leave nothing. It
    // explains the wording "the N best dividers" that WhyNothingFits uses when its count was
    // capped.
    const std::string top = std::to_string(finder::kMaxTop);
    // The sampling errors quoted with this number are literals and do not follow it. Three
    // standard errors of a yield p are 3 * sqrt(p * (1 - p) / builds); at 50 % that is 1.5 /
    // sqrt(builds), so the 0.6 points in the text hold from 62500 builds upwards. Recompute both
    // quoted errors when the constant changes.
    const std::string builds = std::to_string(finder::kSimulatedBuilds);
    const std::string spreadRows = std::to_string(finder::kSpreadRows);
    // Set in twice, as a factor upwards and as a divisor downwards, so both directions state the
    // same reach. For example, --max-current 1m alone at 10 V gives a lower end of 10 / 0.001 =
    // 10k, and the search then runs up to 10k times this factor.
    const std::string span = FormatReadable(finder::kDerivedTotalSpan);
    // Adjacent literals merge at compile time, so a figure needs a + on both sides, and each +
    // needs a std::string as one operand. The power bound U1^2 / 4P comes from at most four parts
    // sharing U1^2 / total: 10 V and 250m give 100 / 1 = 100 ohms. Numbers for the regulator
    // formulas: bottom, with Vref 0.8, R1 30k and R2 10k, gives 3.2 V, and 100n into FB adds 3 mV
    // across R1; top, with Vref 1.25, R1 240 and R2 720, gives 5 V, and 50u out of ADJ adds 36 mV
    // across R2.
    return "The list follows --lang (before find: dravelin-cli --lang en find ...),\n"
           "German by default in a German or C locale; the command line's own words,\n"
           "the CSV's header and the --raw fields are English.\n"
           "\n"
           "Ranking, within each section: the miss of the ratio R2/(R1 + R2) against\n"
           "U2/U1 (with --vout: of Vout against the wanted Vout) on a grid of 1e-12 of\n"
           "the wanted value (so rounding noise cannot decide), then the total nearer\n"
           "Rges (or the window's geometric middle; for totals derived from the limits\n"
           "the end they bound, or the middle when they bound both), then the smaller\n"
           "total.\n"
           "The search is exhaustive: the parts are the series' values over the decades\n"
           "from two below the smaller resistor to two above the window; each divider\n"
           "appears once. Rows of 3 or 4 parts whose miss on that grid is not smaller\n"
           "than that of the best divider with fewer parts are left out, and the list\n"
           "says how many; --all lists them, marked.\n"
           "\n"
           "Resistors: --r1 X makes R1 one part of exactly X ohms, in the series or not;\n"
           "--r1-min and --r1-max keep R1 within a range, either end may stay open (R2\n"
           "likewise). Then --rges or --rmin/--rmax may be left out: a resistor fixed or\n"
           "bounded on both ends sets the search, and the other one runs over the values\n"
           "that keep the deviation of U2 (of Vout) within --max-error, or within " +
           derived +
           " %\n"
           "without it.\n"
           "\n"
           "Without a window and without a resistor bounded on both ends, the limits,\n"
           "--part-min/--part-max and a single --r1-min ... bound the total where they\n"
           "can (with that deviation): --max-current I at U1 needs at least |U1| / I,\n"
           "--max-power P at least U1^2 / 4P, --min-current I at most |U1| / I (no\n"
           "load), --max-rout and --part-max bound it above, --part-min below. An end\n"
           "they leave open is searched up to " +
           span + " times the other (or down to 1/" + span +
           "),\n"
           "and the result says that totals beyond it were not searched. Only a request\n"
           "that nothing bounds is refused.\n"
           "\n"
           "Limits: --min-current and --max-current bound the divider current at U1\n"
           "(with --vout: the current the divider draws from the output), --max-power\n"
           "the largest power of any one part, --max-rout the output resistance\n"
           "R1 || R2 (|| RL), --part-min and --part-max the value of every part (single\n"
           "or in a pair, fixed with --r1 or --r2 too). When they leave no divider,\n"
           "stderr says for each limit how many dividers it removed, counted over the\n"
           "dividers the request finds without its limits (at most the best " +
           top +
           " of\n"
           "each section), and when only the limits together remove them all.\n"
           "\n"
           "Output bounds: --out-min and --out-max keep only dividers whose output\n"
           "(U2 with U1 held, or Vout) stays within them over its whole worst-case\n"
           "range at --tolerance (for a regulator with --vref-tolerance too, the pin\n"
           "current held); without a tolerance the nominal output must. With only one\n"
           "bound --u2 may be left out: the bound is then the wanted output, and the\n"
           "rows closest to it from inside come first (for a regulator give --vout\n"
           "as the bound). --max-error still bounds the nominal deviation beside them.\n"
           "--rank worst ranks by the larger deviation of the range's two ends\n"
           "(on a grid of 1 ppm of the wanted output) instead of the nominal\n"
           "deviation, so that a row of more parts whose gain the tolerance swamps is\n"
           "no better; the rows of 3 or 4 parts are compared with fewer parts by that\n"
           "rank too. The search stays exhaustive.\n"
           "\n"
           "Regulator feedback: --vout V --vref V instead of --u1 and --u2.\n"
           "  --reference bottom (default; switching regulators, shunt references):\n"
           "      Vout ---[ R1 ]---+---[ R2 ]--- GND\n"
           "                       FB\n"
           "                       |<--- Vref --->|\n"
           "      Vout = Vref * (1 + R1/R2) + Ifb * R1     (--ifb: into FB, default 0)\n"
           "  --reference top (three-terminal adjustable regulators):\n"
           "      Vout ---[ R1 ]---+---[ R2 ]--- GND\n"
           "                       ADJ\n"
           "      |<---- Vref ---->|\n"
           "      Vout = Vref * (1 + R2/R1) + Iadj * R2    (--iadj: out of ADJ, default 0)\n"
           "Rows show Vout, its deviation, the divider current and, with --tolerance or\n"
           "--vref-tolerance, the worst-case range of Vout (the pin current held).\n"
           "--max-error bounds the deviation of Vout.\n"
           "\n"
           "Statistics: with --tolerance (or --vref-tolerance) each row also shows its\n"
           "output over " +
           builds +
           " simulated builds, every part (and Vref) drawn on its\n"
           "own within its tolerance: evenly (--distribution uniform, the default) or\n"
           "normally with the tolerance as 3 standard deviations (--distribution normal,\n"
           "cut at 6). Its range is the mean -+ 3 standard deviations of those outputs;\n"
           "with --max-error the yield is the share of builds whose output stays within\n"
           "it. A load and the pin current are held exact. The draws are seeded from\n"
           "each row's parts: the same figures on every computer, whatever else is\n"
           "listed; only the first " +
           spreadRows +
           " rows of each section are simulated.\n"
           "The yield is shown rounded down to 0.1 % (100 % only when every\n"
           "build passed); as an estimate it lies within 0.6 percentage points of the\n"
           "true share at worst (3 standard errors, at 50 %), within 0.04 near 99.9 %.\n"
           "\n"
           "--table iec (default) uses the published IEC 60063 values. The desktop\n"
           "program and calc use the program's series rule (--table rule), whose E48 to\n"
           "E192 tables differ from IEC 60063 in a few values: E48 1.86, 9.08 (IEC 1.87,\n"
           "9.09); E96 also 1.36, 3.56, 9.30 (IEC 1.37, 3.57, 9.31); E192 also 1.48,\n"
           "2.70, 3.78, 9.19 (IEC 1.49, 2.71, 3.79, 9.20).\n"
           "Figures at U1: the divider current, for each resistor the largest power of\n"
           "any one of its parts (a pair shares it), and the output resistance R1 || R2\n"
           "(|| RL).\n"
           "In --raw and --csv a leg's kind is single, series or parallel; for a pair,\n"
           "first is the part that carries most of the leg (the larger in series, the\n"
           "smaller in parallel); the second part of a single is \"-\" in --raw and empty\n"
           "in --csv.\n"
           "Values are written as 4700, 4.7k, 4k7, 2R2, 1.5e3 or 100n; currents in\n"
           "amperes (100u), power in watts (250m).\n"
           "Exit status: 0 for a list, 1 when no divider fits (with the reason on stderr\n"
           "when limits removed them), 2 for bad arguments.";
}

} // namespace

// Call this once the command has its options, since the wrapping can only work on descriptions
// that are already there. The footer is left out of the wrapping and must fit the width through
// its own line breaks.
void DescribeFindCommand(CLI::App& command) {
    command.description(kDescription);
    command.footer(Footer());
    WrapOptionDescriptions(command, 80);
}

} // namespace dravelin::cli
