// SPDX-License-Identifier: GPL-3.0-or-later
// The page's server (web/serve.cjs) as its own process on a free loopback
// port, serving a small folder with a symbolic link out of it, a link inside
// it, a subfolder, a hidden file and a named pipe. Every hostile request gets
// its refusal and the safety headers, and the server must still answer the
// good request after it; bad ports end it with one line and status 2.
"use strict";
const assert = require("node:assert/strict");
const { spawn, spawnSync, execFileSync } = require("node:child_process");
const fs = require("node:fs");
const net = require("node:net");
const os = require("node:os");
const path = require("node:path");
const { after, before, describe, test } = require("node:test");

const SERVER = path.join(__dirname, "../../web/serve.cjs");
const POLICY = "default-src 'self'; img-src 'self' data:";
const INDEX = `<!DOCTYPE html>
<meta http-equiv="Content-Security-Policy"
      content="${POLICY}">
<p>Startseite</p>
`;
const SCRIPT = "console.log('app');\n";
const SECRET = "geheim\n";

// work/secret.txt lies outside the served folder work/site.
function makeSite() {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), "dravelin-serve-"));
  const site = path.join(work, "site");
  fs.mkdirSync(path.join(site, "sub"), { recursive: true });
  fs.writeFileSync(path.join(work, "secret.txt"), SECRET);
  fs.writeFileSync(path.join(site, "index.html"), INDEX);
  fs.writeFileSync(path.join(site, "app.js"), SCRIPT);
  fs.writeFileSync(path.join(site, "sub", "index.html"), INDEX);
  fs.writeFileSync(path.join(site, ".hidden"), SECRET);
  fs.symlinkSync(path.join(work, "secret.txt"), path.join(site, "outside"));
  fs.symlinkSync(work, path.join(site, "outside_folder"));
  fs.symlinkSync("app.js", path.join(site, "inside"));
  execFileSync("mkfifo", [path.join(site, "pipe")]);
  return { work, site };
}

// Starts node web/serve.cjs <site> 0 and resolves with its port once it
// names its address.
function startServer(site) {
  const child = spawn(process.execPath, [SERVER, site, "0"], { stdio: ["ignore", "pipe", "pipe"] });
  const server = { child, port: 0, stderr: "" };
  child.stderr.setEncoding("utf8");
  child.stderr.on("data", (text) => (server.stderr += text));
  return new Promise((resolve, reject) => {
    let stdout = "";
    child.stdout.setEncoding("utf8");
    child.stdout.on("data", (text) => {
      stdout += text;
      const address = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(stdout);
      if (address && server.port === 0) {
        server.port = Number(address[1]);
        resolve(server);
      }
    });
    child.on("exit", (code) => reject(new Error(`server ended with ${code}: ${server.stderr}`)));
  });
}

// Writes text as it is to the server and reads the answer until the server
// closes the connection (which every request here asks for; a client that
// closed its side first would get no answer from node's server).
function exchange(port, text) {
  return new Promise((resolve, reject) => {
    const socket = net.connect(port, "127.0.0.1");
    const chunks = [];
    socket.setTimeout(5000, () => socket.destroy(new Error("no answer within 5 s")));
    socket.on("data", (chunk) => chunks.push(chunk));
    socket.on("error", reject);
    socket.on("end", () => {
      const answer = Buffer.concat(chunks).toString("latin1");
      const end = answer.indexOf("\r\n\r\n");
      if (end < 0) {
        reject(new Error(`no complete answer: ${JSON.stringify(answer)}`));
        return;
      }
      const [statusLine, ...lines] = answer.slice(0, end).split("\r\n");
      const headers = {};
      for (const line of lines) {
        const colon = line.indexOf(":");
        headers[line.slice(0, colon).toLowerCase()] = line.slice(colon + 1).trim();
      }
      resolve({ status: Number(statusLine.split(" ")[1]), headers, body: answer.slice(end + 4) });
    });
    socket.write(text, "latin1");
  });
}

const request = (method, target, more = "") =>
  `${method} ${target} HTTP/1.1\r\nHost: 127.0.0.1\r\n${more}Connection: close\r\n\r\n`;

function assertSafetyHeaders(answer) {
  assert.equal(answer.headers["x-content-type-options"], "nosniff");
  assert.equal(answer.headers["referrer-policy"], "no-referrer");
  assert.match(answer.headers["content-security-policy"] ?? "", /; frame-ancestors 'none'$/);
}

async function assertStillServes(port) {
  const good = await exchange(port, request("GET", "/app.js"));
  assert.equal(good.status, 200);
  assert.equal(good.body, SCRIPT);
}

const LONG_NAME = "a".repeat(5000);
const HUGE_NAME = "a".repeat(20000);

// [what, the request as written to the socket, the status it must get]
const HOSTILE = [
  ["an escape cut short", request("GET", "/%E0%A4%A"), 400],
  ["a lone percent sign", request("GET", "/%"), 400],
  ["an escape of no hex digits", request("GET", "/%zz"), 400],
  ["an escape of no UTF-8", request("GET", "/%C0%AF"), 400],
  ["two slashes", request("GET", "//"), 400],
  ["a slash and a backslash", request("GET", "/\\"), 400],
  ["a backslash between names", request("GET", "/sub\\index.html"), 400],
  ["an escaped NUL", request("GET", "/index.html%00.js"), 400],
  ["an escaped control character", request("GET", "/app%0a.js"), 400],
  ["an escaped slash", request("GET", "/sub%2Findex.html"), 400],
  ["a step up", request("GET", "/../secret.txt"), 400],
  ["a step up escaped", request("GET", "/%2e%2e/secret.txt"), 400],
  ["a step up escaped with its slash", request("GET", "/sub/..%2F..%2Fsecret.txt"), 400],
  ["a step up behind an escaped backslash", request("GET", "/..%5Csecret.txt"), 400],
  ["a step on the spot", request("GET", "/./app.js"), 400],
  ["a link to a file outside", request("GET", "/outside"), 404],
  ["a file behind a link to a folder outside", request("GET", "/outside_folder/secret.txt"), 404],
  ["a folder", request("GET", "/sub"), 404],
  ["a folder with its slash", request("GET", "/sub/"), 404],
  ["a named pipe", request("GET", "/pipe"), 404],
  ["a hidden file", request("GET", "/.hidden"), 404],
  ["a missing file", request("GET", "/missing.js"), 404],
  ["a long address", request("GET", `/${LONG_NAME}`), 414],
  ["an address beyond the header limit", request("GET", `/${HUGE_NAME}`), 431],
  ["POST", request("POST", "/index.html", "Content-Length: 3\r\n") + "a=b", 405],
  ["PUT", request("PUT", "/app.js", "Content-Length: 0\r\n"), 405],
  ["DELETE", request("DELETE", "/app.js"), 405],
  ["OPTIONS", request("OPTIONS", "/index.html"), 405],
  ["OPTIONS of the server", request("OPTIONS", "*"), 405],
  ["GET of the server", request("GET", "*"), 400],
  ["a proxy's absolute address", request("GET", "http://example.invalid/app.js"), 400],
  ["no request line", "GARBAGE\r\n\r\n", 400],
  ["a lower-case method", request("get", "/app.js"), 400],
  ["an unknown HTTP version", "GET /app.js HTTP/9.9\r\nHost: 127.0.0.1\r\n\r\n", 400],
  ["a raw NUL in the address", request("GET", "/app.js\u0000x"), 400],
  ["a raw space in the address", request("GET", "/app .js"), 400],
  ["HTTP/1.1 without Host", "GET /app.js HTTP/1.1\r\nConnection: close\r\n\r\n", 400],
  ["a control character in Host", "GET /app.js HTTP/1.1\r\nHost: a\u0001b\r\nConnection: close\r\n\r\n", 400],
  ["two Host headers", request("GET", "/app.js", "Host: elsewhere.invalid\r\n"), 200],
  ["a Host of no address", request("GET", "/app.js").replace("Host: 127.0.0.1", "Host: [:::%zz"), 200],
];

describe("the server refuses hostile requests and keeps running", () => {
  let fixture;
  let server;
  before(async () => {
    fixture = makeSite();
    server = await startServer(fixture.site);
  });
  after(() => {
    server?.child.kill();
    fs.rmSync(fixture.work, { recursive: true, force: true });
  });

  for (const [what, text, status] of HOSTILE) {
    test(what, async () => {
      const answer = await exchange(server.port, text);
      assert.equal(answer.status, status);
      assertSafetyHeaders(answer);
      assert.ok(!answer.body.includes(SECRET), "the secret is not sent");
      if (status !== 200) {
        assert.equal(answer.headers["content-type"], "text/plain; charset=utf-8");
        assert.ok(!/[<>]/.test(answer.body), `no markup in ${JSON.stringify(answer.body)}`);
      }
      if (status === 405) {
        assert.equal(answer.headers.allow, "GET, HEAD");
      }
      await assertStillServes(server.port);
    });
  }

  test("hostile requests are no faults of the server: nothing logged", () => {
    assert.equal(server.child.exitCode, null);
    assert.equal(server.stderr, "");
  });
});

// [address, body, content type]
const GOOD = [
  ["/", INDEX, "text/html; charset=utf-8"],
  ["/index.html", INDEX, "text/html; charset=utf-8"],
  ["/app.js", SCRIPT, "text/javascript; charset=utf-8"],
  ["/app.js?v=2#top", SCRIPT, "text/javascript; charset=utf-8"],
  ["/%61pp.js", SCRIPT, "text/javascript; charset=utf-8"],
  ["/inside", SCRIPT, "text/javascript; charset=utf-8"], // typed by the file it leads to
  ["/sub/index.html", INDEX, "text/html; charset=utf-8"],
];

describe("the server answers the page's files", () => {
  let fixture;
  let server;
  before(async () => {
    fixture = makeSite();
    server = await startServer(fixture.site);
  });
  after(() => {
    server?.child.kill();
    fs.rmSync(fixture.work, { recursive: true, force: true });
  });

  for (const [address, body, type] of GOOD) {
    test(`GET ${address}`, async () => {
      const answer = await exchange(server.port, request("GET", address));
      assert.equal(answer.status, 200);
      assert.equal(answer.body, body);
      assert.equal(answer.headers["content-type"], type);
      assert.equal(answer.headers["content-length"], String(Buffer.byteLength(body)));
      assert.equal(answer.headers["content-security-policy"], `${POLICY}; frame-ancestors 'none'`);
      assertSafetyHeaders(answer);
    });
  }

  test("HEAD sends the headers of GET and no body", async () => {
    const head = await exchange(server.port, request("HEAD", "/app.js"));
    assert.equal(head.status, 200);
    assert.equal(head.body, "");
    assert.equal(head.headers["content-length"], String(SCRIPT.length));
    assertSafetyHeaders(head);
  });

  test("a rebuilt page's policy is sent without a restart", async () => {
    const changed = "default-src 'self'; style-src 'sha256-AAAA'";
    fs.writeFileSync(path.join(fixture.site, "index.html"), INDEX.replace(POLICY, changed));
    const answer = await exchange(server.port, request("GET", "/app.js"));
    assert.equal(answer.headers["content-security-policy"], `${changed}; frame-ancestors 'none'`);
    fs.writeFileSync(path.join(fixture.site, "index.html"), INDEX);
  });

  test("a fault of the server gets 500 and one line on stderr, and it keeps running", async () => {
    const index = path.join(fixture.site, "index.html");
    fs.renameSync(index, `${index}.away`);
    const answer = await exchange(server.port, request("GET", "/app.js"));
    fs.renameSync(`${index}.away`, index);
    assert.equal(answer.status, 500);
    assertSafetyHeaders(answer);
    assert.ok(!answer.body.includes("index.html"), "the fault's details stay in the log");
    assert.match(server.stderr, /^serve\.cjs: [^\n]*index\.html[^\n]*\n$/);
    await assertStillServes(server.port);
  });
});

// [Accept-Language sent, the 404's body]: the request's first language decides.
const REFUSAL_LANGUAGES = [
  ["", "Not found\n"],
  ["de-DE,de;q=0.9,en;q=0.8", "Nicht gefunden\n"],
  ["de", "Nicht gefunden\n"],
  ["en-US,de;q=0.9", "Not found\n"],
  ["fr, de", "Not found\n"],
  ["deu", "Not found\n"],
];

describe("refusals speak the request's language", () => {
  let fixture;
  let server;
  before(async () => {
    fixture = makeSite();
    server = await startServer(fixture.site);
  });
  after(() => {
    server?.child.kill();
    fs.rmSync(fixture.work, { recursive: true, force: true });
  });

  for (const [languages, body] of REFUSAL_LANGUAGES) {
    test(`Accept-Language ${JSON.stringify(languages)}`, async () => {
      const header = languages === "" ? "" : `Accept-Language: ${languages}\r\n`;
      const answer = await exchange(server.port, request("GET", "/missing.js", header));
      assert.equal(answer.status, 404);
      assert.equal(Buffer.from(answer.body, "latin1").toString("utf8"), body);
    });
  }

  test("a request too broken to read its headers gets both languages", async () => {
    const answer = await exchange(server.port, "GARBAGE\r\n\r\n");
    assert.equal(answer.status, 400);
    assert.equal(Buffer.from(answer.body, "latin1").toString("utf8"), "Ungültige Anfrage / Bad request\n");
  });
});

// Runs node web/serve.cjs with arguments until it ends.
function runServer(args) {
  return spawnSync(process.execPath, [SERVER, ...args], { encoding: "utf8", timeout: 10000 });
}

function assertOneLineAndStatus(run, status) {
  assert.equal(run.status, status, `status of a run that wrote ${JSON.stringify(run.stderr)}`);
  assert.match(run.stderr, /^serve\.cjs: [^\n]+\n$/);
  assert.equal(run.stdout, "");
}

describe("bad starts end with one line", () => {
  let fixture;
  before(() => (fixture = makeSite()));
  after(() => fs.rmSync(fixture.work, { recursive: true, force: true }));

  for (const port of ["abc", "-1", "70000", "1.5", "0x50", "8080 "]) {
    test(`port ${JSON.stringify(port)}: status 2`, () => {
      assertOneLineAndStatus(runServer([fixture.site, port]), 2);
    });
  }

  test("a page without a policy: status 2", () => {
    const bare = path.join(fixture.work, "bare");
    fs.mkdirSync(bare);
    fs.writeFileSync(path.join(bare, "index.html"), "<!DOCTYPE html><p>ohne</p>\n");
    assertOneLineAndStatus(runServer([bare, "0"]), 2);
  });

  test("a port in use: status 1", async () => {
    const server = await startServer(fixture.site);
    try {
      assertOneLineAndStatus(runServer([fixture.site, String(server.port)]), 1);
    } finally {
      server.child.kill();
    }
  });
});

test("the policy is read whole from the page's own meta tag", () => {
  const { pagePolicy } = require(SERVER);
  const template = fs.readFileSync(path.join(__dirname, "../../web/site/index.html.in"), "utf8");
  const policy = pagePolicy(template);
  assert.match(policy, /^default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; /);
  assert.match(policy, /; worker-src 'self'$/);
  assert.doesNotMatch(policy, /[\n"]/);
});
