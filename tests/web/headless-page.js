// The browser build's module running the headless driver inside a browser tab, as it runs under
// node: a page of its own beside tressrun.js and tressrun.wasm, the script and the configuration
// written into the module's files before it starts. Shared by the driver's tests in the browser
// and the frame-cost measurement (tools/web/browser-frame-cost.js).
'use strict';
const fs = require('fs');
const path = require('path');

// The page: the module's files from the query, the outcome in window.trRun (with the time each
// printed line came, in ms from the module's start), and every page error in window.trErrors,
// those that come after the module has exited too.
const PAGE = `<!doctype html><meta charset="utf-8"><body><script>
  var q = new URLSearchParams(location.search);
  window.trRun = null;
  window.trErrors = [];
  var lines = [];
  var lineMs = [];
  var started = 0;
  function done(status, why) {
    if (!window.trRun)
      window.trRun = { status: status, why: why, us: (performance.now() - started) * 1000,
                       lines: lines, lineMs: lineMs };
  }
  function print(t) { lines.push(t); lineMs.push(performance.now() - started); }
  var Module = {
    arguments: ['--headless', '--quiet', '--config', '/run/config.json', '--script', '/run/run.scenario'],
    preRun: [function () {
      FS.mkdir('/run');
      FS.writeFile('/run/run.scenario', q.get('script'));
      FS.writeFile('/run/config.json', q.get('config'));
      started = performance.now();
    }],
    print: print,
    printErr: print,
    onExit: function (status) { done(status, 'exit'); },
    onAbort: function (what) { window.trErrors.push('abort: ' + what); done(-1, 'abort'); },
  };
  window.addEventListener('error', function (e) { window.trErrors.push(e.message); done(-1, 'error'); });
</script><script src="tressrun.js"></script></body>`;

// Makes SITE_DIR a site for headlessRun: the module from BUILD_DIR and the page.
function writeHeadlessSite(buildDir, siteDir) {
  for (const name of ['tressrun.js', 'tressrun.wasm'])
    fs.copyFileSync(path.join(buildDir, name), path.join(siteDir, name));
  fs.writeFileSync(path.join(siteDir, 'index.html'), PAGE);
}

// Runs the script (its text) with the configuration (an object) in a new tab of `context` on the
// site at `origin`; returns { status, why, us, lines, lineMs, errors } once the module has exited
// and `afterMs` more have passed, for what may still arrive.
async function headlessRun(context, origin, script, config, afterMs = 0) {
  const page = await context.newPage();
  try {
    const query = new URLSearchParams({ script, config: JSON.stringify(config) });
    await page.goto(`${origin}/?${query}`);
    await page.waitForFunction(() => window.trRun !== null, { timeout: 120000, polling: 50 });
    if (afterMs > 0) await new Promise((r) => setTimeout(r, afterMs));
    return await page.evaluate(() => ({ ...window.trRun, errors: window.trErrors }));
  } finally {
    await page.close();
  }
}

module.exports = { writeHeadlessSite, headlessRun };
