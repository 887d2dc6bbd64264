// A phone's touch controls: drawn from the first frame of play, before any finger has touched
// the game (the page knows the device is one), and never on a desktop; the heal button among
// them; the pause button opens the pause popup.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import {
  Fingers, buttonAt, desktop, openGame, phone, pixelAt, start, touchControl, waitForState, waitForText, white,
} from "./browser.mjs";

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

// Where the signs are, as the game lays the controls out: the middle of the heal button's
// white cross, and of the pause button's right bar.
async function signsShown(page) {
  const heal = await touchControl(page, "Heal");
  const pause = await touchControl(page, "Pause");
  return [await pixelAt(page, heal), await pixelAt(page, { x: pause.x + 0.24 * pause.radius, y: pause.y })];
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
  await fingers.tap(await touchControl(page, "Pause"));
  await waitForText(page, "PAUSED", 5000);
  await context.close();
});
