// SPDX-License-Identifier: GPL-3.0-or-later
// The tolerance chart of "Alternativen": one bar per listed divider from U2
// (or Vout) low to high at the tolerance, the nominal value as a diamond, the
// wanted value as a dashed line and the band of the max deviation, on an
// axis of round ticks, the bars under their section's heading.
const SVG = "http://www.w3.org/2000/svg";
const LEFT = 44;
const RIGHT = 14;
const TOP = 10;
const BOTTOM = 40;
const MIN_ROW = 6;
const MAX_ROW = 22;

function tickStep(span) {
  const rough = span / 5;
  const power = Math.pow(10, Math.floor(Math.log10(rough)));
  for (const factor of [1, 2, 5]) {
    if (factor * power >= rough) {
      return factor * power;
    }
  }
  return 10 * power;
}

// The axis for the bars, the wanted value and the band, as the window builds
// it. `sections` are the table's sections in order, each `{ heading, bars }`
// with a bar `{ low, nominal, high }` per row; the chart gives each section a
// line with its heading and numbers the bars within it from 1, as the
// table's first column does. `axisTitle` names the quantity and its unit.
export function chartModel(wanted, maxDeviation, sections, axisTitle) {
  const bars = [];
  const lines = [];
  for (const section of sections) {
    lines.push({ heading: section.heading });
    section.bars.forEach((bar, i) => {
      lines.push({ bar: bars.length });
      bars.push({ ...bar, number: i + 1 });
    });
  }
  const model = { bars, lines, axisTitle, wanted, band: null, axisLow: 0, axisHigh: 0, ticks: [] };
  let low = wanted;
  let high = wanted;
  if (maxDeviation !== null) {
    const a = wanted * (1 - maxDeviation);
    const b = wanted * (1 + maxDeviation);
    model.band = { low: Math.min(a, b), high: Math.max(a, b) };
  }
  for (const bar of bars) {
    low = Math.min(low, bar.low);
    high = Math.max(high, bar.high);
  }
  // The band only widens the axis near the bars; a wide band would squeeze them.
  if (model.band && bars.length > 0) {
    const reach = 2 * Math.max(high - low, Math.abs(wanted) * 1e-6);
    low = Math.min(low, Math.max(model.band.low, low - reach));
    high = Math.max(high, Math.min(model.band.high, high + reach));
  }
  let span = high - low;
  if (!(span > Math.abs(wanted) * 1e-9)) {
    span = Math.max(Math.abs(wanted) * 1e-3, 1e-12);
    low -= span / 2;
    high += span / 2;
  }
  const margin = span * 0.08;
  model.axisLow = low - margin;
  model.axisHigh = high + margin;
  const step = tickStep(model.axisHigh - model.axisLow);
  for (let tick = Math.ceil(model.axisLow / step) * step; tick <= model.axisHigh; tick += step) {
    model.ticks.push(Math.abs(tick) < step * 1e-9 ? 0 : tick);
  }
  return model;
}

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

// Draws `model` into `svg`; `selected` is the highlighted row or -1.
// `onRow(index)` is called when a row is clicked.
export function drawChart(svg, model, selected, onRow) {
  svg.replaceChildren();
  const width = svg.clientWidth || 600;
  const height = svg.clientHeight || 260;
  svg.setAttribute("viewBox", `0 0 ${width} ${height}`);
  if (!model || model.bars.length === 0) {
    element("text", { x: width / 2, y: height / 2, "text-anchor": "middle", "dominant-baseline": "middle" },
      svg, "Keine Teiler");
    return;
  }
  const plot = { left: LEFT, top: TOP, width: Math.max(10, width - LEFT - RIGHT),
    height: Math.max(10, height - TOP - BOTTOM) };
  const rowHeight = Math.min(MAX_ROW, Math.max(MIN_ROW, plot.height / Math.max(model.lines.length, 1)));
  const span = model.axisHigh - model.axisLow;
  const x = (volts) => plot.left + (volts - model.axisLow) / span * plot.width;

  if (model.band) {
    const x1 = Math.max(x(model.band.low), plot.left);
    const x2 = Math.min(x(model.band.high), plot.left + plot.width);
    if (x2 > x1) {
      element("rect", { class: "band", x: x1, y: plot.top, width: x2 - x1, height: plot.height }, svg);
    }
  }
  model.lines.forEach((line, slot) => {
    const top = plot.top + slot * rowHeight;
    if (top + rowHeight > plot.top + plot.height + 0.5) {
      return; // more rows than fit; the table holds them all
    }
    const middle = top + rowHeight / 2;
    if (line.heading !== undefined) {
      const mark = element("g", { class: "section" }, svg);
      element("line", { class: "section-rule", x1: plot.left, y1: top + 0.5, x2: plot.left + plot.width, y2: top + 0.5 },
        mark);
      element("text", { x: plot.left + 4, y: middle, "dominant-baseline": "middle", class: "section-heading" }, mark,
        line.heading);
      return;
    }
    const i = line.bar;
    const bar = model.bars[i];
    const row = element("g", { "data-row": i }, svg);
    const isSelected = i === selected;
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
    row.addEventListener("click", () => onRow(i));
  });
  const xw = x(model.wanted);
  element("line", { class: "wanted", x1: xw, y1: plot.top, x2: xw, y2: plot.top + plot.height }, svg);
  const bottom = plot.top + plot.height;
  element("line", { class: "axis", x1: plot.left, y1: bottom, x2: plot.left + plot.width, y2: bottom }, svg);
  element("line", { class: "axis", x1: plot.left, y1: plot.top, x2: plot.left, y2: bottom }, svg);
  const step = model.ticks.length > 1 ? model.ticks[1] - model.ticks[0] : span;
  const decimals = Math.min(9, Math.max(0, Math.ceil(-Math.log10(step))));
  for (const tick of model.ticks) {
    const tx = x(tick);
    element("line", { class: "axis", x1: tx, y1: bottom, x2: tx, y2: bottom + 4 }, svg);
    element("text", { x: Math.min(Math.max(tx, 20), width - 20), y: bottom + 17, "text-anchor": "middle" },
      svg, tick.toFixed(decimals));
  }
  element("text", { x: plot.left + plot.width / 2, y: height - 4, "text-anchor": "middle" }, svg, model.axisTitle);
  element("text", { x: 12, y: plot.top + plot.height / 2, "text-anchor": "middle",
    transform: `rotate(-90 12 ${plot.top + plot.height / 2})` }, svg, "Teiler Nr.");
}
