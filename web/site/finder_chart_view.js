// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of the answer on screen: the engine's model of it (the answer's
// `chart`, finder_answer.js) with the view's words and line heights, drawn
// with the chosen row (chart.js).
import { redrawChart } from "./finder_selection.js";

// What chart.js draws: `model` (null before any answer), the wanted value,
// the row axis' title, the text without bars and a line's least and most
// height in pixels.
export function chartFrame(view, answer = null) {
  return { model: answer?.chart ?? null, wanted: answer?.wanted ?? 0, rowAxisTitle: view.texts.chartRowAxis,
    emptyText: view.texts.chartEmpty, minLine: view.chartLine.min, maxLine: view.chartLine.max };
}

export function showChart(finder, answer) {
  finder.chart = chartFrame(finder.view, answer);
  redrawChart(finder);
}

// The chart follows its box's size.
export function watchChartSize(finder) {
  new ResizeObserver(() => redrawChart(finder)).observe(finder.page.svg);
}
