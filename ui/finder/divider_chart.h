// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder_view/finder_chart.h"
#include "solver/texts/language.h"

#include <QWidget>

#include <cstddef>
#include <vector>

class QPainter;

using ChartBar = dravelin::finder::ChartBar;
using ChartLine = dravelin::finder::ChartLine;
using ChartModel = dravelin::finder::ChartModel;
using ChartSection = dravelin::finder::ChartSection;

// The chart below the table, painted as the engine's chart model
// (solver/finder_view/finder_chart.h) says: a horizontal bar per divider from its low to its
// high voltage at the tolerance, a mark at the nominal voltage, a vertical
// line at the wanted voltage and the shaded band of the max deviation, with a
// voltage axis. The bars stand in their sections, each under a heading line,
// numbered as the table numbers them. A click selects a row; the selected row
// is highlighted.
class DividerChart : public QWidget {
    Q_OBJECT

public:
    // The chart with its words in `language`.
    explicit DividerChart(dravelin::texts::Language language, QWidget* parent = nullptr);

    void SetModel(ChartModel model);
    const ChartModel& Model() const { return m_model; }
    void SetSelectedRow(int row);
    int SelectedRow() const { return m_selected; }

    // The line of bar `bar` (an index into the model's bars) and the number
    // drawn at its left; an empty rectangle for a bar that does not fit.
    QRectF BarLine(int bar) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void RowClicked(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString Say(dravelin::texts::TextId id) const;

    dravelin::texts::Language m_language;
    QRectF PlotArea() const;
    double RowHeight() const;
    double XOf(double volts, const QRectF& plot) const;

    // The picture's layers, back to front.
    void PaintBand(QPainter& painter, const QRectF& plot) const;
    void PaintRows(QPainter& painter, const QRectF& plot, const QColor& text) const;
    void PaintRow(QPainter& painter, const QRectF& plot, std::size_t index, const QRectF& row,
                  const QColor& text) const;
    void PaintHeading(QPainter& painter, const QRectF& plot, std::size_t section, const QRectF& row,
                      const QColor& text) const;
    void PaintWanted(QPainter& painter, const QRectF& plot) const;
    void PaintAxes(QPainter& painter, const QRectF& plot, const QColor& text) const;

    ChartModel m_model;
    int m_selected = -1;
};
