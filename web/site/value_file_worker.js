// SPDX-License-Identifier: GPL-3.0-or-later
// Reads one file of own values away from the page (engine_api.js,
// readValueFile), so that even a file of a megabyte never holds it up. The
// page sends the compiled engine and the file, gets { values } or { error }
// (or { failed } when the engine did not start) back and ends this worker.
"use strict";
importScripts("dravelin_engine.js", "engine_api.js");

onmessage = (event) => {
  loadDravelinEngine(event.data.module)
    .then((api) => api.readValueFile(event.data.file))
    .then((reading) => postMessage(reading), () => postMessage({ failed: true }));
};
