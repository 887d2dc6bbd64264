// The page on a desktop browser: the home screen, mouse look under pointer lock and the way out
// of it, a store link in a new tab, a browser without WebGL2, a browser that keeps no data.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { buttonAt, colourShares, desktop, openGame, start, state, waitForState, waitForText } from "./browser.mjs";

let browser;
before(async () => { browser = await start(); });
after(async () => { await browser.close(); });

// The home screen's tiles: Campaign, Weapon Shop, Daily Bonus.
const MenuColours = [[0xe8, 0xa3, 0x3c], [0x2e, 0x6e, 0x8e], [0x3f, 0x9a, 0x5a]];

test("the home screen is drawn in the menu's colours", async () => {
  const page = await browser.browser.newPage(desktop);
  const problems = await openGame(page, browser.url);
  await buttonAt(page, "CompaignButton");
  await page.waitForTimeout(500);
  const [orange, blue, green] = await colourShares(page, MenuColours);
  assert.ok(orange > 0.1, `Campaign's orange covers ${orange} of the page`);
  assert.ok(blue > 0.04, `Weapon Shop's blue covers ${blue} of the page`);
  assert.ok(green > 0.03, `Daily Bonus's green covers ${green} of the page`);
  assert.equal(await page.locator("#loading").isVisible(), false, "the loading bar is gone");
  assert.deepEqual(problems, []);
  await page.close();
});

async function intoPlay(page) {
  for (const button of ["CompaignButton", "MapCell", "1-1", "playButton"]) {
    const at = await buttonAt(page, button);
    await page.mouse.click(at.x, at.y);
  }
  await waitForState(page, (s) => s.scene === "Level 1-1" && s.player, "play in level 1-1");
  await page.waitForTimeout(500);
}

// In a real window the browser keeps Escape and only lets go of the pointer; headless, the
// key reaches the page. Either way the pause popup opens.
const WaysOut = [
  { name: "the browser lets go of the pointer", out: (page) => page.evaluate(() => document.exitPointerLock()) },
  { name: "Escape reaches the page", out: (page) => page.keyboard.press("Escape") },
];

for (const way of WaysOut)
  test(`a click takes the pointer for mouse look; when ${way.name}, the game pauses`, async () => {
    const page = await browser.browser.newPage(desktop);
    await openGame(page, browser.url);
    await intoPlay(page);
    const box = await page.locator("#canvas").boundingBox();
    await page.mouse.click(box.width / 2, box.height / 2);
    await page.waitForFunction(() => document.pointerLockElement !== null, null, { timeout: 5000 });
    const before = (await state(page)).player;
    for (let i = 1; i <= 10; i++) await page.mouse.move(box.width / 2 + 15 * i, box.height / 2);
    const turned = await waitForState(page, (s) => Math.abs(s.player[3] - before[3]) > 0.05, "the view turning");
    assert.ok(turned.player[3] > before[3], "moving right turns the view right");
    await way.out(page);
    await waitForText(page, "PAUSED", 5000);
    await page.waitForFunction(() => document.pointerLockElement === null, null, { timeout: 5000 });
    await page.close();
  });

test("a store link opens in a new tab, the game's page staying", async () => {
  const context = await browser.browser.newContext(desktop);
  // The store is not reachable from here: its page is answered locally.
  await context.route(/\/store\/apps\//, (route) => route.fulfill({ body: "the store" }));
  const page = await context.newPage();
  await openGame(page, browser.url);
  const at = await buttonAt(page, "Rate Us");
  const [tab] = await Promise.all([context.waitForEvent("page"), page.mouse.click(at.x, at.y)]);
  await tab.waitForLoadState();
  assert.match(tab.url(), /\/store\/apps\/details\?id=/);
  assert.equal(page.url(), browser.url);
  assert.equal(await tab.evaluate(() => window.opener), null, "the store's page cannot reach the game");
  await context.close();
});

test("a browser without WebGL2 is told so, and nothing is downloaded", async () => {
  const page = await browser.browser.newPage(desktop);
  await page.addInitScript(() => {
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return kind === "webgl2" ? null : getContext.call(this, kind, ...rest);
    };
  });
  const requested = [];
  page.on("request", (r) => requested.push(new URL(r.url()).pathname));
  await page.goto(browser.url);
  const message = page.locator("#message");
  await message.waitFor({ state: "visible", timeout: 5000 });
  assert.match(await message.textContent(), /needs WebGL 2/);
  assert.equal(await page.locator("#canvas").isVisible(), false);
  assert.ok(!requested.some((p) => p.startsWith("/tarnvale.")), `requested ${requested}`);
  await page.close();
});

test("a browser that keeps no data plays on and says nothing will be kept", async () => {
  const page = await browser.browser.newPage(desktop);
  await page.addInitScript(() => Object.defineProperty(window, "indexedDB", { value: undefined }));
  await openGame(page, browser.url);
  await waitForText(page, "Nothing will be saved this session: this browser keeps no data for this page", 10000);
  await buttonAt(page, "CompaignButton");
  await page.close();
});

// A standard gamepad as the browser reports it, its state set by the test.
function fakeGamepad() {
  const buttons = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
  const pad = {
    id: "Test Pad (STANDARD GAMEPAD)", index: 0, connected: true, mapping: "standard",
    axes: [0, 0, 0, 0], buttons,
    // Read anew each time: the page looks again only at a pad whose time moved on.
    get timestamp() { return performance.now(); },
  };
  // As browsers do, the page sees the pad only once it is used.
  let shown = false;
  Object.defineProperty(navigator, "getGamepads", { value: () => [shown ? pad : null, null, null, null] });
  window.testPad = {
    connect() {
      shown = true;
      const event = new Event("gamepadconnected");
      Object.defineProperty(event, "gamepad", { value: pad });
      window.dispatchEvent(event);
    },
    axis(i, value) { pad.axes[i] = value; },
    button(i, down) { buttons[i] = { pressed: down, touched: down, value: down ? 1 : 0 }; },
  };
}

test("a gamepad through the browser looks around in play, and Start pauses", async () => {
  const page = await browser.browser.newPage(desktop);
  await page.addInitScript(fakeGamepad);
  await openGame(page, browser.url);
  await intoPlay(page);
  await page.evaluate(() => testPad.connect()); // a pad the page had not seen before
  const before = (await state(page)).player;
  // The right stick pushed to the right as a thumb does, through a few readings (SDL takes a
  // stick's first reading for its rest).
  for (const tilt of [0.1, 0.4, 0.7, 0.9]) {
    await page.evaluate((x) => testPad.axis(2, x), tilt);
    await page.waitForTimeout(50);
  }
  const turned = await waitForState(page, (s) => Math.abs(s.player[3] - before[3]) > 0.05, "the view turning", 10000);
  assert.ok(turned.player[3] > before[3], "the right stick to the right turns the view right");
  await page.evaluate(() => testPad.axis(2, 0));
  await page.evaluate(() => testPad.button(9, true)); // Start
  await waitForText(page, "PAUSED", 5000);
  await page.close();
});

test("full screen from the settings comes with the tap, and leaving it sets the switch off", async () => {
  const page = await browser.browser.newPage(desktop);
  await openGame(page, browser.url);
  const settings = await buttonAt(page, "SettingsButton");
  await page.mouse.click(settings.x, settings.y);
  // The display rows are further down the list.
  const box = await page.locator("#canvas").boundingBox();
  await page.mouse.move(box.width / 2, box.height / 2);
  for (let i = 0; i < 10; i++) await page.mouse.wheel(0, 120);
  const at = await buttonAt(page, "FullscreenButton");
  await page.mouse.click(at.x, at.y);
  await page.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: 5000 });
  assert.equal((await state(page)).fullscreen, true);
  // As the browser's Escape does.
  await page.evaluate(() => document.exitFullscreen());
  await waitForState(page, (s) => s.fullscreen === false, "the setting following the page", 5000);
  // Taken and left again before the game draws a frame in between: the switch still follows.
  const leftAtOnce = page.evaluate(
    () =>
      new Promise((left) =>
        document.addEventListener("fullscreenchange", () => document.exitFullscreen().then(left), { once: true }),
      ),
  );
  await page.mouse.click(at.x, at.y);
  await leftAtOnce;
  await waitForState(page, (s) => s.fullscreen === false, "the setting following a short full screen", 5000);
  await page.close();
});
