// SPDX-License-Identifier: GPL-3.0-or-later
// The messages between the page and its two workers, both module workers
// that start their own engine from the page's compiled one (engine_api.js,
// loadEngine). Both sides build and read the messages here.
//
// The finder's worker (finder_worker.js), one search at a time:
//   page -> worker  { module }        the compiled WebAssembly.Module, first
//   page -> worker  { id, request, lang }  a request text (finder_form.js)
//                                     and the page's language ("de" | "en")
//                                     for the answer's texts; one that comes
//                                     before the engine started waits, a
//                                     later one replaces it
//   worker -> page  { id, answer }    the engine's answer text for request id
//                                     (web/bridge/finder_answer.h)
// The page ends the worker when a newer request supersedes a running one,
// and starts a new one.
//
// The value file's worker (value_file_worker.js), one file, then ended:
//   page -> worker  { module, file, lang }  the compiled engine, a File and
//                                     the page's language
//   worker -> page  { values }        the values read (numbers), or
//                   { error }         the reason the file is refused (in
//                                     lang), or
//                   { failed: true }  the engine did not start

const FINDER_WORKER = "finder_worker.js";
const VALUE_FILE_WORKER = "value_file_worker.js";

function moduleWorker(name) {
  return new Worker(new URL(name, import.meta.url), { type: "module" });
}

// A finder's worker that starts its engine from `wasmModule`.
export function startFinderWorker(wasmModule) {
  const worker = moduleWorker(FINDER_WORKER);
  worker.postMessage({ module: wasmModule });
  return worker;
}

export function searchMessage(id, request, lang) {
  return { id, request, lang };
}

export function answerMessage(id, answer) {
  return { id, answer };
}

// Whether a message to the finder's worker starts its engine.
export function isStartMessage(message) {
  return message.module !== undefined;
}

// A value file's worker, given the engine and the file at once.
export function startValueFileWorker(wasmModule, file, lang) {
  const worker = moduleWorker(VALUE_FILE_WORKER);
  worker.postMessage({ module: wasmModule, file, lang });
  return worker;
}

export const VALUE_FILE_FAILED = { failed: true };
