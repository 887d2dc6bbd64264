// The page on a desktop browser: the home screen, mouse look under pointer lock and the way out
// of it, a browser without WebGL2, a browser that keeps no data.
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
