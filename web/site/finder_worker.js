// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the finder away from the page, so typing never waits for a search
// (the messages: finder_protocol.js).
import { loadEngine } from "./engine_api.js";
import { answerMessage, isStartMessage } from "./finder_protocol.js";

let api = null;
let waiting = null;

function run(message) {
  postMessage(answerMessage(message.id, api.find(message.request, message.lang)));
}

function start(wasmModule) {
  loadEngine(wasmModule).then((loaded) => {
    api = loaded;
    if (waiting) {
      run(waiting);
      waiting = null;
    }
  });
}

onmessage = (event) => {
  const message = event.data;
  if (isStartMessage(message)) {
    start(message.module);
  } else if (api) {
    run(message);
  } else {
    waiting = message;
  }
};
