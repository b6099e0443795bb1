// SPDX-License-Identifier: GPL-3.0-or-later
// Serves the page's folder on 127.0.0.1 for run.sh --web, the browser tests
// and the benchmark: node web/serve.cjs <folder> [port]. Port 0 picks a free
// one. Prints one line with the address.
//
// Any page the browser has open can send requests here, so a request never
// ends the process: it gets 400, 404, 405, 414 or 431, and only a fault of the
// server itself (logged in one line on stderr) gets 500. Only GET and HEAD of
// regular files whose real path lies inside the folder are answered with the
// file; every answer says nosniff, no referrer and may not be framed.
"use strict";
const http = require("http");
const fs = require("fs");
const path = require("path");

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".svg": "image/svg+xml",
  ".wasm": "application/wasm",
  ".json": "application/json",
};

// A refusal in the language the request prefers: German when its
// Accept-Language starts with German, else English; a request too broken to
// read its headers gets both.
const REFUSALS = {
  400: { de: "Ungültige Anfrage", en: "Bad request" },
  404: { de: "Nicht gefunden", en: "Not found" },
  405: { de: "Methode nicht erlaubt", en: "Method not allowed" },
  408: { de: "Zeit abgelaufen", en: "Request timeout" },
  414: { de: "Adresse zu lang", en: "Address too long" },
  431: { de: "Kopfzeilen zu lang", en: "Header fields too large" },
  500: { de: "Interner Fehler", en: "Internal error" },
};

// "de" or "en" for a request's Accept-Language header (its first entry).
function refusalLanguage(acceptLanguage) {
  return /^\s*de(-|;|,|\s|$)/i.test(acceptLanguage || "") ? "de" : "en";
}

// The body of a refusal: in `lang`, or without one in both.
function refusalText(status, lang) {
  const { de, en } = REFUSALS[status];
  return `${lang ? { de, en }[lang] : `${de} / ${en}`}\n`;
}

// Far above any address of the page; longer ones are refused unread.
const MAX_URL_LENGTH = 4096;

// Refusals are plain text and need nothing from anywhere.
const REFUSAL_POLICY = "default-src 'none'; frame-ancestors 'none'";

// File system answers that only mean "no such file here".
const NOT_FOUND_CODES = new Set(["ENOENT", "ENOTDIR", "EISDIR", "ELOOP", "EACCES", "EPERM", "ENAMETOOLONG"]);

// The policy the page sets in its meta tag, in one line. The page is its one
// source, so a rebuilt page (a new hash of its style) needs no new server.
function pagePolicy(html) {
  const meta = /<meta\s+http-equiv="Content-Security-Policy"\s+content="([^"]*)"/i.exec(html);
  if (!meta || meta[1].trim() === "") {
    throw new Error("index.html sets no Content-Security-Policy");
  }
  return meta[1].trim().replace(/\s+/g, " ").replace(/;$/, "");
}

// The page's policy as a header: a meta tag cannot forbid framing.
function headerPolicy(html) {
  return `${pagePolicy(html)}; frame-ancestors 'none'`;
}

function safetyHeaders(policy) {
  return {
    "Content-Security-Policy": policy,
    "X-Content-Type-Options": "nosniff",
    "Referrer-Policy": "no-referrer",
  };
}

function refusalHeaders(status, body) {
  const headers = {
    ...safetyHeaders(REFUSAL_POLICY),
    "Content-Type": "text/plain; charset=utf-8",
    "Content-Length": Buffer.byteLength(body),
    Connection: "close",
  };
  if (status === 405) {
    headers.Allow = "GET, HEAD";
  }
  return headers;
}

// The names below the folder that a request's address asks for, or the
// status that refuses it. Only "/" stands for index.html; any other address
// must name a file, one plain name per step.
function requestedNames(url) {
  if (url.length > MAX_URL_LENGTH) {
    return 414;
  }
  if (!url.startsWith("/")) {
    return 400; // "*" or a proxy's absolute address
  }
  const address = url.split(/[?#]/, 1)[0];
  if (address === "/") {
    return ["index.html"];
  }
  const steps = address.slice(1).split("/");
  const names = [];
  for (const [index, step] of steps.entries()) {
    let name;
    try {
      name = decodeURIComponent(step);
    } catch {
      return 400;
    }
    if (name === "") {
      return index === steps.length - 1 ? 404 : 400; // "dir/" is a folder, "a//b" is malformed
    }
    if (name === "." || name === ".." || /[\u0000-\u001f\u007f/\\]/.test(name)) {
      return 400;
    }
    if (name.startsWith(".")) {
      return 404; // hidden files are no part of the page
    }
    names.push(name);
  }
  return names;
}

function isInside(folder, file) {
  const relative = path.relative(folder, file);
  return relative !== "" && relative.split(path.sep)[0] !== ".." && !path.isAbsolute(relative);
}

// The open regular file at names whose real path lies inside the folder,
// or null. It is checked before opening (a named pipe would block the open)
// and again once open.
async function openSiteFile(folder, names) {
  try {
    const real = await fs.promises.realpath(path.join(folder, ...names));
    if (!isInside(folder, real) || !(await fs.promises.stat(real)).isFile()) {
      return null;
    }
    const flags = fs.constants.O_RDONLY | fs.constants.O_NOFOLLOW | fs.constants.O_NONBLOCK;
    const handle = await fs.promises.open(real, flags);
    const stats = await handle.stat().catch(async (error) => {
      await handle.close();
      throw error;
    });
    if (!stats.isFile()) {
      await handle.close();
      return null;
    }
    return { handle, size: stats.size, type: TYPES[path.extname(real)] || "application/octet-stream" };
  } catch (error) {
    if (NOT_FOUND_CODES.has(error.code)) {
      return null;
    }
    throw error;
  }
}

function refuse(response, status) {
  const body = refusalText(status, refusalLanguage(response.req.headers["accept-language"]));
  response.writeHead(status, { ...refusalHeaders(status, body), Vary: "Accept-Language" });
  response.end(body);
}

async function answer(folder, request, response) {
  if (request.method !== "GET" && request.method !== "HEAD") {
    refuse(response, 405);
    return;
  }
  if (request.httpVersion !== "1.0" && request.headers.host === undefined) {
    refuse(response, 400);
    return;
  }
  const names = requestedNames(request.url);
  if (typeof names === "number") {
    refuse(response, names);
    return;
  }
  const policy = headerPolicy(await fs.promises.readFile(path.join(folder, "index.html"), "utf8"));
  const file = await openSiteFile(folder, names);
  if (!file) {
    refuse(response, 404);
    return;
  }
  try {
    const body = request.method === "HEAD" ? undefined : await file.handle.readFile();
    response.writeHead(200, {
      ...safetyHeaders(policy),
      "Content-Type": file.type,
      "Content-Length": body ? body.length : file.size,
      "Cache-Control": "no-cache",
    });
    response.end(body);
  } finally {
    await file.handle.close();
  }
}

// A fault of the server itself: one line, and the request gets 500.
function fail(response, error) {
  console.error(`serve.cjs: answer failed: ${String(error && error.message).replace(/\s+/g, " ")}`);
  try {
    if (!response.headersSent) {
      refuse(response, 500);
      return;
    }
  } catch {
    // Nothing more can be said on this connection.
  }
  response.destroy();
}

// Requests that node's parser already refuses get the same kind of answer.
function refuseUnparsed(error, socket) {
  if (error.code === "ECONNRESET" || !socket.writable) {
    socket.destroy();
    return;
  }
  const status = { HPE_HEADER_OVERFLOW: 431, ERR_HTTP_REQUEST_TIMEOUT: 408 }[error.code] || 400;
  const body = refusalText(status, null);
  const headers = Object.entries(refusalHeaders(status, body)).map(([name, text]) => `${name}: ${text}\r\n`);
  const statusLine = `HTTP/1.1 ${status} ${http.STATUS_CODES[status]}\r\n`;
  socket.end(`${statusLine}${headers.join("")}\r\n${body}`);
}

function serve(folder, port, onListening) {
  const root = fs.realpathSync(folder);
  // A page without a policy would go out without one: better not start.
  pagePolicy(fs.readFileSync(path.join(root, "index.html"), "utf8"));
  const server = http.createServer({ requireHostHeader: false }, (request, response) => {
    answer(root, request, response).catch((error) => fail(response, error));
  });
  server.on("clientError", refuseUnparsed);
  server.listen(port, "127.0.0.1", () => onListening(server, `http://127.0.0.1:${server.address().port}/`));
  return server;
}

// A port as given on the command line: a whole number from 0 to 65535.
function parsePort(text) {
  return /^[0-9]{1,5}$/.test(text) && Number(text) <= 65535 ? Number(text) : null;
}

module.exports = { serve, pagePolicy, refusalLanguage };

if (require.main === module) {
  const [folder, portText = "8080"] = process.argv.slice(2);
  const port = parsePort(portText);
  if (port === null) {
    console.error(`serve.cjs: the port is a whole number from 0 to 65535, not ${JSON.stringify(portText)}`);
    process.exit(2);
  }
  if (!folder || !fs.existsSync(path.join(folder, "index.html"))) {
    console.error("usage: node serve.cjs <folder with index.html> [port]");
    process.exit(2);
  }
  let server;
  try {
    server = serve(folder, port, (_, url) => console.log(`Dravelin im Browser: ${url} (beenden mit Strg+C)`));
  } catch (error) {
    console.error(`serve.cjs: ${error.message}`);
    process.exit(2);
  }
  server.on("error", (error) => {
    console.error(`serve.cjs: cannot listen on 127.0.0.1:${port}: ${error.message}`);
    process.exit(1);
  });
}
