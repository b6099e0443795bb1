// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the page: compiles the engine once, puts the page's language in
// place (page_language.js) and gives the engine to the calculator;
// once that is ready, loads the finder, which starts its own workers from
// the same compiled engine, and keeps the page's files for offline use.
// The engine's compilation starts as soon as this module runs: the modules
// it needs come by import() (index.html has them on their way already), so
// this one does not wait for them before it starts.

// index.html preloads the wasm, so it is on its way before this runs.
async function compileEngine() {
  const response = fetch("dravelin_engine.wasm");
  try {
    return await WebAssembly.compileStreaming(response);
  } catch {
    // A server that does not send application/wasm: compile from the bytes.
    return WebAssembly.compile(await (await fetch("dravelin_engine.wasm")).arrayBuffer());
  }
}

// "Alternativen suchen": the finder takes the calculator's values.
function findFromCalculator(finderReady) {
  return async (values) => {
    document.getElementById("alternativen").scrollIntoView();
    (await finderReady).prefill(values);
    document.getElementById("find-u1").focus({ preventScroll: true });
  };
}

async function start() {
  const [wasmModule, { loadEngine }, { setUpCalculator }, { announceReady }, { setUpPageLanguage }] =
    await Promise.all([compileEngine(), import("./engine_api.js"), import("./calculator.js"), import("./test_hooks.js"),
      import("./page_language.js")]);
  const api = await loadEngine(wasmModule);
  await setUpPageLanguage(api);
  let finderLoaded;
  const finderReady = new Promise((resolve) => {
    finderLoaded = resolve;
  });
  setUpCalculator(api, findFromCalculator(finderReady));
  announceReady(api);
  // The calculator's report needs none of the finder's modules.
  const { setUpFinder } = await import("./finder.js");
  finderLoaded(setUpFinder(wasmModule, api));
  // Keeping the files for offline use waits until the page is ready.
  if ("serviceWorker" in navigator && window.isSecureContext) {
    navigator.serviceWorker.register("service_worker.js").catch(() => {});
  }
}

// Without the engine there are no texts from it: the build wrote this one
// into the markup in both languages (data-failure-de, data-failure-en).
start().catch((error) => {
  const root = document.documentElement;
  const failure = document.getElementById("load-failure");
  const lang = root.lang === "en" ? "en" : "de";
  failure.textContent = failure.getAttribute(`data-failure-${lang}`).replace("{reason}", String(error));
  failure.hidden = false;
  delete root.dataset.languagePending;
  throw error;
});

document.addEventListener("keydown", (event) => {
  if (event.key === "F1") {
    event.preventDefault();
    document.getElementById("hilfe").scrollIntoView();
  }
});
