// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's model without a page (node --test): sections and bar numbers
// as the table shows them, and an axis that holds every bar.
import assert from "node:assert/strict";
import { test } from "node:test";
import { chartModel } from "../../web/site/chart_model.js";

function bars(count, around) {
  return Array.from({ length: count }, (_, i) => ({ low: around - 0.01 * (i + 1), nominal: around + 0.001 * i,
    high: around + 0.02 * (i + 1) }));
}

const CASES = [
  { name: "three sections", wanted: 3.3, maxDeviation: null,
    sections: [{ heading: "2 Widerstände", bars: bars(3, 3.3) }, { heading: "3 Widerstände", bars: bars(2, 3.31) },
      { heading: "4 Widerstände", bars: bars(4, 3.29) }] },
  { name: "an empty section between", wanted: 5, maxDeviation: 0.01,
    sections: [{ heading: "2 Widerstände", bars: bars(1, 5.02) }, { heading: "3 Widerstände", bars: [] },
      { heading: "4 Widerstände", bars: bars(2, 4.99) }] },
  { name: "a negative voltage and a wide band", wanted: -12, maxDeviation: 0.5,
    sections: [{ heading: "2 Widerstände", bars: bars(2, -11.8) }] },
  { name: "nothing", wanted: 1, maxDeviation: null, sections: [] },
];

test("each section has its heading line, its bars numbered from 1 below it", () => {
  for (const c of CASES) {
    const model = chartModel(c.wanted, c.maxDeviation, c.sections, "Vout / V");
    const expected = [];
    let row = 0;
    for (const section of c.sections) {
      expected.push(`# ${section.heading}`);
      section.bars.forEach((_, i) => expected.push(`${row++}:${i + 1}`));
    }
    const shown = model.lines.map((line) => line.heading !== undefined ? `# ${line.heading}`
      : `${line.bar}:${model.bars[line.bar].number}`);
    assert.deepEqual(shown, expected, c.name);
    assert.deepEqual(model.bars.map(({ low, nominal, high }) => ({ low, nominal, high })),
      c.sections.flatMap((section) => section.bars), c.name);
    assert.equal(model.axisTitle, "Vout / V");
  }
});

test("the axis holds every bar and the wanted value, ticks inside it", () => {
  for (const c of CASES) {
    const model = chartModel(c.wanted, c.maxDeviation, c.sections, "U2 bei U1 / V");
    const all = c.sections.flatMap((section) => section.bars);
    assert.ok(model.axisLow < Math.min(c.wanted, ...all.map((b) => b.low)), c.name);
    assert.ok(model.axisHigh > Math.max(c.wanted, ...all.map((b) => b.high)), c.name);
    assert.ok(model.ticks.length >= 2, c.name);
    for (const tick of model.ticks) {
      assert.ok(tick >= model.axisLow && tick <= model.axisHigh, `${c.name}: tick ${tick}`);
    }
    if (c.maxDeviation === null) {
      assert.equal(model.band, null, c.name);
    } else {
      const ends = [c.wanted * (1 - c.maxDeviation), c.wanted * (1 + c.maxDeviation)];
      assert.deepEqual(model.band, { low: Math.min(...ends), high: Math.max(...ends) }, c.name);
    }
  }
});

test("each tick has its text, with the decimals its step needs and no more", () => {
  for (const c of CASES) {
    const model = chartModel(c.wanted, c.maxDeviation, c.sections, "U2 bei U1 / V");
    const step = model.ticks[1] - model.ticks[0];
    assert.equal(model.tickTexts.length, model.ticks.length, c.name);
    const decimals = new Set(model.tickTexts.map((text) => (text.split(".")[1] ?? "").length));
    assert.equal(decimals.size, 1, `${c.name}: ${model.tickTexts}`);
    model.tickTexts.forEach((text, i) => {
      assert.ok(Math.abs(Number(text) - model.ticks[i]) < step / 2, `${c.name}: ${text} for ${model.ticks[i]}`);
    });
    // One decimal fewer would write two neighbouring ticks alike, or lose one.
    const [digits] = decimals;
    const shorter = model.ticks.map((tick) => tick.toFixed(Math.max(0, digits - 1)));
    assert.ok(digits === 0 || new Set(shorter).size < shorter.length ||
      shorter.some((text, i) => Math.abs(Number(text) - model.ticks[i]) >= step / 10), c.name);
  }
});
