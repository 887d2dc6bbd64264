// A phone held sideways, thumbs only, in 1-1: the stick pushed well past its rim runs, the jump
// button leaves the floor, the crouch button sinks the view and wears a white rim until it is
// tapped again, as the aim button does. Each control is found where the game lays it out.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import {
  Fingers, buttonAt, openGame, phone, pixelAt, start, state, touchControl, waitForState, white,
} from "./browser.mjs";

let browser;
before(async () => { browser = await start(); });
after(async () => { await browser.close(); });

// The highest of a figure of the state within `ms`, read as often as the page answers.
async function highest(page, figure, ms) {
  const end = Date.now() + ms;
  let top = -Infinity;
  while (Date.now() < end) top = Math.max(top, figure(await state(page)));
  return top;
}

test("thumbs run, jump, crouch and aim in 1-1", async () => {
  const context = await browser.browser.newContext(phone);
  const page = await context.newPage();
  const problems = await openGame(page, browser.url);
  const fingers = await Fingers.on(page);
  for (const button of ["CompaignButton", "MapCell", "1-1", "playButton"]) await fingers.tap(await buttonAt(page, button));
  const standing = await waitForState(page, (s) => s.scene === "Level 1-1" && s.player, "play in level 1-1");
  await page.waitForTimeout(500);

  // Run first, while the way ahead is clear, and only a step or two: on past the rim it runs,
  // eased back to the rim it walks.
  const stick = await touchControl(page, "Stick");
  const ahead = (reach) => ({ x: stick.x, y: stick.y - reach * stick.radius });
  await fingers.press(1, stick);
  await fingers.move(1, ahead(2.2));
  const run = (await waitForState(page, (s) => s.speed > 1, "a run", 3000)).speed;
  await fingers.move(1, ahead(1));
  const walk = (await waitForState(page, (s) => s.speed > 1 && s.speed < run / 1.3,
    `a walk slower than the run's ${run} m/s`, 3000)).speed;
  await fingers.lift(1);
  await waitForState(page, (s) => s.speed === 0, `standing still after a walk at ${walk} m/s`, 3000);

  const floor = (await state(page)).player[1];
  await fingers.tap(await touchControl(page, "Jump"));
  const top = await highest(page, (s) => s.player[1], 1500);
  assert.ok(top > floor + 0.3, `the jump rose from ${floor} to ${top} m`);
  await waitForState(page, (s) => Math.abs(s.player[1] - floor) < 0.05, "the landing", 3000);

  const crouch = await touchControl(page, "Crouch");
  await fingers.tap(crouch);
  const low = await waitForState(page, (s) => s.eye < standing.eye - 0.3, `the view sunk from ${standing.eye} m`, 3000);
  // While it is on, a white rim rings the button.
  const rim = { x: crouch.x + 0.94 * crouch.radius, y: crouch.y };
  const onRim = await pixelAt(page, rim);
  assert.ok(white(onRim), `the crouch's rim shows ${onRim} while on`);
  await fingers.tap(crouch);
  await waitForState(page, (s) => Math.abs(s.eye - standing.eye) < 0.01, `the view back up from ${low.eye} m`, 3000);
  const offRim = await pixelAt(page, rim);
  assert.ok(!white(offRim), `the crouch's rim shows ${offRim} while off`);
  // Aim turns on and off with a tap as well, and wears the same rim while on.
  const aim = await touchControl(page, "Fire2");
  const aimRim = { x: aim.x + 0.94 * aim.radius, y: aim.y };
  await fingers.tap(aim);
  await page.waitForTimeout(200);
  const aimOn = await pixelAt(page, aimRim);
  assert.ok(white(aimOn), `the aim's rim shows ${aimOn} while on`);
  await fingers.tap(aim);
  await page.waitForTimeout(200);
  const aimOff = await pixelAt(page, aimRim);
  assert.ok(!white(aimOff), `the aim's rim shows ${aimOff} while off`);
  assert.deepEqual(problems, []);
  await context.close();
});
