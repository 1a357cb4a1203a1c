// The browser build played in Debian's headless Chromium by touch alone, on a fresh profile that
// holds an older build's store in localStorage: splash, consent (its terms page read at 320 px),
// home, into level 1, steered by touch drags to the result panel of a won level (the game hearing
// no mouse at all). Then, on the same profile:
// - the browser killed by its process id 0.2 s after the level's reward, 0.5 s after a daily
//   reward and 1 s after a spin's prize, and launched again: nothing the game had stored is lost;
// - safe-area insets set through the browser move the banner and the level's HUD clear of them;
// - a page hidden mid-level and shown again waits on the pause card, the runner stopped;
// - a lost GL context given back draws again, with no WebGL warning;
// - a reload keeps the coins, and with the server stopped a reload still plays, into the level
//   (the service worker).
// The page is installable, and its terms page reads on a 320 px phone. SAVE REPLAY on the
// on-screen log downloads the session of level 1, which the native build (NATIVE_TRESSRUN, when
// given) must replay as recorded.
// The console shows no error. Any step that does not happen fails the test. Screenshots go to
// SCREENSHOT_DIR/web-*.png (the build folder's screenshots/, so a test run leaves the working tree
// alone; copy one to docs/screenshots/ to keep it), and the page's figures (first frame, frame times) are printed at the
// end.
//
//   node browser-test.js SITE_DIR SCREENSHOT_DIR [NATIVE_TRESSRUN]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { startServer } = require('./serve.js');
const { WIDTH, HEIGHT, sleep, fail, screen, waitFor, buttonLabelled, tap, closeAds, launchBrowser,
        openGame, playIntoLevel, playLevel, percentile } = require('./touch-play.js');

const { spawnSync } = require('child_process');

const [siteDir, shotDir, nativeTressrun] = process.argv.slice(2);

// The first file in `dir` whose name matches `pattern`, once it is whole.
async function downloaded(dir, pattern, seconds) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    const name = fs.readdirSync(dir).find((n) => pattern.test(n));
    if (name) return path.join(dir, name);
    await sleep(200);
  }
  fail(`nothing matching ${pattern} was downloaded`);
}

// What an older build left in the page's storage: its coins come over to the new store.
const OLD_COINS = 500;

// A player's taps on the screen's buttons, one after another, each once the screen has come in
// (its buttons pop in) and no ad covers it (a navigation may bring an interstitial).
async function tapThrough(page, steps) {
  for (const [what, label] of steps) {
    await waitFor(page, what, (x) => buttonLabelled(x, label) !== undefined, 30);
    await sleep(800);
    await tap(page, await closeAds(page), label);
  }
}

// The reward clock's own bookkeeping (the time it last saw, its offset from the device's clock)
// is written anew by the relaunched game as it starts, so it moves on between the two readings.
const REWRITTEN_AT_LAUNCH = /^RewardClock/;

// Every value `before` held is there after, the same.
function expectKept(before, after, when) {
  const lost = Object.keys(before).filter((k) => !REWRITTEN_AT_LAUNCH.test(k))
    .filter((k) => after[k] !== before[k])
    .map((k) => `${k}: ${before[k]} → ${after[k] === undefined ? 'absent' : after[k]}`);
  if (lost.length) fail(`${when}, the store lost: ${lost.join(', ')}`);
}

async function main() {
  fs.mkdirSync(shotDir, { recursive: true });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tressrun-web-'));
  const { server, port } = await startServer(siteDir);
  const sockets = new Set();
  server.on('connection', (c) => { sockets.add(c); c.on('close', () => sockets.delete(c)); });
  const url = `http://127.0.0.1:${port}/`;
  let browser = await launchBrowser(profile);
  const problems = [];
  let offline = false;  // the server has been stopped
  // The browser itself reports a request that failed, as an error. Two kinds are the game doing
  // its job: offline, the connectivity probe finding no server; and the pictures of the bundled
  // house-ad list, whose addresses are under .invalid, a name that never resolves (the game
  // then shows no house ad). Any other failed request counts.
  const ignored = (text, url) => {
    if (!text.startsWith('Failed to load resource: net::')) return false;
    if (offline && text.endsWith('ERR_CONNECTION_REFUSED')) return true;
    const host = url ? new URL(url).hostname : '';
    return host.endsWith('.invalid') && text.endsWith('ERR_NAME_NOT_RESOLVED');
  };
  // Killed as a phone's system kills it: at once, by its process id, nothing written out first.
  // Then launched again on the same profile, as the player opens it again.
  const killAndRelaunch = async () => {
    const child = browser.process();
    const exited = new Promise((resolve) => child.once('exit', resolve));
    process.kill(child.pid, 'SIGKILL');
    await exited;
    browser = await launchBrowser(profile);
    return openGame(browser, url, problems, ignored);
  };
  // After a payout seen on the screen, the browser is killed `seconds` later; the launch after
  // finds every value stored at the payout.
  const killAfterPayout = async (paid, seconds, what) => {
    await sleep(seconds * 1000);
    const page = await killAndRelaunch();
    const back = await waitFor(page, 'the store read back', (s) => s.stored !== undefined, 10);
    expectKept(paid.stored, back.stored, `killed ${seconds} s after ${what}`);
    console.log(`killed ${seconds} s after ${what}: kept ${Object.keys(paid.stored).length} ` +
                `values (coins ${back.coins})`);
    return page;
  };
  try {
    // An older build kept its store in localStorage.
    const seed = await browser.newPage();
    await seed.goto(`${url}documents/terms.html`);  // any page of the origin
    await seed.evaluate((coins) => localStorage.setItem('tressrun/coins', `i:${coins}`), OLD_COINS);
    await seed.close();
    let page = await openGame(browser, url, problems, ignored);
    const firstFrameMs = await page.evaluate(() => window.trFirstFrameMs);
    // Installable as an app, its icons included.
    const { installabilityErrors } =
      await (await page.createCDPSession()).send('Page.getInstallabilityErrors');
    if (installabilityErrors.length)
      fail(`the page cannot be installed: ${JSON.stringify(installabilityErrors)}`);
    const migrated = await screen(page);
    if (migrated.coins !== OLD_COINS)
      fail(`the older build's ${OLD_COINS} coins came over as ${migrated.coins}`);
    // TERMS opens the terms page the page serves, in a tab of its own.
    const termsOpen = async (consent) => {
      const opened = browser.waitForTarget((t) => t.url().includes('/documents/terms'),
                                           { timeout: 15000 });
      await tap(page, consent, /terms/i);
      const tab = await (await opened).page();
      const shown = await tab.waitForFunction(() => document.body && document.body.innerText,
                                              { timeout: 15000 });
      if (!(await shown.jsonValue()).trim()) fail(`the terms page ${tab.url()} is empty`);
      // Read on the narrowest phone: laid out at its width, in text of a readable size, with
      // nothing to scroll sideways.
      await tab.setViewport({ width: 320, height: 568, deviceScaleFactor: 2, isMobile: true,
                              hasTouch: true });
      await tab.reload();
      const fit = await tab.evaluate(() => ({
        layoutWidth: window.innerWidth,
        scrollWidth: document.documentElement.scrollWidth,
        textPx: parseFloat(getComputedStyle(document.querySelector('p')).fontSize),
      }));
      if (fit.layoutWidth !== 320 || fit.scrollWidth > 320 || fit.textPx < 16)
        fail(`the terms page does not read at 320 px: ${JSON.stringify(fit)}`);
      await tab.screenshot({ path: path.join(shotDir, 'web-terms.png') });
      console.log(`terms page opened: ${new URL(tab.url()).pathname}, ${fit.textPx} px text`);
      await tab.close();
    };
    const passed = await playIntoLevel(page, ['Splash', 'CCPAScene', 'HomeScreen', 'Game'],
                                       path.join(shotDir, 'web-home.png'), termsOpen);
    console.log(`screens: ${passed.join(' → ')}`);
    const coinsBefore = (await screen(page)).coins;
    const levelShot = { shot: path.join(shotDir, 'web-level.png') };
    let played = await playLevel(page, 1, levelShot);
    // A busy machine draws few frames and the thumb lags: a lost run is replayed once, as a
    // player would.
    if (!played.s.texts.includes('Comlete')) {
      console.log('level 1 lost once; replaying');
      await tap(page, played.s, /^replay$/i);
      played = await playLevel(page, 1, levelShot);
    }
    const frames = played.frames;
    const workMs = played.s.frameWorkMs;
    await page.screenshot({ path: path.join(shotDir, 'web-result.png') });
    if (!played.s.texts.includes('Comlete'))
      fail(`level 1 was lost twice: ${JSON.stringify(played.s.texts)}`);
    console.log(`level 1 won by touch: ${played.drags} drags, ` +
                `${played.s.touchEvents} touch events`);
    // SAVE REPLAY on the on-screen log (backquote shows it) downloads the session so far; the
    // native build replays it frame for frame.
    if (nativeTressrun) {
      const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'tressrun-replay-'));
      const cdp = await browser.target().createCDPSession();
      await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
      await page.keyboard.press('Backquote');
      const save = /^save replay$/i;
      await tap(page, await waitFor(page, 'SAVE REPLAY', (s) => buttonLabelled(s, save), 10), save);
      const file = await downloaded(downloads, /^replay-.*\.trr$/, 20);
      await page.keyboard.press('Backquote');
      const run = spawnSync(nativeTressrun, ['--headless', '--quiet', '--replay', file]);
      const said = `${run.stdout}${run.stderr}`.trim();
      if (run.status !== 0 || !/: as recorded$/m.test(said))
        fail(`the page's replay did not replay natively (status ${run.status}): ${said}`);
      console.log(`the page's replay, natively: ${said}`);
      fs.rmSync(downloads, { recursive: true, force: true });
    }

    // The reward is taken as it is (the panel's "x2 VIDEO" would double it).
    const take = /^(collect|no thanks)$/i;
    const collect = await waitFor(page, 'the collect button', (s) => buttonLabelled(s, take), 10);
    await tap(page, collect, take);
    const paid = await waitFor(page, 'the reward paid', (s) => s.coins > coinsBefore, 10);
    console.log(`coins after level 1: ${coinsBefore} → ${paid.coins}`);
    if (paid.stored.Level !== 1 || paid.stored.levelStars0 === undefined)
      fail(`the won level is not stored: ${JSON.stringify(paid.stored)}`);
    page = await killAfterPayout(paid, 0.2, "level 1's reward");

    // The notch and the home bar: the banner and the HUD keep clear of them.
    const cdp = await page.createCDPSession();
    const setInsets = (top, bottom) => cdp.send('Emulation.setSafeAreaInsetsOverride',
                                                { insets: { top, bottom, left: 0, right: 0 } });
    const bannerAt = async (y) => waitFor(page, `the banner at ${y} px`, (s) =>
      s.scene === 'HomeScreen' && s.banners.length > 0 && Math.abs(s.banners[0].y - y) < 1, 20);
    await bannerAt(0);
    await setInsets(47, 34);
    const notched = await bannerAt(47);
    if (Math.abs(notched.safeArea.height - (HEIGHT - 47 - 34)) > 1)
      fail(`the safe area is ${JSON.stringify(notched.safeArea)} under insets of 47 and 34`);
    await page.screenshot({ path: path.join(shotDir, 'web-notch.png') });

    // Mid-level, another app comes in front and goes again: the run waits on the pause card.
    await playIntoLevel(page, ['HomeScreen', 'Game']);
    await playLevel(page, null, { seconds: 4 });
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { value: h, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible',
                                                           configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    await waitFor(page, 'the pause of a hidden page', (s) => s.paused, 5);
    await setHidden(false);
    const back = await waitFor(page, 'the pause card after coming back',
                               (s) => !s.paused && s.texts.includes('PAUSED'), 5);
    // The step under way when the pause came ends where it was going (as after the pause
    // button); then the runner stands.
    let stopped = back;
    for (let waited = 0; waited < 4000; waited += 500) {
      await sleep(500);
      const now = await screen(page);
      if (now.runnerZ === stopped.runnerZ) break;
      stopped = now;
    }
    await sleep(1000);
    const later = await screen(page);
    if (later.runnerZ !== stopped.runnerZ)
      fail(`the runner walked on under the pause card: z ${stopped.runnerZ} → ${later.runnerZ}`);
    // The HUD keeps below the notch: without it, the pause button moves up by as much.
    const pauseTop = (s) => buttonLabelled(s, /^II$/).y;
    await setInsets(0, 0);
    const unnotched = await waitFor(page, 'the HUD without the notch',
                                    (s) => Math.abs(s.safeArea.y) < 1, 10);
    const moved = pauseTop(back) - pauseTop(unnotched);
    if (Math.abs(moved - 47) > 1) fail(`the HUD moved ${moved} px when the 47 px notch went`);

    // A lost GL context (a phone reclaiming the GPU) stops the drawing; given back, the game
    // draws again from new GL objects, and no GL call warns of the old ones.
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

    // A daily reward, then the browser killed half a second later.
    await tapThrough(page, [['the pause card\'s way home', /^home$/i], ['home', /^daily$/i]]);
    const coinsAtHome = (await screen(page)).coins;
    await tapThrough(page, [['the claim button', /^claim$/i]]);
    const claimed = await waitFor(page, 'the daily reward paid', (s) => s.coins > coinsAtHome, 10);
    page = await killAfterPayout(claimed, 0.5, 'a daily reward');

    // A spin's prize, then the browser killed a second later.
    const coinsAtSpin = (await screen(page)).coins;
    await tapThrough(page, [['home', /^spin$/i], ['the spin button', /^spin$/i]]);
    const prize = await waitFor(page, 'the prize paid', (s) => s.coins > coinsAtSpin, 10);
    page = await killAfterPayout(prize, 1, "a spin's prize");

    // A reload keeps the coins.
    await page.reload();
    await page.waitForFunction(() => window.trFirstFrameMs !== undefined, { timeout: 60000 });
    const reloaded = await waitFor(page, 'the store read back', (s) => s.coins !== undefined, 10);
    if (reloaded.coins !== prize.coins)
      fail(`coins ${prize.coins} became ${reloaded.coins} after a reload`);

    // The server gone, a reload still plays: the service worker serves this build.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await new Promise((r) => { server.close(r); for (const c of sockets) c.destroy(); });
    offline = true;
    await page.reload();
    await page.waitForFunction(() => window.trFirstFrameMs !== undefined, { timeout: 60000 });
    const first = await waitFor(page, 'the game offline', (s) => s.coins === prize.coins, 20);
    // Still playing: the splash leads home with the consent kept, and the level plays by touch.
    const offlinePassed = await playIntoLevel(page, ['Splash', 'HomeScreen', 'Game']);
    if (offlinePassed.includes('CCPAScene'))
      fail('the consent given before was asked again offline');
    const offlinePlay = await playLevel(page, null, { seconds: 5 });
    console.log(`offline reload: ${offlinePassed.join(' → ')}, ` +
                `level played ${offlinePlay.drags} drags, coins ${first.coins}`);

    const steps = [];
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
