// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The German messages of a calculation byte for byte (Windows-1252), written
// out so that the tests pin them independently of the catalogue.
namespace dravelin::messages {

inline constexpr const char* kNoVoltage = "Mindestens eine Dravelin mu\xDF angegeben werden!";
inline constexpr const char* kNoUnknown = "Keine Unbekannten (U1, U2, R1, R2)";
inline constexpr const char* kNoTotalResistance = "Gesamtwiderstand mu\xDF vorgegeben werden!";
inline constexpr const char* kNoSolutionR1 = "Es konnte keine L\xF6sung f\xFCr R1 gefunden werden!";
// Without the exclamation mark, unlike the R1 text.
inline constexpr const char* kNoSolutionR2 = "Es konnte keine L\xF6sung f\xFCr R2 gefunden werden";
inline constexpr const char* kNoSolutionU1 = "Es konnte keine L\xF6sung f\xFCr U1 gefunden werden!";
inline constexpr const char* kNoSolutionU2 = "Es konnte keine L\xF6sung f\xFCr U2 gefunden werden!";
inline constexpr const char* kNoSeries = "W\xE4hlen Sie bitte eine Widerstandsreihe aus.";

} // namespace dravelin::messages
