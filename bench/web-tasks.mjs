// The browser half of bench/web-tasks.sh: a first visit in a fresh profile,
// traced from navigation to a dealt table (menu, a touch on play, a touch on
// the first stake, the deal landing). Prints the longest task of the page's
// main thread and every one over one refresh interval (17 ms), each with its
// start in milliseconds from the navigation, beside the moments it can be
// told by: the menu's first frame and the two touches.
import { closePhone, newProfile, openPhone } from '../scripts/web-phone.mjs';

const [site, roundsText] = process.argv.slice(2);
const rounds = Number(roundsText || 1);
const refresh = 17;

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function traceOnce() {
  const profile = newProfile('fivecard-web-tasks-');
  const { context, page } = await openPhone(profile);
  const cdp = await context.newCDPSession(page);
  const events = [];
  cdp.on('Tracing.dataCollected', (d) => events.push(...d.value));
  const complete = new Promise((r) => cdp.once('Tracing.tracingComplete', r));
  await cdp.send('Tracing.start', {
    categories: 'devtools.timeline,disabled-by-default-devtools.timeline,blink.user_timing,loading',
    transferMode: 'ReportEvents',
  });
  await page.goto(`${site}?automation=1`);
  await page.waitForFunction(() => window.Module && window.Module.fivecardFirstFrame, null, { timeout: 30000 });
  await sleep(3000);  // what the menu does after its first frame
  const now = () => page.evaluate(() => performance.now());
  const moments = { 'first frame': await page.evaluate(() => window.Module.fivecardFirstFrame) };
  const play = await page.evaluate(() => window.fivecard.rect('button_play'));
  moments.play = await now();
  await page.touchscreen.tap(play.x + play.width / 2, play.y + play.height / 2);
  await sleep(1500);
  const stake = await page.evaluate(() => window.fivecard.rect('stake0'));
  moments.stake = await now();
  await page.touchscreen.tap(stake.x + stake.width / 2, stake.y + stake.height / 2);
  await sleep(4000);  // the deal lands and turns, the hint comes
  await cdp.send('Tracing.end');
  await complete;
  await closePhone(context, profile);

  // The page's main thread: the renderer's main thread that ran the game's
  // script (its navigation's commit is on it).
  const named = events.filter((e) => e.ph === 'M' && e.name === 'thread_name' && e.args.name === 'CrRendererMain');
  const mains = new Set(named.map((e) => `${e.pid}:${e.tid}`));
  const navigation = events.find((e) => e.name === 'navigationStart' && mains.has(`${e.pid}:${e.tid}`)) ||
    events.find((e) => e.name === 'navigationStart');
  const scripted = new Map();
  for (const e of events) {
    if (e.name === 'FunctionCall' || e.name === 'EvaluateScript' || e.name === 'TimerFire' || e.name === 'FireAnimationFrame') {
      const key = `${e.pid}:${e.tid}`;
      if (mains.has(key)) scripted.set(key, (scripted.get(key) || 0) + (e.dur || 0));
    }
  }
  const main = [...scripted.entries()].sort((a, b) => b[1] - a[1])[0][0];
  const start = navigation.ts;
  const tasks = events
    .filter((e) => e.name === 'RunTask' && e.ph === 'X' && `${e.pid}:${e.tid}` === main && e.ts >= start)
    .map((e) => ({ at: (e.ts - start) / 1000, ms: e.dur / 1000 }))
    .sort((a, b) => a.at - b.at);
  return { tasks, moments };
}

for (let round = 1; round <= rounds; round++) {
  const { tasks, moments } = await traceOnce();
  const long = tasks.filter((t) => t.ms > refresh);
  const longestOf = (list) => list.reduce((a, b) => (b.ms > a.ms ? b : a), { ms: 0, at: 0 });
  const longest = longestOf(tasks);
  // Before the first frame the page is still starting (nothing shown moves).
  const shown = longestOf(tasks.filter((t) => t.at >= moments['first frame']));
  console.log(`round ${round}: ${tasks.length} tasks, the longest ${longest.ms.toFixed(1)} ms at ${longest.at.toFixed(0)} ms, ` +
    `from the first frame on ${shown.ms.toFixed(1)} ms at ${shown.at.toFixed(0)} ms; ` +
    `${long.length} over ${refresh} ms (${Object.entries(moments).map(([k, v]) => `${k} at ${v.toFixed(0)} ms`).join(', ')}):`);
  for (const t of long) console.log(`  at ${t.at.toFixed(0).padStart(6)} ms  ${t.ms.toFixed(1).padStart(6)} ms`);
}
