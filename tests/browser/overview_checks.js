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
//   window's;
// - every board: its score from North-South's side by the rules of the game ("Score NZ +630"),
//   in its view and in the session's list, the pair's score in the one form of its scoring
//   ("46,88%", "-4,5 IMP"); every trick, the unfinished last one too, from its leader on in
//   playing order; the lead the card of the seat after declarer, and the card the counting
//   took (the page's second card) named where it is another; a claim as "Geclaimd na 11
//   slagen: de leider maakt er 10"; the lead values in their line under the diagram, no
//   figure among a hand's cards; also on the page whose trick lines list their cards in
//   reverse order and whose scores of East and West are North-South's;
// - an address of a board, a row and a session opens its target open at the top of the
//   window, at 1280 x 900 and 420 x 800; Back walks the openings made by hand back, scroll
//   positions and all, and Forward walks them again;
// - in a list: the bar's buttons and Page Up / Page Down to the board before and after, one
//   board open at a time, Escape closes it, Home and End with the focus anywhere, the list's
//   columns as wide with a board open as without;
// - at 360 and 420 pixels: no hand of any board of the club's and the example batch runs into
//   the centre, another hand or the lead values, or out of the window; text a player reads at
//   14 px or more, controls of 44 x 44 px or more, colours at 4.5:1 or more; a tap on a chart
//   point shows its value;
// - without JavaScript a notice says what needs it; printed, the print button of a partnership
//   prints that one alone, and an open board is not split over a page break.
// It leaves screenshots of a board of the example batch in mid-play, of a board with its
// double-dummy figures, of a board on a phone, of a board with its bar and of a partnership
// printed by its button.
//
// Usage: node overview_checks.js --chromium PATH --examples PAGE --examples-csv CSV --club PAGE
//          --club-report TXT --first-batch PAGE --second-batch PAGE --reordered PAGE
//          --screenshot PNG --screenshot-dd PNG --screenshot-phone PNG --screenshot-steps PNG
//          --screenshot-print PNG --profile-dir DIR
'use strict';
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {
  kBoard, kSession, kSuits, kRanks, kSeatOfLetter, readPageData: readPage, dealOf, seatOf, dateKey, readCsv,
  csvKey, faults, openPage: openPageIn, closePage,
} = require('./page_data.js');

const options = {};
for (let i = 2; i + 1 < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];

const { fault, expectEqual } = faults;

// ---- The page's data, read from its file ----------------------------------------------------



// The play as cards "SA", "HT", ...: a letter a card, A-Z the cards 0 to 25, a-z 26 to 51.
function playOf(board) {
  return Array.from(board[kBoard.play], function (c) {
    const code = c.charCodeAt(0);
    const index = code >= 97 ? code - 97 + 26 : code - 65;
    return kSuits[Math.floor(index / 13)] + kRanks[index % 13];
  });
}
function cardNumber(card) { return kSuits.indexOf(card[0]) * 13 + kRanks.indexOf(card[1]); }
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
// The duplicate score of a played contract for the declaring side: the contract as the data
// writes it ("4HX", "3NT"), the result ("=", "+1", "-2"), whether that side is vulnerable.
function duplicateScore(contract, result, vulnerable) {
  const level = Number(contract[0]);
  const strain = contract[1];
  const doubling = /XX/i.test(contract) ? 2 : /X/i.test(contract) ? 1 : 0;
  const over = result === '=' ? 0 : Number(result);
  if (over < 0) {
    if (doubling === 0) return over * (vulnerable ? 100 : 50);
    let penalty = 0;
    for (let i = 1; i <= -over; ++i) penalty += vulnerable ? (i === 1 ? 200 : 300) : (i === 1 ? 100 : i <= 3 ? 200 : 300);
    return -penalty * doubling;
  }
  const perTrick = strain === 'C' || strain === 'D' ? 20 : 30;
  const trickPoints = (perTrick * level + (strain === 'N' ? 10 : 0)) * (doubling === 0 ? 1 : 2 * doubling);
  let score = trickPoints + (trickPoints >= 100 ? (vulnerable ? 500 : 300) : 50) + 50 * doubling;
  if (level === 6) score += vulnerable ? 750 : 500;
  if (level === 7) score += vulnerable ? 1500 : 1000;
  return score + over * (doubling === 0 ? perTrick : (vulnerable ? 200 : 100) * doubling);
}
// A played board's score from North-South's side, by the rules of the game.
function northSouthScore(board) {
  const declarer = kSeatOfLetter[board[kBoard.declarer]];
  const vulnerability = board[kBoard.vulnerability];
  const vulnerable = vulnerability === 'Allen' || vulnerability === (declarer % 2 === 0 ? 'NZ' : 'OW');
  const score = duplicateScore(board[kBoard.contract], board[kBoard.result], vulnerable);
  return declarer % 2 === 0 ? score : -score;
}
function signed(n) { return (n > 0 ? '+' : '') + n; }
// The pair's score as the page shows it: "46,88%" at pairs, "+1 IMP" or "-4,5 IMP" at butler,
// with the value of the page's text.
function checkPairScore(text, shown, pairs, what) {
  const value = /^\s*[+-]?\d+([.,]\d+)?/.exec(text);
  if (!value) {
    expectEqual(shown, text, what + ': the pair\'s score without a number');
    return;
  }
  const form = pairs ? /^-?\d+,\d\d%$/ : /^([+-]\d+(,\d+)?|0) IMP$/;
  if (!form.test(shown)) fault(what + ': the pair\'s score "' + shown + '" is not in the form of ' + (pairs ? 'pairs' : 'butler'));
  const number = Number(shown.replace(/[% IMP]/g, '').replace(',', '.'));
  if (Math.abs(number - Number(value[0].replace(',', '.'))) > 0.005) fault(what + ': the pair\'s score "' + shown + '" for the page\'s "' + text + '"');
}
function names(page, pair) {
  const p = page.pairs[pair];
  return [p[1], p[2], p[3] ? 'paren' : 'butler'];
}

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
    result: Object.fromEntries(Array.from(view.querySelectorAll('dl.result:not(.dd-result) dt'), function (dt) {
      return [dt.textContent, dt.nextElementSibling.textContent];
    })),
    led: (view.querySelector('.led-card') || { getAttribute: function () { return null; } }).getAttribute('data-card'),
    countedLead: (view.querySelector('.counted-lead') || { getAttribute: function () { return null; } }).getAttribute('data-card'),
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
  state.trickCards = Array.from(view.querySelectorAll('table.tricks tbody tr'), function (row) {
    return Array.from(row.querySelectorAll('td'), function (td) { return td.querySelector('.card') ? cardOf(td) : null; })
      .filter(function (c) { return c !== null; });
  });
  state.costs = Array.from(view.querySelectorAll('table.tricks td[data-cost]'), function (td) {
    return [cardOf(td), Number(td.getAttribute('data-cost')), td.querySelector('.cost-mark').textContent];
  });
  const centreCosts = function () {
    return Array.from(view.querySelectorAll('.trick-card[data-cost]'), function (el) { return [cardOf(el), Number(el.getAttribute('data-cost'))]; });
  };
  const begin = view.querySelector('button[data-step="begin"]');
  const next = view.querySelector('button[data-step="next"]');
  if (begin) begin.click();
  // The lead values under the diagram: card index and declarer's tricks; and no figure among
  // the cards of a hand.
  state.leadValues = Array.from(view.querySelectorAll('.lead-values [data-lead]'), function (el) {
    return [Number(el.getAttribute('data-card')), Number(el.getAttribute('data-lead'))];
  });
  state.figuresInHands = Array.from(view.querySelectorAll('.hand .ranks'), function (ranks) {
    return Array.from(ranks.childNodes, function (n) { return n.textContent; });
  }).flat().filter(function (text) { return !/^(A|H|V|B|10|[2-9]|-| )$/.test(text); });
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
// and read with its list row's score cells, then closed again.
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
      const state = read(view);
      state.listScores = [item.cells[4].textContent, item.cells[5].textContent];
      session.boards.push({ number: Number(item.getAttribute('data-board')), view: state });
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
  // The lead values under the diagram, by the leader's cards in the order the hand lists them.
  const values = [];
  let k = 0;
  if (field.leads) {
    for (let suit = 0; suit < 4; ++suit) {
      for (const rank of deal[leader][suit]) values.push([suit * 13 + kRanks.indexOf(rank), parseInt(field.leads[field.leads.length === 1 ? 0 : k++], 16)]);
    }
  }
  expectEqual(view.figuresInHands, [], what + ': no figures among the cards of a hand');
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
    const best = Math.min.apply(null, values.map(function (v) { return v[1]; }));
    const shown = view.leadValues.find(function (v) { return v[0] === cardNumber(leadCard); });
    if (!shown || String(shown[1] - best) !== line.leadCost) fault(what + ': the lead value of ' + leadCard + ' against the best: ' + JSON.stringify(shown) + ', dubbeldummy.csv: ' + line.leadCost);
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

// The checks of one board's view against the board's data. `inPlayOrder`: the page lists the
// cards of each trick in the order they were played.
function checkView(board, view, what, line, pairs, inPlayOrder) {
  checkDd(board, view, line, what);
  const deal = dealOf(board);
  const play = playOf(board);
  expectEqual(view.points, deal.map(pointsOf), what + ': points');
  if (!view.centre.includes('Kwetsbaar: ' + board[kBoard.vulnerability])) fault(what + ': centre "' + view.centre + '"');
  checkPairScore(board[kBoard.ownerScore], view.result['Score paar'], pairs, what);
  if (view.listScores) expectEqual(view.listScores[1], view.result['Score paar'], what + ': the pair\'s score in the list');
  if (board[kBoard.outcome] !== 0) {
    expectEqual(view.steps, [handsAfter(deal, play, 0)], what + ': the hands of a board without play');
    return;
  }
  const ns = signed(northSouthScore(board));
  expectEqual([view.result.Score, view.listScores && view.listScores[0]], ['NZ ' + ns, view.listScores ? ns : undefined], what + ': the score by side');
  const tricks = Math.max(board[kBoard.trickLines], Math.ceil(play.length / 4));
  expectEqual(view.tricks.length, tricks, what + ': tricks listed');
  expectEqual(view.steps.length, tricks + 1, what + ': steps');
  for (let t = 0; t < view.steps.length; ++t)
    expectEqual(view.steps[t], handsAfter(deal, play, t), what + ': the hands after trick ' + t);
  // Every trick, the last one too, from its leader on in playing order; the first led by the
  // seat after declarer, the lead the card of that seat.
  const declarer = kSeatOfLetter[board[kBoard.declarer]];
  expectEqual(view.tricks.length > 0 ? view.tricks[0][0] : (declarer + 1) % 4, (declarer + 1) % 4, what + ': the leader of trick 1');
  for (let t = 0; t < view.tricks.length; ++t) {
    const leader = view.tricks[t][0];
    if (leader < 0) continue;
    expectEqual(view.trickCards[t].map(function (c) { return seatOf(deal, c); }),
      view.trickCards[t].map(function (c, k) { return (leader + k) % 4; }), what + ': the seats of trick ' + (t + 1) + ' in playing order');
    if (inPlayOrder && play[4 * t]) expectEqual(leader, seatOf(deal, play[4 * t]), what + ': the leader of trick ' + (t + 1));
  }
  const led = play.slice(0, 4).find(function (c) { return seatOf(deal, c) === (declarer + 1) % 4; });
  expectEqual(view.led, led ? String(cardNumber(led)) : null, what + ': the lead');
  const counted = play.length >= 2 && play[1] !== led ? String(cardNumber(play[1])) : null;
  expectEqual(view.countedLead, counted, what + ': the card the counting took as the lead');
  const whole = view.tricks.filter(function (t) { return t[1] >= 0; }).length;
  if (whole === 13) {
    const won = view.tricks.filter(function (t) { return t[1] === declarer || t[1] === (declarer + 2) % 4; }).length;
    expectEqual(won, tricksMade(board), what + ': the declaring side\'s tricks');
    expectEqual(view.claim, '', what + ': no claim');
  } else if (tricks > 0) {
    expectEqual(view.claim, (whole === 0 ? 'Geclaimd voor de eerste slag' : 'Geclaimd na ' + whole + (whole === 1 ? ' slag' : ' slagen')) +
      ': de leider maakt er ' + tricksMade(board), what + ': the claim');
  }
}

// ---- The browser ------------------------------------------------------------------------------

let browser = null;
const openPage = function (url, width, height) { return openPageIn(browser, url, width, height); };


async function checkEveryBoard(data, what, csv, inPlayOrder) {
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
      if (board) {
        checkView(board, b.view, what + ', session ' + s.session + ', board ' + b.number, csv && csv.get(csvKey(data.sessions[s.session], board)),
          data.sessions[s.session][kSession.pairs], inPlayOrder);
      }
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
  expectEqual(await page.evaluate(position), 'slag 2 van ' + Math.max(13, tricks), what + ': after three steps on and one back');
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
  // The view's box in the page's coordinates, which the clip of a screenshot takes.
  const box = await page.evaluate(function () {
    const r = document.querySelector('.board-view').getBoundingClientRect();
    return { x: r.left + window.scrollX, y: r.top + window.scrollY, width: r.width, height: r.height };
  });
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

// ---- Addresses, history, the phone, the list's steps, without JavaScript, print -------------

function wait(ms) { return new Promise(function (resolve) { setTimeout(resolve, ms); }); }

function sessionAddress(data, session, board) {
  const s = data.sessions[session];
  return '#sessie=' + [dateKey(s), s[kSession.event], s[kSession.owner]].map(encodeURIComponent).join('/') +
    (board === undefined ? '' : '&spel=' + board);
}
function rowAddress(data, pair, n) {
  return '#paar=' + names(data, pair).map(encodeURIComponent).join('/') + '&situatie=' + n;
}

// Read in the page: what is open (rows and sessions by their data attributes, the boards by
// session and number) and where the target of `selector` stands in the window.
function openState(selector) {
  const target = selector ? document.querySelector(selector) : null;
  const box = target && target.getBoundingClientRect();
  return {
    rows: Array.from(document.querySelectorAll('tr.row.open'), function (r) { return r.getAttribute('data-pair') + '/' + r.getAttribute('data-n'); }),
    sessions: Array.from(document.querySelectorAll('tr.session.open'), function (r) { return r.getAttribute('data-session'); }),
    boards: Array.from(document.querySelectorAll('tr.board-row'), function (r) {
      const item = r.previousElementSibling;
      return item.getAttribute('data-session') + '/' + item.getAttribute('data-board');
    }),
    hash: location.hash, scrollY: window.scrollY, height: window.innerHeight,
    atBottom: window.scrollY + window.innerHeight >= document.documentElement.scrollHeight - 1,
    top: box ? box.top : null, viewTop: document.querySelector('.board-view') ? document.querySelector('.board-view').getBoundingClientRect().top : null,
  };
}

// An address of a board, of a row and of a session opens its target open, at the top of the
// window (or the page scrolled to its end), at 1280 x 900 and at 420 x 800.
async function checkAddressesOpenAtTheTop(club) {
  const what = 'club batch, addresses';
  const order = club.sessions.map(function (s, i) { return i; }).sort(function (a, b) { return dateKey(club.sessions[a]).localeCompare(dateKey(club.sessions[b])) || a - b; });
  const session = order[Math.floor(order.length / 2)];
  const boards = (club.boards.get(session) || []).map(function (b) { return b[kBoard.number]; }).sort(function (a, b) { return a - b; });
  const board = boards[Math.floor(boards.length / 2)];
  const pair = club.sections[club.sections.length - 1];
  const cases = [
    { address: sessionAddress(club, session, board), target: 'tr.board-row', open: { sessions: [String(session)], boards: [session + '/' + board] } },
    { address: sessionAddress(club, session), target: 'tr.session.open', open: { sessions: [String(session)], boards: [] } },
    { address: rowAddress(club, pair, 0), target: 'tr.row.open', open: { rows: [pair + '/0'], boards: [] } },
  ];
  for (const [width, height] of [[1280, 900], [420, 800]]) {
    for (const c of cases) {
      const page = await openPage(club.url + c.address, width, height);
      // The item row before the board's view is the board's top.
      const state = await page.evaluate(openState, c.target === 'tr.board-row' ? 'tr.board-row' : c.target);
      const itemTop = c.target === 'tr.board-row' ? await page.evaluate(function () { return document.querySelector('tr.board-row').previousElementSibling.getBoundingClientRect().top; }) : state.top;
      for (const key of Object.keys(c.open)) expectEqual(state[key], c.open[key], what + ': ' + c.address + ' at ' + width + ' px opens');
      if (itemTop === null || itemTop < 0 || (itemTop > 60 && !state.atBottom) || itemTop > state.height - 100)
        fault(what + ': ' + c.address + ' at ' + width + 'x' + height + ' puts its target at ' + itemTop + ' px');
      await closePage(page, what + ' ' + c.address);
    }
  }
}

// Each opening by hand is an entry of the history: Back walks them back, scroll position and
// all, Forward walks them again.
async function checkBackAndForward(data) {
  const what = 'example batch, Back and Forward';
  const page = await openPage(data.url);
  const session = Number(await page.evaluate(function () { return document.querySelector('table.sessions tr.session').getAttribute('data-session'); }));
  const numbers = (data.boards.get(session) || []).map(function (b) { return b[kBoard.number]; }).sort(function (a, b) { return a - b; });
  const steps = [await page.evaluate(openState)];
  const click = async function (source) {
    await page.evaluate(source);
    await wait(50);
    steps.push(await page.evaluate(openState));
  };
  await click(function () { document.querySelector('table.sessions tr.session td.event button.open').click(); });
  await click(function () { document.querySelectorAll('tr.boards tr.board-item button.open')[0].click(); });
  await page.evaluate(function () { window.scrollBy(0, 120); });
  steps[steps.length - 1].scrollY = await page.evaluate(function () { return window.scrollY; });
  await click(function () { document.querySelectorAll('tr.boards tr.board-item button.open')[1].click(); });
  expectEqual(steps.map(function (s) { return [s.sessions, s.boards, s.hash]; }), [
    [[], [], ''],
    [[String(session)], [], sessionAddress(data, session)],
    [[String(session)], [session + '/' + numbers[0]], sessionAddress(data, session, numbers[0])],
    [[String(session)], [session + '/' + numbers[1]], sessionAddress(data, session, numbers[1])],
  ], what + ': the openings');
  for (let i = steps.length - 2; i >= 0; --i) {
    await page.evaluate(function () { history.back(); });
    await wait(150);
    const state = await page.evaluate(openState);
    expectEqual([state.sessions, state.boards, state.hash, state.scrollY], [steps[i].sessions, steps[i].boards, steps[i].hash, steps[i].scrollY],
      what + ': Back to opening ' + i + ' (sessions, boards, address, scroll position)');
  }
  for (let i = 1; i < steps.length; ++i) {
    await page.evaluate(function () { history.forward(); });
    await wait(150);
    const state = await page.evaluate(openState);
    expectEqual([state.sessions, state.boards, state.hash], [steps[i].sessions, steps[i].boards, steps[i].hash], what + ': Forward to opening ' + i);
  }
  await closePage(page, what);
}

// In a list: the bar's buttons and Page Up / Page Down step to the board before and after,
// one board open at a time; Escape closes it; Home and End work with the focus anywhere; an
// open board leaves the list's columns as they were.
async function checkBoardSteps(data) {
  const what = 'example batch, previous and next board';
  const page = await openPage(data.url);
  const widths = function () { return Array.from(document.querySelector('tr.boards table.list thead tr').cells, function (c) { return Math.round(c.getBoundingClientRect().width); }); };
  await page.evaluate(function () { document.querySelector('table.sessions tr.session td.event button.open').click(); });
  const before = await page.evaluate(widths);
  const shown = async function () {
    return page.evaluate(function () {
      const views = document.querySelectorAll('.board-view');
      const position = views[0] && views[0].querySelector('.position');
      return [Array.from(views, function (v) { return v.getAttribute('data-board'); }), position ? position.textContent : null,
        document.activeElement && document.activeElement.className];
    });
  };
  const items = await page.evaluate(function () { return Array.from(document.querySelectorAll('tr.boards tr.board-item'), function (i) { return i.getAttribute('data-board'); }); });
  await page.evaluate(function () { document.querySelectorAll('tr.boards tr.board-item button.open')[0].click(); });
  expectEqual(await page.evaluate(widths), before, what + ': the list\'s columns with a board open');
  const bar = await page.evaluate(function () {
    return Array.from(document.querySelectorAll('.board-view .board-steps button'), function (b) { return [b.getAttribute('data-board-step'), b.textContent, b.disabled]; });
  });
  expectEqual(bar, [['previous', 'eerste spel', true], ['next', 'Spel ' + items[1] + ' \u203A', false], ['close', 'Sluiten', false]], what + ': the bar of the first board');
  await page.focus('.board-view');
  await page.keyboard.press('PageDown');
  expectEqual((await shown())[0], [items[1]], what + ': Page Down on the view');
  await page.click('.board-view button[data-board-step="next"]');
  expectEqual((await shown())[0], [items[2]], what + ': the next button');
  await page.click('.board-view button[data-board-step="previous"]');
  expectEqual((await shown())[0], [items[1]], what + ': the previous button');
  // The example session's second board was played; the focus on the page, the view in sight.
  const blur = function () { document.activeElement.blur(); };
  await page.evaluate(blur);
  await page.keyboard.press('End');
  const end = (await shown())[1];
  await page.keyboard.press('Home');
  const home = (await shown())[1];
  if (!/^slag \d+ van 13/.test(end) || home !== 'voor de uitkomst') fault(what + ': End and Home with the focus on the page: ' + end + ', ' + home);
  await page.keyboard.press('PageUp');
  expectEqual((await shown())[0], [items[0]], what + ': Page Up with the focus on the page');
  // Out of sight, the keys scroll the page.
  await page.evaluate(function () { window.scrollTo(0, 0); });
  await page.evaluate(blur);
  await page.keyboard.press('PageDown');
  await wait(300);
  expectEqual([(await shown())[0], await page.evaluate(function () { return window.scrollY > 0; })], [[items[0]], true], what + ': Page Down with the board out of sight');
  await page.evaluate(function (n) { document.querySelector('tr.boards tr.board-item[data-board="' + n + '"] button.open').click(); }, items[3]);
  expectEqual((await shown())[0], [items[3]], what + ': opening another board of the list closes the one open');
  await page.keyboard.press('Escape');
  const closed = await shown();
  expectEqual([closed[0], closed[2]], [[], 'open'], what + ': Escape closes the board, the focus on its row');
  // The screenshot: a board with its bar, in mid-play.
  await page.evaluate(function (n) {
    document.querySelector('tr.boards tr.board-item[data-board="' + n + '"] button.open').click();
    const view = document.querySelector('.board-view');
    for (let i = 0; i < 4; ++i) view.querySelector('button[data-step="next"]').click();
  }, items[1]);
  await page.evaluate(function () { document.querySelector('tr.board-row').previousElementSibling.scrollIntoView({ block: 'start' }); });
  await page.screenshot({ path: options['screenshot-steps'] });
  await closePage(page, what);
}

// Read in the page: every board of every session, opened in turn before the lead, and the
// boxes of its hands' cards and names against the centre, the other hands, the line of the
// lead values and the window.
function handOverlaps() {
  const out = [];
  const rects = function (el) {
    const range = document.createRange();
    range.selectNodeContents(el);
    return Array.from(range.getClientRects()).filter(function (r) { return r.width > 0 && r.height > 0; });
  };
  const meet = function (a, b) { return a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5; };
  let boards = 0;
  for (const row of document.querySelectorAll('table.sessions tr.session')) {
    row.querySelector('td.event button.open').click();
    for (const item of row.nextElementSibling.querySelectorAll('tr.board-item')) {
      item.querySelector('button.open').click();
      const view = item.nextElementSibling.querySelector('.board-view');
      const hands = Array.from(view.querySelectorAll('.hand'), function (h) { return { seat: h.getAttribute('data-seat'), rects: rects(h) }; });
      const others = [{ seat: 'centre', rects: [view.querySelector('.centre').getBoundingClientRect()] }];
      const leads = view.querySelector('.lead-values');
      if (leads) others.push({ seat: 'lead values', rects: rects(leads) });
      for (const hand of hands) {
        for (const r of hand.rects) {
          if (r.left < 0 || r.right > window.innerWidth) out.push([item.getAttribute('data-session'), item.getAttribute('data-board'), hand.seat, 'window', Math.round(r.left), Math.round(r.right)]);
          for (const other of others.concat(hands.filter(function (h) { return h !== hand; }))) {
            if (other.rects.some(function (o) { return meet(r, o); })) out.push([item.getAttribute('data-session'), item.getAttribute('data-board'), hand.seat, other.seat]);
          }
        }
      }
      ++boards;
      item.querySelector('button.open').click();
    }
    row.querySelector('td.event button.open').click();
  }
  return { boards: boards, overlaps: out.slice(0, 20), count: out.length };
}

// Read in the page: the texts a player reads smaller than 14 px (an SVG text by its size on
// the screen) or reaching out of the window, the controls smaller than 44 x 44 px, and the
// texts whose colour has a contrast below 4.5:1 against their background.
function smallAndPale() {
  const luminance = function (colour) {
    const c = colour.match(/[\d.]+/g).slice(0, 3).map(function (v) {
      const x = Number(v) / 255;
      return x <= 0.03928 ? x / 12.92 : Math.pow((x + 0.055) / 1.055, 2.4);
    });
    return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
  };
  const background = function (el) {
    for (; el; el = el.parentElement) {
      const c = getComputedStyle(el).backgroundColor;
      if (c && c !== 'transparent' && !/rgba\(.*, 0\)$/.test(c)) return c;
    }
    return 'rgb(255, 255, 255)';
  };
  const visible = function (el) {
    const box = el.getBoundingClientRect();
    return box.width > 0 && box.height > 0 && getComputedStyle(el).visibility !== 'hidden';
  };
  const small = [], pale = [], controls = [], clipped = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  const seen = new Set();
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const el = node.parentElement;
    if (!node.textContent.trim() || !el || seen.has(el) || el.closest('script, noscript, title') || !visible(el)) continue;
    seen.add(el);
    const style = getComputedStyle(el);
    let size = parseFloat(style.fontSize);
    const svg = el.closest('svg');
    if (svg) size *= el.getScreenCTM().a;
    const box = el.getBoundingClientRect();
    if (box.left < -0.5 || box.right > window.innerWidth + 0.5) clipped.push([el.tagName, node.textContent.trim().slice(0, 20), Math.round(box.left), Math.round(box.right)]);
    if (size < 13.95) small.push([el.tagName, el.className.baseVal !== undefined ? el.className.baseVal : el.className, node.textContent.trim().slice(0, 20), Math.round(size * 10) / 10]);
    const colour = svg ? style.fill : style.color;
    if (!/^rgb/.test(colour)) continue;
    const a = luminance(colour), b = luminance(background(el));
    const ratio = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
    if (ratio < 4.5) pale.push([el.tagName, String(el.className), node.textContent.trim().slice(0, 20), Math.round(ratio * 100) / 100]);
  }
  for (const el of document.querySelectorAll('button, a[href]')) {
    if (!visible(el)) continue;
    const box = el.getBoundingClientRect();
    if (box.width < 43.5 || box.height < 43.5) controls.push([el.tagName, el.className, el.textContent.slice(0, 20), Math.round(box.width), Math.round(box.height)]);
  }
  const unique = function (list) { return Array.from(new Set(list.map(JSON.stringify))).slice(0, 12); };
  return { small: unique(small), clipped: unique(clipped), pale: unique(pale), controls: unique(controls) };
}

// On a phone, 360 and 420 pixels wide: no hand of any board runs into another part of the
// diagram or out of the window; with rows, sessions and a board open the texts, controls and
// colours as players need them; a tap on a chart shows its point's value.
async function checkPhone(examples, club) {
  for (const [data, what] of [[club, 'club batch'], [examples, 'example batch']]) {
    for (const width of [360, 420]) {
      const page = await openPage(data.url, width, 800);
      const found = await page.evaluate(handOverlaps);
      if (found.count > 0) fault(what + ' at ' + width + ' px: ' + found.count + ' hand boxes meet another part or leave the window: ' + JSON.stringify(found.overlaps));
      if (found.boards === 0) fault(what + ' at ' + width + ' px: no boards');
      await closePage(page, what + ' at ' + width + ' px, hands');
    }
  }
  // The example batch: a row of the first partnership with its first board in mid-play, the
  // double-dummy figures in it, and a session with a board.
  const pair = examples.sections[0];
  for (const width of [360, 420]) {
    const page = await openPage(examples.url + rowAddress(examples, pair, 0), width, 800);
    await page.evaluate(function () {
      // The first board of the row with a play and the double-dummy figures.
      for (const item of document.querySelectorAll('tr.boards tr.board-item')) {
        item.querySelector('button.open').click();
        if (document.querySelector('.board-view .dd button, .board-view button[data-step="next"]') && document.querySelector('.board-view .lead-values')) break;
      }
      const view = document.querySelector('.board-view');
      for (let i = 0; i < 5; ++i) view.querySelector('button[data-step="next"]').click();
      const session = document.querySelector('table.sessions tr.session');
      session.querySelector('td.event button.open').click();
      session.nextElementSibling.querySelector('tr.board-item button.open').click();
    });
    const found = await page.evaluate(smallAndPale);
    expectEqual(found, { small: [], clipped: [], pale: [], controls: [] },
      'example batch at ' + width + ' px: texts below 14 px or out of the window, colours below 4.5:1, controls below 44 x 44 px');
    // A tap on a chart point.
    const chart = await page.evaluate(function () {
      const svg = document.querySelector('svg.chart');
      const point = svg && svg.querySelectorAll('circle.point')[1];
      if (!point) return null;
      point.scrollIntoView({ block: 'center' });
      const box = point.getBoundingClientRect();
      return { x: box.left + box.width / 2, y: box.top + box.height / 2, title: point.querySelector('title').textContent };
    });
    if (chart) {
      await page.touchscreen.tap(chart.x, chart.y);
      expectEqual(await page.evaluate(function () { return document.querySelector('.chart-value').textContent; }), chart.title, 'example batch at ' + width + ' px: a tap on a chart point');
    } else {
      fault('example batch at ' + width + ' px: no chart');
    }
    await closePage(page, 'example batch at ' + width + ' px');
  }
  // The screenshot: a board on a phone 360 pixels wide, before the lead with its lead values.
  const page = await openPage(examples.url + rowAddress(examples, pair, 0), 360, 800);
  await page.evaluate(function () {
    for (const item of document.querySelectorAll('tr.boards tr.board-item')) {
      item.querySelector('button.open').click();
      if (document.querySelector('.board-view .lead-values')) break;
    }
  });
  await page.evaluate(function () { document.querySelector('tr.board-row').previousElementSibling.scrollIntoView({ block: 'start' }); });
  await page.screenshot({ path: options['screenshot-phone'] });
  await closePage(page, 'example batch, the phone screenshot');
}

// With JavaScript off a notice says that the boards need it, and the tables are there; with it
// on the notice is not shown.
async function checkWithoutScript(data) {
  const what = 'example batch without JavaScript';
  const page = await browser.newPage();
  await page.setJavaScriptEnabled(false);
  await page.goto(data.url, { waitUntil: 'load' });
  const off = await page.evaluate(function () {
    const notice = document.querySelector('.no-script');
    return [notice ? notice.getBoundingClientRect().height > 0 : false, notice ? notice.textContent.split(':')[0] : '', document.querySelectorAll('table.counts tr.row').length > 0];
  });
  expectEqual(off, [true, 'JavaScript staat uit', true], what + ': the notice and the tables');
  await page.close();
  const on = await openPage(data.url);
  expectEqual(await on.evaluate(function () { return document.querySelectorAll('.no-script').length === 0 || document.querySelector('.no-script').getBoundingClientRect().height === 0; }), true,
    'example batch with JavaScript: no notice');
  await closePage(on, 'example batch with JavaScript');
}

// Printed: the print button of a partnership prints that partnership alone; an open board is
// not split over a page break; the page's own print prints every partnership.
async function checkPrint(data) {
  const what = 'club batch, printed';
  const page = await openPage(data.url + rowAddress(data, data.sections[1], 0));
  await page.evaluate(function () { document.querySelector('tr.boards tr.board-item button.open').click(); });
  await page.emulateMediaType('print');
  const shownSections = function () {
    return [Array.from(document.querySelectorAll('section'), function (s) { return getComputedStyle(s).display !== 'none'; }),
      getComputedStyle(document.querySelector('.board-view')).breakInside];
  };
  const all = await page.evaluate(shownSections);
  expectEqual(all, [data.sections.map(function () { return true; }).concat([true]), 'avoid'], what + ': every section, an open board whole');
  await page.evaluate(function () {
    window.print = function () {};
    document.querySelectorAll('section.partnership')[1].querySelector('button.print').click();
  });
  const one = await page.evaluate(shownSections);
  expectEqual(one, [data.sections.map(function (p, i) { return i === 1; }).concat([false]), 'avoid'], what + ': by the print button of the second partnership');
  await page.setViewport({ width: 800, height: 1100 });
  await page.evaluate(function () { document.querySelectorAll('section.partnership')[1].scrollIntoView(); });
  await page.screenshot({ path: options['screenshot-print'] });
  await page.evaluate(function () { window.dispatchEvent(new Event('afterprint')); });
  expectEqual((await page.evaluate(shownSections))[0].every(function (x) { return x; }), true, what + ': after printing, every section again');
  await closePage(page, what);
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
    function () { return checkAddressesOpenAtTheTop(club); },
    function () { return checkBackAndForward(examples); },
    function () { return checkBoardSteps(examples); },
    function () { return checkPhone(examples, club); },
    function () { return checkWithoutScript(examples); },
    function () { return checkPrint(club); },
    async function () { boards += await checkEveryBoard(examples, 'example batch', readCsv(options['examples-csv']), true); },
    async function () { boards += await checkEveryBoard(club, 'club batch', null, true); },
    async function () { boards += await checkEveryBoard(readPage(options.reordered), 'reordered page', null, false); },
  ];
  for (const group of groups) {
    try {
      await group();
    } catch (e) {
      fault('a group of checks stopped: ' + (e && e.stack || e));
    }
  }
  await browser.close();
  console.log('overview_checks: ' + boards + ' boards stepped through, ' + faults.count + ' fault(s)');
  process.exit(faults.count > 0 ? 1 : 0);
})();
