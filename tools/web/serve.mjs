// A small static server for the browser build.
// Usage: node serve.mjs FOLDER [--all] [--port N]
//   --all   listen on every address (a phone on the same network can play), not only 127.0.0.1
import { createServer } from "node:http";
import { createReadStream, statSync } from "node:fs";
import { networkInterfaces } from "node:os";
import { extname, join, normalize, sep } from "node:path";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".webmanifest": "application/manifest+json",
  ".json": "application/json",
  ".png": "image/png",
};

// The file under `root` a request names, or nothing when it names none (or climbs out).
export function fileFor(root, url) {
  let path;
  try {
    path = decodeURIComponent(new URL(url, "http://x").pathname);
  } catch {
    return null;
  }
  if (path.endsWith("/")) path += "index.html";
  const file = normalize(join(root, path));
  if (file !== root && !file.startsWith(root.endsWith(sep) ? root : root + sep)) return null;
  try {
    return statSync(file).isFile() ? file : null;
  } catch {
    return null;
  }
}

export function serve(root, { host = "127.0.0.1", port = 8000 } = {}) {
  root = normalize(root);
  const server = createServer((request, response) => {
    const file = request.method === "GET" || request.method === "HEAD" ? fileFor(root, request.url) : null;
    if (!file) {
      response.writeHead(404, { "content-type": "text/plain" }).end("not found\n");
      return;
    }
    // Always asked again: the service worker keeps the offline copy, not the HTTP cache.
    response.writeHead(200, {
      "content-type": types[extname(file)] || "application/octet-stream",
      "cache-control": "no-cache",
    });
    if (request.method === "HEAD") response.end();
    else createReadStream(file).pipe(response);
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, host, () => resolve(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const args = process.argv.slice(2);
  const root = args.find((a, i) => !a.startsWith("--") && args[i - 1] !== "--port");
  const all = args.includes("--all");
  const portAt = args.indexOf("--port");
  const port = portAt >= 0 ? Number(args[portAt + 1]) : 8000;
  if (!root) {
    console.error("usage: node serve.mjs FOLDER [--all] [--port N]");
    process.exit(2);
  }
  const server = await serve(root, { host: all ? "0.0.0.0" : "127.0.0.1", port });
  const addresses = ["127.0.0.1"];
  if (all)
    for (const list of Object.values(networkInterfaces()))
      for (const a of list) if (a.family === "IPv4" && !a.internal) addresses.push(a.address);
  for (const a of addresses) console.log(`Tarnvale is served on http://${a}:${server.address().port}/`);
  console.log("Press Ctrl+C to stop.");
}
