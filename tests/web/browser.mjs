// What the browser tests and the benchmark share: the server on a free
// localhost port, Debian's Chromium through playwright-core, and the phone.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';
import {serve} from '../../web/serve.mjs';

export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const PAGE_DIR = process.env.CROSSWORD_WEB_DIR || path.join(ROOT, 'build/web');

// A phone: 390 x 844 CSS pixels at 3 device pixels each, touch, mobile.
export const PHONE = {
  viewport: {width: 390, height: 844},
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
  userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 ' +
      '(KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36',
};

// The browser on PATH (or CHROMIUM), as a user has it.
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no chromium on PATH; set CHROMIUM');
}

export async function startServer() {
  if (!fs.existsSync(path.join(PAGE_DIR, 'index.html'))) {
    throw new Error(`${PAGE_DIR} has no page: run make web first`);
  }
  const server = await serve(PAGE_DIR, 0);
  return {server, url: `http://localhost:${server.address().port}/`};
}

export async function launch() {
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    // This machine's network is closed: no background connections at all.
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--disable-default-apps',
      '--disable-features=Translate,OptimizationHints,MediaRouter'],
  });
}
