// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the tolerance chart of "Alternativen" from the engine's model (the
// answer's chart lines, finder_answer.js, which place everything on the
// axis): one bar per listed divider from U2 (or Vout) low to high at the
// tolerance, the nominal value as a diamond, the wanted value as a dashed
// line and the band of the max deviation, the bars under their section's
// heading. It computes no axis; its words come from the engine's view.

const SVG = "http://www.w3.org/2000/svg";
const LEFT = 44;
const RIGHT = 14;
const TOP = 10;
const BOTTOM = 40;

function element(name, attributes, parent, text) {
  const node = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) {
    node.setAttribute(key, String(value));
  }
  if (text !== undefined) {
    node.textContent = text;
  }
  parent.appendChild(node);
  return node;
}

// The drawing area: the plot inside its margins, the height of a line
// (a section's heading or a bar) and the x of a value.
function layout(svg, frame) {
  const model = frame.model;
  const width = svg.clientWidth || 600;
  const height = svg.clientHeight || 260;
  const plot = { left: LEFT, top: TOP, width: Math.max(10, width - LEFT - RIGHT),
    height: Math.max(10, height - TOP - BOTTOM) };
  const lines = model ? model.lines.length : 0;
  const rowHeight = Math.min(frame.maxLine, Math.max(frame.minLine, plot.height / Math.max(lines, 1)));
  const span = model ? model.axisHigh - model.axisLow : 1;
  const x = (volts) => plot.left + (volts - model.axisLow) / span * plot.width;
  return { width, height, plot, rowHeight, x, bottom: plot.top + plot.height };
}

function drawBand(svg, model, area) {
  const { plot, x } = area;
  const x1 = Math.max(x(model.band.low), plot.left);
  const x2 = Math.min(x(model.band.high), plot.left + plot.width);
  if (x2 > x1) {
    element("rect", { class: "band", x: x1, y: plot.top, width: x2 - x1, height: plot.height }, svg);
  }
}

function drawSectionHeading(svg, heading, top, area) {
  const { plot, rowHeight } = area;
  const mark = element("g", { class: "section" }, svg);
  element("line", { class: "section-rule", x1: plot.left, y1: top + 0.5, x2: plot.left + plot.width, y2: top + 0.5 },
    mark);
  element("text", { x: plot.left + 4, y: top + rowHeight / 2, "dominant-baseline": "middle", class: "section-heading" },
    mark, heading);
}

// Bar `i` on the line at `top`: its row band (to click, and to show the
// selection), the range low to high, the nominal value and the bar's number.
function drawBar(svg, model, i, top, isSelected, area) {
  const { rowHeight, x, width } = area;
  const bar = model.bars[i];
  const middle = top + rowHeight / 2;
  const row = element("g", { "data-row": i }, svg);
  const band = element("rect", { class: "rowband", x: 0, y: top, width, height: rowHeight }, row);
  if (isSelected) {
    band.classList.add("selected");
  } else {
    band.setAttribute("fill", "transparent");
  }
  const x1 = x(bar.low);
  const x2 = x(bar.high);
  element("rect", { class: isSelected ? "bar selected" : "bar", x: x1, y: top + rowHeight * 0.25,
    width: Math.max(x2 - x1, 1.5), height: rowHeight * 0.5 }, row);
  const xn = x(bar.nominal);
  const r = Math.max(2.5, rowHeight * 0.3);
  element("path", { d: `M${xn} ${middle - r}L${xn + r} ${middle}L${xn} ${middle + r}L${xn - r} ${middle}Z`,
    fill: "currentColor" }, row);
  element("text", { x: LEFT - 6, y: middle, "text-anchor": "end", "dominant-baseline": "middle" },
    row, String(bar.number));
  return row;
}

// The wanted value's line, the axes with the model's ticks and the titles.
function drawAxes(svg, frame, area) {
  const { plot, x, bottom, width, height } = area;
  const model = frame.model;
  const xw = x(frame.wanted);
  element("line", { class: "wanted", x1: xw, y1: plot.top, x2: xw, y2: bottom }, svg);
  element("line", { class: "axis", x1: plot.left, y1: bottom, x2: plot.left + plot.width, y2: bottom }, svg);
  element("line", { class: "axis", x1: plot.left, y1: plot.top, x2: plot.left, y2: bottom }, svg);
  model.ticks.forEach((tick, i) => {
    const tx = x(tick);
    element("line", { class: "axis", x1: tx, y1: bottom, x2: tx, y2: bottom + 4 }, svg);
    element("text", { x: Math.min(Math.max(tx, 20), width - 20), y: bottom + 17, "text-anchor": "middle" },
      svg, model.tickTexts[i]);
  });
  element("text", { x: plot.left + plot.width / 2, y: height - 4, "text-anchor": "middle" }, svg, model.axisTitle);
  element("text", { x: 12, y: plot.top + plot.height / 2, "text-anchor": "middle",
    transform: `rotate(-90 12 ${plot.top + plot.height / 2})` }, svg, frame.rowAxisTitle);
}

// Draws `frame` (finder_chart_view.js: the engine's model, null before any
// answer, with the view's words) into `svg`; `selected` is the highlighted
// row or -1. `onRow(index)` is called when a row is clicked.
export function drawChart(svg, frame, selected, onRow) {
  svg.replaceChildren();
  const area = layout(svg, frame);
  svg.setAttribute("viewBox", `0 0 ${area.width} ${area.height}`);
  const model = frame.model;
  if (!model || model.bars.length === 0) {
    element("text", { x: area.width / 2, y: area.height / 2, "text-anchor": "middle", "dominant-baseline": "middle" },
      svg, frame.emptyText);
    return;
  }
  if (model.band) {
    drawBand(svg, model, area);
  }
  model.lines.forEach((line, slot) => {
    const top = area.plot.top + slot * area.rowHeight;
    if (top + area.rowHeight > area.bottom + 0.5) {
      return; // more rows than fit; the table holds them all
    }
    if (line.heading !== undefined) {
      drawSectionHeading(svg, line.heading, top, area);
    } else {
      drawBar(svg, model, line.bar, top, line.bar === selected, area).addEventListener("click", () => onRow(line.bar));
    }
  });
  drawAxes(svg, frame, area);
}
