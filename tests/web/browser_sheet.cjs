// SPDX-License-Identifier: GPL-3.0-or-later
// The design sheet and parts list of the chosen row in the page: the buttons
// follow the choice, "Drucken…" puts the sheet alone into the print view
// (screenshots of it in German and English, and a PDF), and the parts list
// download is `dravelin-cli find --bom`.
const fs = require("fs");
const path = require("path");

// Waits for a file the page downloads into `folder`; its text, or null.
async function downloaded(folder, name) {
  const file = path.join(folder, name);
  for (let i = 0; i < 100 && !fs.existsSync(file); ++i) {
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  await new Promise((resolve) => setTimeout(resolve, 100)); // written to its end
  return fs.existsSync(file) ? fs.readFileSync(file, "utf8") : null;
}

// The print view's state: which of the page's parts a printer would get.
async function printView(page) {
  return page.evaluate(() => {
    const shown = (selector) => {
      const node = document.querySelector(selector);
      return node !== null && getComputedStyle(node).display !== "none" && node.getClientRects().length > 0;
    };
    return { sheet: shown("#design-sheet"), finder: shown("#alternativen"), calculator: shown("#rechner") };
  });
}

// `t` names the texts of the page's language; `bom` is what `find --bom`
// prints for the state's first row of `section`/`number`.
async function checkSheetOfRow(page, shots, check, { name, rowIndex, bom, title, downloads, fileName }) {
  const buttons = () => page.$$eval(["#find-print-sheet", "#find-parts-list"].join(","),
    (all) => all.map((b) => b.disabled));
  check(JSON.stringify(await buttons()) === "[true,true]", `${name}: print and parts list wait for a row`);
  await page.click(`#find-table tr.row[data-index="${rowIndex}"]`);
  check(JSON.stringify(await buttons()) === "[false,false]", `${name}: a chosen row enables print and parts list`);

  fs.rmSync(path.join(downloads, fileName), { force: true });
  await page.click("#find-parts-list");
  const csv = await downloaded(downloads, fileName);
  check(csv === bom, `${name}: the parts list download is find --bom`, `page:\n${csv}\ncli:\n${bom}`);

  // The browser's print dialog would stop the checks: print is recorded.
  await page.evaluate(() => {
    window.print = () => { document.body.dataset.printed = "yes"; };
  });
  await page.click("#find-print-sheet");
  const printed = await page.evaluate(() => document.body.dataset.printed === "yes");
  check(printed, `${name}: "print" asks the browser to print`);
  const sheetTitle = await page.$eval("#design-sheet h1", (h) => h.textContent);
  check(sheetTitle === title, `${name}: the sheet's title`, sheetTitle);
  const parts = await page.$$eval("#design-sheet .sheet-parts tbody tr", (rows) => rows.map((r) => r.cells[0].textContent));
  const designators = bom.trim().split("\n").slice(1).map((line) => line.split(",")[0]);
  check(JSON.stringify(parts) === JSON.stringify(designators), `${name}: the sheet lists the parts of find --bom`,
    `${parts} / ${designators}`);
  const bars = await page.$$eval("#design-sheet .sheet-chart svg g[data-row]", (g) => g.length);
  check(bars === 1, `${name}: the sheet's chart has the row's bar`, String(bars));

  await page.emulateMediaType("print");
  const view = await printView(page);
  check(view.sheet && !view.finder && !view.calculator, `${name}: the print view holds the sheet alone`,
    JSON.stringify(view));
  await page.screenshot({ path: path.join(shots, `${name}-print.png`), fullPage: true });
  await page.pdf({ path: path.join(shots, `${name}.pdf`), format: "A4", printBackground: false });
  await page.emulateMediaType(null);
  await page.evaluate(() => window.dispatchEvent(new Event("afterprint")));
  const after = await printView(page);
  check(!after.sheet && after.finder, `${name}: after printing the page is as before`, JSON.stringify(after));
}

module.exports = { checkSheetOfRow };
