// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/finder/design_sheet_print.h"

#include "ui/finder/divider_chart.h"

#include <QPainter>
#include <QPalette>
#include <QPrinter>
#include <QString>
#include <QTextDocument>
#include <QUrl>

namespace {

using dravelin::finder::DesignSheet;

// Turns a design sheet into a rich text document and prints it. The sheet's texts pass through
// Escaped into HTML built piece by piece, while the chart is painted by an off-screen DividerChart
// into an image. The two meet under one resource name: the document stores the image under it and
// the HTML names it as the picture's source. PrintSheet builds on SheetDocument, so what is
// printed is the same document that a caller of SheetDocument gets.
const QString kChartName = QStringLiteral("dravelin-sheet-chart.png");
constexpr int kChartWidth = 760;
constexpr int kChartHeight = 170;

// Each text of the sheet has to go through here before it enters the HTML; a "<" in a note would
// otherwise start a tag.
QString Escaped(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

QString Heading(const std::string& text) {
    return QStringLiteral("<h2>%1</h2>").arg(Escaped(text));
}

QString PartsTable(const DesignSheet& sheet) {
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\"><tr>");
    for (const std::string& column : sheet.partColumns) {
        html += QStringLiteral("<th>%1</th>").arg(Escaped(column));
    }
    html += QStringLiteral("</tr>");
    for (const std::vector<std::string>& row : sheet.partsRows) {
        html += QStringLiteral("<tr>");
        // Both places are filled by one arg() call, in a single pass, so a cell text that itself
        // holds "%1" is left as it is. Chained calls would replace it.
        for (std::size_t i = 0; i < row.size(); ++i) {
            // The designator reads left, the figures right.
            html += QStringLiteral("<td align=\"%1\">%2</td>")
                        .arg(i == 0 ? QStringLiteral("left") : QStringLiteral("right"),
                             Escaped(row[i]));
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString FiguresTable(const DesignSheet& sheet) {
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">");
    for (const dravelin::finder::SheetFigure& figure : sheet.figures) {
        html += QStringLiteral("<tr><td>%1</td><td align=\"right\">&nbsp;&nbsp;%2</td></tr>")
                    .arg(Escaped(figure.label), Escaped(figure.value));
    }
    return html + QStringLiteral("</table>");
}

QString Html(const DesignSheet& sheet) {
    QString html = QStringLiteral("<html><body><h1>%1</h1>").arg(Escaped(sheet.title));
    html += Heading(sheet.requestHeading);
    for (const std::string& line : sheet.request) {
        html += QStringLiteral("<p>%1</p>").arg(Escaped(line));
    }
    html += Heading(sheet.partsHeading) + PartsTable(sheet);
    html += Heading(sheet.figuresHeading) + FiguresTable(sheet);
    for (const std::string& note : sheet.notes) {
        html += QStringLiteral("<p><small>%1</small></p>").arg(Escaped(note));
    }
    html += Heading(sheet.chartHeading);
    // The source must be the name under which SheetDocument adds the image. The picture is painted
    // 760 pixels wide and laid out at 640.
    html += QStringLiteral("<p><img src=\"%1\" width=\"640\"></p>").arg(kChartName);
    return html + QStringLiteral("</body></html>");
}

} // namespace

QImage SheetChartImage(const dravelin::finder::ChartModel& chart,
                       dravelin::texts::Language language, int width, int height) {
    DividerChart widget(language);
    // Black on white, whatever the desktop's colours: this is for paper.
    QPalette paper = widget.palette();
    paper.setColor(QPalette::Window, Qt::white);
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    paper.setColor(QPalette::WindowText, Qt::black);
    widget.setPalette(paper);
    // No row is selected on this fresh widget, so the printed chart has no highlighted bar.
    widget.SetModel(chart);
    // The plot area and row height are worked out from the widget's size, so it needs the image's
    // size before it renders.
    widget.resize(width, height);
    QImage image(width, height, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels until it is filled.
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

std::unique_ptr<QTextDocument> SheetDocument(const DesignSheet& sheet,
                                             dravelin::texts::Language language) {
    auto document = std::make_unique<QTextDocument>();
    // The image is added before setHtml, so that the resource is there when the document meets the
    // picture's name.
    document->addResource(QTextDocument::ImageResource, QUrl(kChartName),
                          SheetChartImage(sheet.chart, language, kChartWidth, kChartHeight));
    document->setHtml(Html(sheet));
    return document;
}

void PrintSheet(const DesignSheet& sheet, dravelin::texts::Language language, QPrinter& printer) {
    // The temporary document lives until the end of the full expression, and thus through the
    // whole print call.
    SheetDocument(sheet, language)->print(&printer);
}
