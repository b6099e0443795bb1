#include "design_divider.h"

#include "approximate_resistance.h"
#include "format_value.h"
#include "messages.h"
#include "report_text.h"

#include <cmath>

namespace dravelin {

namespace {

// One resistor as ApproximateResistance realised it.
struct Realised {
    double achieved = 0.0;
    int parts = 1;
    double firstValue = 0.0;
    double secondValue = 0.0;
    int isSeries = 0;
};

// "4.7 kOhm", or "220.0 Ohm in Reihe zu 5.6 kOhm" / "... parallel zu ..." for a pair.
std::string DescribeParts(const Realised& r) {
    std::string text = FormatValue(r.firstValue) + "Ohm";
    if (r.parts == 2) {
        text += r.isSeries == 1 ? " in Reihe" : " parallel";
        text += " zu " + FormatValue(r.secondValue) + "Ohm";
    }
    return text;
}

bool Realise(const SeriesTable& table, double target, int maxParts, Realised& out) {
    out.achieved = target;
    out.parts = maxParts;
    return ApproximateResistance(table, out.achieved, out.parts, out.firstValue, out.secondValue,
                                 out.isSeries);
}

} // namespace

std::string DesignDivider(const SeriesTable& table, DividerRequest request) {
    const double u1 = request.u1;
    const double u2 = request.u2;
    const double rges = request.rges;

    // Without U1 the split divides by zero; no R1 can come of it.
    if (u1 == 0.0) {
        return messages::kNoSolutionR1;
    }
    const double r1Share = ((u1 - u2) * rges) / u1;
    const double r2ExactShare = rges - r1Share;

    Realised r1;
    if (!Realise(table, r1Share, request.maxPartsR1, r1)) {
        return messages::kNoSolutionR1;
    }
    // R2 is aimed at the wanted ratio of a total made of the R1 actually
    // achieved and the exact share of R2.
    const double r2Aim = (u2 * (r1.achieved + r2ExactShare)) / u1;
    Realised r2;
    if (!Realise(table, r2Aim, request.maxPartsR2, r2)) {
        return messages::kNoSolutionR2;
    }
    const double total = r1.achieved + r2.achieved;

    std::string text = "L\xF6sung:\r\n";
    text += "R1 = " + DescribeParts(r1);
    text += "\r\nR2 = " + DescribeParts(r2);
    text += "\r\nWiderstand = " + FormatValue(total) + "Ohm\r\n\r\n";

    const double u2Actual = (r2.achieved / (r1.achieved + r2.achieved)) * u1;
    const double u2Deviation = (u2Actual - u2) / u2;
    if (std::fabs(u2Deviation) < kOnePartPerMillion) {
        text += "U1 = " + FormatValue(u1) + " V\r\n";
        text += "U2 = " + FormatValue(u2) + " V\r\n";
        return text;
    }
    text += "\r\nAbweichung f\xFCr U1 = " + FormatValue(u1) + "V:\r\n";
    text += "U2 = " + FormatValue(u2Actual) + "V\r\n";
    text += FormatDeviation(u2Deviation) + "\r\n";

    text += "\r\nAbweichung f\xFCr U2 = " + FormatValue(u2) + "V:\r\n";
    const double u1Actual = u2 / (r2.achieved / (r1.achieved + r2.achieved));
    text += "U1 = " + FormatValue(u1Actual) + "V\r\n";
    const double u1Deviation = (u1Actual - u1) / u1;
    text += FormatDeviation(u1Deviation) + "\r\n";
    return text;
}

} // namespace dravelin
