// What the browser tests share: the page served from build/web/site, Debian's Chromium driven
// headless by playwright-core (WebGL2 on SwiftShader), and the game's test hooks.
import { chromium } from "playwright-core";
import { existsSync } from "node:fs";
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { serve } from "../../tools/web/serve.mjs";

const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
export const site = process.env.TARNVALE_WEB_SITE || join(root, "build", "web", "site");

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || "").split(":"))
    for (const name of ["chromium", "chromium-browser"])
      if (existsSync(join(dir, name))) return join(dir, name);
  throw new Error("no chromium on PATH (set CHROMIUM to the browser to test with)");
}

const launchOptions = () => ({
  executablePath: chromiumPath(),
  args: [
    "--headless=new",
    "--use-angle=swiftshader",
    "--enable-unsafe-swiftshader",
    "--autoplay-policy=no-user-gesture-required",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--no-first-run",
    "--disable-quic",
  ],
});

export function launchBrowser() {
  return chromium.launch(launchOptions());
}

// The served site and a browser for one test file; `close` ends both.
export async function start() {
  const server = await serve(site, { port: 0 });
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launchBrowser();
  return {
    url,
    browser,
    close: async () => {
      await browser.close();
      server.close();
    },
  };
}

// A browser profile kept on disk, as a player's is between visits: open, close, open again.
export async function profile() {
  const server = await serve(site, { port: 0 });
  const url = `http://127.0.0.1:${server.address().port}/`;
  const folder = await mkdtemp(join(tmpdir(), "tarnvale-profile-"));
  return {
    url,
    open: (contextOptions = {}) =>
      chromium.launchPersistentContext(folder, { ...launchOptions(), ...contextOptions }),
    close: async () => {
      server.close();
      await rm(folder, { recursive: true, force: true });
    },
  };
}

// A phone held sideways: touch only, twice the pixels of its CSS size.
export const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };
export const desktop = { viewport: { width: 960, height: 540 } };

export async function openGame(page, url) {
  const problems = [];
  page.on("pageerror", (e) => problems.push(e.message));
  await page.goto(url);
  await page.waitForFunction(() => window.tarnvaleFirstFrame, null, { timeout: 60000 });
  return problems;
}

export async function state(page) {
  return JSON.parse(await page.evaluate(() => Module.ccall("tarnvale_test_state", "string", [], [])));
}

// Waits until the game is in that state (a function of the state) or fails saying what it was.
export async function waitForState(page, wanted, what, timeout = 30000) {
  const end = Date.now() + timeout;
  let last;
  while (Date.now() < end) {
    last = await state(page);
    if (wanted(last)) return last;
    await page.waitForTimeout(100);
  }
  throw new Error(`waited ${timeout / 1000} s for ${what}; the game is at ${JSON.stringify(last)}`);
}

// Where the button is on the page, in CSS pixels, once it is there and can be pressed.
export async function buttonAt(page, nameOrText, timeout = 30000) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    const place = await page.evaluate(
      (name) => Module.ccall("tarnvale_test_button", "string", ["string"], [name]), nameOrText);
    if (place) {
      const [fx, fy] = place.split(" ").map(Number);
      const box = await page.locator("#canvas").boundingBox();
      return { x: box.x + fx * box.width, y: box.y + fy * box.height };
    }
    await page.waitForTimeout(100);
  }
  throw new Error(`no button ${nameOrText} appeared within ${timeout / 1000} s`);
}

// Where a touch control is on the page as the game lays it out ("Jump", "Fire1", "Stick"): its
// centre and radius in CSS pixels.
export async function touchControl(page, name) {
  const place = await page.evaluate((n) => Module.ccall("tarnvale_test_touch", "string", ["string"], [n]), name);
  if (!place) throw new Error(`no touch control ${name}`);
  const [fx, fy, fr] = place.split(" ").map(Number);
  const box = await page.locator("#canvas").boundingBox();
  return { x: box.x + fx * box.width, y: box.y + fy * box.height, radius: fr * box.height };
}

// Fingers on the screen through the browser's own touch events, several at once.
export class Fingers {
  constructor(session) {
    this.session = session;
    this.down = new Map();
  }
  static async on(page) {
    return new Fingers(await page.context().newCDPSession(page));
  }
  async send(type) {
    const touchPoints = [...this.down].map(([id, p]) => ({ id, x: p.x, y: p.y, radiusX: 4, radiusY: 4 }));
    await this.session.send("Input.dispatchTouchEvent", { type, touchPoints });
  }
  async press(id, point) {
    this.down.set(id, point);
    await this.send("touchStart");
  }
  async move(id, point) {
    this.down.set(id, point);
    await this.send("touchMove");
  }
  async lift(id) {
    this.down.delete(id);
    await this.send("touchEnd");
  }
  async tap(point) {
    await this.press(99, point);
    await this.lift(99);
  }
  // A drag in `steps` moves over `ms` milliseconds, as a thumb would.
  async slide(id, from, to, page, { steps = 10, ms = 400 } = {}) {
    await this.press(id, from);
    for (let i = 1; i <= steps; i++) {
      await this.move(id, { x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps });
      await page.waitForTimeout(ms / steps);
    }
  }
}

// The colour on the page at a CSS pixel, from a real screenshot.
export async function pixelAt(page, point) {
  const png = (await page.screenshot({ clip: { x: Math.round(point.x), y: Math.round(point.y), width: 1, height: 1 } }))
    .toString("base64");
  return page.evaluate(async (png) => {
    const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    return [...context.getImageData(0, 0, 1, 1).data.slice(0, 3)];
  }, png);
}

// The controls' signs are drawn nearly opaque white; the arena has no white of its own.
export const white = (colour) => colour.every((c) => c > 205);

// How much of the page shows each colour, in shares of its pixels, from a real screenshot.
export async function colourShares(page, colours, tolerance = 40) {
  const png = (await page.screenshot()).toString("base64");
  return page.evaluate(
    async ({ png, colours, tolerance }) => {
      const blob = await (await fetch(`data:image/png;base64,${png}`)).blob();
      const image = await createImageBitmap(blob);
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      const { data } = context.getImageData(0, 0, image.width, image.height);
      const counts = colours.map(() => 0);
      for (let i = 0; i < data.length; i += 4)
        colours.forEach(([r, g, b], k) => {
          if (Math.abs(data[i] - r) + Math.abs(data[i + 1] - g) + Math.abs(data[i + 2] - b) <= tolerance) counts[k]++;
        });
      return counts.map((n) => n / (image.width * image.height));
    },
    { png, colours, tolerance });
}

export async function texts(page) {
  return (await page.evaluate(() => Module.ccall("tarnvale_test_texts", "string", [], []))).split("\n");
}

// Until a label shows exactly `text`; the labels then.
export async function waitForText(page, text, timeout = 30000) {
  const end = Date.now() + timeout;
  let shown = [];
  while (Date.now() < end) {
    shown = await texts(page);
    if (shown.includes(text)) return shown;
    await page.waitForTimeout(100);
  }
  throw new Error(`no label showed "${text}" within ${timeout / 1000} s; shown: ${shown.join(" | ")}`);
}
