// The browser's figures, in one run of headless Chromium (WebGL2 on SwiftShader): the busiest
// level's frame against one full-screen textured quad drawn by the same page; the game's page
// opened to its first drawn frame (the splash) against a bare SDL2 + WebGL2 page drawing one
// frame, and to the home menu's first frame after the splash;
// the download (wasm + js + data, gzipped). Written as a Google Benchmark JSON file, which
// ./benchmark's report reads beside the others.
// Usage: node bench.mjs BUILD_FOLDER OUT_FILE   (BUILD_FOLDER holds site/ and bench/)
import { readFileSync, writeFileSync } from "node:fs";
import { cpus, loadavg } from "node:os";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { serve } from "./serve.mjs";
import { launchBrowser } from "../../tests/web/browser.mjs";

const [folder, out] = process.argv.slice(2);
if (!folder || !out) {
  console.error("usage: node bench.mjs BUILD_FOLDER OUT_FILE");
  process.exit(2);
}
const Openings = 5;

// Node's figure, else the kernel's, as Google Benchmark reads it (0 in some containers).
function cpuMhz() {
  if (cpus()[0]?.speed) return cpus()[0].speed;
  try {
    return Math.round(Number(/cpu MHz\s*:\s*([\d.]+)/.exec(readFileSync("/proc/cpuinfo", "utf8"))?.[1] ?? 0));
  } catch {
    return 0;
  }
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const server = await serve(folder, { port: 0 });
const base = `http://127.0.0.1:${server.address().port}`;
const browser = await launchBrowser();
try {
  // Each opening in a fresh context: nothing cached, no service worker yet. The times the
  // page marked, from its opening: its first frame and, where it has one, its home menu's.
  async function opening(path) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await context.newPage();
    await page.goto(base + path);
    const first = await (await page.waitForFunction(() => window.tarnvaleFirstFrame, null, { timeout: 120000 })).jsonValue();
    const menu = path === GamePage
      ? await (await page.waitForFunction(() => window.tarnvaleMenuFrame, null, { timeout: 120000 })).jsonValue()
      : null;
    await context.close();
    return { first, menu };
  }
  const GamePage = "/site/";
  const game = [], menu = [], bare = [], ratios = [];
  for (let i = 0; i < Openings; i++) {
    const opened = await opening(GamePage);
    game.push(opened.first);
    menu.push(opened.menu);
    bare.push((await opening("/bench/page.html?program=bare_frame")).first);
    ratios.push(game.at(-1) / bare.at(-1));
  }

  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  await page.goto(base + "/bench/page.html?program=web_bench");
  const frames = await (await page.waitForFunction(() => window.benchResult, null, { timeout: 600000 })).jsonValue();
  await context.close();

  const gzipped = ["tarnvale.wasm", "tarnvale.js", "tarnvale.data"]
    .map((file) => gzipSync(readFileSync(join(folder, "site", file)), { level: 9 }).length)
    .reduce((a, b) => a + b, 0);

  const run = (name, ms, counters) => ({
    name, run_name: name, run_type: "iteration", iterations: 1,
    real_time: ms, cpu_time: ms, time_unit: "ms", ...counters,
  });
  const report = {
    // As Google Benchmark describes the machine, for the report's heading.
    context: {
      date: new Date().toISOString(), browser: browser.version(), num_cpus: cpus().length,
      mhz_per_cpu: cpuMhz(), load_avg: loadavg(),
    },
    benchmarks: [
      run("BM_BrowserLevelFrame", frames.levelMs, { vs_quad: frames.levelVsQuad, enemies: frames.enemies }),
      run("BM_BrowserFullScreenQuad", frames.quadMs, {}),
      // The download is what the first frame waits for most.
      run("BM_BrowserFirstMenuFrame", median(game), { vs_bare: median(ratios), download_mb: gzipped / 1e6 }),
      run("BM_BrowserBareFirstFrame", median(bare), {}),
      run("BM_BrowserHomeMenuFrame", median(menu), {}),
    ],
  };
  writeFileSync(out, JSON.stringify(report, null, 2));
  console.log(JSON.stringify(report.benchmarks, null, 2));
} finally {
  await browser.close();
  server.close();
}
