// SPDX-License-Identifier: GPL-3.0-or-later
// Which rows of a long section the table draws (web/site/table_window.js),
// against a count of the rows that overlap the view, done row by row; and
// the scroll position that brings a row into view.
import assert from "node:assert/strict";
import { test } from "node:test";
import { scrollToRow, visibleRows } from "../../web/site/table_window.js";

// The rows [first, last) that overlap the view, widened and clamped, by
// looking at each row.
function overlappingRows({ count, rowsTop, rowHeight, viewTop, viewHeight, overscan }) {
  const inView = [];
  for (let i = 0; i < count; ++i) {
    const top = rowsTop + i * rowHeight;
    if (top < viewTop + viewHeight && top + rowHeight > viewTop) {
      inView.push(i);
    }
  }
  if (inView.length === 0) {
    // Rows just outside the view count when within the overscan.
    const above = Math.floor((viewTop - rowsTop) / rowHeight);
    const below = Math.ceil((viewTop + viewHeight - rowsTop) / rowHeight);
    if (below + overscan <= 0 || above - overscan >= count) {
      return { first: 0, last: 0 };
    }
    return { first: Math.max(0, above - overscan), last: Math.min(count, below + overscan) };
  }
  return { first: Math.max(0, inView[0] - overscan), last: Math.min(count, inView[inView.length - 1] + 1 + overscan) };
}

test("the drawn rows cover the view and the overscan, within the section", () => {
  const cases = [];
  for (const count of [1, 7, 1000]) {
    for (const rowsTop of [0, 40, 5000]) {
      for (const rowHeight of [24, 37.5]) {
        for (const viewTop of [0, 13, 4990, 20000, 40000]) {
          for (const overscan of [0, 12]) {
            cases.push({ count, rowsTop, rowHeight, viewTop, viewHeight: 388, overscan });
          }
        }
      }
    }
  }
  for (const c of cases) {
    const got = visibleRows(c);
    const want = overlappingRows(c);
    // A row whose edge only touches the view may be drawn as well.
    const covers = got.first <= want.first && got.last >= want.last && got.first >= want.first - 1 &&
      got.last <= want.last + 1;
    assert.ok(want.last === want.first ? got.last - got.first <= 2 * c.overscan + 2 : covers,
      `${JSON.stringify(c)}: ${JSON.stringify(got)} against ${JSON.stringify(want)}`);
  }
});

test("a section far out of view draws nothing, one in view draws its rows there", () => {
  const table = [
    // rows, top, height, view top, view height, overscan, first, last
    [1000, 0, 20, 0, 400, 12, 0, 32],
    [1000, 0, 20, 10000, 400, 12, 488, 532],
    [1000, 0, 20, 19800, 400, 12, 978, 1000],
    [1000, 30000, 20, 0, 400, 12, 0, 0],
    [1000, 0, 20, 30000, 400, 12, 0, 0],
    [50, 500, 20, 0, 400, 12, 0, 7], // below the view, its first rows within the overscan
    [50, 500, 20, 0, 400, 5, 0, 0],
    [50, 500, 20, 0, 400, 6, 0, 1],
  ];
  for (const [count, rowsTop, rowHeight, viewTop, viewHeight, overscan, first, last] of table) {
    assert.deepEqual(visibleRows({ count, rowsTop, rowHeight, viewTop, viewHeight, overscan }), { first, last },
      JSON.stringify({ count, rowsTop, rowHeight, viewTop, viewHeight, overscan }));
  }
});

test("before its rows are measured a section draws its first rows", () => {
  assert.deepEqual(visibleRows({ count: 1000, rowsTop: 0, rowHeight: 0, viewTop: 5000, viewHeight: 400, overscan: 12 }),
    { first: 0, last: 12 });
  assert.deepEqual(visibleRows({ count: 0, rowsTop: 0, rowHeight: 20, viewTop: 0, viewHeight: 400 }),
    { first: 0, last: 0 });
});

test("a row is brought into view by the least scrolling, below the sticky heading", () => {
  const view = { rowsTop: 100, rowHeight: 20, viewTop: 1000, viewHeight: 400, headHeight: 30 };
  const table = [
    // row, new scroll position
    [50, 1000], // 1100..1120: in view
    [45, 970], // 1000..1020 hides under the heading: up by 30
    [10, 270], // far above: its top just below the heading
    [80, 1320], // 1700..1720: its bottom at the view's bottom
    [0, 70],
  ];
  for (const [at, scroll] of table) {
    assert.equal(scrollToRow({ ...view, at }), scroll, `row ${at}`);
  }
  assert.equal(scrollToRow({ at: 0, rowsTop: 10, rowHeight: 20, viewTop: 300, viewHeight: 400, headHeight: 30 }), 0);
});
