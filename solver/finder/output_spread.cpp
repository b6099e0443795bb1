// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/output_spread.h"

#include "solver/finder/acceptance_band.h"
#include "solver/finder/build_draws.h"
#include "solver/finder/divider_figures.h"
#include "solver/finder/divider_rank.h"
#include "solver/finder/scaled_leg.h"

#include <cmath>
#include <cstring>

namespace dravelin::finder {

namespace {

// Estimates how one divider's output scatters when its parts vary within tolerance, by computing
// many random builds and reducing them to mean, sigma, three-sigma range and yield. The two legs
// are hashed into a seed, which starts a single random stream; each build takes its factors from
// that stream, scales the legs and computes an output. All builds share the stream, so the number
// and order of draws decide the figures.
std::uint64_t Bits(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Each step mixes in the result of the one before, so the order of the legs counts. A single part
// hashes 0.0 for its second value, so whatever that field holds cannot change the seed.
std::uint64_t LegSeed(std::uint64_t seed, const FoundLeg& leg) {
    seed = MixBits(seed ^ static_cast<std::uint64_t>(leg.kind));
    seed = MixBits(seed ^ Bits(leg.first));
    return MixBits(seed ^ Bits(leg.kind == LegKind::kSingle ? 0.0 : leg.second));
}

// Draws the factors of the parts of one build.
class FactorDraw {
public:
    FactorDraw(std::uint64_t seed, Distribution distribution)
        : random_(seed), normal_(distribution == Distribution::kNormal) {}

    // 1 + tolerance * v; no draw for a tolerance of 0.
    double Factor(double tolerance) {
        if (tolerance == 0.0) {
            return 1.0;
        }
        if (!normal_) {
            return 1.0 + tolerance * random_.Symmetric();
        }
        for (;;) {
            const double z = random_.Normal();
            const double factor = 1.0 + tolerance * (z / 3.0);
            // At a tolerance of 0.01, z = 1.5 gives 1.005. The test on the factor only matters
            // from a tolerance of 0.5 up: at 0.6, z = -6 would give -0.2.
            if (z >= -6.0 && z <= 6.0 && factor > 0.0) {
                return factor;
            }
        }
    }

private:
    BuildRandom random_;
    bool normal_;
};

double LegFactorSecond(FactorDraw& draw, const FoundLeg& leg, double tolerance) {
    return leg.kind == LegKind::kSingle ? 1.0 : draw.Factor(tolerance);
}

} // namespace

bool HasSpread(const FinderRequest& request) {
    return request.tolerance || (request.regulator && request.regulator->vrefTolerance);
}

std::uint64_t RowSeed(const FoundDivider& divider) {
    return LegSeed(LegSeed(0, divider.r1), divider.r2);
}

OutputSpread SimulateOutput(const FoundDivider& divider, const FinderRequest& request) {
    const double tolerance = request.tolerance.value_or(0.0);
    const double load = request.load.value_or(0.0);
    const std::optional<VoltageRange> band = AcceptanceBand(request);
    double vrefTolerance = 0.0;
    RegulatorTarget target;
    double nominal = divider.u2AtU1;
    if (request.regulator) {
        target = *request.regulator;
        vrefTolerance = target.vrefTolerance.value_or(0.0);
        nominal = divider.vout.value_or(0.0);
    }
    FactorDraw draw(RowSeed(divider), request.distribution);
    // Sums of the outputs' distances from the nominal output, which are
    // small, so the sum of squares keeps its digits.
    double sum = 0.0;
    double squares = 0.0;
    int within = 0;
    for (int build = 0; build < kSimulatedBuilds; ++build) {
        // Named locals fix the order of the draws; as arguments of one call they could be
        // evaluated in any order, and the figures would depend on the compiler.
        const double a1 = draw.Factor(tolerance);
        const double b1 = LegFactorSecond(draw, divider.r1, tolerance);
        const double a2 = draw.Factor(tolerance);
        const double b2 = LegFactorSecond(draw, divider.r2, tolerance);
        const double r1 = ScaledLeg(divider.r1, a1, b1);
        const double r2 = ScaledLeg(divider.r2, a2, b2);
        double output = 0.0;
        if (request.regulator) {
            RegulatorTarget built = target;
            built.vref = target.vref * draw.Factor(vrefTolerance);
            output = RegulatorVout(built, r1, r2);
        } else {
            output = DividerRatio(r1, LoadedLeg(r2, load)) * request.u1;
        }
        const double offset = output - nominal;
        sum += offset;
        squares += offset * offset;
        if (band && output >= band->low && output <= band->high) {
            ++within;
        }
    }
    constexpr double n = kSimulatedBuilds;
    OutputSpread spread;
    const double meanOffset = sum / n;
    spread.mean = nominal + meanOffset;
    // Offsets 1 and 3 have sum 4, squares 10 and mean 2, so (10 - 4 * 2) / 1 = 2. With equal
    // builds rounding can leave this slightly below 0, hence the test before the root.
    const double variance = (squares - sum * meanOffset) / (n - 1.0);
    spread.sigma = variance > 0.0 ? std::sqrt(variance) : 0.0;
    spread.threeSigma = {spread.mean - 3.0 * spread.sigma, spread.mean + 3.0 * spread.sigma};
    if (band) {
        // n is a double, so this is no integer division.
        spread.yield = within / n;
    }
    return spread;
}

} // namespace dravelin::finder
