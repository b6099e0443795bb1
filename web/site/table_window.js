// SPDX-License-Identifier: GPL-3.0-or-later
// Which rows of a long section the table draws: those in its scroll box and
// a few beyond each edge; spacers of the height of the others keep the
// scroll bar and the positions as if all were there. Drawing all 3,000 rows
// of a big answer took a second, and each later layout of the table again
// hundreds of milliseconds, in which the page answered no click.

// Answers with up to this many rows are drawn whole.
export const WHOLE_TABLE_ROWS = 200;
// Rows drawn beyond each edge of the view, so that scrolling by a few
// rows, or by a key, finds them there.
export const OVERSCAN_ROWS = 12;

// The rows [first, last) of a section of `count` rows, each `rowHeight` high,
// whose first row starts at `rowsTop`, that lie in the view from `viewTop`
// to `viewTop + viewHeight` (all in the same coordinates), widened by
// `overscan` rows on each side and clamped to the section. A section out
// of view gets an empty range.
export function visibleRows({ count, rowsTop, rowHeight, viewTop, viewHeight, overscan = OVERSCAN_ROWS }) {
  if (count === 0 || !(rowHeight > 0)) {
    return { first: 0, last: Math.min(count, overscan) };
  }
  const top = Math.floor((viewTop - rowsTop) / rowHeight);
  const bottom = Math.ceil((viewTop + viewHeight - rowsTop) / rowHeight);
  if (bottom + overscan <= 0 || top - overscan >= count) {
    return { first: 0, last: 0 };
  }
  return { first: Math.max(0, top - overscan), last: Math.min(count, bottom + overscan) };
}

// The scroll position that brings row `at` of a section (whose rows start
// at `rowsTop`) into a view of `viewHeight` from `viewTop`, moving as little
// as possible; `viewTop` itself when the row is in view already. `headHeight`
// is the part of the view the sticky heading row covers.
export function scrollToRow({ at, rowsTop, rowHeight, viewTop, viewHeight, headHeight = 0 }) {
  const top = rowsTop + at * rowHeight;
  const bottom = top + rowHeight;
  if (top < viewTop + headHeight) {
    return Math.max(0, top - headHeight);
  }
  if (bottom > viewTop + viewHeight) {
    return bottom - viewHeight;
  }
  return viewTop;
}
