// SPDX-License-Identifier: GPL-3.0-or-later
// The page's table in the order of a column (browser_test.cjs runs it): a
// heading's button sorts every section as `dravelin-cli find --sort` does,
// again the other way, by the keyboard too; "Nr." brings back the rank
// order; the chart follows and the chosen row stays chosen.
"use strict";
const path = require("path");

// The rows' numbers and the chart's bar numbers, top to bottom, and which
// heading carries aria-sort.
async function shownOrder(page) {
  return page.evaluate(() => ({
    numbers: [...document.querySelectorAll("#find-table tr.row td.number")].map((td) => td.textContent),
    bars: [...document.querySelectorAll("#find-chart g[data-row] text")].map((t) => t.textContent),
    sorted: [...document.querySelectorAll("#find-table thead th[aria-sort]")]
      .map((th) => `${th.dataset.sortKey} ${th.getAttribute("aria-sort")}`),
    chosen: [...document.querySelectorAll("#find-table tr.row[aria-selected=true]")]
      .map((tr) => `${tr.cells[1].textContent} | ${tr.cells[2].textContent}`.replace(/\u00a0/g, " ")),
    chartChosen: [...document.querySelectorAll("#find-chart g[data-row] .rowband.selected")].length,
  }));
}

// Runs the checks; `h` holds browser_test.cjs' helpers and `check`.
async function checkSorting(page, shots, h) {
  const { check } = h;
  // 1 % at most, Rout and current differing from row to row.
  const state = h.formState({ u1: "12", u2: "3.3", rges: "100k", rows: "8", maxDeviation: "1" }, { pairs: true });
  await h.fillFinder(page, state);
  const args = h.requests.finderArguments(state);
  const expectLegs = async (sortArgs, what) => {
    const legs = await h.pageLegs(page);
    if (h.cliKnows) {
      const expected = h.nativeLegs(h.native(["find", ...args, ...sortArgs]));
      check(JSON.stringify(legs) === JSON.stringify(expected), `${what}: the rows of find ${sortArgs.join(" ")}`,
        `${JSON.stringify(legs)}\n${JSON.stringify(expected)}`);
    }
    return legs;
  };
  const ranked = await expectLegs([], "rank order");
  await page.click("#find-table tr.row:nth-of-type(4)");
  const chosen = (await shownOrder(page)).chosen;

  await h.finderUpdate(page, () => page.click('#find-table thead th[data-sort-key="rout"] button'));
  const byRout = await expectLegs(["--sort", "rout"], "a click on Rout");
  let shown = await shownOrder(page);
  check(JSON.stringify(byRout) !== JSON.stringify(ranked), "sorting by Rout moves rows");
  check(JSON.stringify(shown.sorted) === JSON.stringify(["rout ascending"]), "Rout's heading says ascending",
    JSON.stringify(shown.sorted));
  check(JSON.stringify(shown.bars) === JSON.stringify(shown.numbers) && shown.numbers.length === ranked.length,
    "the chart's bars stand in the table's order, numbered as its rows", JSON.stringify(shown));
  check(JSON.stringify(shown.chosen) === JSON.stringify(chosen) && chosen.length === 1 && shown.chartChosen === 1,
    "the chosen divider stays chosen, in the chart too", JSON.stringify([chosen, shown.chosen, shown.chartChosen]));
  await (await page.$("#alternativen")).screenshot({ path: path.join(shots, "alternativen-sortiert-1280.png") });

  // The keyboard: Enter on the same heading turns the order, Space on "Nr." ends it.
  await page.focus('#find-table thead th[data-sort-key="rout"] button');
  await h.finderUpdate(page, () => page.keyboard.press("Enter"));
  await expectLegs(["--sort", "rout", "--descending"], "Enter on Rout again");
  shown = await shownOrder(page);
  check(JSON.stringify(shown.sorted) === JSON.stringify(["rout descending"]), "Rout's heading says descending",
    JSON.stringify(shown.sorted));
  await page.focus("#find-table thead th:first-child button");
  await h.finderUpdate(page, () => page.keyboard.press("Space"));
  const back = await expectLegs([], "Space on Nr.");
  shown = await shownOrder(page);
  check(JSON.stringify(back) === JSON.stringify(ranked) && shown.sorted.length === 0,
    "\"Nr.\" brings back the rank order", JSON.stringify(shown.sorted));

  // A new search keeps the order chosen.
  await h.finderUpdate(page, () => page.click('#find-table thead th[data-sort-key="current"] button'));
  const fewer = { ...state, texts: { ...state.texts, rows: "6" } };
  await h.fillFinder(page, fewer);
  const legs = await h.pageLegs(page);
  if (h.cliKnows) {
    const expected = h.nativeLegs(h.native(["find", ...h.requests.finderArguments(fewer), "--sort", "current"]));
    check(JSON.stringify(legs) === JSON.stringify(expected), "a new search keeps the order chosen",
      `${JSON.stringify(legs)}\n${JSON.stringify(expected)}`);
  }
  await h.finderUpdate(page, () => page.click("#find-table thead th:first-child button"));
}

module.exports = { checkSorting };
