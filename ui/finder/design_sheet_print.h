// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder_view/design_sheet.h"
#include "solver/texts/language.h"

#include <QImage>

#include <memory>

class QPrinter;
class QTextDocument;

// The engine's design sheet of one row (solver/finder_view/design_sheet.h)
// as a printable document: its title, the request, the parts list, the
// figures and the notes as escaped HTML, and the chart as the window's chart
// painted into a picture. QPrintDialog prints it, or writes it as PDF.

// The chart of the sheet, painted by the window's chart widget on white at
// `width` x `height` pixels.
QImage SheetChartImage(const dravelin::finder::ChartModel& chart,
                       dravelin::texts::Language language, int width, int height);

// The sheet as a document; every text of the sheet is escaped, none is
// taken as markup.
std::unique_ptr<QTextDocument> SheetDocument(const dravelin::finder::DesignSheet& sheet,
                                             dravelin::texts::Language language);

// Prints the sheet on `printer` (a PDF file when its output format says so).
void PrintSheet(const dravelin::finder::DesignSheet& sheet, dravelin::texts::Language language,
                QPrinter& printer);
