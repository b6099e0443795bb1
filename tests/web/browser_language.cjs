// SPDX-License-Identifier: GPL-3.0-or-later
// The page in English and the switch between the languages, in a browser
// of its own whose language is English (browser_test.cjs runs it; its own
// browser speaks German): the English page at first (navigator.languages),
// its static texts as the engine gives them and none of them German, the
// switch keeping every field and the report, ?lang= in the address, the
// stored choice for the next visit, and screenshots of the page in both
// languages (the top at 1280 x 800 and 375 x 800, the finder and the help).
"use strict";
const path = require("path");
const { germanWordsIn } = require("./german_words.cjs");

const TEXT_ATTRIBUTES = ["title", "aria-label", "placeholder", "alt"];

// Every static text of the page as shown: [what, text], for each element
// that names a catalogue key, and the help's text. `withAttributes` false:
// the elements' texts only (the finder sets some attributes of its own).
function shownTexts(page, withAttributes) {
  return page.evaluate((attributes, all) => {
    const shown = [...document.querySelectorAll("[data-text]")]
      .map((element) => [element.dataset.text, element.textContent]);
    for (const attribute of all ? attributes : []) {
      for (const element of document.querySelectorAll(`[data-text-${attribute}]`)) {
        shown.push([element.getAttribute(`data-text-${attribute}`), element.getAttribute(attribute)]);
      }
    }
    return shown;
  }, TEXT_ATTRIBUTES, withAttributes);
}

async function engineTexts(page, lang) {
  return new Map(await page.evaluate((l) => globalThis.dravelin.api.pageTexts(l).split("\n")
    .filter((line) => line !== "").map((line) => line.split("\t")), lang));
}

// The page's static texts are the engine's in `lang`, and in English none
// is German (nor the help).
async function checkTexts(page, lang, what, check, withAttributes = true) {
  const engine = await engineTexts(page, lang);
  const wrong = (await shownTexts(page, withAttributes)).filter(([key, text]) => engine.get(key) !== text);
  check(wrong.length === 0, `${what}: every static text is the engine's (${lang})`, JSON.stringify(wrong));
  if (lang === "en") {
    const texts = [...engine.values(), await page.$eval("#help-text", (help) => help.innerText),
      await page.$eval(".topology", (pre) => pre.getAttribute("aria-label"))];
    const german = texts.flatMap((text) => germanWordsIn(text).map((word) => `${word} in ${JSON.stringify(text)}`));
    check(german.length === 0, `${what}: no German word in the English texts`, german.join("\n"));
  }
}

async function openPage(browser, url, address) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(url + address);
  await page.waitForSelector("html[data-ready] #finder[data-ready]", { timeout: 20000 });
  return page;
}

const language = (page) => page.evaluate(() => [document.documentElement.lang,
  new URL(location.href).searchParams.get("lang"), localStorage.getItem("dravelin.lang")]);

// The values a user typed and chose in both parts of the page.
function pageState(page) {
  return page.evaluate(() => [...document.querySelectorAll("#calculator input, #calculator select, #finder input, " +
    "#finder select")].map((field) => `${field.id}=${field.type === "checkbox" || field.type === "radio"
    ? field.checked : field.value}`));
}

const calculatorReport = (page) => page.$eval("#calc-report", (area) => area.value);

// The calculator's report of E12, U1 = 12 V, U2 = 5 V, R1 = 10 kOhm in each language.
const R2_REPORT = {
  en: "Solution\nU1 = 12.0 V\nU2 = 5.0 V\nR1 = 10.0 kOhm\nR2 = 6.8 kOhm\nResistance = 16.8 kOhm\nDeviation: -4.8 %\n",
  de: "Lösung\nU1 = 12.0 V\nU2 = 5.0 V\nR1 = 10.0 kOhm\nR2 = 6.8 kOhm\nResistance = 16.8 kOhm\nAbweichung: -4.8 %\n",
};

async function typeInto(page, selector, text) {
  await page.$eval(selector, (input) => input.select());
  await page.keyboard.type(text);
}

async function shoot(page, shots, name, check) {
  for (const width of [1280, 375]) {
    await page.setViewport({ width, height: 800 });
    await new Promise((resolve) => setTimeout(resolve, 300));
    const overflow = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
    check(overflow <= 0, `${name} at ${width} px needs no sideways scrolling`, `${overflow} px too wide`);
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.screenshot({ path: path.join(shots, `${name}-${width}.png`) });
    for (const part of ["alternativen", "hilfe"]) {
      await (await page.$(`#${part}`)).screenshot({ path: path.join(shots, `${name}-${part}-${width}.png`) });
    }
  }
  await page.setViewport({ width: 1280, height: 800 });
}

// Without any script the page paints in German with the engine's texts,
// which the build wrote into it; `apiPage` is a page whose engine is running.
async function checkGermanFirstPaint(browser, url, apiPage, check) {
  const page = await browser.newPage();
  await page.setJavaScriptEnabled(false);
  await page.goto(url);
  const engine = await engineTexts(apiPage, "de");
  const wrong = (await shownTexts(page, true)).filter(([key, text]) => engine.get(key) !== text);
  const first = await page.evaluate(() => [document.documentElement.lang,
    document.querySelector("#help-text h3").textContent, document.getElementById("load-failure").dataset.failureDe,
    document.getElementById("load-failure").dataset.failureEn]);
  const failure = [engine.get("page.loadFailure"), (await engineTexts(apiPage, "en")).get("page.loadFailure")];
  check(wrong.length === 0 && JSON.stringify(first) === JSON.stringify(["de", "Rechner", ...failure]),
    "without scripts the page paints in German with the engine's texts and its help", JSON.stringify({ wrong, first }));
  await page.close();
}

// Runs the checks with `browser`, which speaks English (--lang=en-US).
async function checkLanguages(browser, url, shots, check) {
  const page = await openPage(browser, url, "?test");
  check(JSON.stringify(await language(page)) === JSON.stringify(["en", null, null]),
    "an English browser gets the English page", JSON.stringify(await language(page)));
  await checkTexts(page, "en", "the English page", check, false);
  const worked = await page.evaluate(() => [document.title, document.getElementById("calc-calculate").textContent,
    document.getElementById("refusal-text").textContent.trim(), document.getElementById("hilfe-titel").textContent]);
  check(JSON.stringify(worked) === JSON.stringify(["Dravelin – Voltage divider with standard values", "Calculate",
    "⚠ Please enter a number.", "Help"]), "the English page's title, button, refusal and help", JSON.stringify(worked));
  await shoot(page, shots, "english", check);

  // The switch keeps what was typed and calculated; its texts, address and choice follow.
  await page.select("#calc-series", "12");
  await typeInto(page, "#calc-u1", "12");
  await typeInto(page, "#calc-u2", "5");
  await typeInto(page, "#calc-r1", "10000");
  await page.keyboard.press("Enter");
  await typeInto(page, "#find-u1", "5");
  await page.click("#find-pairs");
  const before = await pageState(page);
  const englishReport = await calculatorReport(page);
  check(englishReport === R2_REPORT.en, "the English page calculates in English", englishReport);
  const told = page.evaluate(() => new Promise((resolve) =>
    document.addEventListener("pagelanguage", (event) => resolve(event.detail.lang), { once: true })));
  await page.click('button[data-language="de"]');
  check(await told === "de", "the switch tells the page's parts by \"pagelanguage\"");
  check(JSON.stringify(await language(page)) === JSON.stringify(["de", "de", "de"]),
    "the switch sets <html lang>, ?lang= and the stored choice", JSON.stringify(await language(page)));
  check(JSON.stringify(await pageState(page)) === JSON.stringify(before), "the switch keeps every field");
  const germanReport = await calculatorReport(page);
  check(germanReport === R2_REPORT.de, "the switch shows the calculator's report in the new language", germanReport);
  await checkTexts(page, "de", "switched to German", check);
  await shoot(page, shots, "deutsch", check);
  const pressed = await page.$$eval("[data-language]", (buttons) => buttons.map((b) => b.getAttribute("aria-pressed")));
  check(pressed.join() === "true,false", "the switch shows the chosen language pressed", pressed.join());
  await page.click('button[data-language="en"]');
  await page.waitForFunction(() => document.documentElement.lang === "en");
  await checkTexts(page, "en", "switched back to English", check);
  await page.focus('button[data-language="de"]');
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => document.documentElement.lang === "de");
  check(true, "the switch works from the keyboard");
  await page.close();

  // The stored choice (German) wins over the browser's language; ?lang= over both.
  const again = await openPage(browser, url, "?test");
  check((await language(again))[0] === "de", "the stored choice is the next visit's language");
  await again.goto(url + "?test&lang=en");
  await again.waitForSelector("html[data-ready] #finder[data-ready]", { timeout: 20000 });
  check(JSON.stringify(await language(again)) === JSON.stringify(["en", "en", "de"]),
    "?lang=en shows English and leaves the stored choice", JSON.stringify(await language(again)));
  await again.evaluate(() => localStorage.clear());
  await again.close();
}

// Without its engine the page says so in its language (the markup holds the
// text in both) and is shown, though it waits for the engine's texts.
async function checkLoadFailure(browser, url, check) {
  const context = await browser.createBrowserContext(); // without the kept files of the visits before
  const page = await context.newPage();
  await page.setRequestInterception(true);
  page.on("request", (request) => (request.url().endsWith(".wasm") ? request.abort() : request.continue()));
  await page.goto(url + "?test&lang=en");
  await page.waitForSelector("#load-failure:not([hidden])", { timeout: 20000 });
  const shown = await page.evaluate(() => [document.getElementById("load-failure").textContent,
    document.documentElement.dataset.languagePending === undefined]);
  check(shown[0].startsWith("The page's calculation engine could not be loaded: ") && shown[1],
    "without its engine the English page says why in English and is shown", JSON.stringify(shown));
  await context.close();
}

module.exports = { checkLanguages, checkLoadFailure, checkGermanFirstPaint };
