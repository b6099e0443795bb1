// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary numbers, series sizes and part counts to CalculateDivider.
// Every request must come back as one non-empty text: a report that starts
// with "Lösung" and ends its last line with CR LF, or one of the solver's
// messages, a single line with no CR or LF at all. The same request must give
// the same text twice. In English it must give a report ("Solution") where
// the German is one, with as many lines, or the English of the same message.
//
// Input layout, read from the front (missing bytes count as zero, so short
// inputs are valid too):
//   5 x 8 bytes   u1, u2, r1, r2, rges as raw little-endian bit patterns, so
//                 infinities, NaNs, subnormals and -0 all occur
//   1 byte        series selector: below 224 one of the seven sizes, 224 to
//                 231 a fixed invalid size, from 232 on 4 more bytes give any int
//   1 byte each   part selector for R1, then R2: below 240 the dialog's 1 or 2,
//                 from 240 on 4 more bytes give any int

#include "solver/calculate_divider.h"
#include "solver/messages.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

    std::uint64_t Little(int bytes) {
        std::uint64_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            value |= std::uint64_t{Byte()} << (8 * i);
        }
        return value;
    }

    double Double() { return std::bit_cast<double>(Little(8)); }
    int Int() { return std::bit_cast<std::int32_t>(static_cast<std::uint32_t>(Little(4))); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

constexpr std::array<int, 7> kSeriesSizes = {3, 6, 12, 24, 48, 96, 192};
// Sizes the dialog or a careless caller could pass: no selection (-1), zero,
// the extremes, and neighbours of real sizes.
constexpr std::array<int, 8> kInvalidSizes = {-1, 0, INT_MIN, INT_MAX, 1, 2, 193, 384};

int SeriesSizeFrom(ByteReader& in) {
    const std::uint8_t selector = in.Byte();
    if (selector < 224) {
        return kSeriesSizes[selector % kSeriesSizes.size()];
    }
    if (selector < 232) {
        return kInvalidSizes[selector - 224u];
    }
    return in.Int();
}

int PartsFrom(ByteReader& in) {
    const std::uint8_t selector = in.Byte();
    if (selector < 240) {
        return 1 + (selector & 1);
    }
    return in.Int();
}

constexpr std::array kMessages = {
    dravelin::Message::kNoVoltage,         dravelin::Message::kNoUnknown,
    dravelin::Message::kNoTotalResistance, dravelin::Message::kNoSolutionR1,
    dravelin::Message::kNoSolutionR2,      dravelin::Message::kNoSolutionU1,
    dravelin::Message::kNoSolutionU2,      dravelin::Message::kNoSeries};

// The message `text` is in `language`, if it is one.
std::optional<dravelin::Message> MessageOf(std::string_view text,
                                           dravelin::texts::Language language) {
    for (const dravelin::Message message : kMessages) {
        if (text == dravelin::MessageText(message, language)) {
            return message;
        }
    }
    return std::nullopt;
}

// Every CR is followed by LF and every LF follows a CR.
bool HasOnlyCrLfLineEnds(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) {
            return false;
        }
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) {
            return false;
        }
    }
    return true;
}

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    const double u1 = in.Double();
    const double u2 = in.Double();
    const double r1 = in.Double();
    const double r2 = in.Double();
    const double rges = in.Double();
    const int n = SeriesSizeFrom(in);
    const int maxPartsR1 = PartsFrom(in);
    const int maxPartsR2 = PartsFrom(in);

    const std::string text =
        dravelin::CalculateDivider(n, u1, u2, r1, r2, rges, maxPartsR1, maxPartsR2);
    Check(!text.empty());
    if (text.starts_with("L\xF6sung")) {
        Check(text.ends_with("\r\n"));
        Check(HasOnlyCrLfLineEnds(text));
    } else {
        Check(MessageOf(text, dravelin::texts::Language::kGerman).has_value());
        Check(text.find_first_of("\r\n") == std::string::npos);
    }
    Check(text == dravelin::CalculateDivider(n, u1, u2, r1, r2, rges, maxPartsR1, maxPartsR2));

    const std::string english = dravelin::CalculateDivider(
        n, u1, u2, r1, r2, rges, maxPartsR1, maxPartsR2, dravelin::texts::Language::kEnglish);
    if (text.starts_with("L\xF6sung")) {
        Check(english.starts_with("Solution"));
        Check(std::count(english.begin(), english.end(), '\n') ==
              std::count(text.begin(), text.end(), '\n'));
    } else {
        Check(MessageOf(english, dravelin::texts::Language::kEnglish) ==
              MessageOf(text, dravelin::texts::Language::kGerman));
    }
    return 0;
}
