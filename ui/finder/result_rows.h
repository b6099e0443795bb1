// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/find_dividers.h"
#include "solver/texts/language.h"

#include <QString>
#include <QStringList>

#include <vector>

// The rows of the finder's result as the window shows, copies and charts
// them: every divider of every section in the finder's order. The cells and
// the copied text are the engine's table (solver/finder_view/finder_table.h)
// as QStrings.

struct ResultRow {
    int section = 0; // index into FinderResult::sections
    const dravelin::finder::FoundDivider* divider = nullptr;
};

std::vector<ResultRow> ResultRows(const dravelin::finder::FinderResult& result);

// The readable cells of one divider, one per column, in `language`.
QStringList ResultCells(const dravelin::finder::FinderRequest& request,
                        const dravelin::finder::FoundDivider& divider,
                        dravelin::texts::Language language = dravelin::texts::Language::kGerman);

// The section heading: "2 Widerstände", "2 resistors".
QString SectionTitle(int parts,
                     dravelin::texts::Language language = dravelin::texts::Language::kGerman);

// The copy of the rows numbered `rows` (indexes into ResultRows), all when
// empty: the engine's heading row and plain numbers in base units,
// tab-separated, LF line ends. Pastes into a spreadsheet as columns it can
// compute with.
QString TabSeparatedRows(const dravelin::finder::FinderRequest& request,
                         const dravelin::finder::FinderResult& result,
                         const std::vector<std::size_t>& rows,
                         dravelin::texts::Language language = dravelin::texts::Language::kGerman);
