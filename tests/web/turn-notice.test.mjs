// A phone held upright: the page asks for it to be turned, and a fight under the notice waits
// paused. Held sideways, or on a desktop of any shape, the page shows the game alone.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { buttonAt, desktop, openGame, phone, start, waitForState, waitForText } from "./browser.mjs";

let browser;
before(async () => { browser = await start(); });
after(async () => { await browser.close(); });

const Upright = { width: 390, height: 844 };
const Sideways = { width: 844, height: 390 };
const noticeShown = (page) => page.locator("#turn").isVisible();

test("a phone held upright is asked to turn; turned upright in play, the game pauses", async () => {
  const page = await browser.browser.newPage({ ...phone, viewport: Upright });
  await openGame(page, browser.url);
  assert.equal(await noticeShown(page), true, "upright, the notice covers the game");
  await page.setViewportSize(Sideways);
  await page.locator("#turn").waitFor({ state: "hidden", timeout: 5000 });
  for (const button of ["CompaignButton", "MapCell", "1-1", "playButton"]) {
    const at = await buttonAt(page, button);
    await page.mouse.click(at.x, at.y);
  }
  await waitForState(page, (s) => s.scene === "Level 1-1" && s.player, "play in level 1-1");
  // The briefing's own button starts the fight.
  const go = await buttonAt(page, "playButton");
  await page.mouse.click(go.x, go.y);
  await page.waitForFunction(() => !Module.ccall("tarnvale_test_button", "string", ["string"], ["playButton"]),
    null, { timeout: 5000 });
  await page.setViewportSize(Upright);
  await page.locator("#turn").waitFor({ state: "visible", timeout: 5000 });
  await waitForText(page, "PAUSED", 5000);
  await page.close();
});

const NoNotice = [
  { name: "a phone held sideways", options: phone },
  { name: "a desktop window", options: desktop },
  { name: "a tall desktop window", options: { viewport: Upright } },
];

for (const shape of NoNotice)
  test(`${shape.name} shows no notice`, async () => {
    const page = await browser.browser.newPage(shape.options);
    await page.goto(browser.url);
    assert.equal(await noticeShown(page), false);
    await page.close();
  });
