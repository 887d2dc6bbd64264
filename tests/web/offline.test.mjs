// Installed and offline: the service worker keeps the game's files in a cache named by their
// digest; a build that changes a file brings a new cache that replaces the old one, and the
// game then starts from it with the server gone.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { desktop, launchBrowser, openGame, site } from "./browser.mjs";
import { serve } from "../../tools/web/serve.mjs";

const pageSource = join(dirname(fileURLToPath(import.meta.url)), "..", "..", "src", "app", "web");

// The caches the page's origin holds, each with the page it would serve.
function caches(page) {
  return page.evaluate(async () => {
    const held = {};
    for (const name of await self.caches.keys()) {
      const kept = await (await self.caches.open(name)).match("index.html");
      held[name] = kept ? await kept.text() : null;
    }
    return held;
  });
}

// Until the service worker of this build controls the page and its cache alone is left.
async function waitForOnlyCache(page, cache) {
  const end = Date.now() + 30000;
  let held;
  while (Date.now() < end) {
    held = await caches(page);
    const controlled = await page.evaluate(() => navigator.serviceWorker.controller !== null);
    if (controlled && Object.keys(held).join() === cache) return held;
    await page.waitForTimeout(200);
  }
  throw new Error(`waited 30 s for the cache ${cache} alone; the page has ${Object.keys(held)}`);
}

const cacheOf = (folder) => /const CACHE = "([^"]+)"/.exec(readFileSync(join(folder, "sw.js"), "utf8"))[1];

test("a new build replaces the offline copy, and the game starts from it with no server", async () => {
  // A copy of the site, to be rebuilt under the page's feet.
  const folder = mkdtempSync(join(tmpdir(), "tarnvale-site-"));
  cpSync(site, folder, { recursive: true });
  let server = await serve(folder, { port: 0 });
  const port = server.address().port;
  const url = `http://127.0.0.1:${port}/`;
  const browser = await launchBrowser();
  try {
    const context = await browser.newContext(desktop);
    const page = await context.newPage();
    await openGame(page, url);
    const first = cacheOf(folder);
    await waitForOnlyCache(page, first);

    // The next build: one file changed, and the worker written again as the build writes it.
    const changed = readFileSync(join(folder, "index.html"), "utf8").replace("</body>", "<!-- next build -->\n</body>");
    writeFileSync(join(folder, "index.html"), changed);
    execFileSync("node", [join(pageSource, "make-service-worker.mjs"), join(pageSource, "sw.js"), folder]);
    const second = cacheOf(folder);
    assert.notEqual(second, first, "a changed file names a new cache");

    await page.reload();
    await openGame(page, url);
    const held = await waitForOnlyCache(page, second);
    assert.match(held[second], /next build/, "the new cache holds the new files");

    // No network at all: the page, the game and its files come from the cache.
    server.closeAllConnections();
    await new Promise((done) => server.close(done));
    server = null;
    assert.deepEqual(await openGame(page, url), []);
    assert.match(await page.content(), /next build/, "the page is the new build's");
    await context.close();
  } finally {
    await browser.close();
    if (server) server.close();
    rmSync(folder, { recursive: true, force: true });
  }
});
