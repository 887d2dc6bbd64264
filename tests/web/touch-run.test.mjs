// A phone held sideways, thumbs only: through the campaign map into 1-1, a walk with the stick
// while the other thumb looks around, a burst of fire, the level won by kills; the coins it
// paid are still there after a reload and after the browser is closed and opened again.
import { test } from "node:test";
import assert from "node:assert/strict";
import { Fingers, buttonAt, openGame, phone, profile, state, touchControl, waitForState, waitForText } from "./browser.mjs";

// Where the right thumb looks from, as shares of the screen: clear of every button.
const LookSide = { x: 0.65, y: 0.4 };

async function tapButton(page, fingers, name) {
  await fingers.tap(await buttonAt(page, name));
}

// Nothing on the page moved or zoomed under the thumbs.
async function assertPageStill(page) {
  const view = await page.evaluate(() => ({
    scrollX, scrollY, scale: visualViewport.scale,
    overflow: document.documentElement.scrollHeight - innerHeight,
  }));
  assert.deepEqual(view, { scrollX: 0, scrollY: 0, scale: 1, overflow: 0 });
}

async function coinsSaved(page) {
  // A copy to the browser's storage started after the last change, and finished.
  const saves = await page.evaluate(() => Module.tarnvale.saves);
  await page.waitForFunction((n) => Module.tarnvale.saves > n, saves, { timeout: 10000 }).catch(() => {});
  return (await state(page)).coins;
}

test("a touch run through 1-1 keeps its coins across a reload and a new browser start", async () => {
  const run = await profile();
  try {
    let context = await run.open(phone);
    let page = context.pages()[0] || (await context.newPage());
    const problems = await openGame(page, run.url);
    const fingers = await Fingers.on(page);
    const size = page.viewportSize();
    const at = (share) => ({ x: share.x * size.width, y: share.y * size.height });

    assert.equal((await state(page)).coins, 0);
    for (const button of ["CompaignButton", "MapCell", "1-1", "playButton"]) await tapButton(page, fingers, button);
    const start = await waitForState(page, (s) => s.scene === "Level 1-1" && s.player, "play in level 1-1");
    await page.waitForTimeout(500);

    // Two thumbs at once: the left pushes the stick forward, the right drags the view.
    const stick = await touchControl(page, "Stick");
    await fingers.press(1, stick);
    await fingers.slide(2, at(LookSide), { x: at(LookSide).x + 120, y: at(LookSide).y }, page);
    for (let i = 1; i <= 5; i++) {
      await fingers.move(1, { x: stick.x, y: stick.y - 12 * i });
      await page.waitForTimeout(40);
    }
    await page.waitForTimeout(1500);
    await fingers.lift(2);
    await fingers.lift(1);
    const walked = (await state(page)).player;
    const distance = Math.hypot(walked[0] - start.player[0], walked[2] - start.player[2]);
    assert.ok(distance > 0.5, `the stick walked ${distance} m`);
    assert.ok(Math.abs(walked[3] - start.player[3]) > 0.05, `the drag turned the view from ${start.player} to ${walked}`);

    const shots = (await state(page)).shots;
    await fingers.press(3, await touchControl(page, "Fire1"));
    await page.waitForTimeout(800);
    await fingers.lift(3);
    const fired = (await state(page)).shots;
    assert.ok(fired > shots, `holding fire shot ${fired - shots} times`);
    await assertPageStill(page);

    // The kills as the headless `kill` does them, until the result shows.
    const end = Date.now() + 60000;
    let shown = [];
    while (!shown.includes("MISSION COMPLETED") && Date.now() < end) {
      await page.evaluate(() => Module.ccall("tarnvale_test_kill", "number", [], []));
      await page.waitForTimeout(300);
      shown = (await page.evaluate(() => Module.ccall("tarnvale_test_texts", "string", [], []))).split("\n");
    }
    assert.ok(shown.includes("MISSION COMPLETED"), `no result after the kills: ${shown.join(" | ")}`);
    assert.ok(!shown.includes("KEEP REPLAY"), "the browser offers a replay it has no way to show");
    await page.waitForTimeout(1000);
    const coins = await coinsSaved(page);
    assert.ok(coins >= 600, `the win paid ${coins} coins`);

    await page.reload();
    await openGame(page, run.url);
    assert.equal((await state(page)).coins, coins, "coins after a reload");
    await context.close();

    context = await run.open(phone);
    page = context.pages()[0] || (await context.newPage());
    await openGame(page, run.url);
    assert.equal((await state(page)).coins, coins, "coins after the browser started again");
    await waitForText(page, String(coins));
    assert.deepEqual(problems, []);
    await context.close();
  } finally {
    await run.close();
  }
});
