// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/finder/divider_chart.h"

#include "solver/finder_view/finder_chart.h"
#include "solver/texts/catalogue.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Paints a chart model as a stack of equally high lines, each a section heading or one bar, over a
// common voltage axis. The geometry comes from three helpers, PlotArea, RowHeight and XOf, which
// derive it from the widget's size and the model at each call, so nothing has to be kept in step
// after a resize. Painting, BarLine and the mouse handling share the line height, which keeps a
// click on the bar that is drawn there. A click only emits RowClicked; the highlight changes when
// SetSelectedRow is called.
constexpr double kLeftMargin = 44.0; // row numbers and the axis title
constexpr double kRightMargin = 14.0;
constexpr double kTopMargin = 10.0;
constexpr double kBottomMargin = 40.0; // tick labels and the axis title

const QColor kBarColor(70, 110, 190);
const QColor kSelectedBarColor(220, 120, 0);
const QColor kWantedColor(200, 0, 0);
// The alpha of 45 out of 255 lets the background show through the band.
const QColor kBandColor(0, 160, 0, 45);

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace

QString DividerChart::Say(dravelin::texts::TextId id) const {
    const std::string_view text = dravelin::texts::Text(m_language, id);
    // A string_view need not end in a zero byte, so the size is passed along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

DividerChart::DividerChart(dravelin::texts::Language language, QWidget* parent)
    : QWidget(parent), m_language(language) {
    setObjectName(QStringLiteral("FinderChart"));
    // With the automatic fill, Qt paints the Base colour before paintEvent runs. PaintHeading
    // fills behind its words with the same colour, so the two have to stay alike.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void DividerChart::SetModel(ChartModel model) {
    m_model = std::move(model);
    // The selection is an index into the bars and survives a new model as long as that index
    // exists: row 4 stays selected with five bars and becomes -1 with four.
    if (m_selected >= static_cast<int>(m_model.bars.size())) {
        m_selected = -1;
    }
    updateGeometry();
    update();
}

// Takes an index into the model's bars, or -1 for no selection. The same row again causes no
// repaint, and no signal is sent, so a slot of RowClicked can call this without a loop.
void DividerChart::SetSelectedRow(int row) {
    if (row != m_selected) {
        m_selected = row;
        update();
    }
}

QSize DividerChart::sizeHint() const {
    return {420, 260};
}

QSize DividerChart::minimumSizeHint() const {
    return {200, 120};
}

QRectF DividerChart::BarLine(int bar) const {
    const QRectF plot = PlotArea();
    const double rowHeight = RowHeight();
    for (std::size_t i = 0; i < m_model.lines.size(); ++i) {
        const double top = plot.top() + static_cast<double>(i) * rowHeight;
        const std::optional<std::size_t> lineBar = m_model.lines[i].bar;
        // The check for a negative bar comes before the cast, which would turn -1 into a huge
        // index. A heading line holds no bar and compares unequal. The fit test is the one of
        // PaintRows, so a bar has a rectangle here exactly when it is drawn.
        if (bar >= 0 && lineBar == static_cast<std::size_t>(bar) &&
            top + rowHeight <= plot.bottom() + 0.5) {
            return QRectF(0, top, width(), rowHeight);
        }
    }
    return QRectF();
}

QRectF DividerChart::PlotArea() const {
    // The plot is never smaller than 10 by 10, even in a tiny widget. At the size hint of 420 x
    // 260 it measures 362 x 210.
    return QRectF(kLeftMargin, kTopMargin, std::max(10.0, width() - kLeftMargin - kRightMargin),
                  std::max(10.0, height() - kTopMargin - kBottomMargin));
}

double DividerChart::RowHeight() const {
    return dravelin::finder::ChartLineHeight(PlotArea().height(), m_model.lines.size());
}

// Maps the axis linearly onto the plot's width: on an axis from 4 to 6 V, 5 V lands in the middle.
// The axis must have a span above zero. A voltage off the axis gives an x outside the plot;
// nothing is clamped here.
double DividerChart::XOf(double volts, const QRectF& plot) const {
    const double span = m_model.axisHigh - m_model.axisLow;
    return plot.left() + (volts - m_model.axisLow) / span * plot.width();
}

void DividerChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plot = PlotArea();
    const QColor text =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text);

    // Without bars only the text is shown, and the return comes before a voltage is mapped to the
    // axis.
    if (m_model.bars.empty()) {
        painter.setPen(text);
        painter.drawText(rect(), Qt::AlignCenter, Say(dravelin::finder::kChartEmptyText));
        return;
    }
    // Later layers cover earlier ones: the band lies under the bars, and the wanted line stays
    // visible across them.
    PaintBand(painter, plot);
    PaintRows(painter, plot, text);
    PaintWanted(painter, plot);
    PaintAxes(painter, plot, text);
}

void DividerChart::PaintBand(QPainter& painter, const QRectF& plot) const {
    if (!m_model.band) {
        return;
    }
    const double x1 = XOf(m_model.band->low, plot);
    const double x2 = XOf(m_model.band->high, plot);
    // The band may reach past the axis, so its sides are cut at the plot's edges to keep it out of
    // the margins.
    painter.fillRect(QRectF(QPointF(std::max(x1, plot.left()), plot.top()),
                            QPointF(std::min(x2, plot.right()), plot.bottom())),
                     kBandColor);
}

void DividerChart::PaintRows(QPainter& painter, const QRectF& plot, const QColor& text) const {
    const double rowHeight = RowHeight();
    for (std::size_t i = 0; i < m_model.lines.size(); ++i) {
        const double top = plot.top() + static_cast<double>(i) * rowHeight;
        // The half pixel absorbs rounding, which could otherwise drop a last line that ends right
        // at the plot's bottom.
        if (top + rowHeight > plot.bottom() + 0.5) {
            break; // more rows than fit; the table holds them all
        }
        const QRectF row(0, top, width(), rowHeight);
        const ChartLine& line = m_model.lines[i];
        if (!line.bar) {
            PaintHeading(painter, plot, line.section, row, text);
        } else {
            PaintRow(painter, plot, *line.bar, row, text);
        }
    }
}

void DividerChart::PaintRow(QPainter& painter, const QRectF& plot, std::size_t index,
                            const QRectF& row, const QColor& text) const {
    // The selected row on a highlighted background.
    const bool selected = static_cast<int>(index) == m_selected;
    if (selected) {
        painter.fillRect(row, palette().color(QPalette::Highlight).lighter(170));
    }
    const double top = row.top();
    const double rowHeight = row.height();
    const ChartBar& bar = m_model.bars[index];
    const double middle = top + rowHeight / 2.0;
    const double x1 = XOf(bar.low, plot);
    const double x2 = XOf(bar.high, plot);
    const QColor colour = selected ? kSelectedBarColor : kBarColor;
    // A bar with equal low and high would have no width; 1.5 pixels keep it visible. It fills the
    // middle half of the line, which leaves a gap to its neighbours.
    painter.fillRect(QRectF(x1, top + rowHeight * 0.25, std::max(x2 - x1, 1.5), rowHeight * 0.5),
                     isEnabled() ? colour : colour.lighter(160));
    // The nominal output (U2 at U1, or Vout) as a diamond.
    const double xn = XOf(bar.nominal, plot);
    const double r = std::max(2.5, rowHeight * 0.3);
    QPainterPath diamond;
    diamond.moveTo(xn, middle - r);
    diamond.lineTo(xn + r, middle);
    diamond.lineTo(xn, middle + r);
    diamond.lineTo(xn - r, middle);
    diamond.closeSubpath();
    painter.fillPath(diamond, text);
    painter.setPen(text);
    // The number comes from the bar and not from its index.
    painter.drawText(QRectF(0, top, kLeftMargin - 6, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(bar.number));
}

void DividerChart::PaintHeading(QPainter& painter, const QRectF& plot, std::size_t section,
                                const QRectF& row, const QColor& text) const {
    // A rule across the plot and the section's heading on it, on the plot's
    // background so that bars and band do not run through the words.
    painter.setPen(QPen(text, 0.5));
    painter.drawLine(QPointF(plot.left(), row.center().y()),
                     QPointF(plot.right(), row.center().y()));
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    const QString heading = Text(m_model.sections[section].heading);
    const QFontMetricsF metrics(bold);
    // The 8 pixels kept free here return in the rectangle below as 4 pixels of padding on each
    // side of the words.
    const QString shown = metrics.elidedText(heading, Qt::ElideRight, plot.width() - 8);
    const QRectF words(plot.left() + 4, row.top(), metrics.horizontalAdvance(shown) + 8,
                       row.height());
    painter.fillRect(words, palette().color(QPalette::Base));
    painter.setPen(text);
    painter.drawText(words, Qt::AlignCenter, shown);
    // The rows below draw their numbers with the painter's current font and would turn bold
    // without this.
    painter.setFont(font());
}

void DividerChart::PaintWanted(QPainter& painter, const QRectF& plot) const {
    painter.setPen(QPen(kWantedColor, 1.5, Qt::DashLine));
    const double xw = XOf(m_model.wanted, plot);
    painter.drawLine(QPointF(xw, plot.top()), QPointF(xw, plot.bottom()));
}

void DividerChart::PaintAxes(QPainter& painter, const QRectF& plot, const QColor& text) const {
    // The output's axis (U2 at U1, or Vout) with the model's ticks and
    // labels, and the row axis.
    painter.setPen(text);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.topLeft(), plot.bottomLeft());
    const QFontMetricsF metrics(font());
    // Labels are found by the tick's index, so the model must hold a text for each tick.
    for (std::size_t t = 0; t < m_model.ticks.size(); ++t) {
        const double x = XOf(m_model.ticks[t], plot);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
        const QString label = Text(m_model.tickTexts[t]);
        const double w = metrics.horizontalAdvance(label);
        // Each label is centred under its tick but kept inside the widget: a label 100 wide at x =
        // 44 would start at -6 and is moved to 0.
        painter.drawText(
            QPointF(std::clamp(x - w / 2, 0.0, width() - w), plot.bottom() + 6 + metrics.ascent()),
            label);
    }
    const QString title = Say(m_model.axisTitle);
    painter.drawText(
        QRectF(plot.left(), height() - metrics.height() - 2, plot.width(), metrics.height()),
        Qt::AlignCenter, title);
    // The origin moves to the middle of the plot's height and is turned by a quarter, so the title
    // reads upwards and its rectangle's width is the plot's height. Restoring undoes the turn for
    // whatever is painted later.
    painter.save();
    painter.translate(12, plot.center().y());
    painter.rotate(-90);
    painter.drawText(
        QRectF(-plot.height() / 2, -metrics.height() / 2, plot.height(), metrics.height()),
        Qt::AlignCenter, Say(dravelin::finder::kChartRowAxisTitle));
    painter.restore();
}

// Only the height of the click counts, so a click on the row number or beside the bar selects the
// row too. Clicks on a heading or past the last line are ignored.
void DividerChart::mousePressEvent(QMouseEvent* event) {
    const QRectF plot = PlotArea();
    const double y = event->position().y() - plot.top();
    // A negative height must not reach the cast to an unsigned index below.
    if (y < 0 || m_model.bars.empty()) {
        return;
    }
    const auto line = static_cast<std::size_t>(y / RowHeight());
    if (line < m_model.lines.size() && m_model.lines[line].bar) {
        emit RowClicked(static_cast<int>(*m_model.lines[line].bar));
    }
}
