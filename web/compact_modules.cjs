// SPDX-License-Identifier: GPL-3.0-or-later
// The page's modules as the browser gets them: the sources without their
// comments, which are for readers and made up a third of the download.
//   node compact_modules.cjs <source folder> <site folder> <name>...
// acorn (Debian's node-acorn, which emscripten's own tools use) finds the
// comments, so a "//" inside a string or a regular expression stays. A
// comment on lines of its own goes with its lines, one after code with the
// blanks before it; a comment between tokens becomes a space, or a line end
// where it held one (which may end a statement). The SPDX line stays.
"use strict";
const acorn = require("acorn");
const fs = require("fs");
const path = require("path");

function comments(source) {
  const found = [];
  acorn.parse(source, { ecmaVersion: "latest", sourceType: "module",
    onComment: (block, text, start, end) => found.push({ block, text, start, end }) });
  return found;
}

// Where the comment's removal starts and ends, and what takes its place.
function cut(source, comment) {
  const lineStart = source.lastIndexOf("\n", comment.start - 1) + 1;
  let lineEnd = source.indexOf("\n", comment.end);
  lineEnd = lineEnd < 0 ? source.length : lineEnd;
  const alone = source.slice(lineStart, comment.start).trim() === "" &&
    source.slice(comment.end, lineEnd).trim() === "";
  if (alone) {
    return { from: lineStart, to: Math.min(lineEnd + 1, source.length), by: "" };
  }
  if (!comment.block) {
    const code = source.slice(lineStart, comment.start).trimEnd();
    return { from: lineStart + code.length, to: comment.end, by: "" };
  }
  return { from: comment.start, to: comment.end, by: comment.text.includes("\n") ? "\n" : " " };
}

function compact(source) {
  let out = "";
  let at = 0;
  for (const comment of comments(source)) {
    if (comment.text.startsWith(" SPDX-License-Identifier:") || comment.start < at) {
      continue;
    }
    const { from, to, by } = cut(source, comment);
    out += source.slice(at, from) + by;
    at = to;
  }
  return out + source.slice(at);
}

module.exports = { compact };

if (require.main === module) {
  const [sourceFolder, siteFolder, ...names] = process.argv.slice(2);
  for (const name of names) {
    const source = fs.readFileSync(path.join(sourceFolder, name), "utf8");
    fs.writeFileSync(path.join(siteFolder, name), compact(source));
  }
}
