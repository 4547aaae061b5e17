// Drives the web build in Debian's Chromium as a phone would: 800x360 CSS
// pixels at two device pixels each, touch. Each check prints one line,
// "ok - ..." or "not ok - ...", and the last line counts them.
// Usage: node drive.mjs SITE_URL   (PLAYWRIGHT_CORE: the module's folder)
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const require = createRequire(import.meta.url);
const { chromium } = require(process.env.PLAYWRIGHT_CORE);
const site = process.argv[2];

let passed = 0;
let failed = 0;
function report(ok, what, detail) {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'ok' : 'not ok'} - ${what}${!ok && detail ? ` (${detail})` : ''}`);
  return ok;
}

// Polls `test` (an async function) until it answers truthy or `seconds` pass.
async function until(test, seconds) {
  const end = Date.now() + seconds * 1000;
  let last;
  while (Date.now() < end) {
    try {
      last = await test();
      if (last) return last;
    } catch (e) {
      last = e;
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  return null;
}

async function dump(page) {
  const text = await page.evaluate(() => window.fivecard && window.fivecard.command('dump'));
  if (!text || text.startsWith('error:')) return null;
  return JSON.parse(text);
}

function find(elements, name) {
  for (const e of elements || []) {
    if (e.name === name) return e;
    const inner = find(e.children, name);
    if (inner) return inner;
  }
  return null;
}
const shown = (d, name) => d && find(d.elements, name)?.active === true;

// A real touch at the middle of the element, where the page says it is.
async function touch(page, name) {
  const rect = await page.evaluate((n) => window.fivecard.rect(n), name);
  await page.touchscreen.tap(rect.x + rect.width / 2, rect.y + rect.height / 2);
}
async function command(page, line) {
  const answer = await page.evaluate((l) => window.fivecard.command(l), line);
  if (answer.startsWith('error:')) throw new Error(`${line}: ${answer}`);
  return answer;
}

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'fivecard-web-'));
let context;
try {
  // As root Chromium starts only without its sandbox.
  const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
  try {
    context = await chromium.launchPersistentContext(profile, {
      executablePath: '/usr/bin/chromium',
      headless: true,
      args,
      viewport: { width: 800, height: 360 },
      deviceScaleFactor: 2,
      hasTouch: true,
      isMobile: true,
    });
  } catch (e) {
    report(false, 'Chromium starts', e.message.split('\n')[0]);
    throw e;
  }
  const page = context.pages()[0] || (await context.newPage());
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));

  await page.goto(`${site}?automation=1`);
  const menu = await until(async () => {
    const d = await dump(page);
    return d && d.screen === 'Menu' && shown(d, 'button_play') ? d : null;
  }, 30);
  report(menu, 'the menu appears');
  if (!menu) throw new Error('no menu');
  const startMoney = find(menu.elements, 'money_text')?.text;

  await touch(page, 'button_play');
  report(await until(async () => shown(await dump(page), 'panel_level_select'), 5), 'a touch on play opens the stake panel');

  await touch(page, 'stake0');
  const table = await until(async () => {
    const d = await dump(page);
    return d && d.screen === 'GamePlay' && d.moving.length === 0 && shown(d, 'seat0_down0') ? d : null;
  }, 15);
  report(table, 'a stake opens the table, dealt');
  // The best split, then each opponent opened, as a player would.
  await touch(page, 'button_hint');
  await command(page, 'wait 1');
  for (const seat of ['seat2', 'seat1', 'seat3']) {
    await touch(page, seat);
    await command(page, 'wait 1.5');
  }
  const settled = await until(async () => {
    const d = await dump(page);
    return d && d.gameState === 'GAMEOVER' && shown(d, 'results_panel') ? d : null;
  }, 15);
  report(settled, 'a whole game is played and settled');
  const money = settled && find(settled.elements, 'money_text')?.text;

  // At once, as a player closing the tab the moment the results show.
  await page.reload();
  const after = await until(async () => {
    const d = await dump(page);
    return d && d.screen === 'Menu' && shown(d, 'button_play') ? d : null;
  }, 30);
  const moneyAfter = after && find(after.elements, 'money_text')?.text;
  report(after && money && moneyAfter === money && moneyAfter !== undefined,
    'a reload keeps the money', `before ${startMoney}, settled ${money}, after ${moneyAfter}`);
  report(after && after.statistics && after.statistics.games === 1, 'a reload keeps the game in the history',
    `games ${after?.statistics?.games}`);

  await until(() => page.evaluate(() => navigator.serviceWorker.controller !== null), 15);
  await context.setOffline(true);
  await page.reload();
  report(await until(async () => {
    const d = await dump(page);
    return d && d.screen === 'Menu' && shown(d, 'button_play');
  }, 30), 'offline after the first visit, the menu appears');
  report(errors.length === 0, 'no error in the page', errors.join('; '));
} catch (e) {
  if (failed === 0) report(false, 'the run ends', e.message);
} finally {
  if (context) await context.close();
  fs.rmSync(profile, { recursive: true, force: true });
  console.log(`web: ${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}
