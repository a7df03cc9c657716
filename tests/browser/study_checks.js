// The checks of a period and a partner, of what to study and of sharing a board on
// output/overzicht.html, in Debian's headless Chromium driven by puppeteer-core
// (study_in_browser.sh makes the batches):
// - a choice that keeps every board (every batch): every partnership's section, counted again
//   in the page, is the section as the program wrote it, byte for byte as the DOM holds it (the
//   counts, averages and bars of every row, the double-dummy cells and table, the line of
//   totals, the chart with its running average); the sessions all shown;
// - a period of the player's batch: the partnerships with boards in it, the "Totaal" count and
//   average of each against its boards in the period, the chart's sessions, the boards listed
//   under a row and in the lists of what to study, the line of totals, and the sessions table;
// - a period of the example batch: each partnership's double-dummy table against the lines of
//   dubbeldummy.csv in it (the boards declared and defended, declarer's tricks against double
//   dummy);
// - a year and a partner chosen in the form go into the address's query, beside the fragment of
//   a row opened then, and that address opens the same choice and row in a fresh page; "Alles"
//   clears it;
// - every board of both batches, opened from the sessions table: the PBN that "Kopieer als PBN"
//   puts on the clipboard (intercepted) is the board's game in the session's PBN file, byte for
//   byte, line ends aside; the LIN link holds the players, the dealer, the hands, the
//   vulnerability, the calls, and trick by trick the cards of the PBN game's trick line, led by
//   the seat that the view names as the trick's leader, and a claim when the play ends early;
//   the seats marked vulnerable are those of the PBN game's Vulnerable tag;
// - a clipboard that refuses says so and shows the game to copy by hand;
// - the example batch (with the double-dummy analysis): for every partnership, for the pair and
//   each player, the lists of what to study against dubbeldummy.csv of the same batch (the
//   tricks given away as declarer and in defence, the leads that cost) and against the boards'
//   data (below par, with the rule for the side of the score checked against the partnership's
//   table, and the lowest scores), board by board in their order; the first board of the
//   declarer's list opens at the trick of the first card that cost, that card in the centre
//   marked, and puts the board's address into the location;
// - the club batch (without the analysis): only the lowest scores, in their order;
// - 360 and 420 pixels wide, the lists open with a board and its share bar, and with a period chosen,
//   the page's scroll width is the window's; no script error anywhere.
// It leaves a screenshot of the top of the page with a period chosen, one of a board with its
// share bar and one of the lists of what to study.
//
// Usage: node study_checks.js --chromium PATH --examples OUTPUT_DIR --club OUTPUT_DIR
//          --player OUTPUT_DIR --screenshot-filter PNG --screenshot-share PNG
//          --screenshot-study PNG --profile-dir DIR
'use strict';
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {
  kBoard, kSession, kSuits, kRanks, kSeatOfLetter, readPageData, dealOf, seatOf, dateKey, readCsv,
  csvKey, faults, openPage: openPageIn, closePage,
} = require('./page_data.js');

const options = {};
for (let i = 2; i + 1 < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];

const { fault, expectEqual } = faults;

// ---- The batch's files ------------------------------------------------------------------------


function readPage(folder) {
  const page = readPageData(path.join(folder, 'overzicht.html'));
  const againstPar = new Map();
  for (const m of page.html.matchAll(/<section class="partnership" data-pair="(\d+)"[\s\S]*?<\/section>/g)) {
    const row = /<tr data-figure="par-against-par">.*?<td data-boards="\d+" data-value="(-?\d+)"/.exec(m[0]);
    if (row) againstPar.set(Number(m[1]), Number(row[1]));
  }
  return Object.assign(page, { folder: folder, againstPar: againstPar });
}

// The session's PBN file as the program names it, and its games by board number, their line
// ends "\n", each ending with its last line's.
function sessionFileName(session) {
  const event = session[kSession.event].replace(' ', '_').replace(' ', '_');
  const name = event + session[kSession.year] + session[kSession.month] + session[kSession.day] + '_' + session[kSession.owner];
  // eslint-disable-next-line no-control-regex
  return name.replace(/[\x00-\x1f\x7f. /$[\]:;<>\\*?"|]/g, '_') + '.pbn';
}
function pbnGames(file) {
  const games = new Map();
  for (const game of fs.readFileSync(file, 'latin1').replace(/\r\n/g, '\n').split(/\n\n+/)) {
    const number = /\[Board "(\d+)"\]/.exec(game);
    if (number) games.set(Number(number[1]), game + '\n');
  }
  return games;
}

// dubbeldummy.csv by date, board number and owner.


// ---- A period and a partner ------------------------------------------------------------------------

// Read in the page: every partnership's section as the DOM holds it, and the sessions shown.
function readSections() {
  return {
    sections: Array.from(document.querySelectorAll('section.partnership'), function (s) {
      return s.hidden ? null : s.outerHTML;
    }),
    sessions: Array.from(document.querySelectorAll('table.sessions tr.session'), function (r) { return r.hidden ? null : Number(r.getAttribute('data-session')); }),
  };
}

// A choice that keeps every board counts every figure again: it equals what the program
// wrote, cell by cell and bar by bar, the charts point by point.
async function checkEverythingChosen(data, what) {
  let page = await openPage(data.url);
  const written = await page.evaluate(readSections);
  await closePage(page, what);
  page = await openPage(data.url + '?van=1900-01-01');
  const counted = await page.evaluate(readSections);
  await closePage(page, what + ', every board chosen');
  expectEqual(counted.sessions, written.sessions, what + ': the sessions of a choice of every board');
  written.sections.forEach(function (section, i) {
    if (counted.sections[i] === section) return;
    const a = section.split('\n'), b = (counted.sections[i] || '').split('\n');
    const line = a.findIndex(function (l, k) { return l !== b[k]; });
    fault(what + ': partnership ' + i + ' counted again differs from the page as written, at line ' + line + ':\n  ' + a[line] + '\n  ' + b[line]);
  });
}

// The boards of the period from..to (yyyymmdd) per partnership, counted in the node: the
// "Totaal" count and average, and the sessions.
function periodFigures(data, from, to) {
  const out = new Map();
  for (const [session, boards] of data.boards) {
    const key = dateKey(data.sessions[session]);
    if (key < from || key > to) continue;
    for (const board of boards) {
      const s = board[kBoard.situations];
      for (let i = 0; i < s.length; i += 2) {
        if (s[i] !== 0) continue;
        const f = out.get(board[kBoard.pair]) || { count: 0, sum: 0, sessions: new Set() };
        f.count += 1;
        f.sum += parseFloat(board[kBoard.ownerScore]) || 0;
        f.sessions.add(session);
        out.set(board[kBoard.pair], f);
      }
    }
  }
  return out;
}

async function checkPeriod(data, what) {
  // Both ends are dates of sessions.
  const from = '20220204', to = '20220401';
  const expected = periodFigures(data, from, to);
  const page = await openPage(data.url + '?van=2022-02-04&tot=2022-04-01');
  const shown = await page.evaluate(function () {
    const out = { pairs: {}, sessions: [] };
    for (const section of document.querySelectorAll('section.partnership')) {
      if (section.hidden) continue;
      const total = section.querySelector('tr.row[data-n="0"]');
      total.querySelector('td.situation button.open').click();
      const listed = Array.from(total.nextElementSibling.querySelectorAll('tr.board-item'), function (tr) { return Number(tr.getAttribute('data-session')); });
      section.querySelector('.study-open').click();
      out.pairs[section.getAttribute('data-pair')] = {
        count: Number(total.querySelector('td.count').getAttribute('data-count')),
        average: Number(total.querySelector('td.score').getAttribute('data-average')),
        points: Array.from(section.querySelectorAll('svg.chart circle'), function (c) { return Number(c.getAttribute('data-session')); }),
        listed: listed,
        studied: Array.from(section.querySelectorAll('.study tr.board-item'), function (tr) { return Number(tr.getAttribute('data-session')); }),
        summary: section.querySelector('p.summary').textContent,
      };
    }
    for (const row of document.querySelectorAll('table.sessions tr.session')) if (!row.hidden) out.sessions.push(Number(row.getAttribute('data-session')));
    out.year = document.querySelector('select.filter-year').value;
    out.from = document.querySelector('input.filter-from').value;
    return out;
  });
  await closePage(page, what + ', a period');
  expectEqual(Object.keys(shown.pairs).map(Number).sort(), [...expected.keys()].sort(), what + ': the partnerships with boards in the period');
  for (const [pair, f] of expected) {
    const s = shown.pairs[pair];
    if (!s) continue;
    const inPeriod = function (session) { return f.sessions.has(session); };
    expectEqual(s.count, f.count, what + ', partnership ' + pair + ': the "Totaal" count of the period');
    if (Math.abs(s.average - f.sum / f.count) > 0.005) fault(what + ', partnership ' + pair + ': the average of the period ' + s.average + ', the boards\' ' + f.sum / f.count);
    expectEqual(s.points.slice().sort(function (a, b) { return a - b; }), [...f.sessions].sort(function (a, b) { return a - b; }), what + ', partnership ' + pair + ': the chart\'s sessions');
    expectEqual(s.listed.length, f.count, what + ', partnership ' + pair + ': the boards listed under "Totaal"');
    if (!s.listed.every(inPeriod) || !s.studied.every(inPeriod) || s.studied.length === 0) fault(what + ', partnership ' + pair + ': boards outside the period listed');
    if (!s.summary.startsWith(f.count + ' spellen in ' + f.sessions.size + ' sessies')) fault(what + ', partnership ' + pair + ': "' + s.summary + '"');
  }
  const sessions = data.sessions.map(function (s, i) { return i; }).filter(function (i) { const k = dateKey(data.sessions[i]); return k >= from && k <= to; });
  expectEqual(shown.sessions.slice().sort(function (a, b) { return a - b; }), sessions, what + ': the sessions of the period');
  expectEqual([shown.year, shown.from], ['', '2022-02-04'], what + ': the form shows the period');
}

// The double-dummy table of a period of the example batch against dubbeldummy.csv: per
// partnership the boards declared by either side with the figures, and the tricks given away
// against double dummy as the CSV has them, summed.
async function checkPeriodWithTheAnalysis(data, csv, what) {
  const from = '20210301';
  const page = await openPage(data.url + '?van=2021-03-01');
  const shown = await page.evaluate(function () {
    const out = {};
    for (const section of document.querySelectorAll('section.partnership')) {
      if (section.hidden) continue;
      const cell = function (mark) { return section.querySelector('tr[data-figure="' + mark + '"] td[data-boards]'); };
      out[section.getAttribute('data-pair')] = [Number(cell('declaring-boards').getAttribute('data-boards')), Number(cell('defending-boards').getAttribute('data-boards')),
        Number(cell('declaring-difference').getAttribute('data-value'))];
    }
    return out;
  });
  await closePage(page, what + ', a period with the analysis');
  const expected = {};
  for (const [session, boards] of data.boards) {
    if (dateKey(data.sessions[session]) < from) continue;
    for (const board of boards) {
      const line = csv.get(csvKey(data.sessions[session], board));
      const declarer = kSeatOfLetter[board[kBoard.declarer]];
      if (!line || board[kBoard.outcome] !== 0 || declarer === undefined || line.ddTricks === '') continue;
      const pair = board[kBoard.pair];
      if (!data.sections.includes(pair)) continue;
      const e = expected[pair] || (expected[pair] = [0, 0, 0]);
      if (declarer % 2 === board[kBoard.owner] % 2) {
        ++e[0];
        e[2] += Number(line.tricks) - Number(line.ddTricks);
      } else {
        ++e[1];
      }
    }
  }
  expectEqual(shown, expected, what + ': the double-dummy table of the period (declared, defended, declarer\'s tricks against double dummy)');
}

// The choice made in the form goes into the address, beside the fragment of a row opened
// after it, and that address opens the same choice and row.
async function checkChoiceInTheAddress(data, what) {
  let page = await openPage(data.url);
  await page.select('select.filter-year', '2022');
  await page.select('select.filter-partner', 'ria');
  const saved = await page.evaluate(function () {
    const section = Array.from(document.querySelectorAll('section.partnership')).find(function (s) { return !s.hidden; });
    section.querySelector('tr.row[data-n="0"] td.situation button.open').click();
    return location.href;
  });
  const state = function () {
    return {
      search: location.search, sections: Array.from(document.querySelectorAll('section.partnership'), function (s) { return s.hidden ? '-' : s.querySelector('h2').textContent; }),
      open: Array.from(document.querySelectorAll('tr.row.open'), function (r) { return r.getAttribute('data-n'); }),
      form: [document.querySelector('select.filter-year').value, document.querySelector('select.filter-partner').value],
      sessions: Array.from(document.querySelectorAll('table.sessions tr.session'), function (r) { return r.hidden ? '' : r.cells[4].textContent; }).filter(String),
    };
  };
  const before = await page.evaluate(state);
  await closePage(page, what + ', a choice in the form');
  if (!/\?jaar=2022&partner=ria#paar=/.test(saved)) fault(what + ': the address of a choice and a row: ' + saved);
  expectEqual(before.sections.filter(function (s) { return s !== '-'; }), ['jan.b - ria (paren)'], what + ': the partnerships of partner ria');
  if (before.sessions.length !== 6 || before.sessions.some(function (p) { return p !== 'ria'; })) fault(what + ': the sessions of partner ria: ' + before.sessions.join(', '));
  page = await openPage(saved);
  expectEqual(await page.evaluate(state), before, what + ': ' + saved + ' in a fresh page');
  // A date typed in: the period from it on for every partner; then "Alles" clears the choice:
  // the page as written (the row closed first).
  await page.select('select.filter-partner', '');
  const typed = await page.evaluate(function () {
    const from = document.querySelector('input.filter-from');
    from.value = '2022-02-04';
    from.dispatchEvent(new Event('change'));
    document.querySelector('tr.row.open td.situation button.open').click();
    return [location.search, document.querySelectorAll('section.partnership:not([hidden])').length, document.querySelector('select.filter-year').value];
  });
  expectEqual(typed, ['?van=2022-02-04', 3, ''], what + ': a date typed in (address, partnerships, year)');
  await page.click('button.filter-clear');
  const cleared = await page.evaluate(readSections);
  expectEqual(await page.evaluate(function () { return location.search; }), '', what + ': the address of the choice cleared');
  await closePage(page, what + ', ' + saved);
  page = await openPage(data.url);
  const written = await page.evaluate(readSections);
  await closePage(page, what);
  if (JSON.stringify(cleared) !== JSON.stringify(written)) fault(what + ': the page with the choice cleared is not the page as written');
}

// ---- Sharing: the PBN copied and the LIN link -------------------------------------------------------

// Read in the page: every board of every session opened from the sessions table, with the PBN
// its copy button hands the clipboard, its LIN link, its seats marked vulnerable and the
// leaders of its tricks.
async function readEveryShare() {
  let copied = null;
  navigator.clipboard.writeText = function (text) {
    copied = text;
    return Promise.resolve();
  };
  const out = [];
  for (const row of document.querySelectorAll('table.sessions tr.session')) {
    row.querySelector('td.event button.open').click();
    for (const item of row.nextElementSibling.querySelectorAll('tr.board-item')) {
      const button = item.querySelector('button.open');
      button.click();
      const view = item.nextElementSibling.querySelector('.board-view');
      copied = null;
      view.querySelector('button.copy-pbn').click();
      out.push({
        session: Number(item.getAttribute('data-session')), board: Number(item.getAttribute('data-board')), pbn: copied,
        lin: view.querySelector('a.lin-link').href,
        vulnerable: Array.from(view.querySelectorAll('.hand'), function (h) {
          const seat = h.querySelector('.seat');
          return h.getAttribute('data-seat') + (seat.classList.contains('vulnerable') ? '+' : seat.classList.contains('not-vulnerable') ? '-' : '?');
        }).sort().join(''),
        leaders: Array.from(view.querySelectorAll('table.tricks tbody tr'), function (tr) { return Number(tr.getAttribute('data-leader')); }),
      });
      button.click();
    }
    row.querySelector('td.event button.open').click();
  }
  await new Promise(function (resolve) { setTimeout(resolve, 0); });
  return out;
}

// The LIN text of a link as its parts, "mb" and "pc" as lists.
function linParts(href) {
  const url = new URL(href);
  const lin = url.searchParams.get('lin');
  const parts = { host: url.origin + url.pathname, mb: [], pc: [], mc: null };
  const fields = lin.split('|');
  for (let i = 0; i + 1 < fields.length; i += 2) {
    if (fields[i] === 'mb' || fields[i] === 'pc') parts[fields[i]].push(fields[i + 1]);
    else parts[fields[i]] = fields[i + 1];
  }
  return parts;
}

// The checks of one board's LIN link against its PBN game, the board's data and the leaders
// of the tricks as the view lists them.
function checkLin(board, game, shared, what) {
  const lin = linParts(shared.lin);
  expectEqual(lin.host, 'https://www.bridgebase.com/tools/handviewer.html', what + ': the hand viewer');
  const tag = function (name) { return (new RegExp('\\[' + name + ' "([^"]*)"\\]').exec(game) || [])[1]; };
  expectEqual(lin.pn, [tag('South'), tag('West'), tag('North'), tag('East')].join(','), what + ': the players S W N E');
  const deal = tag('Deal').slice(2).split(' ');  // N E S W
  const hand = function (seat) { return deal[seat].split('.').map(function (ranks, suit) { return kSuits[suit] + ranks; }).join(''); };
  expectEqual(lin.md, String('SWNE'.indexOf(tag('Dealer')) + 1) + [2, 3, 0, 1].map(hand).join(','), what + ': the dealer and the hands');
  expectEqual(lin.sv, { '-': 'o', NS: 'n', EW: 'e', All: 'b' }[tag('Vulnerable')], what + ': the vulnerability');
  expectEqual(lin.ah, 'Board ' + board[kBoard.number], what + ': the board');
  // The calls of the PBN game: pass, X, XX and notrump as LIN writes them, a note as "!".
  const auction = game.split('[Auction "')[1].split('\n').slice(1).join(' ').split('[Play')[0];
  const calls = auction.split(/\s+/).filter(function (c) { return c !== ''; }).map(function (c) {
    const alerted = /=\d+=$/.test(c);
    const bare = c.replace(/=\d+=$/, '');
    return ({ pass: 'p', X: 'd', XX: 'r' }[bare] || bare.replace('NT', 'N')) + (alerted ? '!' : '');
  });
  expectEqual(lin.mb, calls, what + ': the calls');
  const play = game.split('[Play "')[1];
  if (!play) {
    expectEqual([lin.pc, lin.mc], [[], null], what + ': no play');
    return;
  }
  const first = 'NESW'.indexOf(play[0]);
  const lines = play.split('\n').slice(1).filter(function (l) { return l !== ''; });
  let at = 0, cards = 0;
  lines.forEach(function (line, t) {
    const inLine = line.trim().split(/\s+/).filter(function (c) { return c !== '-'; });
    const trick = lin.pc.slice(at, at + inLine.length);
    at += inLine.length;
    cards += inLine.length;
    expectEqual(trick.slice().sort(), inLine.slice().sort(), what + ': the cards of trick ' + (t + 1));
    const leader = shared.leaders[t];
    if (leader >= 0 && trick.length > 0) {
      // The leader's card stands in the PBN line's column (leader - first).
      const column = line.slice(3 * ((leader - first + 4) % 4), 3 * ((leader - first + 4) % 4) + 3).trim();
      expectEqual(trick[0], column, what + ': the card that leads trick ' + (t + 1));
      expectEqual(seatOf(dealOf(board), trick[0]), leader, what + ': the leader of trick ' + (t + 1));
    }
  });
  expectEqual(lin.pc.length, cards, what + ': the cards played');
  expectEqual(lin.mc, cards < 52 ? tag('Result') : null, what + ': the claim');
}

async function checkSharing(data, what) {
  const page = await openPage(data.url);
  const shared = await page.evaluate(readEveryShare);
  let boards = 0;
  const files = new Map();
  for (const s of shared) {
    const session = data.sessions[s.session];
    const file = path.join(data.folder, sessionFileName(session));
    if (!files.has(file)) files.set(file, fs.existsSync(file) ? pbnGames(file) : new Map());
    const game = files.get(file).get(s.board);
    const board = (data.boards.get(s.session) || []).find(function (b) { return b[kBoard.number] === s.board; });
    const at = what + ', ' + sessionFileName(session) + ', board ' + s.board;
    if (!game || !board) {
      fault(at + ': no game in the PBN file or no board on the page');
      continue;
    }
    ++boards;
    if (s.pbn !== game) expectEqual(s.pbn, game, at + ': the PBN copied');
    const vulnerable = (/\[Vulnerable "([^"]*)"\]/.exec(game) || [])[1];
    const seats = { '-': '', NS: 'NS', EW: 'EW', All: 'NESW' }[vulnerable];
    expectEqual(s.vulnerable, ['E', 'N', 'S', 'W'].map(function (seat) { return seat + (seats.includes(seat) ? '+' : '-'); }).join(''),
      at + ': the seats marked vulnerable');
    checkLin(board, game, s, at);
  }
  expectEqual(boards, [...data.boards.values()].reduce(function (n, b) { return n + b.length; }, 0), what + ': boards shared');
  // A clipboard that refuses: said, and the game shown to copy by hand.
  const refused = await page.evaluate(async function () {
    navigator.clipboard.writeText = function () { return Promise.reject(new Error('geweigerd')); };
    const row = document.querySelector('table.sessions tr.session');
    row.querySelector('td.event button.open').click();
    row.nextElementSibling.querySelector('tr.board-item button.open').click();
    const view = row.nextElementSibling.querySelector('.board-view');
    view.querySelector('button.copy-pbn').click();
    await new Promise(function (resolve) { setTimeout(resolve, 50); });
    const text = view.querySelector('textarea.pbn-text');
    return [view.querySelector('.share-status').textContent, text ? text.value.split('\n')[0] : null];
  });
  if (refused[0] !== 'Kopi\u00EBren lukte niet; selecteer de tekst hieronder.' || !refused[1] || !refused[1].startsWith('['))
    fault(what + ': a refused copy shows ' + JSON.stringify(refused));
  await closePage(page, what + ', sharing');
  // On Windows the game comes with the line ends of the PBN files there.
  const windows = await browser.newPage();
  await windows.evaluateOnNewDocument(function () { Object.defineProperty(navigator, 'platform', { get: function () { return 'Win32'; } }); });
  await windows.goto(data.url, { waitUntil: 'load' });
  await windows.waitForSelector('html[data-ready]', { timeout: 20000 });
  windows.problems = [];
  const copied = await windows.evaluate(readEveryShare);
  const game = files.get(path.join(data.folder, sessionFileName(data.sessions[copied[0].session]))).get(copied[0].board);
  expectEqual(copied[0].pbn, game.replace(/\n/g, '\r\n'), what + ': the PBN copied on Windows');
  await closePage(windows, what + ', sharing on Windows');
  return boards;
}

// ---- What to study ----------------------------------------------------------------------------

// Who of the pair a seat is: 1 the owner, 2 the partner.
function playerOf(board, seat) {
  const owner = board[kBoard.owner];
  return seat === owner ? 1 : seat === (owner + 2) % 4 ? 2 : 0;
}

// The lists the page should show for a partnership: per kind, per who, [session, board,
// value] worst first, from dubbeldummy.csv (`csv`) and the boards' data.
function expectedLists(data, pair, csv) {
  const lists = {};
  const add = function (kind, who, entry) {
    if (!lists[kind]) lists[kind] = [[], [], []];
    if (who > 0 || who === 0) lists[kind][who].push(entry);
  };
  let againstPar = 0;
  for (const [session, boards] of data.boards) {
    for (const board of boards) {
      if (board[kBoard.pair] !== pair) continue;
      const s = data.sessions[session];
      const score = parseFloat(board[kBoard.ownerScore]);
      const declarer = kSeatOfLetter[board[kBoard.declarer]];
      const played = board[kBoard.outcome] === 0 && declarer !== undefined;
      const ours = played && declarer % 2 === board[kBoard.owner] % 2;
      const responsible = played ? playerOf(board, ours ? declarer : (declarer + 1) % 4) : 0;
      const entry = function (value) { return [session, board[kBoard.number], value]; };
      if (!isNaN(score) && board[kBoard.outcome] !== 2) {
        add('score', 0, entry(score));
        if (responsible) add('score', responsible, entry(score));
      }
      if (!csv || !played) continue;
      const line = csv.get(csvKey(s, board));
      if (!line) continue;
      if (ours && Number(line.lostByDeclarer) > 0) {
        add('leider', 0, entry(Number(line.lostByDeclarer)));
        add('leider', responsible, entry(Number(line.lostByDeclarer)));
      }
      if (!ours && Number(line.lostByDefence) > 0) add('tegenspel', 0, entry(Number(line.lostByDefence)));
      if (!ours && Number(line.leadCost) > 0) {
        add('uitkomst', 0, entry(Number(line.leadCost)));
        add('uitkomst', responsible, entry(Number(line.leadCost)));
      }
      // Below par: the score is the declaring side's, the par North-South's; their sum over the
      // pair's boards is the partnership table's score against par.
      const field = board[kBoard.dd];
      if (typeof field === 'string' && board[kBoard.score] !== '') {
        const parNs = Number(/^[0-9a-f]{20}(-?\d+)/.exec(field)[1]);
        const scoreOurs = (ours ? 1 : -1) * Number(board[kBoard.score]);
        const parOurs = (board[kBoard.owner] % 2 === 0 ? 1 : -1) * parNs;
        againstPar += scoreOurs - parOurs;
        if (parOurs > scoreOurs) {
          add('par', 0, entry(parOurs - scoreOurs));
          add('par', responsible, entry(parOurs - scoreOurs));
        }
      }
    }
  }
  if (csv) expectEqual(againstPar, data.againstPar.get(pair), 'the score against par of partnership ' + pair + ' by the rule of its sides');
  for (const kind of Object.keys(lists)) {
    for (const list of lists[kind]) {
      list.sort(function (a, b) {
        if (a[2] !== b[2]) return kind === 'score' ? a[2] - b[2] : b[2] - a[2];
        const x = dateKey(data.sessions[a[0]]), y = dateKey(data.sessions[b[0]]);
        if (x !== y) return x < y ? -1 : 1;
        return a[0] - b[0] || a[1] - b[1];
      });
      list.splice(10);
    }
  }
  return lists;
}

// Read in the page: the lists of every partnership, for the pair and each player.
function readStudy() {
  const out = {};
  for (const section of document.querySelectorAll('section.partnership')) {
    const pair = section.getAttribute('data-pair');
    section.querySelector('.study-open').click();
    out[pair] = [];
    for (const who of [0, 1, 2]) {
      section.querySelector('.study-who button[data-who="' + who + '"]').click();
      const lists = {};
      for (const kind of section.querySelectorAll('.study-kind')) {
        lists[kind.getAttribute('data-kind')] = Array.from(kind.querySelectorAll('tr.board-item'), function (tr) {
          return [Number(tr.getAttribute('data-session')), Number(tr.getAttribute('data-board')), Number(tr.getAttribute('data-value'))];
        });
      }
      out[pair].push(lists);
    }
  }
  return out;
}

async function checkStudy(data, csv, what) {
  const page = await openPage(data.url);
  const shown = await page.evaluate(readStudy);
  const kinds = csv ? ['leider', 'tegenspel', 'uitkomst', 'par', 'score'] : ['score'];
  for (const pair of data.sections) {
    const expected = expectedLists(data, pair, csv);
    for (const who of [0, 1, 2]) {
      const lists = shown[pair] && shown[pair][who];
      if (!lists) {
        fault(what + ': no lists of what to study for partnership ' + pair);
        continue;
      }
      expectEqual(Object.keys(lists), kinds, what + ', partnership ' + pair + ': the kinds of lists');
      for (const kind of kinds) {
        // In defence a player's list rests on the cards of that player, which the CSV does not split.
        if (kind === 'tegenspel' && who > 0) continue;
        expectEqual(lists[kind], (expected[kind] || [[], [], []])[who], what + ', partnership ' + pair + ', ' + ['paar', 'eigenaar', 'partner'][who] + ', ' + kind);
      }
    }
  }
  await closePage(page, what + ', what to study');
  if (!csv) return;
  // The declarer's worst board opens at the trick of its first card that cost.
  const pair = data.sections[0];
  const opened = await (async function () {
    const p = await openPage(data.url);
    const state = await p.evaluate(function (pair) {
      const section = document.querySelector('section.partnership[data-pair="' + pair + '"]');
      section.querySelector('.study-open').click();
      const item = section.querySelector('.study-kind[data-kind="leider"] tr.board-item');
      item.querySelector('button.open').click();
      const view = item.nextElementSibling.querySelector('.board-view');
      return {
        trick: Number(item.getAttribute('data-trick')), position: view.querySelector('.position').textContent,
        marked: Array.from(view.querySelectorAll('.trick-card[data-cost]'), function (c) { return c.getAttribute('data-seat'); }),
        session: Number(item.getAttribute('data-session')), board: Number(item.getAttribute('data-board')), hash: location.hash,
      };
    }, pair);
    await closePage(p, what + ', a board of the declarer\'s list');
    return state;
  })();
  const board = data.boards.get(opened.session).find(function (b) { return b[kBoard.number] === opened.board; });
  const declarer = kSeatOfLetter[board[kBoard.declarer]];
  if (!opened.position.startsWith('slag ' + opened.trick + ' ') || opened.trick < 1) fault(what + ': the declarer\'s worst board opens at "' + opened.position + '", its trick ' + opened.trick);
  if (!opened.marked.some(function (seat) { return kSeatOfLetter[seat] % 2 === declarer % 2; }))
    fault(what + ': no card of the declaring side marked in the centre: ' + JSON.stringify(opened.marked));
  const session = data.sessions[opened.session];
  expectEqual(opened.hash, '#sessie=' + [dateKey(session), session[kSession.event], session[kSession.owner]].map(encodeURIComponent).join('/') + '&spel=' + opened.board,
    what + ': the address of the board opened from the list');
}

// ---- The browser ------------------------------------------------------------------------------

let browser = null;
const openPage = function (url, width, height) { return openPageIn(browser, url, width, height); };


// Read in the page: the lists of the first partnership open with their first board.
function openStudyAndBoard() {
  const section = document.querySelector('section.partnership');
  section.querySelector('.study-open').click();
  section.querySelector('.study-kind tr.board-item button.open').click();
  return section.querySelector('.study');
}

// The box of the element `selector` in the page's coordinates, with a margin, at most `height`
// pixels high.
function pageBox(page, selector, height) {
  return page.evaluate(function (selector, height) {
    const box = document.querySelector(selector).getBoundingClientRect();
    const x = Math.max(0, box.left + window.scrollX - 16), y = Math.max(0, box.top + window.scrollY - 16);
    return { x: x, y: y, width: Math.min(box.width + 32, document.documentElement.clientWidth - x), height: Math.min(box.height + 32, height) };
  }, selector, height);
}

async function checkNarrowAndPicture(data, what) {
  let page = null;
  for (const width of [360, 420]) {
    page = await openPage(data.url, width);
    await page.evaluate(openStudyAndBoard);
    const widths = await page.evaluate(function () { return [document.documentElement.scrollWidth, window.innerWidth]; });
    if (widths[0] !== widths[1]) fault(what + ': at ' + width + ' px the scroll width is ' + widths[0] + ' in a window of ' + widths[1]);
    await closePage(page, what + ' at ' + width + ' px');

    page = await openPage(data.url + '?van=2021-02-10', width);
    const narrow = await page.evaluate(function () { return [document.documentElement.scrollWidth, window.innerWidth]; });
    if (narrow[0] !== narrow[1]) fault(what + ': at ' + width + ' px with a period the scroll width is ' + narrow[0] + ' in a window of ' + narrow[1]);
    await closePage(page, what + ' at ' + width + ' px with a period');
  }

  page = await openPage(data.url, 1100);
  await page.evaluate(function () {
    const section = document.querySelector('section.partnership');
    section.querySelector('.study-open').click();
    window.scrollTo(0, section.querySelector('.study').getBoundingClientRect().top + window.scrollY - 8);
  });
  await page.screenshot({ path: options['screenshot-study'], clip: await pageBox(page, 'section.partnership .study', 1400) });
  await closePage(page, what + ', screenshot of what to study');

  // A board with a vulnerable side, its share bar under it.
  let pictured = null;
  for (const [s, boards] of data.boards) for (const b of boards) if (!pictured && b[kBoard.vulnerability] === 'NZ' && b[kBoard.outcome] === 0) pictured = { session: s, board: b };
  const session = data.sessions[pictured.session];
  page = await openPage(data.url + '#sessie=' + [dateKey(session), session[kSession.event], session[kSession.owner]].map(encodeURIComponent).join('/') +
    '&spel=' + pictured.board[kBoard.number], 1100);
  await page.screenshot({ path: options['screenshot-share'], clip: await pageBox(page, '.board-view', 1400) });
  await closePage(page, what + ', screenshot of a board with its share bar');
}

// The screenshot of the top of the page with a period chosen, its partnership's chart of the
// period below.
async function pictureTheChoice(data, what) {
  const page = await openPage(data.url + '?van=2022-01-01&tot=2022-06-30&partner=mieke', 1100);
  await page.evaluate(function () { window.scrollTo(0, 0); });
  const bottom = await page.evaluate(function () {
    const chart = Array.from(document.querySelectorAll('section.partnership')).find(function (s) { return !s.hidden; }).querySelector('.chart-place');
    return chart.getBoundingClientRect().bottom + window.scrollY + 16;
  });
  await page.screenshot({ path: options['screenshot-filter'], clip: { x: 0, y: 0, width: 1100, height: Math.min(bottom, 1400) } });
  await closePage(page, what + ', screenshot of a period');
}

(async function () {
  const profile = fs.mkdtempSync(path.join(options['profile-dir'], 'profile.'));
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  // Chromium's sandbox cannot run as root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  browser = await puppeteer.launch({
    executablePath: options.chromium, headless: true, userDataDir: profile, args: args,
    env: Object.assign({}, process.env, { HOME: profile, XDG_CONFIG_HOME: profile, XDG_CACHE_HOME: profile }),
  });
  const examples = readPage(options.examples);
  const club = readPage(options.club);
  const player = readPage(options.player);
  const csv = readCsv(path.join(options.examples, 'dubbeldummy.csv'));
  let boards = 0;
  // Each group of checks on its own: one that stops leaves the others to run.
  const groups = [
    function () { return checkEverythingChosen(examples, 'example batch'); },
    function () { return checkEverythingChosen(club, 'club batch'); },
    function () { return checkEverythingChosen(player, 'player batch'); },
    function () { return checkPeriod(player, 'player batch'); },
    function () { return checkPeriodWithTheAnalysis(examples, csv, 'example batch'); },
    function () { return checkChoiceInTheAddress(player, 'player batch'); },
    function () { return pictureTheChoice(player, 'player batch'); },
    async function () { boards += await checkSharing(examples, 'example batch'); },
    async function () { boards += await checkSharing(club, 'club batch'); },
    function () { return checkStudy(examples, csv, 'example batch'); },
    function () { return checkStudy(club, null, 'club batch'); },
    function () { return checkNarrowAndPicture(examples, 'example batch'); },
  ];
  for (const group of groups) {
    try {
      await group();
    } catch (e) {
      fault('a group of checks stopped: ' + (e && e.stack || e));
    }
  }
  await browser.close();
  console.log('study_checks: ' + boards + ' boards shared, ' + faults.count + ' fault(s)');
  process.exit(faults.count > 0 ? 1 : 0);
})();
