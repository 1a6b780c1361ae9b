// Lighthouse (locked in package-lock.json) on the built page, as a phone
// sees it, in Debian's Chromium: accessibility at least 0.95 and best
// practices 1; and the browser's own installability check, through CDP,
// finds nothing missing. Part of make bench-web.
// node tests/web/lighthouse.mjs
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {chromium} from 'playwright-core';
import lighthouse from 'lighthouse';
import * as chromeLauncher from 'chrome-launcher';
import {PHONE, ROOT, chromiumPath, startServer} from './browser.mjs';

const MIN = {accessibility: 0.95, 'best-practices': 1};

const {server, url} = await startServer();
let chrome;
let failed = false;
try {
  const flags = ['--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-default-apps', '--disable-features=Translate,OptimizationHints,MediaRouter'];
  // Chromium starts as root only without its sandbox; players are not root.
  if (process.getuid?.() === 0) flags.push('--no-sandbox');
  chrome = await chromeLauncher.launch({chromePath: chromiumPath(), chromeFlags: flags});
  const result = await lighthouse(url, {
    port: chrome.port,
    output: 'json',
    logLevel: 'error',
    onlyCategories: Object.keys(MIN),
    formFactor: 'mobile',
    screenEmulation: {mobile: true, width: 390, height: 844, deviceScaleFactor: 3, disabled: false},
  });
  const lhr = result.lhr;
  fs.writeFileSync(path.join(ROOT, 'build/web-lighthouse.json'), result.report);
  for (const [id, min] of Object.entries(MIN)) {
    const score = lhr.categories[id].score;
    console.log(`lighthouse ${lhr.lighthouseVersion} ${id}: ${score} (at least ${min})`);
    if (!(score >= min)) {
      failed = true;
      for (const ref of lhr.categories[id].auditRefs) {
        const a = lhr.audits[ref.id];
        if (ref.weight > 0 && a.score !== null && a.score < 1) console.log(`    ${a.id}: ${a.title}`);
      }
    }
  }
} finally {
  if (chrome) await chrome.kill();
}

// The browser's own check of the manifest, the icons and the worker, in a
// profile of its own (an incognito one installs nothing).
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'cw-install-'));
const browser = await chromium.launchPersistentContext(profile, {
  ...PHONE,
  executablePath: chromiumPath(),
  headless: true,
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'],
});
try {
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.framesDrawn > 0, null, {timeout: 20000});
  await page.evaluate(() => navigator.serviceWorker.ready);
  const cdp = await browser.newCDPSession(page);
  const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
  console.log(`installability errors: ${installabilityErrors.length}` +
      installabilityErrors.map((e) => `\n    ${e.errorId}`).join(''));
  if (installabilityErrors.length) failed = true;
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, {recursive: true, force: true});
}
if (failed) process.exitCode = 1;
