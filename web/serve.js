// SPDX-License-Identifier: GPL-3.0-or-later
// Serves the page's folder on 127.0.0.1 for run.sh --web, the browser tests
// and the benchmark: node web/serve.js <folder> [port]. Port 0 picks a free
// one. Prints one line with the address.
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

function serve(folder, port, onListening) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    let file = path.join(root, path.normalize(name));
    if (!file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    if (name.endsWith("/")) {
      file = path.join(file, "index.html");
    }
    fs.readFile(file, (error, data) => {
      if (error) {
        response.writeHead(404, { "Content-Type": "text/plain" }).end("Nicht gefunden\n");
        return;
      }
      response.writeHead(200, {
        "Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
        "Cache-Control": "no-cache",
      });
      response.end(data);
    });
  });
  server.listen(port, "127.0.0.1", () => onListening(server, `http://127.0.0.1:${server.address().port}/`));
  return server;
}

module.exports = { serve };

if (require.main === module) {
  const folder = process.argv[2];
  const port = Number(process.argv[3] || 8080);
  if (!folder || !fs.existsSync(path.join(folder, "index.html"))) {
    console.error("usage: node serve.js <folder with index.html> [port]");
    process.exit(2);
  }
  serve(folder, port, (server, url) => console.log(`Dravelin im Browser: ${url} (beenden mit Strg+C)`));
}
