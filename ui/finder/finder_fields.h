// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder_view/finder_fields.h"
#include "solver/texts/language.h"

#include <QString>

#include <map>
#include <vector>

// The window "Alternativen" reads its fields with the engine
// (solver/finder_view/finder_fields.h, UTF-8); this adds what only Qt has:
// the reasons as QStrings and value files named by a QString path.

using FinderField = dravelin::finder::FinderField;
using FinderFieldTexts = dravelin::finder::FinderFieldTexts;
using FinderMode = dravelin::finder::FinderMode;
using ReferenceSide = dravelin::finder::ReferenceSide;

// The reason, in `language`, for every field that holds no usable value (the tooltip
// of the marked field).
std::map<FinderField, QString>
FaultReasons(const dravelin::finder::FinderFieldReading& reading,
             dravelin::texts::Language language = dravelin::texts::Language::kGerman);

// A list of part values as solver/value_list.h reads it (one or more a line,
// separated by blanks, commas or semicolons; '#' starts a comment; at most
// 5000 values). The values in ohms, or the reason (in `language`) why the list cannot
// be used.
struct ValueListReading {
    std::vector<double> values;
    QString error;
};
ValueListReading
ReadValueList(const QString& text,
              dravelin::texts::Language language = dravelin::texts::Language::kGerman);

// The same for the value file at `path`, which must be a regular file of at
// most 1 MiB (solver/value_file.h): read at once, never waiting on a FIFO or
// a device.
ValueListReading
ReadValueFile(const QString& path,
              dravelin::texts::Language language = dravelin::texts::Language::kGerman);
