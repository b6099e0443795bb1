// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/resistor_wording.h"

#include "solver/texts/catalogue.h"

namespace dravelin {

using texts::TextId;

std::string DescribeResistor(const RealisedResistor& r, std::string (*ohms)(double),
                             texts::Language language) {
    switch (r.kind) {
    case Combination::kSingle:
        return ohms(r.first);
    case Combination::kSeries:
        return ohms(r.first) + " " +
               std::string(texts::Text(language, TextId::kReportInSeriesWith)) + " " +
               ohms(r.second);
    case Combination::kParallel:
        break;
    }
    return ohms(r.first) + " " + std::string(texts::Text(language, TextId::kReportParallelTo)) +
           " " + ohms(r.second);
}

std::string DescribeResistor(const RealisedResistor& r, std::string (*ohms)(double)) {
    return DescribeResistor(r, ohms, texts::Language::kGerman);
}

} // namespace dravelin
