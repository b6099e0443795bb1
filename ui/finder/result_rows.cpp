// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/finder/result_rows.h"

#include "solver/finder_view/finder_notes.h"
#include "solver/finder_view/finder_table.h"
#include "solver/finder_view/finder_text.h"

using dravelin::finder::FinderRequest;
using dravelin::finder::FinderResult;
using dravelin::finder::FoundDivider;

namespace {

// Turns a finder result into what the window displays and copies. ResultRows flattens the sections
// into one row list, while the other functions pass request, divider and language on to the
// engine's formatters and convert the returned text, read as UTF-8, to QString through Text.
QString Text(const std::string& engineText) {
    return QString::fromStdString(engineText);
}

} // namespace

// The rows point into `result`, so it must outlive them with its sections and dividers unchanged.
// Sections with 2, 0 and 1 dividers give rows with section 0, 0, 2: an empty section adds no row
// but keeps its index.
std::vector<ResultRow> ResultRows(const FinderResult& result) {
    std::vector<ResultRow> rows;
    for (std::size_t s = 0; s < result.sections.size(); ++s) {
        for (const FoundDivider& divider : result.sections[s].dividers) {
            rows.push_back({static_cast<int>(s), &divider});
        }
    }
    return rows;
}

QStringList ResultCells(const FinderRequest& request, const FoundDivider& divider,
                        dravelin::texts::Language language) {
    QStringList cells;
    for (const std::string& cell : dravelin::finder::TableCells(request, divider, language)) {
        cells << Text(cell);
    }
    return cells;
}

QString SectionTitle(int parts, dravelin::texts::Language language) {
    return Text(dravelin::finder::SectionHeading(parts, language));
}

QString TabSeparatedRows(const FinderRequest& request, const FinderResult& result,
                         const std::vector<std::size_t>& rows, dravelin::texts::Language language) {
    return Text(dravelin::finder::FormatCopyRows(request, result, rows, language));
}
