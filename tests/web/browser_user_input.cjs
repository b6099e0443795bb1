// SPDX-License-Identifier: GPL-3.0-or-later
// The page with hostile input, in a page of its own (browser_test.cjs runs
// it): value files refused by their size before any of it is read or read
// whole in a worker, a NUL or a lone surrogate refused in its field alone,
// and a very long entry repeated shortened without widening the page.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");

const NOT_A_VALUE = " ist kein Wert. Erlaubt sind Zahlen mit Dezimalpunkt, Exponent und Vorsatz, z. B. 12, 3.3, 4k7, 2.2M, 100n.";
const tooLarge = (name) =>
  `Die Datei ${name} ist größer als 1 MiB (1048576 Bytes), die größte Werteliste, die gelesen wird.`;

// Counts, in the page, every read of a file's content on the page itself and
// every worker started for reading a value file.
async function watchReads(page) {
  await page.evaluate(() => {
    const counts = { reads: 0, readers: 0 };
    globalThis.valueFileWatch = counts;
    for (const method of ["arrayBuffer", "text", "stream", "slice"]) {
      const original = Blob.prototype[method];
      Blob.prototype[method] = function (...args) {
        counts.reads += 1;
        return original.apply(this, args);
      };
    }
    for (const method of ["readAsArrayBuffer", "readAsText", "readAsBinaryString", "readAsDataURL"]) {
      const original = FileReader.prototype[method];
      FileReader.prototype[method] = function (...args) {
        counts.reads += 1;
        return original.apply(this, args);
      };
    }
    const OriginalWorker = globalThis.Worker;
    globalThis.Worker = class extends OriginalWorker {
      constructor(url, options) {
        super(url, options);
        if (String(url).includes("value_file")) {
          counts.readers += 1;
        }
      }
    };
  });
}

// Chooses "Eigene Werte…" and the file at `file`: the alert it brings (or
// "" when none) and what the series list shows then.
async function chooseValueFile(page, file) {
  await page.evaluate(() => Object.assign(globalThis.valueFileWatch, { reads: 0, readers: 0 }));
  let alerted = null;
  const onDialog = async (dialog) => {
    alerted = dialog.message();
    await dialog.accept();
  };
  page.on("dialog", onDialog);
  const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 10000 }),
    page.select("#find-series", "0")]);
  await chooser.accept([file]);
  try {
    await page.waitForFunction(() => {
      const series = document.getElementById("find-series");
      return series.value !== "0" || series.options[series.selectedIndex].textContent.includes("(");
    }, { timeout: 20000 });
  } catch {
    // no outcome: reported by the check below
  }
  page.off("dialog", onDialog);
  const shown = await page.evaluate(() => {
    const series = document.getElementById("find-series");
    return { series: series.value, option: series.options[series.selectedIndex].textContent,
      ...globalThis.valueFileWatch };
  });
  return { alerted: alerted ?? "", ...shown };
}

async function checkValueFiles(page, folder, check) {
  const write = (name, content) => {
    const file = path.join(folder, name);
    fs.writeFileSync(file, content);
    return file;
  };
  // A file of 1 GiB that takes no room on the disk: all NUL bytes.
  const sparse = path.join(folder, "nullen.bin");
  fs.closeSync(fs.openSync(sparse, "w"));
  fs.truncateSync(sparse, 1 << 30);
  const cases = [
    // what, file, the alert, the option's text after it, reads on the page, workers
    { what: "2 MiB of values and a comment",
      file: write("gross.txt", "1k\n2k\n#" + "x".repeat(2 * 1048576) + "\n"),
      alert: tooLarge("gross.txt"), readers: 0 },
    { what: "1 GiB of NUL bytes", file: sparse, alert: tooLarge("nullen.bin"), readers: 0 },
    { what: "5,001 values", file: write("zuviel.txt", "1k\n".repeat(5001)),
      alert: "Zeile 5001: mehr als 5000 Werte; eine Werteliste enthält höchstens 5000 Werte.", readers: 1 },
    { what: "a NUL between values", file: write("nul.txt", "1k\n\0\n2k\n"),
      alert: "Zeile 2: \"\\x00\" ist kein positiver Widerstand.", readers: 1 },
    { what: "three values", file: write("drei.txt", "1k 4k7\n2.2M\n"), alert: "", option: "Eigene Werte (3)…",
      readers: 1 },
  ];
  await page.select("#find-series", "24");
  for (const c of cases) {
    const shown = await chooseValueFile(page, c.file);
    const option = c.option ?? "E24";
    check(shown.alerted === c.alert && shown.option === option && shown.reads === 0 && shown.readers === c.readers,
      `value file, ${c.what}: ${c.alert === "" ? "read" : "refused"}${c.readers === 0 ? " before any of it is read" : ""}`,
      JSON.stringify(shown));
  }
}

// Puts `text` into the input `selector` as pasting would.
// Closes the calculator's refusal with Enter and waits until the page has
// handled its close (the refused field gets its old value back then, in a
// task of its own after the dialog has closed).
async function closeRefusal(page) {
  await page.evaluate(() => {
    const refusal = document.getElementById("refusal");
    globalThis.refusalHandled = new Promise((resolve) =>
      refusal.addEventListener("close", () => setTimeout(resolve, 0), { once: true }));
  });
  await page.keyboard.press("Enter");
  await page.evaluate(() => globalThis.refusalHandled);
}

async function putText(page, selector, text) {
  await page.$eval(selector, (input, value) => {
    input.value = value;
    input.dispatchEvent(new Event("input", { bubbles: true }));
  }, text);
}

// The finder's marked fields with their tooltips once it has answered `text` in `field`.
async function markedAfter(page, field, text) {
  await putText(page, `#finder [data-field="${field}"]`, text);
  await page.waitForFunction((name) => {
    const form = document.getElementById("finder");
    return form.dataset.searching === "false" && form.dataset.state === "invalid" &&
      document.querySelector(`#finder [data-field="${name}"]`).getAttribute("aria-invalid") === "true";
  }, { timeout: 20000 }, field).catch(() => {});
  return page.$$eval("#finder [aria-invalid=true]", (inputs) => inputs.map((input) => [input.dataset.field, input.title]));
}

const VALID = { u1: "12", u2: "3.3", rges: "10k", window: "10" };

// Puts the valid texts back (those of `fields`) and waits for the rows.
async function restoreFinder(page, fields = Object.keys(VALID)) {
  for (const field of fields) {
    await putText(page, `#finder [data-field="${field}"]`, VALID[field]);
  }
  await page.waitForFunction(() => document.getElementById("finder").dataset.state === "found" &&
    document.getElementById("finder").dataset.searching === "false", { timeout: 20000 });
}

async function checkHostileFields(page, check) {
  await page.select("#find-series", "24");
  await restoreFinder(page);
  const cases = [
    // field, text, the text as its reason repeats it
    ["u1", "\u0000", "\\x00"],
    ["u1", "\uD800", "\uFFFD"],
    ["u2", "3.3\u0000", "3.3\\x00"],
    ["window", "\uDBFF1\uDC00", "\uFFFD1\uFFFD"],
  ];
  for (const [field, text, shown] of cases) {
    const marked = await markedAfter(page, field, text);
    check(JSON.stringify(marked) === JSON.stringify([[field, `"${shown}"${NOT_A_VALUE}`]]),
      `finder: ${JSON.stringify(text)} in ${field} is refused there alone`, JSON.stringify(marked));
    await restoreFinder(page, [field]);
  }

  // The calculator refuses such a field with the dialog's message.
  for (const text of ["5\u0000", "\u00005", "5\uDC00"]) {
    await putText(page, "#calc-u1", text);
    await page.focus("#calc-u1");
    await page.keyboard.press("Enter");
    const refused = await page.waitForSelector("#refusal[open]", { timeout: 3000 }).then(() => true, () => false);
    check(refused, `calculator: ${JSON.stringify(text)} in U1 is refused`);
    if (refused) {
      await closeRefusal(page);
    }
  }
}

// A 100,000-character entry comes back shortened as the command line
// shortens it, and no width of the window makes the page wider than it.
async function checkLongEntry(page, shots, check) {
  const marked = await markedAfter(page, "u1", "9".repeat(50000) + "x".repeat(50000));
  const expected = `"${"9".repeat(200)}..."${NOT_A_VALUE}`;
  const listed = await page.$$eval("#find-faults li", (items) => items.map((item) => item.textContent));
  check(JSON.stringify(marked) === JSON.stringify([["u1", expected]]) && listed.length === 1 &&
    listed[0] === `U1: ${expected}`, "a 100,000-character entry is repeated shortened",
  `${JSON.stringify(marked).slice(0, 400)}\n${JSON.stringify(listed).slice(0, 400)}`);
  for (const width of [1280, 375]) {
    await page.setViewport({ width, height: width === 375 ? 812 : 900 });
    const sizes = await page.evaluate(() => ({ scroll: document.scrollingElement.scrollWidth,
      inner: window.innerWidth }));
    check(sizes.scroll <= sizes.inner, `a 100,000-character entry at ${width} px: the page no wider than the window`,
      JSON.stringify(sizes));
    await (await page.$("#alternativen")).screenshot({ path: path.join(shots, `lange-eingabe-${width}.png`) });
  }
  await page.setViewport({ width: 1280, height: 900 });
}

// Runs the checks in a new page of `browser` at `url`; `check(ok, what, detail)` reports.
async function checkUserInput(browser, url, shots, check) {
  const page = await browser.newPage();
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "dravelin-values-"));
  try {
    await page.setViewport({ width: 1280, height: 900 });
    await page.goto(url + "?test");
    await page.waitForSelector("html[data-ready] #finder[data-ready]", { timeout: 20000 });
    await watchReads(page);
    await checkValueFiles(page, folder, check);
    await checkHostileFields(page, check);
    await checkLongEntry(page, shots, check);
  } finally {
    fs.rmSync(folder, { recursive: true });
    await page.close();
  }
}

module.exports = { checkUserInput, closeRefusal };
