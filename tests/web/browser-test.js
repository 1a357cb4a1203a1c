// The browser build played in Debian's headless Chromium by touch alone, on a fresh profile:
// splash, consent, home, into level 1, steered by touch drags to the result panel of a won level
// (the game hearing no mouse at all); the coins it pays are still there after a reload; with the
// server stopped a reload still plays, into the level (the service worker); the console shows no
// error. SAVE REPLAY on the on-screen log downloads the session so far, which the native build
// (NATIVE_TRESSRUN, when given) must replay as recorded. Any step that does not happen fails the
// test. Screenshots go to docs/screenshots/web-*.png, and the page's figures (first frame, frame
// times) are printed at the end.
//
//   node browser-test.js SITE_DIR SCREENSHOT_DIR [NATIVE_TRESSRUN]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { startServer } = require('./serve.js');
const { WIDTH, HEIGHT, sleep, fail, screen, waitFor, buttonLabelled, tap, launchBrowser, openGame,
        playIntoLevel, playLevel, percentile } = require('./touch-play.js');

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

async function main() {
  fs.mkdirSync(shotDir, { recursive: true });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tressrun-web-'));
  const { server, port } = await startServer(siteDir);
  const sockets = new Set();
  server.on('connection', (c) => { sockets.add(c); c.on('close', () => sockets.delete(c)); });
  const url = `http://127.0.0.1:${port}/`;
  const browser = await launchBrowser(profile);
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
  try {
    const page = await openGame(browser, url, problems, ignored);
    const firstFrameMs = await page.evaluate(() => window.trFirstFrameMs);
    // TERMS opens the terms page the page serves, in a tab of its own.
    const termsOpen = async (consent) => {
      const opened = browser.waitForTarget((t) => t.url().includes('/documents/terms'),
                                           { timeout: 15000 });
      await tap(page, consent, /terms/i);
      const tab = await (await opened).page();
      const shown = await tab.waitForFunction(() => document.body && document.body.innerText,
                                              { timeout: 15000 });
      if (!(await shown.jsonValue()).trim()) fail(`the terms page ${tab.url()} is empty`);
      console.log(`terms page opened: ${new URL(tab.url()).pathname}`);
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
    // The reward is taken as it is (the panel's "x2 VIDEO" would double it).
    const take = /^(collect|no thanks)$/i;
    const collect = await waitFor(page, 'the collect button', (s) => buttonLabelled(s, take), 10);
    await tap(page, collect, take);
    const paid = await waitFor(page, 'the reward paid', (s) => s.coins > coinsBefore, 10);
    console.log(`coins after level 1: ${coinsBefore} → ${paid.coins}`);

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
    if (reloaded.coins !== paid.coins)
      fail(`coins ${paid.coins} became ${reloaded.coins} after a reload`);

    // The server gone, a reload still plays: the service worker serves this build.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await new Promise((r) => { server.close(r); for (const c of sockets) c.destroy(); });
    offline = true;
    await page.reload();
    await page.waitForFunction(() => window.trFirstFrameMs !== undefined, { timeout: 60000 });
    const first = await waitFor(page, 'the game offline', (s) => s.coins === paid.coins, 20);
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
