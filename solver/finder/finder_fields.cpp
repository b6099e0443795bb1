// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/finder_fields.h"

#include "solver/echo_text.h"
#include "solver/finder/find_dividers.h"
#include "solver/finder/finder_text.h"
#include "solver/value_parser.h"
#include "solver/windows1252.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace dravelin::finder {

namespace {

// Turns the typed texts of a finder form into one checked request or a map of faults by field, and
// words those faults in German. ReadFinderFields sends the numeric texts through a Reader that
// writes into the shared fault map, so one pass gathers the faults of all fields. Only when that
// map is still empty does it build the request and ask CheckRequest, whose refusal RefusedField
// ties to a single field. FieldFaultReason later words a stored fault and leaves refusals to
// RefusalReason. Trimming decodes UTF-8 itself, since a space may take several bytes.
const std::string kValueSyntax =
    "Erlaubt sind Zahlen mit Dezimalpunkt, Exponent und Vorsatz, z. B. 12, 3.3, 4k7, 2.2M, 100n.";

// The spaces a text field trims (the same set as Qt's QChar::isSpace).
bool IsFieldSpace(char32_t c) {
    // The code points here all lie below 0x10000 and so take at most three UTF-8 bytes. The loops
    // in SpaceStartingAt and SpaceEndingAt stop at length 3 for that reason; a higher code point
    // would need them and CodePointAt extended.
    return c == 0x20 || (c >= 0x09 && c <= 0x0d) || c == 0x85 || c == 0xa0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 || c == 0x202f ||
           c == 0x205f || c == 0x3000;
}

// The code point of the UTF-8 sequence of `length` (1 to 3) bytes at `at`,
// or none when the bytes are no such sequence.
std::optional<char32_t> CodePointAt(std::string_view text, std::size_t at, std::size_t length) {
    // Must come before the first use of `byte`, which reads the text without a check of its own.
    if (at + length > text.size()) {
        return std::nullopt;
    }
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    char32_t c = 0;
    if (length == 1) {
        c = byte(0);
        return c < 0x80 ? std::optional<char32_t>(c) : std::nullopt;
    }
    // The lead byte tells the length: 110xxxxx starts two bytes, 1110xxxx three. The mask keeps
    // just these marker bits for the comparison, and its complement gives the payload bits below.
    const unsigned lead_mask = length == 2 ? 0xe0 : 0xf0;
    const unsigned lead_form = length == 2 ? 0xc0 : 0xe0;
    if ((byte(0) & lead_mask) != lead_form) {
        return std::nullopt;
    }
    // For the no-break space, bytes 0xc2 0xa0, the lead byte leaves 0x02; the loop shifts it by
    // six bits to 0x80 and adds 0x20 from the second byte, which gives 0xa0.
    c = byte(0) & ~lead_mask & 0xff;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) {
            return std::nullopt;
        }
        c = (c << 6) | (byte(i) & 0x3f);
    }
    return c;
}

// The byte length of a field space that starts at `at`, or 0.
std::size_t SpaceStartingAt(std::string_view text, std::size_t at) {
    // At most one length can match, because the first byte already fixes how long its sequence is.
    // The order of the tries therefore does not affect the result.
    for (std::size_t length = 1; length <= 3; ++length) {
        const std::optional<char32_t> c = CodePointAt(text, at, length);
        if (c && IsFieldSpace(*c)) {
            return length;
        }
    }
    return 0;
}

// The byte length of a field space that ends just before `end`, or 0.
std::size_t SpaceEndingAt(std::string_view text, std::size_t end) {
    // The second condition keeps `end - length` from wrapping below zero near the start of the
    // text. A trailing byte of a longer sequence is 0x80 or above and fails as a single byte, so
    // the loop goes on to the longer forms.
    for (std::size_t length = 1; length <= 3 && length <= end; ++length) {
        const std::optional<char32_t> c = CodePointAt(text, end - length, length);
        if (c && IsFieldSpace(*c)) {
            return length;
        }
    }
    return 0;
}

// A whole number as a text field reads a count: an optional sign and
// decimal digits, within the range of int.
std::optional<int> ParseWholeNumber(std::string_view text) {
    text = TrimFieldText(text);
    std::size_t at = 0;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    // Catches both an empty text and a sign with no digit behind it, which would otherwise read as
    // 0.
    if (at == text.size()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[at] - '0');
        // Checked after each digit, so the value never grows far enough to overflow 64 bits,
        // however long the text. The extra 1 admits 2147483648, which is in range once negated.
        if (value > static_cast<std::int64_t>(std::numeric_limits<int>::max()) + 1) {
            return std::nullopt;
        }
    }
    value = negative ? -value : value;
    // Refuses 2147483648 without a minus sign, the one value the loop lets through that does not
    // fit an int.
    if (value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// Reads single fields and notes their faults in the map of the reading being built, which it only
// refers to and which must outlive it. Percent builds on Value, and Optional wraps either of them.
// A nullopt from Optional can mean an empty field or a faulty one; the map tells them apart.
struct Reader {
    std::map<FinderField, FieldFault>& faults;

    // A required value; records the fault and gives nullopt when there is none.
    std::optional<double> Value(FinderField field, std::string_view text) {
        const std::string_view trimmed = TrimFieldText(text);
        if (trimmed.empty()) {
            faults[field] = FieldFault{FieldFaultKind::kEmpty, {}, RequestFault::kNone};
            return std::nullopt;
        }
        const std::optional<double> value = ParseFieldValue(trimmed);
        if (!value) {
            // Only a text that failed to parse is searched for a comma, to give the hint about the
            // decimal point. Any other failure keeps the trimmed text, which FieldFaultReason
            // quotes.
            faults[field] = text.find(',') != std::string_view::npos
                                ? FieldFault{FieldFaultKind::kComma, {}, RequestFault::kNone}
                                : FieldFault{FieldFaultKind::kNotAValue, std::string(trimmed),
                                             RequestFault::kNone};
        }
        return value;
    }

    // A percentage from 0 up to below 100, with an optional "%" behind it.
    std::optional<double> Percent(FinderField field, std::string_view text) {
        text = TrimFieldText(text);
        // Value trims again, so "5 %" becomes "5 " here and then reads as 5. A lone "%" leaves
        // nothing and is reported as kEmpty, even in an optional field.
        if (!text.empty() && text.back() == '%') {
            text.remove_suffix(1);
        }
        const std::optional<double> value = Value(field, text);
        // When Value found nothing it has already recorded its fault, which must not be
        // overwritten with a range fault. 99.9 passes, 100 does not.
        if (value && !(*value >= 0.0 && *value < 100.0)) {
            faults[field] = FieldFault{FieldFaultKind::kPercentRange, {}, RequestFault::kNone};
            return std::nullopt;
        }
        return value;
    }

    // An optional field: empty means none.
    template <typename Read> std::optional<double> Optional(std::string_view text, Read read) {
        return TrimFieldText(text).empty() ? std::nullopt : read();
    }
};

// The field a finder refusal belongs to.
FinderField RefusedField(RequestFault fault) {
    // There is no default, so the faults without a field of their own are listed one by one and
    // share the return below.
    switch (fault) {
    case RequestFault::kBadSeries:
    case RequestFault::kBadValues:
        return FinderField::kSeries;
    case RequestFault::kBadVoltages:
        return FinderField::kU2;
    case RequestFault::kEmptyWindow:
    case RequestFault::kWindowOutOfRange:
        return FinderField::kRges;
    case RequestFault::kBadTop:
        return FinderField::kRows;
    case RequestFault::kBadLoad:
        return FinderField::kLoad;
    case RequestFault::kBadMaxDeviation:
        return FinderField::kMaxDeviation;
    case RequestFault::kBadTolerance:
        return FinderField::kTolerance;
    case RequestFault::kTooManyDecades:
    case RequestFault::kTooMuchWork:
    case RequestFault::kNoWindow:
    case RequestFault::kBadLegValue:
    case RequestFault::kR1Conflict:
    case RequestFault::kR2Conflict:
    case RequestFault::kLegsOutsideWindow:
    case RequestFault::kBadLimit:
    case RequestFault::kCurrentConflict:
    case RequestFault::kBadRegulator:
    case RequestFault::kBadPinCurrent:
    case RequestFault::kBadVrefTolerance:
    case RequestFault::kRegulatorWithLoad:
    case RequestFault::kNone:
        break;
    }
    // Too many decades and too much work mark the window because a smaller one is the remedy
    // RefusalReason offers. The other faults in the group concern settings ReadFinderFields does
    // not fill in, such as limits or a regulator, or a missing window, which it always sets.
    return FinderField::kWindow;
}

// A resistance as the finder's report writes it ("1 mOhm").
std::string Ohms(double ohms) {
    // The messages here are UTF-8, so the report's text is converted before it is joined to them.
    return ReportToUtf8(FormatGiven(ohms, "Ohm"));
}

// Gives an empty text for the faults grouped at the end, so a form that starts to set limits, leg
// bounds or a regulator needs sentences for them here as well as a field in RefusedField.
std::string RefusalReason(RequestFault fault) {
    switch (fault) {
    case RequestFault::kBadSeries:
        return "Diese Reihe gibt es nicht.";
    case RequestFault::kBadValues:
        return "Die eigenen Werte sind nicht verwendbar (positive, endliche Widerstände nötig).";
    case RequestFault::kBadVoltages:
        return "U2 muss echt zwischen 0 und U1 liegen, mit dem Vorzeichen von U1.";
    case RequestFault::kEmptyWindow:
        return "Rges muss größer als 0 sein.";
    case RequestFault::kWindowOutOfRange:
        return "Das Fenster um Rges muss zwischen " + Ohms(kLowestTotal) + " und " +
               Ohms(kHighestTotal) + " liegen.";
    case RequestFault::kTooManyDecades:
        return "Verhältnis und Fenster verlangen Teile über zu viele Dekaden; bitte das Fenster "
               "verkleinern.";
    case RequestFault::kBadTop:
        return "Erlaubt sind 1 bis " + std::to_string(kMaxTop) + " Zeilen.";
    case RequestFault::kBadLoad:
        return "Die Last muss größer als 0 Ohm sein.";
    case RequestFault::kBadMaxDeviation:
        return "Die Abweichung muss 0 % oder mehr sein.";
    case RequestFault::kBadTolerance:
        return "Erlaubt sind 0 bis unter 100 %.";
    case RequestFault::kTooMuchWork:
        return "Diese Suche wäre zu aufwendig; bitte das Fenster verkleinern oder Paare abwählen.";
    case RequestFault::kNoWindow:
    case RequestFault::kBadLegValue:
    case RequestFault::kR1Conflict:
    case RequestFault::kR2Conflict:
    case RequestFault::kLegsOutsideWindow:
    case RequestFault::kBadLimit:
    case RequestFault::kCurrentConflict:
    case RequestFault::kBadRegulator:
    case RequestFault::kBadPinCurrent:
    case RequestFault::kBadVrefTolerance:
    case RequestFault::kRegulatorWithLoad:
    case RequestFault::kNone:
        break;
    }
    return std::string();
}

} // namespace

// Takes off one space per turn until the helper returns 0, first in front, then behind. A text of
// nothing but spaces is used up by the first loop, and the second stops at once at length 0. The
// result points into the caller's text and is valid only as long as that is.
std::string_view TrimFieldText(std::string_view text) {
    while (const std::size_t length = SpaceStartingAt(text, 0)) {
        text.remove_prefix(length);
    }
    while (const std::size_t length = SpaceEndingAt(text, text.size())) {
        text.remove_suffix(length);
    }
    return text;
}

std::optional<double> ParseFieldValue(std::string_view text) {
    double value = 0.0;
    // The finite check runs only after a successful parse; with it, Reader and its callers never
    // have to deal with infinity or NaN.
    if (!ParseValue(TrimFieldText(text), value) || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

FinderFieldReading ReadFinderFields(const FinderFieldTexts& texts) {
    FinderFieldReading reading;
    Reader read{reading.faults};
    // No read returns early on a fault: the later fields are still read, so the user sees every
    // unreadable field at once.
    const std::optional<double> u1 = read.Value(FinderField::kU1, texts.u1);
    const std::optional<double> u2 = read.Value(FinderField::kU2, texts.u2);
    const std::optional<double> rges = read.Value(FinderField::kRges, texts.rges);
    const std::optional<double> window = read.Percent(FinderField::kWindow, texts.window);
    const std::optional<double> tolerance = read.Optional(
        texts.tolerance, [&] { return read.Percent(FinderField::kTolerance, texts.tolerance); });
    // Only the form of the number is checked here. Whether the load is acceptable is left to
    // CheckRequest, whose kBadLoad comes back to this field.
    const std::optional<double> load =
        read.Optional(texts.load, [&] { return read.Value(FinderField::kLoad, texts.load); });
    const std::optional<double> maxDeviation = read.Optional(texts.maxDeviation, [&] {
        return read.Percent(FinderField::kMaxDeviation, texts.maxDeviation);
    });
    // The count is read as an int and not through Reader, so an empty text, "2.5" and 0 all end in
    // the same fault, which names the allowed range.
    const std::optional<int> rows = ParseWholeNumber(texts.rows);
    if (!rows || *rows < 1 || *rows > kMaxTop) {
        reading.faults[FinderField::kRows] =
            FieldFault{FieldFaultKind::kRowsNotWhole, {}, RequestFault::kNone};
    }
    if (texts.seriesSize == 0 && texts.ownValues.empty()) {
        reading.faults[FinderField::kSeries] =
            FieldFault{FieldFaultKind::kNoSeriesChoice, {}, RequestFault::kNone};
    }
    // This return is what allows the plain dereferences below: with no fault recorded, the
    // required values and the row count are present. From here on, an optional value that is
    // missing was left empty.
    if (!reading.faults.empty()) {
        return reading;
    }

    FinderRequest request;
    if (texts.seriesSize == 0) {
        request.ownValues = texts.ownValues;
    } else {
        request.seriesSize = texts.seriesSize;
    }
    request.u1 = *u1;
    request.u2 = *u2;
    // WindowAround is given the percentage as typed, while the maximum deviation and the tolerance
    // are stored as fractions: 1 in the field becomes 0.01.
    request.window = WindowAround(*rges, *window);
    request.allowPairs = texts.allowPairs;
    request.top = *rows;
    request.load = load;
    if (maxDeviation) {
        request.maxDeviation = *maxDeviation / 100.0;
    }
    if (tolerance) {
        request.tolerance = *tolerance / 100.0;
    }
    // The fields are now known to be readable one by one; this check covers the values together,
    // for instance U2 against U1.
    const RequestFault fault = CheckRequest(request);
    if (fault != RequestFault::kNone) {
        // The map was empty up to here, so a refusal is its only entry. The request is handed over
        // only after this point, so a reading holds either a request or faults, never both.
        reading.faults[RefusedField(fault)] = FieldFault{FieldFaultKind::kRefused, {}, fault};
        return reading;
    }
    reading.request = std::move(request);
    return reading;
}

// The kinds that stem from a bad number end with the syntax hint; the others name the allowed
// range or the missing choice. Only kNotAValue uses the stored text and only kRefused the stored
// refusal.
std::string FieldFaultReason(const FieldFault& fault) {
    switch (fault.kind) {
    case FieldFaultKind::kEmpty:
        return "Bitte einen Wert eingeben.";
    case FieldFaultKind::kComma:
        return "Bitte einen Dezimalpunkt statt des Kommas verwenden. " + kValueSyntax;
    case FieldFaultKind::kNotAValue:
        return "\"" + fault.text + "\" ist kein Wert. " + kValueSyntax;
    case FieldFaultKind::kPercentRange:
        return "Erlaubt sind 0 bis unter 100 %.";
    case FieldFaultKind::kRowsNotWhole:
        return "Bitte eine ganze Zahl von 1 bis " + std::to_string(kMaxTop) + " eingeben.";
    case FieldFaultKind::kNoSeriesChoice:
        return "Bitte eine Reihe wählen oder eine Datei mit eigenen Werten laden.";
    case FieldFaultKind::kRefused:
        return RefusalReason(fault.refusal);
    }
    return std::string();
}

std::string ValueListFaultReason(const ValueListReading& list) {
    switch (list.fault) {
    case ValueListFault::kNone:
        return {};
    case ValueListFault::kBadValue:
        return "Zeile " + std::to_string(list.line) + ": \"" + EchoText(list.word) +
               "\" ist kein positiver Widerstand.";
    // Concerns the file as a whole, so unlike the other two faults it names no line.
    case ValueListFault::kNoValues:
        return "Die Datei enthält keine Werte.";
    case ValueListFault::kTooManyValues:
        return "Zeile " + std::to_string(list.line) + ": mehr als " +
               std::to_string(kMaxListValues) + " Werte; eine Werteliste enthält höchstens " +
               std::to_string(kMaxListValues) + " Werte.";
    }
    return {};
}

} // namespace dravelin::finder
