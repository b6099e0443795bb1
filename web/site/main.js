// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the page: compiles the engine once, gives it to the calculator and
// to the finder's worker, and keeps the page's files for offline use.
import { setUpCalculator } from "./calculator.js";
import { setUpFinder } from "./finder.js";

async function compileEngine() {
  const response = fetch("dravelin_engine.wasm");
  try {
    return await WebAssembly.compileStreaming(response);
  } catch {
    // A server that does not send application/wasm: compile from the bytes.
    return WebAssembly.compile(await (await fetch("dravelin_engine.wasm")).arrayBuffer());
  }
}

async function start() {
  const wasmModule = await compileEngine();
  const api = await globalThis.loadDravelinEngine(wasmModule);
  const finder = setUpFinder(wasmModule);
  finder.useApi(api);
  setUpCalculator(api, (values) => {
    document.getElementById("alternativen").scrollIntoView();
    finder.prefill(values);
    document.getElementById("find-u1").focus({ preventScroll: true });
  });
  // For the console and the benchmark (bench/web): the engine as the page uses it.
  globalThis.dravelin = { api };
  document.documentElement.dataset.ready = "true";
  performance.mark("dravelin-ready");
  // Keeping the files for offline use waits until the page is ready.
  if ("serviceWorker" in navigator && window.isSecureContext) {
    navigator.serviceWorker.register("service_worker.js").catch(() => {});
  }
}

start().catch((error) => {
  const failure = document.getElementById("load-failure");
  failure.textContent = "Die Rechenmaschine dieser Seite konnte nicht geladen werden: " + error;
  failure.hidden = false;
  throw error;
});

document.addEventListener("keydown", (event) => {
  if (event.key === "F1") {
    event.preventDefault();
    document.getElementById("hilfe").scrollIntoView();
  }
});
