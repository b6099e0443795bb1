// SPDX-License-Identifier: GPL-3.0-or-later
// The engine as WebAssembly under node against the native dravelin-cli, byte
// for byte: a fixed set of calculator requests (calc, in German and a share
// of them in English) and finder requests
// (find, both the readable list and --csv), the finder's in the page's own
// request text (web/site/finder_form.js, from the engine's field table), plain ones and ones with fixed or
// bounded legs, limits and the regulator.
//   node compare_engines.cjs <dravelin-cli> <site folder> [calculations] [searches]
"use strict";
const { spawn } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { pathToFileURL } = require("url");
const requests = require("./requests.cjs");
const { germanWordsIn } = require("./german_words.cjs");

const [cli, site] = process.argv.slice(2, 4);
const calculations = Number(process.argv[4] || 20000);
const searches = Number(process.argv[5] || 200);
if (!cli || !site) {
  console.error("usage: node compare_engines.cjs <dravelin-cli> <site folder> [calculations] [searches]");
  process.exit(2);
}

// Runs the native program once per line of arguments, from one shell per
// processor, each output ended by a NUL byte; the outputs in request order.
async function runNative(argumentLines) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "dravelin-compare-"));
  const shells = Math.max(1, os.cpus().length);
  const share = Math.ceil(argumentLines.length / shells);
  const script = 'while read -r -a args; do "$0" "${args[@]}" 2>/dev/null; printf "\\0"; done < "$1"';
  const parts = [];
  for (let s = 0; s < shells; ++s) {
    const lines = argumentLines.slice(s * share, (s + 1) * share);
    const list = path.join(folder, `arguments${s}`);
    fs.writeFileSync(list, lines.map((args) => args.join(" ")).join("\n") + "\n");
    parts.push(new Promise((resolve, reject) => {
      const chunks = [];
      const shell = spawn("bash", ["-c", script, path.resolve(cli), list], { stdio: ["ignore", "pipe", "inherit"] });
      shell.stdout.on("data", (chunk) => chunks.push(chunk));
      shell.on("error", reject);
      shell.on("close", () => {
        const texts = Buffer.concat(chunks).toString("utf8").split("\0");
        texts.pop();
        resolve(lines.length === 0 ? [] : texts);
      });
    }));
  }
  const outputs = (await Promise.all(parts)).flat();
  fs.rmSync(folder, { recursive: true });
  return outputs;
}

// The engine as the page starts it: compiled once, then handed to the
// site's engine_api.js (an ES module, as is the engine's glue).
async function loadEngine() {
  const { loadEngine: fromModule } = await import(pathToFileURL(path.resolve(site, "engine_api.js")).href);
  return fromModule(await WebAssembly.compile(fs.readFileSync(path.resolve(site, "dravelin_engine.wasm"))));
}

function report(kind, differences, total) {
  if (differences.length === 0) {
    console.log(`${kind}: ${total} requests, identical bytes`);
    return true;
  }
  console.log(`${kind}: ${differences.length} of ${total} requests differ; the first:`);
  for (const d of differences.slice(0, 3)) {
    console.log(`  dravelin-cli ${d.args.join(" ")}\n  native: ${JSON.stringify(d.native)}\n  wasm:   ${JSON.stringify(d.wasm)}`);
  }
  return false;
}

// Compares the finder for `find` (request objects of requests.cjs) as the
// page sends them and as the command line takes them.
async function compareFinder(api, kind, find, requestText) {
  const listArgs = find.map((r) => ["find", ...requests.finderArguments(r)]);
  const nativeLists = await runNative(listArgs);
  const nativeCsv = await runNative(listArgs.map((args) => [...args, "--csv"]));
  const findDifferences = [];
  let found = 0;
  find.forEach((r, i) => {
    const text = requestText(r);
    const answer = api.find(text);
    const csvAt = answer.indexOf("\ncsv\n");
    const csv = csvAt >= 0 ? answer.slice(csvAt + 5) : "";
    const list = api.findReport(text);
    if (list !== "") {
      found += 1;
    }
    // Without a list, the program's own (English) words say why; the page
    // has no list either then.
    const same = list === "" ? !nativeCsv[i].startsWith("parts,") && !/^\d+\. R1 = /m.test(nativeLists[i])
      : list === nativeLists[i] && csv === nativeCsv[i];
    if (!same) {
      findDifferences.push({ args: listArgs[i], native: nativeLists[i] + nativeCsv[i], wasm: list + csv });
    }
  });
  return report(`${kind} (${found} with a list)`, findDifferences, find.length);
}

// The calculator's reports in `lang` ("de", "en"), native against wasm.
async function compareCalculator(api, kind, lang, calc) {
  const calcArgs = calc.map((r) => ["--lang", lang, "calc", ...requests.calculatorArguments(r)]);
  const nativeCalc = await runNative(calcArgs);
  const calcDifferences = [];
  calc.forEach((r, i) => {
    let text = api.calculate(r.series, r.u1, r.u2, r.r1, r.r2, r.rges, r.pairR1, r.pairR2, lang);
    if (!text.endsWith("\n")) {
      text += "\n"; // as calc ends its output
    }
    // An English text must hold no German word either.
    if (text !== nativeCalc[i] || (lang === "en" && germanWordsIn(text).length > 0)) {
      calcDifferences.push({ args: calcArgs[i], native: nativeCalc[i], wasm: text });
    }
  });
  return report(kind, calcDifferences, calc.length);
}

loadEngine().then(async (api) => {
  const { finderRequestText: requestFor } = await import(path.join(__dirname, "../../web/site/finder_form.js"));
  const { parseFinderView } = await import(path.join(__dirname, "../../web/site/finder_view.js"));
  const view = parseFinderView(api.finderViewTexts());
  const finderRequestText = (state) => requestFor(view, state);
  const calc = requests.calculatorRequests(calculations);
  // The English report has the German one's numbers; a share of the requests
  // is enough to show that both engines word it alike.
  const calcOk = await compareCalculator(api, "calc", "de", calc) &&
    await compareCalculator(api, "calc in English", "en", calc.slice(0, Math.ceil(calc.length / 10)));
  const findOk = await compareFinder(api, "find", requests.finderRequests(searches), finderRequestText);
  const engineerOk = await compareFinder(api, "find with legs, limits, regulator",
    requests.engineerRequests(searches), finderRequestText);
  const boundsOk = await compareFinder(api, "find with output bounds and the worst ranking",
    requests.boundRequests(Math.ceil(searches / 4)), finderRequestText);
  const totalOk = await compareFinder(api, "find with the total from the limits",
    requests.totalRequests(Math.ceil(searches / 10)), finderRequestText);
  process.exit(calcOk && findOk && engineerOk && boundsOk && totalOk ? 0 : 1);
});
