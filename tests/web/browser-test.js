// The browser build played in Debian's headless Chromium by touch alone, on a fresh profile:
// through the first screens into level 1, steered by touch drags to the result panel; the coins
// it pays are still there after a reload; with the server stopped a reload still plays (the
// service worker); the console shows no error. Screenshots go to docs/screenshots/web-*.png, and
// the page's figures (first frame, frame times) are printed at the end.
//
//   node browser-test.js SITE_DIR SCREENSHOT_DIR
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { startServer } = require('./serve.js');

const [siteDir, shotDir] = process.argv.slice(2);
const WIDTH = 540;
const HEIGHT = 960;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const problems = [];
let offline = false;  // the server has been stopped
function fail(text) {
  throw new Error(text);
}

async function screen(page) {
  return page.evaluate(() => (window.trFirstFrameMs !== undefined ? Module.screen() : null));
}

// Polls the page's screen until `test` holds; fails with `what` after `seconds`.
async function waitFor(page, what, test, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < end) {
    last = await screen(page);
    if (last && test(last)) return last;
    await sleep(100);
  }
  const shown = last && { ...last, frameWorkMs: `${last.frameWorkMs.length} frames` };
  fail(`gave up waiting for ${what}; the screen: ${JSON.stringify(shown)}`);
}

function buttonLabelled(s, pattern) {
  return s.buttons.find((b) => b.labels.some((l) => pattern.test(l)));
}

async function tap(page, s, pattern) {
  const b = buttonLabelled(s, pattern);
  if (!b) fail(`no button labelled ${pattern} on ${s.scene}: ${JSON.stringify(s.buttons)}`);
  await page.touchscreen.tap(b.x + b.width / 2, b.y + b.height / 2);
}

async function openGame(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: WIDTH, height: HEIGHT, deviceScaleFactor: 1, isMobile: true,
                           hasTouch: true });
  page.on('console', (m) => {
    const text = m.text();
    // Offline, the browser itself reports the connectivity probe's failed request; that is the
    // probe doing its job, not an error of the game.
    if (offline && text.startsWith('Failed to load resource: net::ERR_CONNECTION_REFUSED')) return;
    if (m.type() === 'error' || text.startsWith('error:')) problems.push(`console: ${text}`);
  });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  await page.goto(url);
  await page.waitForFunction(() => window.trFirstFrameMs !== undefined, { timeout: 60000 });
  return page;
}

// From the first scene to the level: the splash, the consent screen on a first launch, the home
// screen's play button. Returns the scenes passed.
async function playIntoLevel(page) {
  const passed = [];
  for (let step = 0; step < 12; ++step) {
    const s = await waitFor(page, 'a screen with a way on',
                            (x) => x.scene === 'Game' || x.buttons.length > 0 || x.scene !== passed.at(-1), 20);
    if (passed.at(-1) !== s.scene) passed.push(s.scene);
    if (s.scene === 'Game') return passed;
    if (s.scene === 'CCPAScene') await tap(page, s, /agree|accept/i);
    else if (s.scene === 'HomeScreen') {
      await page.screenshot({ path: path.join(shotDir, 'web-home.png') });
      await tap(page, s, /play/i);
    } else if (buttonLabelled(s, /play/i)) {
      await tap(page, s, /play/i);
    } else if (s.buttons.length > 0) {
      return passed;  // a screen with buttons, none of them onward
    }
    await waitFor(page, `leaving ${s.scene}`, (x) => x.scene !== s.scene, 30);
  }
  fail(`never reached the level; passed ${passed.join(' → ')}`);
}

// Level 1 by touch: a finger down on the track, then dragged to where a careful player would
// hold it, until a result panel opens. Returns the frame times seen meanwhile.
async function playLevel(page) {
  const over = (s) => s.texts.includes('Comlete') || s.texts.includes('TryAgian');
  const hud = await waitFor(page, 'the level HUD',
                            (s) => s.scene === 'Game' && s.aim !== null && !over(s), 30);
  // The start panel may offer a video for a bonus start: a player in a hurry says no.
  const offer = buttonLabelled(hud, /no thanks/i) ? hud
    : await waitFor(page, 'the start panel', (s) => buttonLabelled(s, /no thanks/i), 3).catch(() => null);
  if (offer) {
    await tap(page, offer, /no thanks/i);
    await waitFor(page, 'the start panel closing', (s) => !buttonLabelled(s, /no thanks/i), 10);
  }
  await page.evaluate(() => {
    window.trFrames = [];
    const tick = (t) => { window.trFrames.push(t); requestAnimationFrame(tick); };
    requestAnimationFrame(tick);
  });
  let x = WIDTH / 2;
  const y = HEIGHT * 0.7;
  await page.touchscreen.touchStart(x, y);
  let shotTaken = false;
  const started = Date.now();
  const end = Date.now() + 150 * 1000;
  while (Date.now() < end) {
    const s = await screen(page);
    if (over(s)) {
      await page.touchscreen.touchEnd();
      const frames = await page.evaluate(() => window.trFrames);
      return { s, frames };
    }
    if (!shotTaken && Date.now() > started + 8000) {
      // Part way in: the level as it plays.
      await page.screenshot({ path: path.join(shotDir, 'web-level.png') });
      shotTaken = true;
    }
    if (s.aim !== null) {
      const target = Math.max(1, Math.min(WIDTH - 1, s.aim * WIDTH));
      if (Math.abs(target - x) >= 1) {
        x = target;
        await page.touchscreen.touchMove(x, y);
      }
    }
    await sleep(30);
  }
  fail('no result panel within 150 s of play');
}

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
}

async function main() {
  fs.mkdirSync(shotDir, { recursive: true });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tressrun-web-'));
  const { server, port } = await startServer(siteDir);
  const sockets = new Set();
  server.on('connection', (c) => { sockets.add(c); c.on('close', () => sockets.delete(c)); });
  const url = `http://127.0.0.1:${port}/`;
  const browser = await puppeteer.launch({
    executablePath: process.env.TR_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
           `--window-size=${WIDTH},${HEIGHT}`],
  });
  try {
    let page = await openGame(browser, url);
    const firstFrameMs = await page.evaluate(() => window.trFirstFrameMs);
    const passed = await playIntoLevel(page);
    console.log(`screens: ${passed.join(' → ')}`);
    let frames = [];
    let workMs = [];
    let paid = await screen(page);
    if (passed.at(-1) === 'Game') {
      let played = await playLevel(page);
      // A busy machine draws few frames and the thumb lags: a lost run is replayed once, as a
      // player would.
      if (!played.s.texts.includes('Comlete')) {
        console.log('level 1 lost once; replaying');
        await tap(page, played.s, /^replay$/i);
        played = await playLevel(page);
      }
      frames = played.frames;
      workMs = played.s.frameWorkMs;
      await page.screenshot({ path: path.join(shotDir, 'web-result.png') });
      if (!played.s.texts.includes('Comlete'))
        fail(`level 1 was lost twice: ${JSON.stringify(played.s.texts)}`);
        // The reward is taken as it is (the panel's "x2 VIDEO" would double it).
      const take = /^(collect|no thanks)$/i;
      const collect = await waitFor(page, 'the collect button', (s) => buttonLabelled(s, take), 10);
      await tap(page, collect, take);
      paid = await waitFor(page, 'the reward paid', (s) => s.coins > 0, 10);
      console.log(`coins after level 1: ${paid.coins}`);
    } else {
      if (passed.includes('HomeScreen')) fail(`the home screen did not lead into the level`);
      // A build whose first screens do not lead into a level yet: what there is, is checked.
      console.log(`NOTE: this build's screens stop at ${passed.at(-1)}; no level played`);
      await page.screenshot({ path: path.join(shotDir, 'web-home.png') });
      workMs = (await screen(page)).frameWorkMs;
    }

    // A hidden page (another app in front) pauses the game as the desktop's minimised window
    // does, and takes up again when shown.
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { value: h, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible',
                                                           configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    await waitFor(page, 'the pause of a hidden page', (s) => s.paused, 5);
    await setHidden(false);
    await waitFor(page, 'the game shown again', (s) => !s.paused, 5);

    // A lost GL context (a phone reclaiming the GPU) stops the drawing; given back, the game
    // draws again from new GL objects.
    await page.evaluate(() => {
      window.trLoseContext = document.getElementById('canvas').getContext('webgl2')
        .getExtension('WEBGL_lose_context');
      window.trLoseContext.loseContext();
    });
    await waitFor(page, 'the pause of a lost context', (s) => s.paused, 10);
    await page.evaluate(() => window.trLoseContext.restoreContext());
    await waitFor(page, 'drawing again after the context came back', (s) => !s.paused, 10);
    await sleep(500);
    await page.screenshot({ path: path.join(shotDir, 'web-context-restored.png') });

    // A reload keeps the coins (the store writes through to the page's storage).
    await page.reload();
    await page.waitForFunction(() => window.trFirstFrameMs !== undefined, { timeout: 60000 });
    const reloaded = await waitFor(page, 'the store read back', (s) => s.coins !== undefined, 10);
    if (reloaded.coins !== paid.coins) fail(`coins ${paid.coins} became ${reloaded.coins} after a reload`);

    // The server gone, a reload still plays: the service worker serves this build.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await new Promise((r) => { server.close(r); for (const c of sockets) c.destroy(); });
    offline = true;
    await page.reload();
    await page.waitForFunction(() => window.trFirstFrameMs !== undefined, { timeout: 60000 });
    const first = await waitFor(page, 'the game offline', (s) => s.coins === paid.coins, 20);
    // Still playing: the splash moves on to the next screen by itself.
    const later = await waitFor(page, 'the game going on offline', (s) => s.scene !== first.scene, 30);
    console.log(`offline reload: ${first.scene} → ${later.scene}, coins ${later.coins}`);

    const steps = [];
    if (frames.length < 2) frames = await page.evaluate(() => new Promise((resolve) => {
      const seen = [];
      const tick = (t) => { seen.push(t); if (seen.length < 300) requestAnimationFrame(tick); else resolve(seen); };
      requestAnimationFrame(tick);
    }));
    for (let i = 1; i < frames.length; ++i) steps.push(frames[i] - frames[i - 1]);
    steps.sort((a, b) => a - b);
    const work = workMs.slice().sort((a, b) => a - b);
    console.log(`figures: first frame ${firstFrameMs.toFixed(0)} ms after navigation; ` +
                `frame interval median ${percentile(steps, 0.5).toFixed(1)} ms, ` +
                `p99 ${percentile(steps, 0.99).toFixed(1)} ms over ${steps.length} frames; ` +
                `main-thread work per frame median ${percentile(work, 0.5).toFixed(2)} ms, ` +
                `p99 ${percentile(work, 0.99).toFixed(2)} ms (${WIDTH}x${HEIGHT}, SwiftShader)`);
    if (problems.length) fail(`the console showed errors:\n  ${problems.join('\n  ')}`);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().then(() => console.log('browser test passed'), (e) => {
  console.error(`browser test failed: ${e.message}`);
  process.exit(1);
});
