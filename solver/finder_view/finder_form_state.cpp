// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/finder_form_state.h"

#include "solver/finder_view/finder_form.h"
#include "solver/number_chars.h"
#include "solver/value_list.h"

#include <cmath>
#include <map>
#include <span>

namespace dravelin::finder {
namespace {

// Turns the form's texts into key and value entries and back, by walking FormFields() and
// switching on each field's kind. To write, FormStateText takes the entries from FormStateEntries,
// drops the defaults, escapes the values and joins the rest. To read, QueryEntries splits and
// unescapes the text, FormStateFromText wraps the result in a lookup, and FormStateFromEntries
// lays what it finds over a default form. Both directions use the same choice tables, so a listed
// choice is recognised when read back. Nothing is kept between calls.
template <typename Choice, typename Value>
const char* RequestValueOf(std::span<const Choice> choices, Value Choice::*member, Value value) {
    for (const Choice& choice : choices) {
        if (choice.*member == value) {
            return choice.requestValue;
        }
    }
    // No entry holds the value, so the first choice stands in: a mode outside the table is written
    // as "divider".
    return choices.front().requestValue;
}

std::string SeriesName(int seriesSize) {
    for (const SeriesChoice& choice : SeriesChoices()) {
        if (choice.size == seriesSize) {
            return choice.size == kOwnValuesSeries ? kOwnValuesSeriesName : choice.name;
        }
    }
    // A size outside the table, say 7, is written as "E7". SeriesSizeOf does not know that name,
    // so reading it back keeps the default series.
    return "E" + std::to_string(seriesSize);
}

std::optional<int> SeriesSizeOf(std::string_view name) {
    for (const SeriesChoice& choice : SeriesChoices()) {
        const std::string_view known =
            choice.size == kOwnValuesSeries ? kOwnValuesSeriesName : choice.name;
        if (name == known) {
            return choice.size;
        }
    }
    return std::nullopt;
}

std::string OwnValuesText(const std::vector<double>& values) {
    std::string text;
    for (const double value : values) {
        if (!text.empty()) {
            text += ',';
        }
        text += ShortestChars(value);
    }
    return text;
}

// The list, or nothing when any entry is no finite positive value or the
// list is longer than any list of own values may be.
std::optional<std::vector<double>> OwnValuesFrom(std::string_view text) {
    std::vector<double> values;
    if (text.empty()) {
        return values;
    }
    std::size_t start = 0;
    // With `<=` the empty item after a closing comma is parsed too, instead of being ignored:
    // "4,7," has size 4, and its third item starts at 4. After an item that reaches the end, start
    // is size + 1 and the loop stops.
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view item = text.substr(start, end - start);
        double value = 0.0;
        const auto [rest, error] = DoubleFromChars(item, value);
        // The number has to use up the whole item, so "4k" is refused. The size is tested before
        // the push: exactly kMaxListValues values pass, and one more drops the list.
        if (error != std::errc() || rest != item.data() + item.size() || !std::isfinite(value) ||
            !(value > 0.0) || values.size() == kMaxListValues) {
            return std::nullopt;
        }
        values.push_back(value);
        start = end + 1;
    }
    return values;
}

template <typename Choice, typename Value>
std::optional<Value> ChoiceOf(std::span<const Choice> choices, Value Choice::*member,
                              std::string_view requestValue) {
    for (const Choice& choice : choices) {
        if (requestValue == choice.requestValue) {
            return choice.*member;
        }
    }
    return std::nullopt;
}

// One field of the form from its stored value.
void Fill(const FormField& field, const std::string& value, FinderFieldTexts& texts) {
    switch (field.kind) {
    case FieldKind::kText:
        texts.*field.text = value;
        break;
    case FieldKind::kCheck:
        if (value == "1" || value == "0") {
            texts.*field.flag = value == "1";
        }
        break;
    case FieldKind::kModeSwitch:
        // For an unknown value ChoiceOf gives nullopt, and value_or puts back what `texts` already
        // holds. The reference and the series below work the same way.
        texts.mode = ChoiceOf(ModeChoices(), &ModeChoice::mode, value).value_or(texts.mode);
        break;
    case FieldKind::kReference:
        texts.reference =
            ChoiceOf(ReferenceChoices(), &ReferenceChoice::side, value).value_or(texts.reference);
        break;
    case FieldKind::kSeries:
        texts.seriesSize = SeriesSizeOf(value).value_or(texts.seriesSize);
        break;
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Compares ASCII ranges instead of asking isalnum, whose answer depends on the locale, so the
// bytes of a multi-byte UTF-8 character are escaped everywhere.
bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

} // namespace

std::vector<FormStateEntry> FormStateEntries(const FinderFieldTexts& texts) {
    std::vector<FormStateEntry> entries;
    // Has to stay at index 0, because FormStateText exempts that index from its comparison with
    // the defaults.
    entries.push_back({kFormStateVersionKey, std::to_string(kFormStateVersion)});
    for (const FormField& field : FormFields()) {
        std::string value;
        switch (field.kind) {
        case FieldKind::kText:
            value = texts.*field.text;
            break;
        case FieldKind::kCheck:
            value = texts.*field.flag ? "1" : "0";
            break;
        case FieldKind::kModeSwitch:
            value = RequestValueOf(ModeChoices(), &ModeChoice::mode, texts.mode);
            break;
        case FieldKind::kReference:
            value = RequestValueOf(ReferenceChoices(), &ReferenceChoice::side, texts.reference);
            break;
        case FieldKind::kSeries:
            value = SeriesName(texts.seriesSize);
            break;
        }
        entries.push_back({field.requestName, std::move(value)});
    }
    entries.push_back({kOwnValuesKey, OwnValuesText(texts.ownValues)});
    return entries;
}

FinderFieldTexts FormStateFromEntries(const FormStateLookup& find) {
    // Starting from the defaults means that a missing key needs no handling. The version is not
    // looked up here; HoldsFormState asks for it.
    FinderFieldTexts texts;
    for (const FormField& field : FormFields()) {
        if (const std::optional<std::string> value = find(field.requestName)) {
            Fill(field, *value, texts);
        }
    }
    if (const std::optional<std::string> values = find(kOwnValuesKey)) {
        // A refused list leaves the own values empty, while a missing key leaves the member as the
        // default form has it.
        texts.ownValues = OwnValuesFrom(*values).value_or(std::vector<double>());
    }
    return texts;
}

std::string FormStateText(const FinderFieldTexts& texts) {
    const std::vector<FormStateEntry> defaults = FormStateEntries(FinderFieldTexts{});
    const std::vector<FormStateEntry> entries = FormStateEntries(texts);
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Both lists come from the same walk over FormFields(), so equal indexes mean equal keys.
        // The version is written even though it equals its default: a form full of defaults gives
        // "v=1", which HoldsFormState still recognises, and not an empty text.
        if (i > 0 && entries[i].value == defaults[i].value) {
            continue;
        }
        if (!text.empty()) {
            text += '&';
        }
        text += entries[i].key;
        text += '=';
        text += EscapeStateValue(entries[i].value);
    }
    return text;
}

namespace {

// The query's entries by their (unescaped) key, the first of each.
std::map<std::string, std::string, std::less<>> QueryEntries(std::string_view text) {
    if (!text.empty() && text.front() == '?') {
        text.remove_prefix(1);
    }
    std::map<std::string, std::string, std::less<>> entries;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('&', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view pair = text.substr(start, end - start);
        // The first '=' splits the pair, so a later one belongs to the value. A pair without '=',
        // like the empty one in "a=1&&b=2", is passed over.
        const std::size_t equals = pair.find('=');
        if (equals != std::string_view::npos) {
            // Unescaping has to follow the splitting: "%26" in a value then becomes '&' without
            // cutting the entry in two. try_emplace leaves a key that is already there alone.
            entries.try_emplace(UnescapeStateValue(pair.substr(0, equals)),
                                UnescapeStateValue(pair.substr(equals + 1)));
        }
        start = end + 1;
    }
    return entries;
}

} // namespace

FinderFieldTexts FormStateFromText(std::string_view text) {
    const auto entries = QueryEntries(text);
    // The lambda may refer to the local map, because FormStateFromEntries calls it before
    // returning and does not keep it.
    return FormStateFromEntries([&entries](std::string_view key) -> std::optional<std::string> {
        const auto found = entries.find(key);
        return found != entries.end() ? std::optional<std::string>(found->second) : std::nullopt;
    });
}

bool HoldsFormState(std::string_view text) {
    return QueryEntries(text).contains(std::string_view(kFormStateVersionKey));
}

std::string EscapeStateValue(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(value.size());
    for (const char c : value) {
        // char may be signed, and without the cast a byte above 0x7F would give a negative index
        // into kHex. '±', the bytes C2 B1, becomes "%C2%B1".
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte)) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0x0F];
        }
    }
    return escaped;
}

std::string UnescapeStateValue(std::string_view value) {
    std::string text;
    text.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        char c = value[i];
        // Just a literal '+' turns into a blank. "%2B", which EscapeStateValue writes for a plus,
        // is decoded in the other branch and stays '+'.
        if (c == '+') {
            c = ' ';
        } else if (c == '%' && i + 2 < value.size() && HexDigit(value[i + 1]) >= 0 &&
                   HexDigit(value[i + 2]) >= 0) {
            // "%2C" gives 2 * 16 + 12 = 44, the comma. The index then skips the two digits so that
            // they are not read again as text.
            c = static_cast<char>(HexDigit(value[i + 1]) * 16 + HexDigit(value[i + 2]));
            i += 2;
        }
        const auto byte = static_cast<unsigned char>(c);
        // Tested after decoding, so that "%0A" becomes a blank as well and not a line break.
        text += byte < 0x20 || byte == 0x7F ? ' ' : c;
    }
    return text;
}

} // namespace dravelin::finder
