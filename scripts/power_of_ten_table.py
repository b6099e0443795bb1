#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes core/power_of_ten_table.inc, the entries of the table of 10^k that
# PowerOfTen reads (core/power_of_ten.cpp holds the code around them):
#   python3 scripts/power_of_ten_table.py > core/power_of_ten_table.inc
#
# Each entry is 10^k rounded to the nearest double (ties to even), computed
# from exact rational arithmetic here (fractions), so the table depends on no
# C library.
# Two entries keep the value of glibc's pow on x86-64 instead, which the
# program used before it had the table: there pow lies one unit in the last
# place above 10^k, and keeping it keeps every result the program ever gave
# byte for byte the same (KEPT_FROM_GLIBC below).
from fractions import Fraction

LOWEST = -323  # 10^-324 rounds to zero
HIGHEST = 308  # 10^309 overflows

MANTISSA_BITS = 53
LOWEST_EXPONENT = -1074  # of the last bit of the smallest subnormal
HIGHEST_EXPONENT = 1023 - (MANTISSA_BITS - 1)  # of the last bit of the largest double

# k -> glibc 2.36's pow(10, k) on x86-64, one unit in the last place above
# the correctly rounded 10^k.
KEPT_FROM_GLIBC = {
    23: "0x1.52d02c7e14af7p+76",
    210: "0x1.8557f31326bbcp+697",
}


def nearest_double(q):
    """The double nearest the positive fraction q, ties to even, as an
    integer m and exponent e with value m * 2^e (m below 2^53)."""
    # First guess of e so that 2^52 <= q / 2^e < 2^53, then corrected.
    e = q.numerator.bit_length() - q.denominator.bit_length() - (MANTISSA_BITS - 1)
    while q < Fraction(2) ** (e + MANTISSA_BITS - 1):
        e -= 1
    while q >= Fraction(2) ** (e + MANTISSA_BITS):
        e += 1
    e = max(e, LOWEST_EXPONENT)  # subnormal: fewer bits, fixed last bit
    scaled = q / Fraction(2) ** e
    m, rest = divmod(scaled.numerator, scaled.denominator)
    twice_rest = 2 * rest
    if twice_rest > scaled.denominator or (twice_rest == scaled.denominator and m % 2 == 1):
        m += 1
    if m == 2**MANTISSA_BITS:  # rounded up into the next binade
        m, e = m // 2, e + 1
    if e > HIGHEST_EXPONENT:
        raise ValueError("overflows a double")
    return m, e


def is_nearest(q, m, e):
    """Checks the rounding on its own: no neighbour of m * 2^e is nearer
    q, and on a tie m is even."""
    value = Fraction(m) * Fraction(2) ** e
    ulp = Fraction(2) ** e
    distance = abs(q - value)
    if distance > ulp / 2:
        return False
    return distance < ulp / 2 or m % 2 == 0


def as_hex(m, e):
    """The double m * 2^e in the text of C's %a and Python's float.hex."""
    value = float(m) * 2.0**e  # exact: m has at most 53 bits, 2^e is a power of two
    if float(m) != m or value != Fraction(m) * Fraction(2) ** e:
        raise ValueError("not exact")
    return value.hex()


def entry(k):
    q = Fraction(10) ** k
    m, e = nearest_double(q)
    if not is_nearest(q, m, e):
        raise AssertionError("10^%d rounded wrongly" % k)
    if k in KEPT_FROM_GLIBC:
        kept = KEPT_FROM_GLIBC[k]
        if Fraction(float.fromhex(kept)) != Fraction(m + 1) * Fraction(2) ** e:
            raise AssertionError("10^%d: glibc's value is not one unit above" % k)
        return kept, "1e%d, glibc's pow: one unit in the last place above" % k
    return as_hex(m, e), "1e%d" % k


def main():
    print("// SPDX-License-Identifier: GPL-3.0-or-later")
    print("// Written by scripts/power_of_ten_table.py; do not edit by hand.")
    print("// 10^k for k = %d .. %d, at index k - (%d)." % (LOWEST, HIGHEST, LOWEST))
    entries = [entry(k) for k in range(LOWEST, HIGHEST + 1)]
    width = max(len(value) for value, _ in entries) + 2
    for value, comment in entries:
        print("    %s// %s" % ((value + ",").ljust(width), comment))


if __name__ == "__main__":
    main()
