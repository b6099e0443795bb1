// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's table readable at every width (browser_test.cjs runs it): at
// 1280 x 800 its columns stand side by side, none cut off and the table
// within its box; at 375 x 812 no sideways scrolling, each row showing its
// parts, its output and the deviation in view, and a named button opening
// the row's other figures (also with Enter on the table). In each mode:
// divider and regulator, with and without tolerance ranges, pairs, every
// row shown, a long answer drawn in part; screenshots of each in German and
// English at both widths.
"use strict";
const path = require("path");

const WIDTHS = [{ width: 1280, height: 800 }, { width: 375, height: 812 }];

const frames = (page) => page.evaluate(() => new Promise((resolve) =>
  requestAnimationFrame(() => requestAnimationFrame(() => requestAnimationFrame(resolve)))));

// What the table shows, as measured in the page: whether the document and the
// table's box scroll sideways, the headings seen, each drawn row's cells by
// place (seen or not, clipped or not, within the box and the viewport) and
// its button.
function measure(page) {
  return page.evaluate(() => {
    const box = document.querySelector(".results .table-scroll");
    const boxRect = box.getBoundingClientRect();
    const seen = (element) => element.getClientRects().length > 0 && element.getBoundingClientRect().width > 0;
    const within = (rect) => rect.left >= boxRect.left - 0.5 && rect.right <= boxRect.right + 0.5 &&
      rect.left >= -0.5 && rect.right <= window.innerWidth + 0.5;
    const cell = (td) => ({ place: td.classList.contains("parts") ? "parts" : td.classList.contains("output")
      ? "output" : td.classList.contains("details") ? "details" : "other", text: td.textContent, seen: seen(td),
    clipped: td.scrollWidth > td.clientWidth, within: within(td.getBoundingClientRect()) });
    return {
      pageOverflow: document.documentElement.scrollWidth - document.documentElement.clientWidth,
      boxOverflow: box.scrollWidth - box.clientWidth,
      headings: [...document.querySelectorAll("#find-table thead th:not([hidden])")].filter(seen).length,
      columns: document.querySelectorAll("#find-table thead th:not([hidden])").length,
      // A wide table folds columns of the engine's fold ranks only, and
      // stays side by side (its headings sort).
      foldedWithoutRank: [...document.querySelectorAll("#find-table thead th[hidden]")]
        .filter((th) => th.dataset.fold === undefined).length,
      compact: box.classList.contains("compact"),
      rows: [...box.querySelectorAll("tr.row")].map((tr) => {
        const button = tr.querySelector("button.more");
        return { index: Number(tr.dataset.index), cells: [...tr.querySelectorAll("td:not(.more):not([hidden])")].map(cell),
          button: { seen: seen(button), name: button.getAttribute("aria-label"),
            expanded: button.getAttribute("aria-expanded"), within: within(button.getBoundingClientRect()) } };
      }),
    };
  });
}

// The faults of a table as measured at `width`, one line each; none is right.
function faultsAt(width, shown) {
  const faults = [];
  if (shown.pageOverflow > 0) {
    faults.push(`the page scrolls sideways by ${shown.pageOverflow} px`);
  }
  if (shown.boxOverflow > 0) {
    faults.push(`the table is ${shown.boxOverflow} px wider than its box`);
  }
  if (shown.rows.length === 0) {
    faults.push("no row drawn");
  }
  const wide = width > 1000;
  if (wide && shown.headings !== shown.columns) {
    faults.push(`${shown.headings} of ${shown.columns} headings seen`);
  }
  if (wide && (shown.compact || shown.foldedWithoutRank > 0)) {
    faults.push(`wide, yet compact (${shown.compact}) or ${shown.foldedWithoutRank} columns folded that never fold`);
  }
  for (const row of shown.rows) {
    for (const c of row.cells) {
      const mustShow = wide || c.place === "parts" || c.place === "output" || (c.place === "details" && row.open);
      if (mustShow && c.text !== "" && !(c.seen && !c.clipped && c.within)) {
        faults.push(`row ${row.index}: ${c.place} cell "${c.text}" ${JSON.stringify(c)}`);
      }
      if (!wide && !row.open && c.place === "details" && c.seen) {
        faults.push(`row ${row.index}: closed, yet "${c.text}" shows`);
      }
    }
    if (!wide && !(row.button.seen && row.button.within && row.button.name)) {
      faults.push(`row ${row.index}: its button ${JSON.stringify(row.button)}`);
    }
  }
  return faults;
}

// Opens the details of the first row by its button and of the second by
// Enter on the table, and measures them open; `close` closes both again.
async function openDetails(page) {
  const indices = await page.$$eval(".results .table-scroll tr.row", (trs) => trs.slice(0, 2)
    .map((tr) => Number(tr.dataset.index)));
  await page.click(`#find-table tr.row[data-index="${indices[0]}"] button.more`);
  if (indices.length > 1) {
    await page.click(`#find-table tr.row[data-index="${indices[1]}"] td.number`);
    await page.focus("#find-table");
    await page.keyboard.press("Enter");
  }
  const shown = await measure(page);
  for (const row of shown.rows) {
    row.open = indices.includes(row.index);
  }
  const opened = shown.rows.filter((row) => row.open);
  const faults = opened.filter((row) => row.button.expanded !== "true")
    .map((row) => `row ${row.index}: its button says aria-expanded=${row.button.expanded}`);
  if (!opened.some((row) => row.cells.some((c) => c.place === "details" && c.seen))) {
    faults.push("no detail shows in the opened rows");
  }
  const close = async () => {
    await page.focus("#find-table");
    await page.keyboard.press("Enter");
    await page.click(`#find-table tr.row[data-index="${indices[0]}"] button.more`);
  };
  return { shown, faults, close };
}

function layoutStates(formState) {
  const divider = { u1: "12", u2: "3.3", rges: "10k" };
  const regulator = { vout: "5", vref: "1.25", pinCurrent: "50u", r1Min: "120", r1Max: "240" };
  return [
    { name: "teiler", state: formState({ ...divider, tolerance: "" }) },
    { name: "teiler-toleranz-paare", state: formState(divider, { pairs: true }) },
    { name: "teiler-alle", state: formState({ u1: "12", u2: "6", rges: "10k" }, { pairs: true, showAll: true }) },
    { name: "regler", state: formState({ ...regulator, tolerance: "" },
      { mode: "regulator", reference: "top" }) },
    { name: "regler-toleranz-alle", state: formState({ ...regulator, vrefTolerance: "1" },
      { mode: "regulator", reference: "top", pairs: true, showAll: true }) },
    { name: "teiler-lang", state: formState({ ...divider, rows: "90" }, { pairs: true, series: "96" }) },
  ];
}

// `helpers`: fillFinder(state), formState(texts, choices), finderUpdate(change)
// from browser_test.cjs.
async function checkLayout(page, shots, check, helpers) {
  const { fillFinder, formState, finderUpdate } = helpers;
  const switchTo = (lang) => finderUpdate(() => page.click(`.languages button[data-language="${lang}"]`));
  for (const { name, state } of layoutStates(formState)) {
    await page.setViewport(WIDTHS[0]);
    await fillFinder(state);
    await page.$eval("#find-bounds", (details) => { details.open = false; });
    for (const lang of ["de", "en"]) {
      if (lang === "en") {
        await switchTo("en");
      }
      for (const size of WIDTHS) {
        await page.setViewport(size);
        await frames(page);
        const faults = faultsAt(size.width, await measure(page));
        const opened = size.width < 1000 ? await openDetails(page) : null;
        if (opened) {
          faults.push(...opened.faults, ...faultsAt(size.width, opened.shown));
        }
        check(faults.length === 0, `${name} (${lang}) at ${size.width} px: every row readable`, faults.join("\n"));
        await (await page.$("#alternativen")).screenshot({
          path: path.join(shots, `tabelle-${name}-${lang}-${size.width}.png`) });
        await opened?.close();
      }
    }
    await page.setViewport(WIDTHS[0]);
    await switchTo("de");
  }
}

module.exports = { checkLayout };
