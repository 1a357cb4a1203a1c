// The game in a browser tab played as a player would, by touch alone: the screens' buttons tapped,
// the level steered by dragging a finger to where a careful player would hold it. What the page
// shows is read from its Module.screen(). Shared by the browser test and the page's measurements.
'use strict';
const puppeteer = require('puppeteer-core');

const WIDTH = 540;
const HEIGHT = 960;
// The phone a tab shows the game as: its size in CSS pixels and its device pixel ratio.
const PHONE = { width: WIDTH, height: HEIGHT, dpr: 1 };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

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

// An interstitial over the game is closed as a player closes it, from its close button once the
// countdown is over; a video is watched to its end. Returns the screen once no ad covers it.
async function closeAds(page, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    const s = await screen(page);
    if (s && !s.ad) return s;
    if (s && s.ad.button && !s.ad.video) {
      const b = s.ad.button;
      await page.touchscreen.tap(b.x + b.width / 2, b.y + b.height / 2);
    }
    await sleep(250);
  }
  fail(`an ad still covers the game after ${seconds} s`);
}

// Debian's Chromium, headless, drawing WebGL 2 on SwiftShader, with a profile of its own.
function launchBrowser(profile) {
  return puppeteer.launch({
    executablePath: process.env.TR_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
           `--window-size=${WIDTH},${HEIGHT}`],
  });
}

// A new tab on the game, as `phone` shows it, once its first frame is drawn. The console's errors,
// WebGL's warnings (a call the GL refused) and the page's uncaught exceptions go to `problems`, but
// for those `ignored(text, url)` accepts.
async function openGame(browser, url, problems, ignored = () => false, phone = PHONE) {
  const page = await browser.newPage();
  await page.setViewport({ width: phone.width, height: phone.height, deviceScaleFactor: phone.dpr,
                           isMobile: true, hasTouch: true });
  page.on('console', (m) => {
    const text = m.text();
    const url = m.location().url || '';
    if (ignored(text, url)) return;
    const warning = m.type() === 'warn' || m.type() === 'warning';
    if (m.type() === 'error' || text.startsWith('error:') || (warning && text.startsWith('WebGL')))
      problems.push(`console: ${text}${url ? ` (${url})` : ''}`);
  });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  await page.goto(url);
  await page.waitForFunction(() => window.trFirstFrameMs !== undefined, { timeout: 60000 });
  return page;
}

// From the first scene to the level by touch: the splash, the consent screen on a first launch,
// the home screen's play button. Fails unless the screens named in `expected` come in that order
// and the level opens; `shot` is where the home screen's screenshot goes, if anywhere;
// `onConsent(screen)` runs on the consent screen before it is agreed to. Returns the scenes passed.
async function playIntoLevel(page, expected, shot = null, onConsent = null) {
  const passed = [];
  for (let step = 0; step < 12 && passed.at(-1) !== 'Game'; ++step) {
    const s = await waitFor(page, 'a screen with a way on',
                            (x) => x.scene === 'Game' || x.buttons.length > 0 ||
                                   x.scene !== passed.at(-1), 20);
    if (passed.at(-1) !== s.scene) passed.push(s.scene);
    if (s.scene === 'Game') break;
    if (s.scene === 'CCPAScene') {
      if (onConsent) await onConsent(s);
      await tap(page, s, /agree|accept/i);
    }
    else if (s.scene === 'HomeScreen') {
      // A first launch shows the home screen only on its way to the consent screen.
      if (expected.includes('CCPAScene') && !passed.includes('CCPAScene')) {
        await waitFor(page, 'the consent screen', (x) => x.scene !== 'HomeScreen', 30);
        continue;
      }
      if (shot) await page.screenshot({ path: shot });
      await tap(page, s, /play/i);
    } else if (s.buttons.length > 0) {
      fail(`${s.scene} stands in the way to the level: ${JSON.stringify(s.buttons)}`);
    }
    await waitFor(page, `leaving ${s.scene}`, (x) => x.scene !== s.scene, 30);
  }
  if (passed.at(-1) !== 'Game') fail(`never reached the level; passed ${passed.join(' → ')}`);
  let at = 0;
  for (const scene of passed) if (scene === expected[at]) ++at;
  if (at < expected.length)
    fail(`the screens came as ${passed.join(' → ')}, not by way of ${expected.join(' → ')}`);
  return passed;
}

// A level by touch: a finger down on the track, then dragged to where a careful player would
// hold it, until a result panel opens, or for `seconds` when given; `shot` is where a screenshot
// of the level part way in goes, if anywhere. Fails unless the level is `level` (any, for null)
// and the game heard touches only. Returns the last screen, the browser's frame times meanwhile
// and the number of drags.
async function playLevel(page, level, { seconds = null, shot = null } = {}) {
  const over = (s) => s.texts.includes('Comlete') || s.texts.includes('TryAgian');
  const hud = await waitFor(page, 'the level HUD',
                            (s) => s.scene === 'Game' && s.aim !== null && !over(s), 30);
  if (level !== null && hud.level !== level)
    fail(`the level opened is level ${hud.level}, not level ${level}`);
  // The start panel may offer a video for a bonus start: a player in a hurry says no.
  const offer = buttonLabelled(hud, /no thanks/i) ? hud
    : await waitFor(page, 'the start panel', (s) => buttonLabelled(s, /no thanks/i), 3)
      .catch(() => null);
  if (offer) {
    await tap(page, offer, /no thanks/i);
    await waitFor(page, 'the start panel closing', (s) => !buttonLabelled(s, /no thanks/i), 10);
  }
  await page.evaluate(() => {
    window.trFrames = [];
    const tick = (t) => { window.trFrames.push(t); requestAnimationFrame(tick); };
    requestAnimationFrame(tick);
  });
  const touchesBefore = (await screen(page)).touchEvents;
  const { width, height } = page.viewport();
  let x = width / 2;
  const y = height * 0.7;
  await page.touchscreen.touchStart(x, y);
  let drags = 0;
  let shotTaken = shot === null;
  const started = Date.now();
  const end = Date.now() + (seconds === null ? 150 : seconds) * 1000;
  let s = null;
  while (Date.now() < end) {
    s = await screen(page);
    if (over(s)) break;
    if (!shotTaken && Date.now() > started + 8000) {
      // Part way in: the level as it plays.
      await page.screenshot({ path: shot });
      shotTaken = true;
    }
    if (s.aim !== null) {
      const target = Math.max(1, Math.min(width - 1, s.aim * width));
      if (Math.abs(target - x) >= 1) {
        x = target;
        await page.touchscreen.touchMove(x, y);
        ++drags;
      }
    }
    await sleep(30);
  }
  await page.touchscreen.touchEnd();
  s = await screen(page);
  if (seconds === null && !over(s)) fail('no result panel within 150 s of play');
  if (seconds !== null && (s.scene !== 'Game' || over(s)))
    fail(`the level stopped within ${seconds} s: ${JSON.stringify(s.texts)}`);
  // The finger steered: the game heard the drags as touches, and no mouse at all.
  if (drags < 3) fail(`only ${drags} drags in the level: the finger never steered`);
  if (s.touchEvents - touchesBefore < drags)
    fail(`${drags} drags, but the game heard ${s.touchEvents - touchesBefore} touch events`);
  if (s.mouseEvents !== 0)
    fail(`the game heard ${s.mouseEvents} mouse events; touch only was used`);
  const frames = await page.evaluate(() => window.trFrames);
  return { s, frames, drags };
}

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
}

module.exports = { WIDTH, HEIGHT, PHONE, sleep, fail, screen, waitFor, buttonLabelled, tap, closeAds,
                   launchBrowser, openGame, playIntoLevel, playLevel, percentile };
