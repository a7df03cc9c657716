// What both browser checks need of a batch's overzicht.html: the fields of its board and
// session data, the page's data read from its file, the deal of a board, and the faults found.
'use strict';
const fs = require('fs');
const path = require('path');

// The fields of a board (reports/html_report.cpp, board_to_json) and of a session.
const kBoard = {
  number: 0, dealer: 1, vulnerability: 2, names: 3, owner: 4, hands: 5, auction: 6, outcome: 7,
  contract: 8, declarer: 9, result: 10, score: 11, ownerScore: 12, play: 13, trickLines: 14,
  pair: 15, situations: 16, datum: 17, dd: 18,
};
const kSession = { day: 0, month: 1, year: 2, event: 3, pairs: 4, owner: 5, partner: 6, boards: 7 };
const kSuits = 'SHDC';
const kRanks = 'AKQJT98765432';
const kSeatOfLetter = { N: 0, E: 1, S: 2, W: 3 };

// The page's data blocks read from the file `file`, its text, and the partnerships' sections.
function readPageData(file) {
  const html = fs.readFileSync(file, 'utf8');
  const block = function (id) {
    return JSON.parse(new RegExp('<script type="application/json" id="' + id + '">([\\s\\S]*?)</script>').exec(html)[1]);
  };
  const boards = new Map();
  for (const m of html.matchAll(/<script type="application\/json" class="boards" data-session="(\d+)">([\s\S]*?)<\/script>/g))
    boards.set(Number(m[1]), JSON.parse(m[2]));
  return {
    html: html, url: 'file://' + path.resolve(file), sessions: block('session-data'), pairs: block('pair-data'),
    boards: boards,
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
// The seat that holds `card` ("SA") in `deal`, -1 when none does.
function seatOf(deal, card) {
  for (let seat = 0; seat < 4; ++seat) if (deal[seat][kSuits.indexOf(card[0])].includes(card[1])) return seat;
  return -1;
}
function dateKey(session) { return session[kSession.year] + session[kSession.month] + session[kSession.day]; }

// The lines of a batch's dubbeldummy.csv by csvKey: the fields the checks compare.
function readCsv(file) {
  const lines = new Map();
  for (const line of fs.readFileSync(file, 'utf8').split(/\r?\n/).slice(1)) {
    if (line === '') continue;
    const f = line.split(';');
    lines.set(f[0] + '/' + f[2] + '/' + f[3], {
      contract: f[5], declarer: f[6], tricks: f[7], ddTricks: f[8], lead: f[11], leadCost: f[12],
      lostByDeclarer: f[13], lostByDefence: f[14], claim: f[15],
    });
  }
  return lines;
}
// The key of a board's line in dubbeldummy.csv: date, board number and owner.
function csvKey(session, board) {
  return session[kSession.day] + '-' + session[kSession.month] + '-' + session[kSession.year] + '/' + board[kBoard.number] + '/' + session[kSession.owner];
}

// The faults a check finds, each said on standard error as it is found.
const faults = {
  count: 0,
  fault: function (text) {
    ++faults.count;
    console.error('FAULT: ' + text);
  },
  expectEqual: function (actual, expected, what) {
    const a = JSON.stringify(actual), e = JSON.stringify(expected);
    if (a !== e) faults.fault(what + ':\n  ' + a + ',\n  expected ' + e);
  },
};

// A new tab of `browser` with the page at `url` loaded and its script done, `width` x `height`
// (1280 x 900 unless given) and as a phone up to 420 pixels wide; script errors and console
// errors are kept for closePage.
async function openPage(browser, url, width, height) {
  const page = await browser.newPage();
  page.problems = [];
  page.on('pageerror', function (e) { page.problems.push('script error: ' + e.message); });
  page.on('console', function (m) { if (m.type() === 'error') page.problems.push('console: ' + m.text()); });
  const phone = (width || 1280) <= 420;
  await page.setViewport({ width: width || 1280, height: height || 900, isMobile: phone, hasTouch: phone });
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForSelector('html[data-ready]', { timeout: 20000 });
  return page;
}
// Closes the tab `page`, each script error the page met or recorded a fault.
async function closePage(page, what) {
  const recorded = await page.evaluate(function () { return document.documentElement.getAttribute('data-script-error'); });
  if (recorded) faults.fault(what + ': the page reports a script error: ' + recorded);
  for (const problem of page.problems) faults.fault(what + ': ' + problem);
  await page.close();
}

module.exports = {
  kBoard, kSession, kSuits, kRanks, kSeatOfLetter, readPageData, dealOf, seatOf, dateKey, readCsv,
  csvKey, faults, openPage, closePage,
};
