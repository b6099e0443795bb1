#include "nearest_standard_value.h"

#include <cmath>
#include <cstddef>

namespace dravelin {

namespace {

// Power-of-ten exponent of x's decade; 0 where x has no finite decade
// (zero, negative, infinite, NaN), so the conversion to int stays defined.
int DecadeExponent(double x) {
    if (!(x > 0.0) || !std::isfinite(x)) {
        return 0;
    }
    return static_cast<int>(std::floor(std::log10(x)));
}

} // namespace

double NearestStandardValue(const SeriesTable& table, double x) {
    const int count = static_cast<int>(table.size());
    if (count == 0) {
        return x;
    }
    const double scale = std::pow(10.0, DecadeExponent(x));
    const double y = x / scale;

    auto entry = [&table](int i) { return table[static_cast<std::size_t>(i)]; };
    int index = count / 2;
    int step = count / 4;
    for (;;) {
        const int probed = index;
        const double diff = y - entry(probed);
        if (diff > 0.0) {
            index = probed + step;
        } else if (diff == 0.0) {
            return scale * entry(probed);
        } else {
            // Also taken for a NaN difference, which then stops below.
            index = probed - step;
        }
        if (index < 0 || index > count - 1) {
            return scale * entry(probed);
        }
        if (step == 1 && !(std::fabs(y - entry(index)) < std::fabs(diff))) {
            return scale * entry(probed);
        }
        step = step < 4 ? 1 : step / 2;
    }
}

} // namespace dravelin
