// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's state in the page's address (browser_test.cjs runs it): every
// field of both modes, the mode, the series with own values and the check
// boxes filled, "Link kopieren" puts the address on the clipboard, and the
// link opened in a fresh browser context (no storage, no clipboard right)
// restores all of it; text from the link stays text; a refused clipboard
// shows the link to copy by hand; a page opened without a link starts as the
// last was left. checkLinkOffline opens the link once the server is gone.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");

const READY = "html[data-ready] #finder[data-ready]";

// Every field of the finder as the user sees it.
function finderState(page) {
  return page.evaluate(() => [...document.querySelectorAll("#finder input:not([type=file]), #finder select")]
    .filter((field) => field.id !== "find-link-field")
    .map((field) => `${field.id}=${field.type === "checkbox" || field.type === "radio" ? field.checked
      : field.value}|${field.tagName === "SELECT" ? field.options[field.selectedIndex].textContent : ""}`));
}

async function setField(page, selector, text) {
  await page.$eval(selector, (input, value) => {
    input.value = value;
    input.dispatchEvent(new Event("input", { bubbles: true }));
  }, text);
}

// Text that no value reads (so nothing tidies it), with markup and the
// characters an address gives a meaning.
const awkward = (name) => ` <img src=x onerror="window.hit=1">${name} & a=b%25+c#d µ `;

async function fillEverything(page, valueFile) {
  const fields = await page.$$eval("#finder input[data-field]:not([type=checkbox])", (inputs) =>
    inputs.map((input) => input.id));
  await page.$eval("#find-bounds", (bounds) => {
    bounds.open = true;
  });
  for (const id of fields) {
    await setField(page, `#${id}`, awkward(id));
  }
  await page.click("#find-mode-regulator");
  await page.select("#find-reference", "top");
  for (const box of ["#find-pairs", "#find-all"]) {
    if (!(await page.$eval(box, (input) => input.checked))) {
      await page.click(box);
    }
  }
  const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 10000 }),
    page.select("#find-series", "0")]);
  await chooser.accept([valueFile]);
  await page.waitForFunction(() => document.getElementById("find-series").selectedOptions[0].textContent.includes("(3)"),
    { timeout: 20000 });
}

async function openReady(context, address) {
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(address);
  await page.waitForSelector(READY, { timeout: 20000 });
  return page;
}

// Returns the copied link and the state it holds, for checkLinkOffline.
async function checkLink(browser, url, shots, check) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "dravelin-link-"));
  const valueFile = path.join(dir, "werte.txt");
  fs.writeFileSync(valueFile, "1k 2.2k\n4k7\n");
  const page = await openReady(browser.defaultBrowserContext(), url + "?test&lang=de");
  await fillEverything(page, valueFile);
  const filled = await finderState(page);
  await page.click("#find-link");
  await page.waitForFunction(() => !document.getElementById("find-link-note").hidden);
  const [copied, note, address] = await page.evaluate(async () => [await navigator.clipboard.readText(),
    document.getElementById("find-link-note").textContent, location.href]);
  check(copied === address && new URL(copied).hash.startsWith("#v=1&") && new URL(copied).searchParams.get("lang") === "de",
    "\"Link kopieren\" puts the address with the state on the clipboard, ?lang= kept", copied);
  check(note.startsWith("Link kopiert"), "the copy is confirmed", note);
  await page.screenshot({ path: path.join(shots, "link-copied-1280.png") });

  // A fresh context: nothing stored, no clipboard right.
  const fresh = await browser.createBrowserContext();
  try {
    const opened = await openReady(fresh, copied);
    const restored = await finderState(opened);
    check(JSON.stringify(restored) === JSON.stringify(filled), "the link restores every field, the mode and the options",
      JSON.stringify({ filled, restored }));
    const injected = await opened.evaluate(() => [window.hit ?? null, document.querySelectorAll("#finder img").length]);
    check(JSON.stringify(injected) === "[null,0]", "text from the link stays text", JSON.stringify(injected));
    // A clipboard the browser refuses: the link shown selected instead.
    await opened.evaluate(() => {
      Object.defineProperty(Clipboard.prototype, "writeText", {
        value: () => Promise.reject(new DOMException("refused", "NotAllowedError")) });
    });
    await opened.click("#find-link");
    await opened.waitForFunction(() => !document.getElementById("find-link-field").hidden);
    const fallback = await opened.evaluate(() => {
      const field = document.getElementById("find-link-field");
      return [field.value === location.href, field.selectionEnd - field.selectionStart === field.value.length,
        document.activeElement === field, document.getElementById("find-link-note").textContent];
    });
    check(fallback.slice(0, 3).every(Boolean) && fallback[3].startsWith("Der Browser lässt nicht kopieren"),
      "a refused clipboard shows the link selected to copy by hand", JSON.stringify(fallback));
    await opened.screenshot({ path: path.join(shots, "link-refused-1280.png") });
    // Without a link the page starts as it was last left in this browser.
    const again = await openReady(fresh, url + "?test");
    check(JSON.stringify(await finderState(again)) === JSON.stringify(filled),
      "without a link the page restores the state the browser kept");
  } finally {
    await fresh.close();
  }
  await page.close();
  fs.rmSync(dir, { recursive: true });
  return { link: copied, filled };
}

// The link opened with the server gone (the kept copy answers it).
async function checkLinkOffline(browser, { link, filled }, check) {
  const fresh = await browser.newPage();
  await fresh.goto(link);
  await fresh.waitForSelector(READY, { timeout: 20000 });
  check(JSON.stringify(await finderState(fresh)) === JSON.stringify(filled), "the link restores everything offline");
  await fresh.close();
}

module.exports = { checkLink, checkLinkOffline };
