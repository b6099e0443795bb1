// SPDX-License-Identifier: GPL-3.0-or-later
// The model of the tolerance chart of "Alternativen", without a page: the
// bars under their sections' headings, the axis of round ticks with their
// texts, the wanted value and the band of the max deviation. chart.js draws it.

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

// The ticks' texts, all with the decimals their step needs.
function tickTexts(ticks, span) {
  const step = ticks.length > 1 ? ticks[1] - ticks[0] : span;
  const decimals = Math.min(9, Math.max(0, Math.ceil(-Math.log10(step))));
  return ticks.map((tick) => tick.toFixed(decimals));
}

// The axis for the bars, the wanted value and the band, as the window builds
// it. `sections` are the table's sections in order, each `{ heading, bars }`
// with a bar `{ low, nominal, high }` per row; the chart gives each section a
// line with its heading and numbers the bars within it from 1, as the
// table's first column does. `axisTitle` names the quantity and its unit.
// `ticks` are the ticks' values, `tickTexts` their labels.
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
  const model = { bars, lines, axisTitle, wanted, band: null, axisLow: 0, axisHigh: 0, ticks: [], tickTexts: [] };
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
  model.tickTexts = tickTexts(model.ticks, model.axisHigh - model.axisLow);
  return model;
}
