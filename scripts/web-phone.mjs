// Debian's Chromium as a phone: 800x360 CSS pixels at two device pixels
// each, touch, in a profile folder of its own. Shared by the web test and
// the web benchmarks; PLAYWRIGHT_CORE names the browser driver's folder
// (scripts/web-site.sh installs it).
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const { chromium } = createRequire(import.meta.url)(process.env.PLAYWRIGHT_CORE);

// A new, empty profile folder named from `prefix`.
export function newProfile(prefix) {
  return fs.mkdtempSync(path.join(os.tmpdir(), prefix));
}

// The browser on `profile`, and its first page.
export async function openPhone(profile) {
  // As root Chromium starts only without its sandbox.
  const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args,
    viewport: { width: 800, height: 360 },
    deviceScaleFactor: 2,
    hasTouch: true,
    isMobile: true,
  });
  return { context, page: context.pages()[0] || (await context.newPage()) };
}

// Closes the browser, if it opened, and removes its profile.
export async function closePhone(context, profile) {
  if (context) await context.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
