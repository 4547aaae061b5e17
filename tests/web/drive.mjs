// Drives the web build in Debian's Chromium as a phone would: 800x360 CSS
// pixels at two device pixels each, touch. Each check prints one line,
// "ok - ..." or "not ok - ...", and the last line counts them.
// Usage: node drive.mjs SITE_URL   (PLAYWRIGHT_CORE: the module's folder)
import os from 'node:os';
import path from 'node:path';
import { closePhone, newProfile, openPhone } from '../../scripts/web-phone.mjs';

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

// Evaluates `expression` in the page as the browser's protocol does by
// default: not as a user's gesture, which Playwright's evaluate would make
// of it. Reading the state must not give the page the player's touch.
const sessions = new WeakMap();
async function quietly(page, expression) {
  if (!sessions.has(page)) sessions.set(page, await page.context().newCDPSession(page));
  const { result, exceptionDetails } = await sessions.get(page).send('Runtime.evaluate',
    { expression, returnByValue: true, awaitPromise: true });
  if (exceptionDetails) throw new Error(exceptionDetails.exception?.description || exceptionDetails.text);
  return result.value;
}

async function dump(page) {
  const text = await quietly(page, "window.fivecard && window.fivecard.command('dump')");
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

// A page that stops answering (a loop that never yields) fails the run
// rather than holding up the suite.
setTimeout(() => {
  report(false, 'the page answers within four minutes');
  console.log(`web: ${passed} passed, ${failed} failed`);
  process.exit(1);
}, 240000).unref();

const profile = newProfile('fivecard-web-');
let context;
try {
  let page;
  try {
    ({ context, page } = await openPhone(profile));
  } catch (e) {
    report(false, 'Chromium starts', e.message.split('\n')[0]);
    throw e;
  }
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));

  await page.goto(`${site}?automation=1`);
  // On the screen: its first picture shown (it is painted over several
  // turns first, while the dump already answers).
  const menu = await until(async () => {
    const d = await dump(page);
    const drawn = await quietly(page, 'Boolean(window.Module.fivecardFirstFrame)');
    return d && d.screen === 'Menu' && shown(d, 'button_play') && drawn ? d : null;
  }, 30);
  report(menu, 'the menu appears');
  if (!menu) throw new Error('no menu');
  const startMoney = find(menu.elements, 'money_text')?.text;
  // As a phone's browser holds a page's audio until its first gesture
  // (headless Chromium does not), so that the first touch must start it.
  await quietly(page, 'window.Module.fivecardAudio.contexts.forEach((kept) => kept.context.suspend())');

  // Full screen on request, before the page has had any touch: the button
  // shows in a tab; the browser refuses the game's request without the
  // player's gesture (a tap given through the page, and the button stays),
  // grants it after a real touch on the button, which then goes; leaving
  // full screen brings it back.
  const fullScreen = () => quietly(page, '!!document.fullscreenElement');
  const fullScreenButton = async () => shown(await dump(page), 'button_full_screen');
  report(shown(menu, 'button_full_screen'), 'the full-screen button shows in a tab');
  await quietly(page, "window.fivecard.command('tap button_full_screen')");
  await new Promise((r) => setTimeout(r, 500));
  report(!(await fullScreen()) && (await fullScreenButton()), "without the player's touch the tab stays a tab");
  const button = JSON.parse(await quietly(page, "JSON.stringify(window.fivecard.rect('button_full_screen'))"));
  await page.touchscreen.tap(button.x + button.width / 2, button.y + button.height / 2);
  report(await until(async () => (await fullScreen()) && !(await fullScreenButton()), 5),
    'a touch on it fills the screen, and it goes');
  await quietly(page, 'document.exitFullscreen()');
  report(await until(async () => !(await fullScreen()) && (await fullScreenButton()), 5), 'leaving full screen brings it back');

  await touch(page, 'button_play');
  report(await until(async () => shown(await dump(page), 'panel_level_select'), 5), 'a touch on play opens the stake panel');
  // The browser's back (a phone's back gesture) is the game's back key,
  // and the page stays.
  await page.goBack({ waitUntil: 'commit' }).catch(() => null);
  report(await until(async () => {
    const d = await dump(page);
    return d && d.screen === 'Menu' && !shown(d, 'panel_level_select') && d.moving.length === 0;
  }, 5), "the browser's back closes it");
  await touch(page, 'button_play');
  await until(async () => shown(await dump(page), 'panel_level_select') && (await dump(page)).moving.length === 0, 5);

  await touch(page, 'stake0');
  const table = await until(async () => {
    const d = await dump(page);
    return d && d.screen === 'GamePlay' && d.moving.length === 0 && shown(d, 'seat0_down0') ? d : null;
  }, 15);
  report(table, 'a stake opens the table, dealt');
  // The taps so far let the page's audio run: the table's music plays, and
  // the deal's cues were started on the browser's audio.
  // The music plays on the context of long blocks, the cues on the other.
  const audio = () => quietly(page, `(() => {
    const audio = Module.fivecardAudio, on = {};
    for (const source of Object.values(audio.sources)) {
      if (!source.node) continue;
      const made = audio.buffers.find((b) => b && b.buffer === source.node.buffer);
      on[made.name] = source.kept === audio.music ? 'music' : 'cues';
    }
    return { cues: audio.cues.context.state, music: audio.music.context.state, started: audio.started, on,
             longer: audio.music.context.baseLatency > audio.cues.context.baseLatency };
  })()`);
  const sound = await until(async () => {
    const { music, started, on, longer } = await audio();
    return music === 'running' && on.khim === 'music' && longer && started.khim === 1 && started.jek > 0 &&
      started.click > 0;
  }, 5);
  report(sound, 'after a tap the music and the cues play through the browser', JSON.stringify(await audio()));
  // Put away (another tab, another app, the phone locked) the page is
  // silent at once; shown again, its music plays on. Headless Chromium
  // keeps every page shown, so the page is told it is hidden.
  const putAway = (hidden) => quietly(page, `(() => {
    if (${hidden}) Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    else delete document.visibilityState;
    document.dispatchEvent(new Event('visibilitychange'));
  })()`);
  await putAway(true);
  const silent = await until(async () => {
    const { cues, music } = await audio();
    return cues === 'suspended' && music === 'suspended';
  }, 3);
  await putAway(false);
  const playsOn = await until(async () => (await audio()).music === 'running', 3);
  report(silent && playsOn, 'a page put away is silent, and its music plays on when it is back',
    `hidden: ${silent ? 'suspended' : 'running'}, shown: ${playsOn ? 'running' : 'suspended'}`);
  // The best split once the hint has it, then each opponent opened, as a
  // player would.
  report(await until(async () => (await dump(page))?.table?.hint, 15), 'the hint is worked out');
  // The player's cards take taps once the deal has turned them (1.1 s from
  // the table's start at the normal pace).
  await command(page, 'wait 1.2');
  await touch(page, 'button_hint');
  report(await until(async () => {
    const d = await dump(page);
    return d?.moving?.length === 0 && shown(d, 'seat0_up0') &&
      find(d.elements, 'seat0_up0')?.sprite === d.table.hint.up[0];
  }, 5), 'the hint plays its split');
  for (const seat of ['seat2', 'seat1', 'seat3']) {
    await touch(page, seat);
    await command(page, 'wait 1.5');
  }
  const settled = await until(async () => {
    const d = await dump(page);
    return d && d.gameState === 'GAMEOVER' && shown(d, 'results_panel') ? d : null;
  }, 15);
  if (!report(settled, 'a whole game is played and settled')) {
    const d = await dump(page);
    console.log(`# the game is at ${d?.screen} ${d?.gameState}`);
    await page.screenshot({ path: path.join(os.tmpdir(), 'fivecard-web-unsettled.png') });
  }
  const money = settled && find(settled.elements, 'money_text')?.text;
  const settledResult = settled && Number(find(settled.elements, 'result_total_text')?.text.replace(/[^0-9-]/g, ''));

  // At once, as a player closing the tab the moment the results show.
  await page.reload();
  const after = await until(async () => {
    const d = await dump(page);
    return d && d.screen === 'Menu' && shown(d, 'button_play') ? d : null;
  }, 30);
  const moneyAfter = after && find(after.elements, 'money_text')?.text;
  report(after && money && moneyAfter === money && moneyAfter !== undefined,
    'a reload keeps the money', `before ${startMoney}, settled ${money}, after ${moneyAfter}`);
  // The history as a player opens it: the statistics, then its list.
  await touch(page, 'button_statistics');
  await until(async () => (await dump(page))?.statistics?.open && (await dump(page)).moving.length === 0, 5);
  await touch(page, 'statistics_history');
  const listed = await until(async () => {
    const d = await dump(page);
    return d?.history?.open ? d : null;
  }, 5);
  const rows = listed?.history?.rows || [];
  report(rows.length === 1 && money && rows[0].result === settledResult, 'a reload keeps the game in the history',
    `rows ${JSON.stringify(rows)}, settled ${settledResult}`);

  // A second page of the game waits while the first holds the saved game,
  // and starts, with the same money, once the first is closed.
  const second = await context.newPage();
  second.on('pageerror', (e) => errors.push(e.message));
  await second.goto(`${site}?automation=1`);
  await command(page, 'wait 2');
  const waited = await second.evaluate(() => window.fivecard.command('dump'));
  report(waited.startsWith('error:'), 'a second page waits while the first is open', waited.slice(0, 80));
  await page.close();
  const took = await until(async () => {
    const d = await dump(second);
    return d && d.screen === 'Menu' && shown(d, 'button_play') ? d : null;
  }, 30);
  report(took && find(took.elements, 'money_text')?.text === money, 'it starts once the first is closed',
    `money ${took && find(took.elements, 'money_text')?.text}`);
  page = second;

  await until(() => page.evaluate(() => navigator.serviceWorker.controller !== null), 15);
  await context.setOffline(true);
  await page.reload();
  report(await until(async () => {
    const d = await dump(page);
    return d && d.screen === 'Menu' && shown(d, 'button_play');
  }, 30), 'offline after the first visit, the menu appears');
  // With the music off the browser's audio rests once the taps' sounds
  // end; with it on again it runs on, the music heard.
  const audioState = () => quietly(page, '({ cues: Module.fivecardAudio.cues.context.state, music: Module.fivecardAudio.music.context.state })');
  const musicSwitch = async () => {
    await touch(page, 'button_settings');
    await until(async () => shown(await dump(page), 'panel_setting') && (await dump(page)).moving.length === 0, 5);
    await touch(page, 'music_switch');
    await touch(page, 'setting_close');
  };
  await musicSwitch();
  const rested = await until(async () => {
    const { cues, music } = await audioState();
    return cues === 'suspended' && music === 'suspended';
  }, 6);
  await musicSwitch();
  // The cues' context rests too once the switch's taps have been heard.
  await command(page, 'wait 3');
  await until(async () => (await audioState()).cues === 'suspended', 3);
  const state = await audioState();
  report(rested && state.music === 'running' && state.cues === 'suspended',
    'the audio rests while nothing is heard, and runs with the music',
    `music off: ${rested ? 'suspended' : 'running'}, music on: ${JSON.stringify(state)}`);
  report(errors.length === 0, 'no error in the page', errors.join('; '));
} catch (e) {
  if (failed === 0) report(false, 'the run ends', e.message);
} finally {
  await closePhone(context, profile);
  console.log(`web: ${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}
