// The checks of output/overzicht.html in Debian's headless Chromium, driven by puppeteer-core
// (overview_in_browser.sh makes the pages):
// - on every page no script error, neither in the page's own record (data-script-error) nor
//   in the browser's console;
// - every board of every session, opened from the sessions table: the points beside each hand
//   are those of the deal, the centre names the vulnerability, and stepping through the play
//   to its last trick leaves in each hand the cards of the deal that it has not played yet;
//   each trick's leader is the seat of the first card of its line on the page (the example
//   and the generated pages list a trick's cards in the order they were played), and a board
//   played to the last trick gives the declaring side the tricks of its result; a session
//   lists its boards in board order;
// - the example batch: a fragment opens a row and a board in it, the row lists as many boards
//   as it counts; the arrow keys step through the play; an alerted call says "gealerteerd";
//   a session of anneke and pdekker, below the minimum, opens with its boards and one of them,
//   and the fragment that opening left opens the same board in a fresh page; an old or unknown
//   fragment leaves the page at the top with nothing open; events show as written;
// - the club's batch: every partnership of overzicht.txt has its section, the "Totaal" row of
//   the last one lists all of its boards, and printing puts each partnership on a page of its
//   own;
// - one player's batches: the date labels of every chart (seventeen sessions with one partner)
//   do not overlap as drawn, and fragments saved on the page of the first batch open the same
//   boards on the page of a second batch that added pages;
// - the double-dummy figures of every board of the example batch, a batch with the analysis:
//   its 4 x 5 table and the contract's cell in it, the par, the lead values beside the cards of
//   the opening leader before the lead and the cost marks on the cards of the play, in the list
//   of tricks and in the centre at every step, all as the board's data has them and consistent
//   with the batch's dubbeldummy.csv (the contract's double-dummy tricks, the lead's cost, the
//   tricks each side gave away, what a claim gave declarer); the boards of the batches without
//   the analysis show none;
// - 420 pixels wide, with rows, sessions and boards open, the page's scroll width is the
//   window's.
// It leaves a screenshot of a board of the example batch in mid-play, and one of a board with
// its double-dummy figures.
//
// Usage: node overview_checks.js --chromium PATH --examples PAGE --examples-csv CSV --club PAGE
//          --club-report TXT --first-batch PAGE --second-batch PAGE --screenshot PNG
//          --screenshot-dd PNG --profile-dir DIR
'use strict';
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');

const options = {};
for (let i = 2; i + 1 < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];

let faultCount = 0;
function fault(text) {
  ++faultCount;
  console.error('FAULT: ' + text);
}
function expectEqual(actual, expected, what) {
  const a = JSON.stringify(actual), e = JSON.stringify(expected);
  if (a !== e) fault(what + ': ' + a + ', expected ' + e);
}

// ---- The page's data, read from its file ----------------------------------------------------

// The fields of a board (reports/html_report.cpp, board_to_json) and of a session.
const kBoard = {
  number: 0, dealer: 1, vulnerability: 2, names: 3, owner: 4, hands: 5, auction: 6, outcome: 7,
  contract: 8, declarer: 9, result: 10, score: 11, ownerScore: 12, play: 13, trickLines: 14,
  pair: 15, situations: 16, dd: 17,
};
const kSession = { day: 0, month: 1, year: 2, event: 3, pairs: 4, owner: 5, partner: 6, boards: 7 };
const kSuits = 'SHDC';
const kRanks = 'AKQJT98765432';
const kSeatOfLetter = { N: 0, E: 1, S: 2, W: 3 };

function readPage(file) {
  const html = fs.readFileSync(file, 'utf8');
  const block = function (id) {
    return JSON.parse(new RegExp('<script type="application/json" id="' + id + '">([\\s\\S]*?)</script>').exec(html)[1]);
  };
  const boards = new Map();
  for (const m of html.matchAll(/<script type="application\/json" class="boards" data-session="(\d+)">([\s\S]*?)<\/script>/g))
    boards.set(Number(m[1]), JSON.parse(m[2]));
  return {
    url: 'file://' + path.resolve(file), sessions: block('session-data'), pairs: block('pair-data'), boards: boards,
    sections: [...html.matchAll(/<section class="partnership" data-pair="(\d+)"/g)].map(function (m) { return Number(m[1]); }),
  };
}

// The hands by seat (N E S W) and suit (S H D C) as rank texts.
function dealOf(board) {
  const hands = board[kBoard.hands].split(' ');
  return [0, 1, 2, 3].map(function (seat) {
    const suits = (hands[seat] || '').split('.');
    return [0, 1, 2, 3].map(function (suit) { return suits[suit] || ''; });
  });
}
// The play as cards "SA", "HT", ...: a letter a card, A-Z the cards 0 to 25, a-z 26 to 51.
function playOf(board) {
  return Array.from(board[kBoard.play], function (c) {
    const code = c.charCodeAt(0);
    const index = code >= 97 ? code - 97 + 26 : code - 65;
    return kSuits[Math.floor(index / 13)] + kRanks[index % 13];
  });
}
function seatOf(deal, card) {
  for (let seat = 0; seat < 4; ++seat) if (deal[seat][kSuits.indexOf(card[0])].includes(card[1])) return seat;
  return -1;
}
// The cards each hand holds after the first `tricks` tricks, as "S.H.D.C" rank texts.
function handsAfter(deal, play, tricks) {
  const gone = new Set(play.slice(0, 4 * tricks));
  return deal.map(function (hand) {
    return hand.map(function (ranks, suit) {
      return Array.from(ranks).filter(function (r) { return !gone.has(kSuits[suit] + r); }).join('');
    }).join('.');
  });
}
function pointsOf(hand) {
  const value = { A: 4, K: 3, Q: 2, J: 1 };
  let points = 0;
  for (const ranks of hand) for (const r of ranks) points += value[r] || 0;
  return points;
}
// The declarer's tricks by the result: "=" made, "+n" over, "-n" down.
function tricksMade(board) {
  const level = Number(board[kBoard.contract][0]);
  const result = board[kBoard.result];
  return level + 6 + (result === '=' ? 0 : Number(result));
}
function names(page, pair) {
  const p = page.pairs[pair];
  return [p[1], p[2], p[3] ? 'paren' : 'butler'];
}
function dateKey(session) { return session[kSession.year] + session[kSession.month] + session[kSession.day]; }

// The board's double-dummy field (reports/html_dd.h, append_dd_field), null without one:
// tricks[strain][seat] (strains S H D C N), the par score from North-South's side and the par
// contracts, the lead digits and the costs by card ("SA": tricks), where the field has them.
function ddFieldOf(board) {
  if (board.length <= kBoard.dd) return null;
  const parts = board[kBoard.dd].split(' ');
  const field = { tricks: [], parNs: Number(parts[0].slice(20)), par: parts[1] ? parts[1].split(',') : [], leads: null, costs: null };
  for (let strain = 0; strain < 5; ++strain) field.tricks.push([0, 1, 2, 3].map(function (seat) { return parseInt(parts[0][4 * strain + seat], 16); }));
  if (parts.length > 2) field.leads = parts[2];
  if (parts.length > 3) {
    field.costs = {};
    for (const m of parts[3].matchAll(/([A-Za-z])(\d*)/g)) field.costs[playOf({ [kBoard.play]: m[1] })[0]] = m[2] === '' ? 1 : Number(m[2]);
  }
  return field;
}

// dubbeldummy.csv by date, board number and owner.
function readCsv(file) {
  const lines = new Map();
  for (const line of fs.readFileSync(file, 'utf8').split(/\r?\n/).slice(1)) {
    if (line === '') continue;
    const f = line.split(';');
    lines.set(f[0] + '/' + f[2] + '/' + f[3], {
      contract: f[5], declarer: f[6], ddTricks: f[8], lead: f[11], leadCost: f[12], lostByDeclarer: f[13], lostByDefence: f[14], claim: f[15],
    });
  }
  return lines;
}
function csvKey(session, board) {
  return session[kSession.day] + '-' + session[kSession.month] + '-' + session[kSession.year] + '/' + board[kBoard.number] + '/' + session[kSession.owner];
}

// ---- What the browser shows -------------------------------------------------------------------

// Read in the page: everything one board's view shows, at every step of its play from the
// deal to the end, stepped by its "next" button.
function readView(view) {
  const seats = ['N', 'E', 'S', 'W'];
  const hand = function (s) { return view.querySelector('.hand[data-seat="' + s + '"]'); };
  const hands = function () { return seats.map(function (s) { return hand(s).getAttribute('data-cards'); }); };
  const state = {
    points: seats.map(function (s) { return Number(hand(s).getAttribute('data-points')); }),
    centre: view.querySelector('.board-info').textContent,
    tricks: Array.from(view.querySelectorAll('table.tricks tbody tr'), function (row) {
      return [Number(row.getAttribute('data-leader')), Number(row.getAttribute('data-winner'))];
    }),
    claim: (view.querySelector('.claim') || { textContent: '' }).textContent,
    alerts: Array.from(view.querySelectorAll('td.alert'), function (cell) { return cell.title; }),
    steps: [],
    centreCosts: [],
  };
  // A card as shown ("SA", "HT"): the suit by its symbol's name, the rank from its Dutch letter.
  const cardOf = function (el) {
    const sign = el.querySelector('.card [aria-label]');
    const rank = el.querySelector('.card').textContent.slice(sign.textContent.length);
    return 'SHDC'[['schoppen', 'harten', 'ruiten', 'klaveren'].indexOf(sign.getAttribute('aria-label'))] +
      ({ A: 'A', H: 'K', V: 'Q', B: 'J', 10: 'T' }[rank] || rank);
  };
  const block = view.querySelector('.dd');
  state.dd = block && {
    table: Array.from(block.querySelectorAll('table.dd-table td'), function (td) {
      return [td.getAttribute('data-seat'), td.getAttribute('data-strain'), Number(td.textContent), td.classList.contains('contract')];
    }),
    lines: Object.fromEntries(Array.from(block.querySelectorAll('dd[data-dd]'), function (d) { return [d.getAttribute('data-dd'), d.textContent]; })),
  };
  state.costs = Array.from(view.querySelectorAll('table.tricks td[data-cost]'), function (td) {
    return [cardOf(td), Number(td.getAttribute('data-cost')), td.querySelector('.cost-mark').textContent];
  });
  const centreCosts = function () {
    return Array.from(view.querySelectorAll('.trick-card[data-cost]'), function (el) { return [cardOf(el), Number(el.getAttribute('data-cost'))]; });
  };
  const begin = view.querySelector('button[data-step="begin"]');
  const next = view.querySelector('button[data-step="next"]');
  if (begin) begin.click();
  // Before the lead: the lead values by seat, suit and place in the suit as listed.
  state.leadValues = [];
  for (const hand of view.querySelectorAll('.hand')) {
    hand.querySelectorAll('.suit').forEach(function (line, suit) {
      line.querySelectorAll('.rank').forEach(function (rank, place) {
        if (rank.hasAttribute('data-lead')) state.leadValues.push([hand.getAttribute('data-seat'), suit, place, Number(rank.getAttribute('data-lead'))]);
      });
    });
  }
  state.steps.push(hands());
  state.centreCosts.push(centreCosts());
  while (next && !next.disabled && state.steps.length < 60) {
    next.click();
    state.steps.push(hands());
    state.centreCosts.push(centreCosts());
  }
  return state;
}

// Read in the page: every session opened from the sessions table, each of its boards opened
// and read, then closed again.
function readEverySession(readViewSource) {
  const read = new Function('return ' + readViewSource)();
  const out = [];
  for (const row of document.querySelectorAll('table.sessions tr.session')) {
    const open = row.querySelector('td.event button.open');
    open.click();
    const list = row.nextElementSibling;
    const session = { session: Number(row.getAttribute('data-session')), boards: [] };
    for (const item of list.querySelectorAll('tr.board-item')) {
      const button = item.querySelector('button.open');
      button.click();
      const view = item.nextElementSibling.querySelector('.board-view');
      session.boards.push({ number: Number(item.getAttribute('data-board')), view: read(view) });
      button.click();
    }
    out.push(session);
    open.click();
  }
  return out;
}

// The checks of a board's double-dummy figures in its view against its data and, for a batch
// with the analysis, against the board's line of dubbeldummy.csv (`line`).
function checkDd(board, view, line, what) {
  const field = ddFieldOf(board);
  if (!field) {
    expectEqual([view.dd, view.costs, view.leadValues], [null, [], []], what + ': no double-dummy figures');
    return;
  }
  if (!view.dd) {
    fault(what + ': no double-dummy block');
    return;
  }
  const seats = 'NESW', strains = 'SHDCN';
  const declarer = kSeatOfLetter[board[kBoard.declarer]];
  const played = board[kBoard.outcome] === 0 && declarer !== undefined;
  const strain = played ? strains.indexOf(board[kBoard.contract][1]) : -1;
  const expected = [];
  for (const seat of [0, 2, 1, 3]) {
    for (const s of [4, 0, 1, 2, 3]) expected.push([seats[seat], strains[s], field.tricks[s][seat], seat === declarer && s === strain]);
  }
  expectEqual(view.dd.table, expected, what + ': the 4 x 5 table');
  const par = field.par.length === 0 ? '0 (rondpas)' : Math.abs(field.parNs) + ' voor ' + (field.parNs >= 0 ? 'NZ' : 'OW') + ': ';
  if (!view.dd.lines.par.startsWith(par)) fault(what + ': the par "' + view.dd.lines.par + '", expected it to begin "' + par + '"');
  if (!played) {
    expectEqual([view.costs, view.leadValues], [[], []], what + ': no leads and costs without play');
    return;
  }
  const deal = dealOf(board);
  const leader = (declarer + 1) % 4;
  // The lead values beside the leader's cards, in the order in which the hand lists them.
  const values = [];
  let k = 0;
  if (field.leads) {
    for (let suit = 0; suit < 4; ++suit) {
      for (let place = 0; place < deal[leader][suit].length; ++place) values.push(['NESW'[leader], suit, place, parseInt(field.leads[field.leads.length === 1 ? 0 : k++], 16)]);
    }
  }
  expectEqual(view.leadValues, field.leads && (field.leads.length === 13 || field.leads.length === 1) ? values : [], what + ': the lead values');
  // The cost marks in the list of tricks, and in the centre at each step on the cards of that trick.
  const play = playOf(board);
  const costs = play.filter(function (c) { return field.costs && field.costs[c]; }).map(function (c) { return [c, field.costs[c], '-' + field.costs[c]]; });
  expectEqual(view.costs.slice().sort(), costs.sort(), what + ': the cost marks in the list of tricks');
  for (let t = 1; t < view.centreCosts.length; ++t) {
    const inTrick = play.slice(4 * (t - 1), 4 * t).filter(function (c) { return field.costs && field.costs[c]; }).map(function (c) { return [c, field.costs[c]]; });
    expectEqual(view.centreCosts[t].slice().sort(), inTrick.sort(), what + ': the cost marks in the centre at trick ' + t);
  }
  if (!line) {
    fault(what + ': no line in dubbeldummy.csv');
    return;
  }
  // The CSV of the same batch: the contract's double-dummy tricks, the lead's cost and the tricks
  // each side gave away.
  expectEqual(String(field.tricks[strain][declarer]), line.ddTricks, what + ': the contract\'s double-dummy tricks against dubbeldummy.csv');
  if (!view.dd.lines.tricks.startsWith(line.ddTricks + ' slag')) fault(what + ': "' + view.dd.lines.tricks + '", dubbeldummy.csv: ' + line.ddTricks);
  if (line.leadCost !== '') {
    const cost = Number(line.leadCost);
    if (!view.dd.lines.lead.endsWith(cost === 0 ? ' kostte niets' : ' kostte ' + cost + (cost === 1 ? ' slag' : ' slagen')))
      fault(what + ': the lead "' + view.dd.lines.lead + '", dubbeldummy.csv: ' + line.leadCost);
    const leadCard = play.find(function (c) { return seatOf(deal, c) === leader; });
    const best = Math.min.apply(null, values.map(function (v) { return v[3]; }));
    const shown = view.leadValues.find(function (v) { return deal[leader][kSuits.indexOf(leadCard[0])][v[2]] === leadCard[1] && v[1] === kSuits.indexOf(leadCard[0]); });
    if (!shown || String(shown[3] - best) !== line.leadCost) fault(what + ': the lead value of ' + leadCard + ' against the best: ' + JSON.stringify(shown) + ', dubbeldummy.csv: ' + line.leadCost);
  }
  if (line.lostByDeclarer !== '') {
    let byDeclarer = 0, byDefence = 0;
    for (const [c, cost] of view.costs) {
      if (seatOf(deal, c) % 2 === declarer % 2) byDeclarer += cost;
      else byDefence += cost;
    }
    expectEqual([String(byDeclarer), String(byDefence)], [line.lostByDeclarer, line.lostByDefence], what + ': the tricks given away by each side against dubbeldummy.csv');
    expectEqual(view.dd.lines.lost, 'leider ' + line.lostByDeclarer + ', tegenspel ' + line.lostByDefence, what + ': the tricks given away');
  }
  // What a claim gave declarer against double dummy, as dubbeldummy.csv gives it.
  const claim = line.claim === '' ? null : Number(line.claim);
  const tricks = function (n) { return n + (n === 1 ? ' slag' : ' slagen'); };
  expectEqual(view.dd.lines.claim === undefined ? null : view.dd.lines.claim,
    claim === null ? null : claim > 0 ? 'leverde de leider ' + tricks(claim) + ' op' : claim < 0 ? 'kostte de leider ' + tricks(-claim) : 'kostte niets',
    what + ': the claim against dubbeldummy.csv');
}

// The checks of one board's view against the board's data.
function checkView(board, view, what, line) {
  checkDd(board, view, line, what);
  const deal = dealOf(board);
  const play = playOf(board);
  expectEqual(view.points, deal.map(pointsOf), what + ': points');
  if (!view.centre.includes('Kwetsbaar: ' + board[kBoard.vulnerability])) fault(what + ': centre "' + view.centre + '"');
  if (board[kBoard.outcome] !== 0) {
    expectEqual(view.steps, [handsAfter(deal, play, 0)], what + ': the hands of a board without play');
    return;
  }
  const tricks = Math.max(board[kBoard.trickLines], Math.ceil(play.length / 4));
  expectEqual(view.tricks.length, tricks, what + ': tricks listed');
  expectEqual(view.steps.length, tricks + 1, what + ': steps');
  for (let t = 0; t < view.steps.length; ++t)
    expectEqual(view.steps[t], handsAfter(deal, play, t), what + ': the hands after trick ' + t);
  let whole = 0;
  for (let t = 0; t < tricks; ++t) {
    if (4 * t + 4 > play.length) continue;
    ++whole;
    expectEqual(view.tricks[t][0], seatOf(deal, play[4 * t]), what + ': the leader of trick ' + (t + 1));
  }
  if (whole === 13) {
    const declarer = kSeatOfLetter[board[kBoard.declarer]];
    const won = view.tricks.filter(function (t) { return t[1] === declarer || t[1] === (declarer + 2) % 4; }).length;
    expectEqual(won, tricksMade(board), what + ': the declaring side\'s tricks');
    expectEqual(view.claim, '', what + ': no claim');
  } else if (tricks > 0 && !view.claim.startsWith('Claim: ')) {
    fault(what + ': no claim said after ' + whole + ' tricks');
  }
}

// ---- The browser ------------------------------------------------------------------------------

let browser = null;

async function openPage(url, width) {
  const page = await browser.newPage();
  page.problems = [];
  page.on('pageerror', function (e) { page.problems.push('script error: ' + e.message); });
  page.on('console', function (m) { if (m.type() === 'error') page.problems.push('console: ' + m.text()); });
  await page.setViewport({ width: width || 1280, height: 900 });
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForSelector('html[data-ready]', { timeout: 20000 });
  return page;
}
async function closePage(page, what) {
  const recorded = await page.evaluate(function () { return document.documentElement.getAttribute('data-script-error'); });
  if (recorded) fault(what + ': the page reports a script error: ' + recorded);
  for (const problem of page.problems) fault(what + ': ' + problem);
  await page.close();
}

async function checkEveryBoard(data, what, csv) {
  const page = await openPage(data.url);
  const sessions = await page.evaluate(readEverySession, readView.toString());
  expectEqual(sessions.length, data.sessions.length, what + ': sessions');
  let boards = 0;
  for (const s of sessions) {
    const inData = data.boards.get(s.session) || [];
    const numbers = inData.map(function (b) { return b[kBoard.number]; }).sort(function (a, b) { return a - b; });
    expectEqual(s.boards.map(function (b) { return b.number; }), numbers, what + ': the boards of session ' + s.session + ' in board order');
    for (const b of s.boards) {
      const board = inData.find(function (x) { return x[kBoard.number] === b.number; });
      if (board) checkView(board, b.view, what + ', session ' + s.session + ', board ' + b.number, csv && csv.get(csvKey(data.sessions[s.session], board)));
      ++boards;
    }
  }
  await closePage(page, what);
  return boards;
}

// The scroll width at 420 pixels after `open` ran in the page.
async function checkNarrow(url, open, what) {
  const page = await openPage(url, 420);
  await page.evaluate(open);
  const widths = await page.evaluate(function () { return [document.documentElement.scrollWidth, window.innerWidth]; });
  if (widths[0] !== widths[1] || widths[1] !== 420) fault(what + ': at 420 px the scroll width is ' + widths[0] + ' in a window of ' + widths[1]);
  await closePage(page, what + ' at 420 px');
}

// Read in the page: the boxes of every chart's date labels that overlap another one.
function overlappingLabels() {
  const out = [];
  for (const chart of document.querySelectorAll('svg.chart')) {
    const boxes = Array.from(chart.querySelectorAll('text.axis-x'), function (t) { return t.getBBox(); });
    for (let i = 1; i < boxes.length; ++i)
      if (boxes[i].x < boxes[i - 1].x + boxes[i - 1].width) out.push([boxes.length, i, boxes[i - 1].x + boxes[i - 1].width, boxes[i].x]);
    if (boxes.length < 2) out.push(['labels', boxes.length]);
  }
  return out;
}

async function checkExamples(data) {
  const what = 'example batch';
  const pair = data.sections[0];
  // Row 1 of the first partnership and its first board in date order.
  const counted = [];
  for (const [session, boards] of data.boards) {
    for (const board of boards) {
      const s = board[kBoard.situations];
      for (let i = 0; i < s.length; i += 2) if (board[kBoard.pair] === pair && s[i] === 1) counted.push({ session: session, board: board });
    }
  }
  counted.sort(function (a, b) {
    return dateKey(data.sessions[a.session]).localeCompare(dateKey(data.sessions[b.session])) || a.session - b.session ||
      a.board[kBoard.number] - b.board[kBoard.number];
  });
  const first = counted[0];
  const session = data.sessions[first.session];
  const fragment = '#paar=' + names(data, pair).map(encodeURIComponent).join('/') + '&situatie=1&sessie=' +
    [dateKey(session), session[kSession.event]].map(encodeURIComponent).join('/') + '&spel=' + first.board[kBoard.number];
  let page = await openPage(data.url + fragment);
  const shown = await page.evaluate(function () {
    const row = document.querySelector('tr.row.open');
    const list = row && row.nextElementSibling;
    return row && {
      n: row.getAttribute('data-n'), count: Number(row.querySelector('td.count').getAttribute('data-count')),
      listed: list.querySelectorAll('tr.board-item').length, views: document.querySelectorAll('.board-view').length,
      board: document.querySelector('.board-view').getAttribute('data-board'),
      cards: Array.from(document.querySelectorAll('.board-view .hand'), function (h) { return h.getAttribute('data-cards').replace(/\./g, '').length; }),
      events: Array.from(list.querySelectorAll('tr.board-item td:nth-child(2)'), function (td) { return td.textContent; }),
    };
  });
  if (!shown) {
    fault(what + ': ' + fragment + ' opens no row');
  } else {
    expectEqual([shown.n, shown.listed, shown.views, shown.board, shown.cards], ['1', shown.count, 1, String(first.board[kBoard.number]), [13, 13, 13, 13]],
      what + ': ' + fragment + ' (row, boards listed, views, board, cards of each hand)');
    if (!shown.events.includes('Zondag middag toernooi A')) fault(what + ': the events as written: ' + shown.events.join(', '));
  }
  // The arrow keys: on the view, and on the page while the view is the last one used.
  await page.focus('.board-view');
  for (const key of ['ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowLeft']) await page.keyboard.press(key);
  const position = function () { return document.querySelector('.board-view .position').textContent; };
  const tricks = Math.max(first.board[kBoard.trickLines], Math.ceil(playOf(first.board).length / 4));
  expectEqual(await page.evaluate(position), 'slag 2 van ' + tricks, what + ': after three steps on and one back');
  await page.keyboard.press('End');
  const end = await page.evaluate(position);
  await page.click('h1');
  await page.keyboard.press('ArrowLeft');
  const back = await page.evaluate(position);
  if (!end.startsWith('slag ') || end === back) fault(what + ': End, then the left arrow on the page: ' + end + ', ' + back);
  // The sessions table: the events as written.
  const events = await page.evaluate(function () { return Array.from(document.querySelectorAll('table.sessions td.event'), function (td) { return td.textContent; }); });
  if (!events.includes('Zondag middag toernooi A')) fault(what + ': the sessions table shows the events ' + events.join(', '));
  // An old fragment, and one that names nothing here, leave the page at the top.
  for (const unknown of ['#p1-1-s2-2', '#paar=niemand/anders/paren&situatie=1']) {
    await page.evaluate(function () { window.scrollTo(0, 400); });
    await page.evaluate(function (h) { location.hash = h; }, unknown);
    await new Promise(function (resolve) { setTimeout(resolve, 100); });
    const at = await page.evaluate(function () { return window.scrollY; });
    if (at !== 0) fault(what + ': ' + unknown + ' leaves the page scrolled to ' + at);
  }
  await closePage(page, what);
  for (const unknown of ['#p1-1-s2-2', '#paar=niemand/anders/paren&situatie=1', '#sessie=20210207']) {
    page = await openPage(data.url + unknown);
    const state = await page.evaluate(function () { return [window.scrollY, document.querySelectorAll('tr.boards, .board-view').length]; });
    expectEqual(state, [0, 0], what + ': ' + unknown + ' (scroll position, opened lists and boards)');
    await closePage(page, what + ' ' + unknown);
  }

  // An alerted call.
  let alerted = null;
  for (const [s, boards] of data.boards) for (const b of boards) if (!alerted && b[kBoard.auction].includes('*')) alerted = { session: s, board: b };
  page = await openPage(data.url + '#sessie=' + [dateKey(data.sessions[alerted.session]), data.sessions[alerted.session][kSession.event],
    data.sessions[alerted.session][kSession.owner]].map(encodeURIComponent).join('/') + '&spel=' + alerted.board[kBoard.number]);
  const titles = await page.evaluate(function () { return Array.from(document.querySelectorAll('.board-view td.alert'), function (c) { return [c.title, c.querySelector('sup').title]; }); });
  if (titles.length === 0 || titles.some(function (t) { return t[0] !== 'gealerteerd' || t[1] !== 'gealerteerd'; })) fault(what + ': alerted calls ' + JSON.stringify(titles));
  await closePage(page, what + ', alert');

  // A session of the partnership below the minimum: it opens with its boards, one of them
  // opens, and the fragment left opens it again in a fresh page.
  const below = data.sessions.findIndex(function (s) { return s[kSession.owner] === 'anneke'; });
  if (data.sections.some(function (p) { return data.pairs[p][1] === 'anneke'; })) fault(what + ': anneke has a section');
  page = await openPage(data.url);
  const opened = await page.evaluate(function (session) {
    const row = document.querySelector('table.sessions tr.session[data-session="' + session + '"]');
    row.querySelector('td.event button.open').click();
    const items = row.nextElementSibling.querySelectorAll('tr.board-item');
    items[0].querySelector('button.open').click();
    const view = items[0].nextElementSibling.querySelector('.board-view');
    view.querySelector('button[data-step="next"]').click();
    return { listed: items.length, board: view.getAttribute('data-board'), hash: location.hash,
      cards: Array.from(view.querySelectorAll('.hand'), function (h) { return h.getAttribute('data-cards'); }) };
  }, below);
  expectEqual(opened.listed, data.sessions[below][kSession.boards], what + ': the boards of anneke\'s session');
  await closePage(page, what + ', anneke\'s session');
  page = await openPage(data.url + opened.hash);
  const again = await page.evaluate(function () {
    const view = document.querySelector('.board-view');
    return view && { board: view.getAttribute('data-board'), cards: Array.from(view.querySelectorAll('.hand'), function (h) { return h.getAttribute('data-cards'); }) };
  });
  const boardOfItem = (data.boards.get(below) || []).map(function (b) { return b[kBoard.number]; }).sort(function (a, b) { return a - b; })[0];
  expectEqual(opened.board, String(boardOfItem), what + ': the first board of anneke\'s session');
  if (!opened.hash.startsWith('#sessie=')) fault(what + ': the fragment of a session\'s board: ' + opened.hash);
  if (!again || again.board !== opened.board) fault(what + ': ' + opened.hash + ' opens ' + JSON.stringify(again));
  await closePage(page, what + ' ' + opened.hash);

  // At 420 pixels: the row and its board in mid-play, and anneke's session with a board.
  await checkNarrow(data.url + fragment, function () {
    const next = document.querySelector('.board-view button[data-step="next"]');
    for (let i = 0; i < 5; ++i) next.click();
    const rows = document.querySelectorAll('table.sessions tr.session');
    for (const row of rows) row.querySelector('td.event button.open').click();
    for (const list of document.querySelectorAll('table.sessions tr.boards')) list.querySelector('tr.board-item button.open').click();
  }, what);

  // The screenshot: the first board of row 1 in mid-play.
  page = await openPage(data.url + fragment);
  await page.evaluate(function () {
    const view = document.querySelector('.board-view');
    for (let i = 0; i < 5; ++i) view.querySelector('button[data-step="next"]').click();
    const item = view.closest('tr.board-row').previousElementSibling;
    window.scrollTo(0, item.getBoundingClientRect().top + window.scrollY - 150);
  });
  await page.screenshot({ path: options.screenshot });
  await closePage(page, what + ', screenshot');

  await screenshotWithTheAnalysis(data, what);
}

// The screenshot of a board of the example batch with its double-dummy figures, before the
// lead: the first board of a session whose leads differ and in whose play both sides gave
// tricks away.
async function screenshotWithTheAnalysis(data, what) {
  let pictured = null;
  for (const [s, boards] of data.boards) {
    for (const b of boards.slice().sort(function (x, y) { return x[kBoard.number] - y[kBoard.number]; })) {
      const field = ddFieldOf(b);
      if (pictured || !field || !field.costs || !field.leads || field.leads.length === 1) continue;
      const deal = dealOf(b);
      const declarer = kSeatOfLetter[b[kBoard.declarer]];
      const sides = new Set(Object.keys(field.costs).map(function (c) { return seatOf(deal, c) % 2 === declarer % 2; }));
      if (sides.size === 2) pictured = { session: s, board: b };
    }
  }
  if (!pictured) {
    fault(what + ': no board for the screenshot of the double-dummy figures');
    return;
  }
  const session = data.sessions[pictured.session];
  const page = await openPage(data.url + '#sessie=' + [dateKey(session), session[kSession.event], session[kSession.owner]].map(encodeURIComponent).join('/') +
    '&spel=' + pictured.board[kBoard.number]);
  const box = await (await page.$('.board-view')).boundingBox();
  await page.screenshot({ path: options['screenshot-dd'], clip: { x: Math.max(0, box.x - 16), y: Math.max(0, box.y - 16), width: box.width + 32, height: box.height + 32 } });
  await closePage(page, what + ', screenshot of the double-dummy figures');
}

async function checkClub(data, report) {
  const what = 'club batch';
  const blocks = (report.match(/^Totalen /mg) || []).length;
  if (blocks < 4 || data.sections.length !== blocks) fault(what + ': ' + blocks + ' partnerships in overzicht.txt, ' + data.sections.length + ' sections on the page');
  const last = data.sections[data.sections.length - 1];
  const page = await openPage(data.url + '#paar=' + names(data, last).map(encodeURIComponent).join('/') + '&situatie=0');
  const total = await page.evaluate(function () {
    const row = document.querySelector('tr.row.open');
    return row && [Number(row.querySelector('td.count').getAttribute('data-count')), row.nextElementSibling.querySelectorAll('tr.board-item').length];
  });
  if (!total || total[0] !== total[1] || total[0] === 0) fault(what + ': the "Totaal" row of the last partnership counts and lists ' + JSON.stringify(total));
  const overlaps = await page.evaluate(overlappingLabels);
  if (overlaps.length > 0) fault(what + ': chart labels overlap: ' + JSON.stringify(overlaps));
  await page.emulateMediaType('print');
  const breaks = await page.evaluate(function () {
    return Array.from(document.querySelectorAll('section.partnership'), function (s) { return getComputedStyle(s).breakBefore; });
  });
  expectEqual(breaks.slice(1).filter(function (b) { return b !== 'page'; }), [], what + ': printed, each partnership on a page of its own');
  await closePage(page, what);
  await checkNarrow(data.url + '#paar=' + names(data, last).map(encodeURIComponent).join('/') + '&situatie=0', function () {
    document.querySelector('tr.boards tr.board-item button.open').click();
  }, what);
}

// A board opened by hand on the first batch's page, and the same fragment on the second's.
async function checkLastingLinks(first, second) {
  const what = 'a second batch';
  const mieke = first.pairs.findIndex(function (p) { return p[2] === 'mieke'; });
  const opens = [
    // The fifth board counted in "Totaal" of jan.b - mieke.
    function (pair) {
      const row = document.querySelector('tr.row[data-pair="' + pair + '"][data-n="0"]');
      row.querySelector('td.situation button.open').click();
      const item = row.nextElementSibling.querySelectorAll('tr.board-item')[4];
      item.querySelector('button.open').click();
      return item;
    },
    // The third board of the tenth session in the sessions table.
    function () {
      const row = document.querySelectorAll('table.sessions tr.session')[9];
      row.querySelector('td.event button.open').click();
      const item = row.nextElementSibling.querySelectorAll('tr.board-item')[2];
      item.querySelector('button.open').click();
      return item;
    },
  ];
  // Read in the page: the opened board with its list row and the deal.
  const readOpened = function () {
    const views = document.querySelectorAll('.board-view');
    if (views.length !== 1) return { views: views.length };
    const view = views[0];
    const item = view.closest('tr.board-row').previousElementSibling;
    const session = JSON.parse(document.getElementById('session-data').textContent)[Number(item.getAttribute('data-session'))];
    return {
      views: 1, board: view.getAttribute('data-board'), session: [session[0], session[1], session[2], session[3], session[5]],
      names: Array.from(view.querySelectorAll('.hand .player'), function (p) { return p.textContent; }),
      cards: Array.from(view.querySelectorAll('.hand'), function (h) { return h.getAttribute('data-cards'); }),
    };
  };
  for (const open of opens) {
    let page = await openPage(first.url);
    const saved = await page.evaluate(function (source, pair) {
      new Function('return ' + source)()(pair);
      return location.hash;
    }, open.toString(), mieke);
    const before = await page.evaluate(readOpened);
    await closePage(page, what + ', first batch');
    page = await openPage(second.url + saved);
    const after = await page.evaluate(readOpened);
    expectEqual(after, before, what + ': ' + saved + ' after the second batch');
    await closePage(page, what + ', second batch');
  }
  // The session indexes moved: the second batch put pages before those of the first.
  if (second.sessions.length <= first.sessions.length) fault(what + ': no pages added');
  for (const data of [first, second]) {
    const page = await openPage(data.url);
    const charts = await page.evaluate(function () {
      return Array.from(document.querySelectorAll('svg.chart'), function (c) { return c.querySelectorAll('circle').length; });
    });
    if (!charts.includes(17) && data === first) fault(what + ': no chart of 17 sessions: ' + charts.join(', '));
    const overlaps = await page.evaluate(overlappingLabels);
    if (overlaps.length > 0) fault(what + ': chart labels overlap: ' + JSON.stringify(overlaps));
    await closePage(page, what + ', charts');
  }
}

(async function () {
  const profile = fs.mkdtempSync(path.join(options['profile-dir'], 'profile.'));
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
    '--disable-sync'];
  // Chromium's sandbox cannot run as root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  browser = await puppeteer.launch({
    executablePath: options.chromium, headless: true, userDataDir: profile, args: args,
    env: Object.assign({}, process.env, { HOME: profile, XDG_CONFIG_HOME: profile, XDG_CACHE_HOME: profile }),
  });
  const examples = readPage(options.examples);
  const club = readPage(options.club);
  let boards = 0;
  // Each group of checks on its own: one that stops leaves the others to run.
  const groups = [
    function () { return checkExamples(examples); },
    function () { return checkClub(club, fs.readFileSync(options['club-report'], 'utf8')); },
    function () { return checkLastingLinks(readPage(options['first-batch']), readPage(options['second-batch'])); },
    async function () { boards += await checkEveryBoard(examples, 'example batch', readCsv(options['examples-csv'])); },
    async function () { boards += await checkEveryBoard(club, 'club batch'); },
  ];
  for (const group of groups) {
    try {
      await group();
    } catch (e) {
      fault('a group of checks stopped: ' + (e && e.stack || e));
    }
  }
  await browser.close();
  console.log('overview_checks: ' + boards + ' boards stepped through, ' + faultCount + ' fault(s)');
  process.exit(faultCount > 0 ? 1 : 0);
})();
