// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/iec_series_table.h"
#include "core/nearest_standard_value.h"
#include "core/power_of_ten.h"
#include "core/series_table.h"
#include "solver/format_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace dravelin {
namespace {

// Every decade a standard value can be formed at with a finite double, and
// those where it is a normal double, which keeps all its digits.
constexpr int kFirstDecade = kLowestPowerOfTen;
constexpr int kLastDecade = kHighestPowerOfTen - 1;

// Every decade the prefixes reach (f to E) with a margin on either side, and
// decades of the exponent form out to the ends of the normal doubles.
std::vector<int> ShownDecades() {
    std::vector<int> decades = {-307, -200, -100, -50, -30};
    for (int decade = -20; decade <= 23; ++decade) {
        decades.push_back(decade);
    }
    for (const int decade : {30, 50, 100, 200, 307}) {
        decades.push_back(decade);
    }
    return decades;
}

struct Table {
    const char* name;
    SeriesTable values;
};

std::vector<Table> TablesOf(int n) {
    return {{"rule", BuildSeriesTable(n)}, {"IEC", BuildIecSeriesTable(n)}};
}

// A decimal as significand times a power of ten, without trailing zeros in
// the significand, so that two spellings of one number compare equal.
struct Decimal {
    std::int64_t significand = 0;
    int exponent = 0;
    bool operator==(const Decimal&) const = default;
};

Decimal Normalised(Decimal d) {
    while (d.significand != 0 && d.significand % 10 == 0) {
        d.significand /= 10;
        ++d.exponent;
    }
    return d;
}

// Reads a part's text as an engineer reads it: "1.15 k" is 115 * 10^1,
// "1.15e+21 " is 115 * 10^19. Digits are taken as written, never via a double.
Decimal ReadPart(const std::string& text) {
    const std::size_t blank = text.rfind(' ');
    const std::string number = text.substr(0, blank);
    const std::string prefix = text.substr(blank + 1);
    static const char* const kPrefixes[] = {"f", "p", "n", "\xB5", "m", "",
                                            "k", "M", "G", "T",    "P", "E"};
    int exponent = 0;
    bool known = false;
    for (int i = 0; i < 12; ++i) {
        if (prefix == kPrefixes[i]) {
            exponent = 3 * (i - 5);
            known = true;
        }
    }
    EXPECT_TRUE(known) << "prefix of " << text;
    Decimal d;
    bool afterPoint = false;
    std::size_t at = 0;
    for (; at < number.size() && number[at] != 'e'; ++at) {
        if (number[at] == '.') {
            afterPoint = true;
            continue;
        }
        d.significand = d.significand * 10 + (number[at] - '0');
        if (afterPoint) {
            --exponent;
        }
    }
    if (at < number.size()) {
        exponent += std::atoi(number.c_str() + at + 1);
    }
    d.exponent = exponent;
    return Normalised(d);
}

// The part of `decade` whose three digits are `code` (115 for 1.15): code *
// 10^(decade - 2).
Decimal PartOf(std::int64_t code, int decade) {
    return Normalised({code, decade - 2});
}

// The values a report prints as parts: an entry at its decade as the design
// forms it, and as the snapping forms it (which lifts the smallest values
// before it scales them).
std::vector<double> FormsOf(const SeriesTable& table, std::size_t i, int decade) {
    const double formed = PowerOfTen(decade) * table[i];
    return {formed, NearestStandardValue(table, formed)};
}

// E3 to E24 values have two significant digits: no report of theirs changes.
TEST(ReportPart, EveryE3ToE24PartKeepsTheCommonForm) {
    for (const int n : {3, 6, 12, 24}) {
        for (const Table& table : TablesOf(n)) {
            for (std::size_t i = 0; i + 1 < table.values.size(); ++i) {
                for (int decade = kFirstDecade; decade <= kLastDecade; ++decade) {
                    for (const double value : FormsOf(table.values, i, decade)) {
                        ASSERT_EQ(FormatReportPart(value), FormatReportValue(value))
                            << "E" << n << " " << table.name << " " << value;
                    }
                }
            }
        }
    }
}

// Read back, an E48 to E192 part is the part itself, at every decade that a
// prefix or the exponent form shows with a number from 1 up. Below 1 before
// the prefix (0.1 to 1 Ohm, 10 to 100 mOhm, ...) the common form keeps one
// decimal, which the E3 to E24 parts of two digits keep too; there a part
// whose third digit is not 0 is still named exactly.
TEST(ReportPart, EveryE48ToE192PartReadsAsThePart) {
    for (const int n : {48, 96, 192}) {
        for (const Table& table : TablesOf(n)) {
            for (std::size_t i = 0; i + 1 < table.values.size(); ++i) {
                const std::int64_t code = std::llround(table.values[i] * 100.0);
                for (const int decade : ShownDecades()) {
                    const double value = PowerOfTen(decade) * table.values[i];
                    const bool belowOneBeforeThePrefix =
                        decade < 0 && decade % 3 != 0 && decade >= -17;
                    const std::string text = FormatReportPart(value);
                    if (belowOneBeforeThePrefix && code % 10 == 0) {
                        EXPECT_EQ(text, FormatReportValue(value)) << value;
                    } else {
                        EXPECT_EQ(ReadPart(text), PartOf(code, decade))
                            << "E" << n << " " << table.name << " " << value << ": " << text;
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace dravelin
