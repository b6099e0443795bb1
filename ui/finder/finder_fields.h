// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder_view/finder_fields.h"
#include "solver/finder/finder_request.h"
#include "solver/number_chars.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

// The fields of the window "Alternativen" as the user typed them, and how
// they become one finder request: the engine's reading
// (solver/finder_view/finder_fields.h) with its German reasons as QStrings.

using FinderField = dravelin::finder::FinderField;
using FinderMode = dravelin::finder::FinderMode;
using ReferenceSide = dravelin::finder::ReferenceSide;

// Empty text fields mean "not given"; the engine's FinderFieldTexts says which
// fields each mode reads.
struct FinderFieldTexts {
    FinderMode mode = FinderMode::kDivider;
    QString u1;
    QString u2;
    QString rges;
    QString window = QString::fromStdString(dravelin::DoubleToChars(
        dravelin::finder::kDefaultWindowPercent, std::chars_format::general));
    QString tolerance = QStringLiteral("1");
    QString load;         // empty: no load
    QString maxDeviation; // empty: no limit
    QString rows = QString::number(dravelin::finder::kDefaultTop);
    int seriesSize = dravelin::finder::kDefaultSeries; // 0: the user's own values
    std::vector<double> ownValues;                     // used with seriesSize 0
    bool allowPairs = false;
    QString vout;
    QString vref;
    ReferenceSide reference = ReferenceSide::kBottom;
    QString pinCurrent; // Ifb or Iadj in amperes, by the reference side
    QString vrefTolerance;
    QString r1Fixed;
    QString r1Min;
    QString r1Max;
    QString r2Fixed;
    QString r2Min;
    QString r2Max;
    QString minCurrent;
    QString maxCurrent;
    QString maxPower;
    QString maxOutputResistance;
    bool showAll = false;
};

// The request, or for every field that holds no usable value the German
// reason (the tooltip of the marked field).
struct FinderFieldReading {
    std::optional<dravelin::finder::FinderRequest> request;
    std::map<FinderField, QString> faults;
};

FinderFieldReading ReadFinderFields(const FinderFieldTexts& texts);

// One value as the command line reads it ("4k7", "2.2M", "100n", "1.5e3"),
// blanks around it ignored; nullopt for anything else.
std::optional<double> ParseFieldValue(const QString& text);

// A list of part values as solver/value_list.h reads it (one or more a line,
// separated by blanks, commas or semicolons; '#' starts a comment; at most
// 5000 values). The values in ohms, or the German reason why the list cannot
// be used.
struct ValueListReading {
    std::vector<double> values;
    QString error;
};
ValueListReading ReadValueList(const QString& text);

// The same for the value file at `path`, which must be a regular file of at
// most 1 MiB (solver/value_file.h): read at once, never waiting on a FIFO or
// a device.
ValueListReading ReadValueFile(const QString& path);
