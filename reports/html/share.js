// Sharing a board of output/overzicht.html, a script run before the page's own (overview.js),
// which calls shareView once with the parts of it that this one needs (pageParts there) and
// then the function it returns for every board's view that it opens:
// - the seats of the vulnerable side marked, red as players know it, and said in their title;
// - "Kopieer als PBN": the board as a PBN game on the clipboard, as the session's PBN file
//   holds it (the Event and Date tags only on the first board of a session, as there), with the
//   line ends of the PBN files on the reader's system;
// - "Open in een handviewer": a link to a public online hand viewer with the deal, the auction
//   and the play in the LIN form that such viewers read.
'use strict';
function shareView(page) {
  const F = page.kBoardField;
  const kPbnVulnerable = { Niemand: '-', NZ: 'NS', OW: 'EW', Allen: 'All' };
  const kLinVulnerable = { Niemand: 'o', NZ: 'n', OW: 'e', Allen: 'b' };
  const kVulnerableSeats = { Niemand: [], NZ: [0, 2], OW: [1, 3], Allen: [0, 1, 2, 3] };
  const kPbnCall = { pas: 'pass', dbl: 'X', rdbl: 'XX' };
  const kLinCall = { pas: 'p', dbl: 'd', rdbl: 'r' };
  const kSeats = 'NESW';
  const kSuits = 'SHDC';
  const kRanks = 'AKQJT98765432';
  const kViewer = 'https://www.bridgebase.com/tools/handviewer.html?lin=';
  const kPlayed = page.kPlayed, kPassedOut = page.kPassedOut;
  const kSessionEvent = page.kSessionField.event, kSessionPairs = page.kSessionField.pairs;
  // The line ends of the PBN files on the reader's system.
  const kLineEnd = /^Win/.test(navigator.platform || '') ? '\r\n' : '\n';

  function cardText(index) { return kSuits[Math.floor(index / 13)] + kRanks[index % 13]; }
  function tag(name, value) { return '[' + name + ' "' + value + '"]\n'; }
  // The event as the file names write it: its first two blanks as "_".
  function eventForFiles(event) { return event.replace(' ', '_').replace(' ', '_'); }
  function callsOf(board) { return board[F.auction] === '' ? [] : board[F.auction].split(' '); }

  // The trick lines of the play, each as its cards by the seat from the trick's leader on
  // (null where that seat has no card in the line), the seat after the declarer leading first
  // and each trick's winner the next; the cards of a line in the order of the page's play.
  function trickLines(board, leader) {
    const holder = page.holdersOf(page.dealOf(board));
    const cards = page.playedCards(board);
    const lines = [];
    for (let t = 0; t < board[F.trickLines]; ++t) {
      const line = cards.slice(4 * t, 4 * t + 4);
      lines.push([0, 1, 2, 3].map(function (k) {
        const found = line.find(function (c) { return c >= 0 && holder[c] === (leader + k) % 4; });
        return found === undefined ? null : found;
      }));
    }
    return lines;
  }

  // The board's PBN game as the session's PBN file holds it, its line ends "\n", without the
  // empty lines that end a game (and stand for the calls of a board without an auction).
  function pbnGame(board, session, first) {
    return pbnText(board, session, first).replace(/\n+$/, '\n');
  }
  function pbnText(board, session, first) {
    const s = page.sessions[session];
    const declarer = page.pbnSeat(board[F.declarer]);
    const dealer = kSeats[board[F.dealer]];
    const pairs = s[kSessionPairs];
    let out = '';
    const date = page.dateKey(session);  // yyyymmdd
    if (first) out += tag('Event', eventForFiles(s[kSessionEvent])) + tag('Date', date.slice(0, 4) + '.' + date.slice(4, 6) + '.' + date.slice(6));
    out += tag('Board', board[F.number]);
    ['North', 'East', 'South', 'West'].forEach(function (name, seat) { out += tag(name, board[F.names][seat]); });
    out += tag('Dealer', dealer) + tag('Vulnerable', kPbnVulnerable[board[F.vulnerability]]) +
      tag('Deal', 'N:' + board[F.hands]) + tag('Scoring', pairs ? 'MP' : 'IMP') +
      tag('Declarer', declarer < 0 ? ' ' : kSeats[declarer]) + tag('Contract', board[F.contract].replace(/x/g, 'X'));
    if (board[F.outcome] !== kPassedOut) {
      let tricks = 0;
      if (board[F.outcome] === kPlayed) {
        const bid = (parseInt(board[F.contract], 10) || 0) + 6;
        tricks = board[F.result].includes('=') ? bid : bid + (parseInt(board[F.result], 10) || 0);
      }
      out += tag('Result', tricks);
    }
    out += '{Score ' + (board[F.owner] % 2 === 0 ? 'NZ' : 'OW') + ' = ' + board[F.ownerScore] + '}' +
      (pairs ? '\n' : '{ (datumscore ' + board[F.datum] + ')\n}');
    out += tag('Score', board[F.score]) + tag('Auction', dealer);
    const calls = callsOf(board);
    let notes = 0;
    calls.forEach(function (call, i) {
      const alerted = call.endsWith('*');
      const bare = alerted ? call.slice(0, -1) : call;
      out += (kPbnCall[bare.toLowerCase()] || bare) + (alerted ? '=' + ++notes + '=' : '');
      out += i % 4 === 2 && i !== calls.length - 1 ? '\n' : ' ';
    });
    out += '\n';
    if (board[F.outcome] !== kPlayed || declarer < 0) return out;
    const leader = (declarer + 1) % 4;
    out += tag('Play', kSeats[leader]);
    for (const line of trickLines(board, leader)) {
      out += line.map(function (c) { return c === null ? ' - ' : cardText(c) + ' '; }).join('') + ' \n';
    }
    return out;
  }

  // A name as the LIN form can hold it: its separators "|" and "," as blanks.
  function linName(name) { return String(name || '').replace(/[|,]/g, ' '); }
  function linHand(hand) {
    return hand.map(function (ranks, suit) { return kSuits[suit] + ranks; }).join('');
  }

  // The board in the LIN form: the players (S W N E), the dealer (1 S, 2 W, 3 N, 4 E) and the
  // hands S W N E, the vulnerability, the board's name, the calls ("!" after an alerted one),
  // the cards in the order played, and a claim of the declarer's tricks when the play on the
  // page ends before the thirteenth trick.
  function linOf(board) {
    const deal = page.dealOf(board);
    const order = [2, 3, 0, 1];
    let out = 'pn|' + order.map(function (seat) { return linName(board[F.names][seat]); }).join(',') + '|st||md|' +
      (order.indexOf(board[F.dealer]) + 1) + order.map(function (seat) { return linHand(deal[seat]); }).join(',') +
      '|sv|' + (kLinVulnerable[board[F.vulnerability]] || 'o') + '|ah|Board ' + board[F.number] + '|';
    for (const call of callsOf(board)) {
      const alerted = call.endsWith('*');
      const bare = alerted ? call.slice(0, -1) : call;
      const lin = kLinCall[bare.toLowerCase()] || bare.replace(/NT/, 'N');
      out += 'mb|' + linName(lin) + (alerted ? '!' : '') + '|';
    }
    const declarer = page.pbnSeat(board[F.declarer]);
    if (board[F.outcome] !== kPlayed || declarer < 0) return out;
    let played = 0;
    for (const trick of page.tricksOf(board, page.holdersOf(deal))) {
      const cards = trick.cards.filter(function (c) { return c.card >= 0; });
      if (trick.leader >= 0) {
        cards.sort(function (a, b) { return (a.seat - trick.leader + 4) % 4 - (b.seat - trick.leader + 4) % 4; });
      }
      for (const c of cards) {
        out += 'pc|' + cardText(c.card) + '|';
        ++played;
      }
    }
    if (played < 52) {
      const bid = (parseInt(board[F.contract], 10) || 0) + 6;
      const made = board[F.result].includes('=') ? bid : bid + (parseInt(board[F.result], 10) || 0);
      out += 'mc|' + made + '|';
    }
    return out;
  }

  // Puts `text` on the clipboard; resolves true when that worked.
  function copy(text) {
    if (navigator.clipboard && navigator.clipboard.writeText) {
      return navigator.clipboard.writeText(text).then(function () { return true; }, function () { return false; });
    }
    return Promise.resolve(false);
  }

  // The buttons and the link under a board's view, and the vulnerable seats marked.
  return function (view, board, session) {
    const vulnerable = kVulnerableSeats[board[F.vulnerability]] || [];
    for (let seat = 0; seat < 4; ++seat) {
      const label = view.querySelector('.hand[data-seat="' + kSeats[seat] + '"] .seat');
      if (!label) continue;
      const yes = vulnerable.indexOf(seat) >= 0;
      label.classList.add(yes ? 'vulnerable' : 'not-vulnerable');
      label.title = yes ? 'kwetsbaar' : 'niet kwetsbaar';
    }
    const blocks = page.boardsOfSession(session);
    const first = blocks.length > 0 && blocks[0][F.number] === board[F.number];
    const bar = page.make('div', 'share');
    const button = page.make('button', 'copy-pbn', 'Kopieer als PBN');
    button.type = 'button';
    button.title = 'het spel als PBN (gever, handen, bieding, spelverloop en resultaat) naar het klembord';
    const status = page.make('span', 'share-status');
    status.setAttribute('aria-live', 'polite');
    const game = pbnGame(board, session, first).replace(/\n/g, kLineEnd);
    button.addEventListener('click', function () {
      copy(game).then(function (done) {
        const shown = bar.querySelector('textarea.pbn-text');
        if (shown) shown.remove();
        if (done) {
          status.textContent = 'Gekopieerd.';
          return;
        }
        // The clipboard refused: the text to select and copy by hand.
        status.textContent = 'Kopi\u00EBren lukte niet; selecteer de tekst hieronder.';
        const text = page.make('textarea', 'pbn-text');
        text.readOnly = true;
        text.rows = 8;
        text.value = game;
        bar.append(text);
        text.select();
      });
    });
    const link = page.make('a', 'lin-link', 'Open in een handviewer');
    link.href = kViewer + encodeURIComponent(linOf(board));
    link.target = '_blank';
    link.rel = 'noopener noreferrer';
    link.title = 'het spel met bieding en spelverloop in een online handviewer, om te delen';
    bar.append(button, ' ', link, ' ', status);
    view.append(bar);
  };
}
