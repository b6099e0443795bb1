// SPDX-License-Identifier: GPL-3.0-or-later
// Searching live: at once when no search runs, after a short pause in
// typing while one does, in a worker that a newer request replaces; after
// a while a running search shows that it runs.
import { parseAnswer } from "./finder_answer.js";
import { searchMessage, startFinderWorker } from "./finder_protocol.js";
import { pageLanguage } from "./finder_state.js";
import { waitsForTypingPause } from "./finder_view.js";
import { announceSearching } from "./test_hooks.js";

function startWorker(finder) {
  const search = finder.search;
  search.worker = startFinderWorker(finder.wasmModule);
  search.worker.onmessage = (event) => {
    if (event.data.id === search.nextId) {
      search.running = false;
      search.onAnswer(parseAnswer(event.data.answer));
      // Settled when no keystroke waits for its search.
      announceSearching(finder.page.form, search.pause !== 0);
    }
  };
}

// A worker ready before the first search, not competing with the page's start.
export function prepareWorker(finder) {
  setTimeout(() => {
    if (!finder.search.worker) {
      startWorker(finder);
    }
  }, 0);
}

// As the engine's rule says: an idle finder answers a keystroke at once;
// while a search runs, only the last keystroke of a burst replaces it, so
// fast typing does not restart the worker for every character.
export function scheduleSearch(finder, request) {
  const search = finder.search;
  clearTimeout(search.pause);
  if (waitsForTypingPause(finder.view, search.running)) {
    search.pause = setTimeout(() => searchNow(finder, request), finder.view.timers.typingPause);
  } else {
    searchNow(finder, request);
  }
}

// Sends the request `request()` makes ({ text }), ending a search that runs.
export function searchNow(finder, request) {
  const search = finder.search;
  clearTimeout(search.pause);
  search.pause = 0;
  announceSearching(finder.page.form, true);
  if (!search.worker) {
    startWorker(finder);
  } else if (search.running) {
    search.worker.terminate(); // a newer request stops the older one
    startWorker(finder);
  }
  const { text } = request();
  search.text = text;
  search.nextId += 1;
  search.running = true;
  search.worker.postMessage(searchMessage(search.nextId, text, pageLanguage()));
  showBusyLater(finder);
}

function showBusyLater(finder) {
  const search = finder.search;
  if (search.busyTimer || !finder.page.busy.hidden) {
    return;
  }
  search.busyTimer = setTimeout(() => {
    search.busyTimer = 0;
    if (search.running) {
      finder.page.busy.hidden = false;
      finder.page.message.textContent = finder.view.texts.searching;
    }
  }, finder.view.timers.busyAfter);
}

// An answer has come: the busy sign goes.
export function stopBusy(finder) {
  clearTimeout(finder.search.busyTimer);
  finder.search.busyTimer = 0;
  finder.page.busy.hidden = true;
}
