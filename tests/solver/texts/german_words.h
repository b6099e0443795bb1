// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether a text meant to be English still holds German: one list of words
// that only the German catalogue uses, and the German letters. Words are
// compared whole and with their case, so "und" does not match "found".

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace dravelin::testing {

// Words separated by blanks.
inline constexpr std::string_view kGermanOnlyWords =
    "Abweichung Alternativen Art Ausgangswiderstand Beenden Berechnen Bericht Bitte bitte Datei "
    "Diagramm Dravelinen Dravelinsteiler Eigene Fenster Gesamtwiderstand Grenzen Hilfe Hinweis "
    "Kein Keine Kopieren Leistung Lösung Rechner Referenz Reihe Schließen Spannung "
    "Spannungsteiler Strom Suche Teil Teile Teiler Toleranz Vorgaben Widerstand Widerstände "
    "Widerstandsreihe Zeilen abgewiesen angegeben bis der die für gefunden höchstens ist kein "
    "keine kopiert mit nicht oben oder unendlich und unten werden zulassen über";

// The German letters, which no English text of the program has.
inline constexpr std::array<std::string_view, 7> kGermanLetters = {"ä", "ö", "ü", "ß",
                                                                   "Ä", "Ö", "Ü"};

inline bool IsListed(std::string_view word) {
    std::size_t at = 0;
    while (at < kGermanOnlyWords.size()) {
        const std::size_t blank = std::min(kGermanOnlyWords.find(' ', at), kGermanOnlyWords.size());
        if (kGermanOnlyWords.substr(at, blank - at) == word) {
            return true;
        }
        at = blank + 1;
    }
    return false;
}

// The first German word or letter of `text`, or nothing.
inline std::optional<std::string> GermanWordIn(std::string_view text) {
    for (const std::string_view letter : kGermanLetters) {
        if (text.find(letter) != std::string_view::npos) {
            return std::string(letter);
        }
    }
    const auto isLetter = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
               static_cast<unsigned char>(c) >= 0x80;
    };
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && !isLetter(text[at])) {
            ++at;
        }
        std::size_t end = at;
        while (end < text.size() && isLetter(text[end])) {
            ++end;
        }
        const std::string_view word = text.substr(at, end - at);
        if (!word.empty() && IsListed(word)) {
            return std::string(word);
        }
        at = end;
    }
    return std::nullopt;
}

inline bool HoldsGermanWord(std::string_view text) {
    return GermanWordIn(text).has_value();
}

} // namespace dravelin::testing
