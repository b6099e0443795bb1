// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/find_dividers.h"

#include <QString>

#include <vector>

// The sections the table and the chart show, in order of parts: every
// section the finder searched for the request, also one that came back empty
// (then its note says why, "keiner innerhalb max. Abweichung").
struct ShownSection {
    int parts = 2;
    int found = -1;  // index into FinderResult::sections, -1 for a section without rows
    QString heading; // "3 Widerstände"
    QString note;    // rows left out, or why there are none; may be empty
};

// The heading with its note: "3 Widerstände – keiner innerhalb max. Abweichung".
QString HeadingLine(const ShownSection& section);

std::vector<ShownSection> ShownSections(const dravelin::finder::FinderRequest& request,
                                        const dravelin::finder::FinderResult& result);
