// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/far_from_target.h"
#include "solver/finder/finder_request.h"
#include "solver/texts/language.h"

#include <optional>
#include <string>
#include <vector>

namespace dravelin::finder {

// The finder's words about a request and its result, shared by the report,
// the table of the window and the page, and their messages (UTF-8, like
// every finder text), in the language asked for; the German examples below
// have their English counterparts in the catalogue.

// A row of 3 or 4 parts that is no better than the best with fewer parts:
// the table's cell, the column's title and the report's line.
// "nicht genauer", "nicht genauer als mit weniger Teilen" and the same in
// brackets.
std::string NotBetterMark(texts::Language language);
std::string NotBetterTitle(texts::Language language);
std::string NotBetterLine(texts::Language language);

// "3 Teiler mit mehr Teilen, aber nicht genauer, ausgelassen."
std::string LeftOutNote(int leftOut, texts::Language language = texts::Language::kGerman);

// Why a section has no rows: all `leftOut` were no better than fewer parts,
// or none lay within the largest deviation allowed, or none was found.
std::string EmptySectionNote(const FinderRequest& request, int leftOut,
                             texts::Language language = texts::Language::kGerman);

// The tolerances of a range: "±1 %", with a regulator's reference
// "±1 %, Vref ±0.5 %" (or "Vref ±0.5 %" alone).
std::string ToleranceWords(const FinderRequest& request);

// A resistor the request pins down: "R1 = 10 kOhm fest", "R1 120 Ohm bis
// 240 Ohm", "R2 mindestens 1 kOhm", "R2 höchstens 47 kOhm"; empty when
// `bounds` says nothing.
std::string LegBoundsText(const char* name, const LegBounds& bounds,
                          texts::Language language = texts::Language::kGerman);

// A limit with its value: "Strom mindestens 1 mA", "Strom höchstens 100 µA",
// "Leistung je Teil höchstens 125 mW", "Ausgangswiderstand höchstens 10 kOhm",
// "Wert je Teil höchstens 10 MOhm".
std::string LimitText(Limit limit, double value,
                      texts::Language language = texts::Language::kGerman);

// The texts of every limit given, in Limit order.
std::vector<std::string> LimitTexts(const DividerLimits& limits,
                                    texts::Language language = texts::Language::kGerman);

// Why no divider is left, one sentence per limit and one for all together:
// "Strom höchstens 100 µA schließt 812 von 840 Teilern aus;
// Ausgangswiderstand höchstens 10 kOhm schließt 35 von 840 Teilern aus;
// keiner erfüllt Strom höchstens 100 µA und Ausgangswiderstand höchstens
// 10 kOhm zugleich." Counted over the best of each section when the count
// was capped: "von den 1000 besten Teilern".
std::string NothingFitsText(const FinderRequest& request, const NothingFits& why,
                            texts::Language language = texts::Language::kGerman);

// What the search took and left out, empty when nothing: the window the
// limits gave, "Gesamtwiderstand aus den Vorgaben: 240 kOhm bis 24 MOhm.
// Größere Gesamtwiderstände wurden nicht durchsucht."; "R2 bis 100 kOhm gesucht
// (1000 × R1)." for an open leg capped; "Kleinere Widerstände nicht
// durchsucht: ein genauerer Teiler mit ihnen ist möglich." when the parts
// could not reach every leg a better divider might have.
std::string SearchExtentNote(const FinderResult& result,
                             texts::Language language = texts::Language::kGerman);

// A section's best row far from the wanted output, with what keeps it
// there when that is certain: "Bester Teiler verfehlt Vout = 5 V um
// +1071 %: Gesamtwiderstand 9 kOhm bis 11 kOhm lässt mit R1 120 Ohm bis
// 240 Ohm nur Vout ab 47.29 V zu; Vout = 5 V braucht ein anderes Fenster
// oder einen anderen Bereich für R1." Else only the first sentence.
std::string FarFromTargetNote(const FinderRequest& request, const FarFromTarget& far,
                              texts::Language language = texts::Language::kGerman);

// The output bounds of a request: "≥ 2.9 V", "≤ 3 V", "2.9 V … 3.1 V";
// empty without any.
std::string OutputBoundsText(const FinderRequest& request);

// What the window and the page say when a search finds no divider: the
// reasons of NothingFitsText when the result has them, else the general
// message.
std::string NothingFoundText(const FinderRequest& request, const FinderResult& result,
                             texts::Language language = texts::Language::kGerman);

// The line under a section's heading: how many rows more parts did not
// improve and were left out, or why the section has no rows; empty when
// there is nothing to say.
std::string SectionNote(const FinderRequest& request, const FinderSection& section,
                        texts::Language language = texts::Language::kGerman);

// The line under a section's heading as the window and the page show it:
// SectionNote, and under the first section (2 parts, always searched) what
// the search left out (SearchExtentNote), which the report prints under its
// own heading instead.
std::string ShownSectionNote(const FinderRequest& request, const FinderResult& result,
                             const FinderSection& section,
                             texts::Language language = texts::Language::kGerman);

} // namespace dravelin::finder
