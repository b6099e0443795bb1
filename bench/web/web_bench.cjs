// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of the page for the browser (bench/README.md, "The page"):
//   node bench/web/web_bench.cjs [site folder] [dravelin_bench] [--start]
// size of wasm + JavaScript gzipped; navigation to the calculator ready with
// a cold cache, against a blank page served the same way in the same run,
// with when each file arrived, the same for the page in English (?lang=en),
// and a switch of the language from the click until the page's parts are
// told ("pagelanguage"; --start stops after these); a keystroke in the finder to new rows for E24 and E192 pairs
// (each key after the last rows are shown, so the finder is idle and
// searches at once); the heaviest calculator request in the
// page against the native engine (dravelin_bench of a Release build); the
// big answer (E192, pairs, "Alle zeigen", 1000 rows per section): the
// longest task on the page's thread and the slowest click (from the driver
// sending it until the page took it) while it comes and is drawn, and the
// time to parse its text.
"use strict";
const { execFileSync } = require("child_process");
const { createRequire } = require("module");
const fs = require("fs");
const os = require("os");
const path = require("path");
const zlib = require("zlib");

const root = path.resolve(__dirname, "../..");
const puppeteer = createRequire(path.join(root, "web/package.json"))("puppeteer-core");
const { serve } = require(path.join(root, "web/serve.cjs"));
const startOnly = process.argv.includes("--start");
const [siteArgument, benchArgument] = process.argv.slice(2).filter((a) => a !== "--start");
const site = path.resolve(siteArgument || path.join(root, "build/wasm/site"));
const nativeBench = path.resolve(benchArgument || path.join(root, "build/release/bench/dravelin_bench"));
// The page's test hooks (web/site/test_hooks.js): data-ready and the rest.
const TEST_SWITCH = "?test";
const RUNS = 15;
const START_RUNS = 11;
const BIG_RUNS = 5;
const BIG_REQUEST = { u1: "12", u2: "3.3", rges: "10000", rows: "1000" };

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// The gzipped size of the files whose names end in one of `endings`.
function gzipSize(endings) {
  let total = 0;
  const parts = [];
  for (const name of fs.readdirSync(site).filter((n) => endings.some((end) => n.endsWith(end))).sort()) {
    const size = zlib.gzipSync(fs.readFileSync(path.join(site, name)), { level: 9 }).length;
    parts.push(`${name} ${(size / 1024).toFixed(1)}`);
    total += size;
  }
  return { total, parts };
}

// Milliseconds from a click on the other language until the page has told
// its parts ("pagelanguage"), RUNS times back and forth: median and slowest.
async function languageSwitches(page) {
  const times = [];
  for (let i = 0; i < RUNS; ++i) {
    times.push(await page.evaluate((lang) => new Promise((resolve) => {
      let clicked = 0;
      document.addEventListener("pagelanguage", () => resolve(performance.now() - clicked), { once: true });
      clicked = performance.now();
      document.querySelector(`button[data-language="${lang}"]`).click();
    }), i % 2 === 0 ? "en" : "de"));
  }
  return { median: median(times), slowest: Math.max(...times) };
}

async function setField(page, selector, text) {
  await page.$eval(selector, (input, value) => {
    input.value = value;
    input.dispatchEvent(new Event("input", { bubbles: true }));
  }, text);
}

// Milliseconds from a key press in Rges to the new rows, RUNS times.
async function keystrokes(page, series) {
  await page.select("#find-series", series);
  await page.$eval("#find-pairs", (box) => {
    if (!box.checked) {
      box.click();
    }
  });
  await setField(page, "#find-u1", "12");
  await setField(page, "#find-u2", "3.3");
  await setField(page, "#find-rges", "10000");
  await page.waitForFunction(() => document.querySelectorAll("#find-table tr.row").length > 0, { timeout: 30000 });
  const times = [];
  for (let i = 0; i < RUNS; ++i) {
    await page.focus("#find-rges");
    await page.keyboard.press("End");
    const measured = page.evaluate(() => new Promise((resolve) => {
      const form = document.getElementById("finder");
      const before = form.dataset.updates;
      let pressed = 0;
      document.getElementById("find-rges").addEventListener("keydown", () => {
        pressed = performance.now();
      }, { once: true });
      new MutationObserver((changes, observer) => {
        if (form.dataset.updates !== before) {
          observer.disconnect();
          resolve(performance.now() - pressed);
        }
      }).observe(form, { attributes: true });
    }));
    await page.keyboard.press(i % 2 === 0 ? "0" : "Backspace"); // 10 kOhm and 100 kOhm in turn
    times.push(await measured);
  }
  return median(times);
}

// Waits until the answer after `before` updates is shown and no search is pending.
async function settled(page, before) {
  await page.waitForFunction((n) => {
    const form = document.getElementById("finder");
    return Number(form.dataset.updates || 0) > n && form.dataset.searching === "false";
  }, { timeout: 60000, polling: 50 }, before);
}

function updates(page) {
  return page.$eval("#finder", (form) => Number(form.dataset.updates || 0));
}

// The big answer BIG_RUNS times, each from a table of 5 rows per section to
// 1000: the longest task and the slowest click (a click every 40 ms on the
// table from the change until the rows are there), the time to the rows.
async function bigAnswer(page) {
  await page.select("#find-series", "192");
  for (const box of ["#find-pairs", "#find-all"]) {
    await page.$eval(box, (b) => {
      if (!b.checked) {
        b.click();
      }
    });
  }
  const before = await updates(page);
  for (const [name, value] of Object.entries({ ...BIG_REQUEST, rows: "5" })) {
    await setField(page, `#find-${name}`, value);
  }
  await settled(page, before);
  await page.evaluate(() => {
    globalThis.benchLongTasks = [];
    new PerformanceObserver((list) => globalThis.benchLongTasks.push(...list.getEntries()))
      .observe({ type: "longtask" });
  });
  const box = await (await page.$(".results .table-scroll")).boundingBox();
  const runs = [];
  for (let r = 0; r < BIG_RUNS; ++r) {
    const from = await updates(page);
    const start = await page.evaluate(() => {
      const form = document.getElementById("finder");
      const before = form.dataset.updates;
      globalThis.benchShownAt = 0;
      new MutationObserver((changes, observer) => {
        if (form.dataset.updates !== before) {
          globalThis.benchShownAt = performance.now();
          observer.disconnect();
        }
      }).observe(form, { attributes: true });
      return performance.now();
    });
    let clicking = true;
    let clicks = 0;
    let slowestHandled = 0;
    const clicker = (async () => {
      while (clicking) {
        const sent = performance.now();
        await page.mouse.click(box.x + 30, box.y + 60 + (clicks % 5) * 20);
        slowestHandled = Math.max(slowestHandled, performance.now() - sent);
        clicks += 1;
        await new Promise((resolve) => setTimeout(resolve, 40));
      }
    })();
    await setField(page, "#find-rows", "1000");
    await settled(page, from);
    clicking = false;
    await clicker;
    await new Promise((resolve) => setTimeout(resolve, 500)); // the observer hears of the last long task
    runs.push(await page.evaluate((t0) => {
      const longest = Math.max(0, ...globalThis.benchLongTasks.filter((e) => e.startTime >= t0).map((e) => e.duration));
      return { longest, shown: globalThis.benchShownAt - t0 };
    }, start));
    Object.assign(runs[runs.length - 1], { clicks, slowestHandled });
    const back = await updates(page);
    await setField(page, "#find-rows", "5");
    await settled(page, back);
  }
  return runs;
}

// Milliseconds to parse the big answer's text (median of RUNS), under node.
async function parseTime(page) {
  const { finderRequestText } = await import(path.join(root, "web/site/finder_form.js"));
  const { parseFinderView } = await import(path.join(root, "web/site/finder_view.js"));
  const view = parseFinderView(await page.evaluate(() => globalThis.dravelin.api.finderViewTexts()));
  const { parseAnswer } = await import(path.join(root, "web/site/finder_answer.js"));
  const texts = { ...BIG_REQUEST, window: "10", tolerance: "1" };
  const request = finderRequestText(view, { texts, mode: "divider", reference: "bottom", series: "192", pairs: true,
    showAll: true, ownValues: [] });
  const answer = await page.evaluate((text) => globalThis.dravelin.api.find(text), request);
  const times = [];
  for (let i = 0; i < RUNS; ++i) {
    const start = performance.now();
    parseAnswer(answer);
    times.push(performance.now() - start);
  }
  return { ms: median(times), kb: answer.length / 1024, rows: parseAnswer(answer).rows.length };
}

// A blank page: the page's policy, a heading, no script and no style. Its
// start is when it has loaded.
const BLANK_PAGE = `<!DOCTYPE html>
<html lang="de"><head><meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'self'">
<title>leer</title></head><body><h1>Dravelin</h1></body></html>
`;

function serveFolder(folder) {
  return new Promise((resolve) => serve(folder, 0, (server, url) => resolve({ server, url })));
}

// Milliseconds from navigation to `ready` in a fresh browser context
// (empty cache, no service worker), START_RUNS times in turn for the
// blank page and the page, so that both see the same load; and when each
// of the page's files had arrived.
async function startTimes(browser, blankUrl, pageUrl, language = "") {
  const blank = [];
  const page = [];
  const arrivals = {};
  for (let i = 0; i < START_RUNS; ++i) {
    blank.push(await startOnce(browser, blankUrl, () => performance.getEntriesByType("navigation")[0].loadEventEnd));
    page.push(await startOnce(browser, pageUrl + TEST_SWITCH + language,
      () => performance.getEntriesByName("dravelin-ready")[0].startTime, "html[data-ready]", arrivals));
  }
  return { blank: median(blank), page: median(page),
    arrivals: Object.entries(arrivals).map(([name, times]) => `${name} ${median(times).toFixed(0)}`) };
}

async function startOnce(browser, url, readyAt, selector = null, arrivals = null) {
  const context = await browser.createBrowserContext();
  const tab = await context.newPage();
  await tab.goto(url, { waitUntil: selector ? "domcontentloaded" : "load" });
  if (selector) {
    await tab.waitForSelector(selector);
  }
  const ready = await tab.evaluate(readyAt);
  if (arrivals) {
    const files = await tab.evaluate(() => performance.getEntriesByType("resource")
      .map((entry) => [entry.name.replace(/^.*\//, "").replace(/\?.*$/, ""), entry.responseEnd]));
    for (const [name, at] of files) {
      (arrivals[name] ||= []).push(at);
    }
  }
  await context.close();
  return ready;
}

async function main() {
  const size = gzipSize([".js", ".wasm"]);
  const markup = gzipSize([".html"]);
  const { server, url } = await serveFolder(site);
  const blankFolder = fs.mkdtempSync(path.join(os.tmpdir(), "dravelin-blank-"));
  fs.writeFileSync(path.join(blankFolder, "index.html"), BLANK_PAGE);
  const blankServer = await serveFolder(blankFolder);
  // A German browser: the page it gets at first is the German one.
  const launch = { executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true,
    args: ["--lang=de-DE", "--accept-lang=de-DE,de"] };
  if (process.getuid && process.getuid() === 0) {
    launch.args.push("--no-sandbox");
  }
  const browser = await puppeteer.launch(launch);

  const start = await startTimes(browser, blankServer.url, url);
  const english = await startTimes(browser, blankServer.url, url, "&lang=en");
  blankServer.server.close();
  fs.rmSync(blankFolder, { recursive: true });
  const kb = size.total / 1024;
  console.log(`wasm + JavaScript, gzip -9:          ${kb.toFixed(1)} KB (${size.parts.join(", ")}) goal < 200 KB`);
  console.log(`navigation to calculator ready:      ${start.page.toFixed(0)} ms (median of ${START_RUNS}, fresh context); ` +
    `a blank page ${start.blank.toFixed(0)} ms, ratio ${(start.page / start.blank).toFixed(2)} goal < 2`);
  console.log(`  files arrived (ms, median):        ${start.arrivals.join(", ")}`);
  console.log(`with the markup (gzip -9):           ${((size.total + markup.total) / 1024).toFixed(1)} KB ` +
    `(${markup.parts.join(", ")}; help.en.html only for English) goal < 200 KB`);
  console.log(`the same in English (?lang=en):      ${english.page.toFixed(0)} ms (median of ${START_RUNS}); ` +
    `a blank page ${english.blank.toFixed(0)} ms, ratio ${(english.page / english.blank).toFixed(2)}`);
  const switchPage = await browser.newPage();
  await switchPage.goto(url + TEST_SWITCH);
  await switchPage.waitForSelector("html[data-ready] #finder[data-ready]");
  await new Promise((resolve) => setTimeout(resolve, 500)); // the other help is fetched ahead
  if (await switchPage.$("button[data-language]")) { // a page built before it had two languages has none
    const switches = await languageSwitches(switchPage);
    console.log(`language switch, click to told:      ${switches.median.toFixed(1)} ms (median of ${RUNS}, ` +
      `slowest ${switches.slowest.toFixed(1)} ms) goal < 100 ms`);
  }
  await switchPage.close();
  if (startOnly) {
    await browser.close();
    server.close();
    return;
  }

  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 900 });
  await page.goto(url + TEST_SWITCH);
  await page.waitForSelector("html[data-ready] #finder[data-ready]");
  const e24 = await keystrokes(page, "24");
  const e192 = await keystrokes(page, "192");
  const big = await bigAnswer(page);
  const parse = await parseTime(page);
  const heaviest = await page.evaluate(() => {
    const api = globalThis.dravelin.api;
    const times = [];
    for (let r = 0; r < 15; ++r) {
      const start = performance.now();
      for (let i = 0; i < 200; ++i) {
        api.calculate(192, 24, 5, 0, 0, 10000, true, true);
      }
      times.push((performance.now() - start) / 200 * 1000);
    }
    times.sort((a, b) => a - b);
    return times[Math.floor(times.length / 2)];
  });
  await browser.close();
  server.close();

  let native = null;
  if (fs.existsSync(nativeBench)) {
    const output = execFileSync(nativeBench, ["--benchmark_filter=BM_DesignE192PairsBoth_24V_5V_10k$",
      "--benchmark_repetitions=15", "--benchmark_format=json"], { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] });
    const median = JSON.parse(output).benchmarks.find((b) => b.aggregate_name === "median");
    native = median.real_time * { ns: 1e-3, us: 1, ms: 1e3 }[median.time_unit];
  }

  console.log(`keystroke to new rows, E24 pairs:    ${e24.toFixed(0)} ms (median of ${RUNS}, finder idle) goal < 150 ms`);
  console.log(`keystroke to new rows, E192 pairs:   ${e192.toFixed(0)} ms (median of ${RUNS}, finder idle) goal < 400 ms`);
  console.log(`heaviest calculation (E192, pairs for R1 and R2, 24 V to 5 V, 10 kOhm): ${heaviest.toFixed(1)} µs in the page` +
    (native === null ? " (no native dravelin_bench given)" : `, ${native.toFixed(1)} µs native, ratio ${(heaviest / native).toFixed(2)} goal < 2`));
  const worst = (key) => Math.max(...big.map((run) => run[key]));
  console.log(`big answer (E192, pairs, Alle zeigen, 1000 rows per section, ${parse.rows} rows), ${BIG_RUNS} runs:`);
  console.log(`  longest task on the page's thread:  ${worst("longest").toFixed(0)} ms (worst run; median ` +
    `${median(big.map((run) => run.longest)).toFixed(0)} ms) goal < 100 ms`);
  console.log(`  slowest click meanwhile:            ${worst("slowestHandled").toFixed(0)} ms (worst run, ` +
    `${big.reduce((n, run) => n + run.clicks, 0)} clicks; sent until the page took it) goal < 100 ms`);
  console.log(`  change to the rows in the table:     ${median(big.map((run) => run.shown)).toFixed(0)} ms (median; ` +
    "the search itself included)");
  console.log(`  parsing its text (${parse.kb.toFixed(0)} KB, node):     ${parse.ms.toFixed(1)} ms (median of ${RUNS})`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
