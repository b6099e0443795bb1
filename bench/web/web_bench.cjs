// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of the page for the browser (bench/README.md, "The page"):
//   node bench/web/web_bench.cjs [site folder] [dravelin_bench]
// size of wasm + JavaScript gzipped; navigation to the calculator ready with
// a cold cache; a keystroke in the finder to new rows for E24 and E192 pairs
// (each key after the last rows are shown, so the finder is idle and
// searches at once); the heaviest calculator request in the
// page against the native engine (dravelin_bench of a Release build).
"use strict";
const { execFileSync } = require("child_process");
const { createRequire } = require("module");
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");

const root = path.resolve(__dirname, "../..");
const puppeteer = createRequire(path.join(root, "web/package.json"))("puppeteer-core");
const { serve } = require(path.join(root, "web/serve.js"));
const site = path.resolve(process.argv[2] || path.join(root, "build/wasm/site"));
const nativeBench = path.resolve(process.argv[3] || path.join(root, "build/release/bench/dravelin_bench"));
const RUNS = 15;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function gzipSize() {
  let total = 0;
  const parts = [];
  for (const name of fs.readdirSync(site).filter((n) => n.endsWith(".js") || n.endsWith(".wasm")).sort()) {
    const size = zlib.gzipSync(fs.readFileSync(path.join(site, name)), { level: 9 }).length;
    parts.push(`${name} ${(size / 1024).toFixed(1)}`);
    total += size;
  }
  return { total, parts };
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

async function main() {
  const size = gzipSize();
  const { server, url } = await new Promise((resolve) => serve(site, 0, (s, u) => resolve({ server: s, url: u })));
  const launch = { executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true, args: [] };
  if (process.getuid && process.getuid() === 0) {
    launch.args.push("--no-sandbox");
  }
  const browser = await puppeteer.launch(launch);

  const ready = [];
  for (let i = 0; i < RUNS; ++i) {
    const context = await browser.createBrowserContext(); // empty cache, no service worker
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForSelector("html[data-ready]");
    ready.push(await page.evaluate(() => performance.getEntriesByName("dravelin-ready")[0].startTime));
    await context.close();
  }

  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 900 });
  await page.goto(url);
  await page.waitForSelector("html[data-ready]");
  const e24 = await keystrokes(page, "24");
  const e192 = await keystrokes(page, "192");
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

  const kb = size.total / 1024;
  console.log(`wasm + JavaScript, gzip -9:          ${kb.toFixed(1)} KB (${size.parts.join(", ")}) goal < 200 KB`);
  console.log(`navigation to calculator ready:      ${median(ready).toFixed(0)} ms (median of ${RUNS}, cold cache) goal < 300 ms`);
  console.log(`keystroke to new rows, E24 pairs:    ${e24.toFixed(0)} ms (median of ${RUNS}, finder idle) goal < 150 ms`);
  console.log(`keystroke to new rows, E192 pairs:   ${e192.toFixed(0)} ms (median of ${RUNS}, finder idle) goal < 400 ms`);
  console.log(`heaviest calculation (E192, pairs for R1 and R2, 24 V to 5 V, 10 kOhm): ${heaviest.toFixed(1)} µs in the page` +
    (native === null ? " (no native dravelin_bench given)" : `, ${native.toFixed(1)} µs native, ratio ${(heaviest / native).toFixed(2)} goal < 2`));
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
