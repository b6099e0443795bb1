// SPDX-License-Identifier: GPL-3.0-or-later
// Reads one file of own values away from the page (engine_api.js,
// readValueFile), so that even a file of a megabyte never holds it up (the
// messages: finder_protocol.js).
import { loadEngine } from "./engine_api.js";
import { VALUE_FILE_FAILED } from "./finder_protocol.js";

onmessage = (event) => {
  loadEngine(event.data.module)
    .then((api) => api.readValueFile(event.data.file, event.data.lang))
    .then((reading) => postMessage(reading), () => postMessage(VALUE_FILE_FAILED));
};
