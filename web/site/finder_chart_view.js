// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of the answer on screen: its model (chart_model.js) for the
// sections and the mode that was searched, drawn with the chosen row.
import { chartModel } from "./chart_model.js";
import { redrawChart } from "./finder_selection.js";
import { chartTexts } from "./finder_texts.js";

export function showChart(finder, answer, mode) {
  const texts = chartTexts(mode === "regulator");
  finder.chart = chartModel(answer.wanted, answer.maxDeviation,
    answer.sections.map((section) => ({ heading: section.heading, bars: section.rows.map((row) => row.bar) })),
    texts.axisTitle);
  finder.page.svg.setAttribute("aria-label", texts.label);
  redrawChart(finder);
}

// The chart follows its box's size.
export function watchChartSize(finder) {
  new ResizeObserver(() => finder.chart && redrawChart(finder)).observe(finder.page.svg);
}
