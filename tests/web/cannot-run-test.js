// A browser that cannot run the game's module says so on the page instead of showing the loading
// text for ever: the built page served with its module cut short, as a browser too old for the
// module's instructions finds it, in Debian's headless Chromium.
//
//   node cannot-run-test.js SITE_DIR
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { startServer } = require('./serve.js');
const { launchBrowser, sleep, fail } = require('./touch-play.js');

const [siteDir] = process.argv.slice(2);
const SAID = 'This browser cannot run Tress Run. Try updating it.';

// The status line's text once it reads `text`, or what it last read after `seconds`.
async function statusOnceItReads(page, text, seconds) {
  let shown = null;
  for (const end = Date.now() + seconds * 1000; Date.now() < end; await sleep(100)) {
    shown = await page.evaluate(() => {
      const status = document.getElementById('status');
      return status ? status.textContent : '(no status line: the game drew a frame)';
    });
    if (shown === text) break;
  }
  return shown;
}

async function main() {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'tressrun-cannot-run-'));
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tressrun-cannot-run-profile-'));
  fs.cpSync(siteDir, site, { recursive: true });
  fs.rmSync(path.join(site, 'sw.js'));  // no service worker keeping a whole module from before
  const wasm = path.join(site, 'tressrun.wasm');
  fs.writeFileSync(wasm, fs.readFileSync(wasm).subarray(0, 100000));
  const { server, port } = await startServer(site);
  const browser = await launchBrowser(profile);
  try {
    const page = await browser.newPage();
    await page.goto(`http://127.0.0.1:${port}/`);
    const shown = await statusOnceItReads(page, SAID, 30);
    if (shown !== SAID) fail(`the page shows "${shown}" instead of "${SAID}"`);
    console.log(`the page says: ${shown}`);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(site, { recursive: true, force: true });
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error(e.message);
  process.exit(1);
});
