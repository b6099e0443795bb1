// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests and the benchmark wait for and reach into, off
// unless the page's address has the switch "?test" (tests/web/browser_test.cjs,
// browser_user_input.cjs and bench/web/web_bench.cjs open it so). With it on:
//   html[data-ready]          the calculator is ready, and performance mark
//                             "dravelin-ready" says when
//   globalThis.dravelin.api   the engine as the page uses it (engine_api.js)
//   #finder[data-ready]       the finder is set up: its fields answer (it
//                             loads after the calculator is ready)
//   #finder[data-searching]   "true" from a change until its answer is shown
//                             and no keystroke waits for a search, then "false"
//   #finder[data-state]       what is shown: the answer's status ("found",
//                             "none", ...) or "invalid" for fields to fix
//   #finder[data-updates]     how many answers were shown
// What a user or a screen reader needs (aria-*, data-mode) is set always.

const on = typeof location !== "undefined" && new URLSearchParams(location.search).has("test");

export function announceReady(api) {
  if (on) {
    globalThis.dravelin = { api };
    document.documentElement.dataset.ready = "true";
    performance.mark("dravelin-ready");
  }
}

export function announceFinderReady(form) {
  if (on) {
    form.dataset.ready = "true";
  }
}

export function announceSearching(form, searching) {
  if (on) {
    form.dataset.searching = String(searching);
  }
}

// `state` is shown; `counted` when it is a new answer (not only marked fields).
export function announceShown(form, state, counted) {
  if (on) {
    form.dataset.state = state;
    if (counted) {
      form.dataset.updates = String(Number(form.dataset.updates || 0) + 1);
    }
  }
}
