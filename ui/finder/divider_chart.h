// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/finder/chart_model.h"

#include <QWidget>

#include <cstddef>

class QPainter;

// The chart beside the table: a horizontal bar per divider from U2 low to
// U2 high at the tolerance, a mark at U2 nominal, a vertical line at the
// wanted U2 and the shaded band of the max deviation, with a U2 axis in volts.
// A click selects a row; the selected row is highlighted.
class DividerChart : public QWidget {
    Q_OBJECT

public:
    explicit DividerChart(QWidget* parent = nullptr);

    void SetModel(ChartModel model);
    const ChartModel& Model() const { return m_model; }
    void SetSelectedRow(int row);
    int SelectedRow() const { return m_selected; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void RowClicked(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRectF PlotArea() const;
    double RowHeight() const;
    double XOf(double volts, const QRectF& plot) const;

    // The picture's layers, back to front.
    void PaintBand(QPainter& painter, const QRectF& plot) const;
    void PaintRows(QPainter& painter, const QRectF& plot, const QColor& text) const;
    void PaintRow(QPainter& painter, const QRectF& plot, std::size_t index, const QRectF& row,
                  const QColor& text) const;
    void PaintWanted(QPainter& painter, const QRectF& plot) const;
    void PaintAxes(QPainter& painter, const QRectF& plot, const QColor& text) const;

    ChartModel m_model;
    int m_selected = -1;
};
