// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the finder away from the page, so typing never waits for a search.
// The page ends this worker when a newer request supersedes a running one.
"use strict";
importScripts("dravelin_engine.js", "engine_api.js");

let api = null;
let waiting = null;

function run(message) {
  postMessage({ id: message.id, answer: api.find(message.request) });
}

onmessage = (event) => {
  const message = event.data;
  if (message.module) {
    loadDravelinEngine(message.module).then((loaded) => {
      api = loaded;
      if (waiting) {
        run(waiting);
        waiting = null;
      }
    });
    return;
  }
  if (api) {
    run(message);
  } else {
    waiting = message;
  }
};
