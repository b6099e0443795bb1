// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/resistor_wording.h"

namespace dravelin {

std::string DescribeResistor(const RealisedResistor& r, std::string (*ohms)(double)) {
    switch (r.kind) {
    case Combination::kSingle:
        return ohms(r.first);
    case Combination::kSeries:
        return ohms(r.first) + " in Reihe zu " + ohms(r.second);
    case Combination::kParallel:
        break;
    }
    return ohms(r.first) + " parallel zu " + ohms(r.second);
}

} // namespace dravelin
