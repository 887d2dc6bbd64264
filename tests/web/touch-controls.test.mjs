// A phone's touch controls: drawn from the first frame of play, before any finger has touched
// the game (the page knows the device is one), and never on a desktop; the heal button among
// them; the pause button opens the pause popup.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { Fingers, buttonAt, desktop, openGame, phone, start, waitForState, waitForText } from "./browser.mjs";

let browser;
before(async () => { browser = await start(); });
after(async () => { await browser.close(); });

// Through the menus with the mouse: no finger says anything about the device.
async function intoPlay(page) {
  for (const button of ["CompaignButton", "MapCell", "1-1", "playButton"]) {
    const at = await buttonAt(page, button);
    await page.mouse.click(at.x, at.y);
  }
  await waitForState(page, (s) => s.scene === "Level 1-1" && s.player, "play in level 1-1");
  await page.waitForTimeout(300);
}

// The colour on the page at a CSS pixel, from a real screenshot.
async function pixelAt(page, point) {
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

// Where the controls sit, as the game lays them out, in shares of the page: the middle of the
// heal button's white cross, and of the pause button's right bar.
const HealCross = (size) => ({ x: 0.9 * size.width, y: 0.44 * size.height });
const PauseBar = (size) => ({ x: size.width - 0.09 * size.height + 0.24 * 0.06 * size.height, y: 0.09 * size.height });
const PauseButton = (size) => ({ x: size.width - 0.09 * size.height, y: 0.09 * size.height });
// The signs are drawn nearly opaque white; the arena has no white of its own.
const white = (colour) => colour.every((c) => c > 205);

async function signsShown(page) {
  const size = page.viewportSize();
  return [await pixelAt(page, HealCross(size)), await pixelAt(page, PauseBar(size))];
}

test("a phone shows the touch controls, heal among them, from the first frame of play", async () => {
  const context = await browser.browser.newContext(phone);
  const page = await context.newPage();
  const problems = await openGame(page, browser.url);
  await intoPlay(page);
  const [heal, pause] = await signsShown(page);
  assert.ok(white(heal), `the heal button's cross shows ${heal}`);
  assert.ok(white(pause), `the pause button's bar shows ${pause}`);
  assert.deepEqual(problems, []);
  await context.close();
});

test("a desktop browser shows no touch controls", async () => {
  const page = await browser.browser.newPage(desktop);
  await openGame(page, browser.url);
  await intoPlay(page);
  const [heal, pause] = await signsShown(page);
  assert.ok(!white(heal) && !white(pause), `the touch buttons' places show ${heal} and ${pause}`);
  await page.close();
});

test("the pause button pauses", async () => {
  const context = await browser.browser.newContext(phone);
  const page = await context.newPage();
  await openGame(page, browser.url);
  await intoPlay(page);
  const fingers = await Fingers.on(page);
  await fingers.tap(PauseButton(page.viewportSize()));
  await waitForText(page, "PAUSED", 5000);
  await context.close();
});
