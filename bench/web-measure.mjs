// The browser half of bench/web.sh: ROUNDS fresh profiles, each a first
// visit, a second visit from the service worker, then 10 s of CPU on the
// menu and 10 s on a dealt table. The CPU is that of every process of the
// browser (read from /proc by its profile folder), in percent of one core.
import fs from 'node:fs';
import { closePhone, newProfile, openPhone } from '../scripts/web-phone.mjs';

const [site, roundsText] = process.argv.slice(2);
const rounds = Number(roundsText);
const ticks = 100;  // USER_HZ

function browserCpu(profile) {
  let total = 0;
  for (const pid of fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      if (!fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes(profile)) continue;
      const fields = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
      total += Number(fields[11]) + Number(fields[12]);  // utime, stime
    } catch {
      // gone meanwhile
    }
  }
  return total / ticks;
}
async function cpuOver(profile, seconds) {
  const before = browserCpu(profile);
  await new Promise((r) => setTimeout(r, seconds * 1000));
  return ((browserCpu(profile) - before) / seconds) * 100;
}
async function firstFrame(page) {
  await page.waitForFunction(() => window.Module && window.Module.fivecardFirstFrame, null, { timeout: 30000 });
  return page.evaluate(() => window.Module.fivecardFirstFrame);
}
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const results = { first: [], second: [], menu: [], table: [] };
for (let round = 1; round <= rounds; round++) {
  const profile = newProfile('fivecard-web-bench-');
  const { context, page } = await openPhone(profile);
  await page.goto(`${site}?automation=1`);
  const first = await firstFrame(page);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
  await page.reload();
  const second = await firstFrame(page);
  await new Promise((r) => setTimeout(r, 2000));
  const menu = await cpuOver(profile, 10);
  const play = await page.evaluate(() => window.fivecard.rect('button_play'));
  await page.touchscreen.tap(play.x + play.width / 2, play.y + play.height / 2);
  await new Promise((r) => setTimeout(r, 800));
  const stake = await page.evaluate(() => window.fivecard.rect('stake0'));
  await page.touchscreen.tap(stake.x + stake.width / 2, stake.y + stake.height / 2);
  await new Promise((r) => setTimeout(r, 4000));  // the deal lands and turns
  const table = await cpuOver(profile, 10);
  await closePhone(context, profile);
  console.log(`round ${round}: first frame ${first.toFixed(0)} ms (first visit), ${second.toFixed(0)} ms (from the cache); ` +
    `CPU ${menu.toFixed(1)} % on the menu, ${table.toFixed(1)} % at the dealt table`);
  results.first.push(first);
  results.second.push(second);
  results.menu.push(menu);
  results.table.push(table);
}
console.log(`median: first frame ${median(results.first).toFixed(0)} ms (first visit), ` +
  `${median(results.second).toFixed(0)} ms (from the cache); CPU ${median(results.menu).toFixed(1)} % on the menu, ` +
  `${median(results.table).toFixed(1)} % at the dealt table`);
