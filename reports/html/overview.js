// The script of output/overzicht.html. The tables, bars and charts are in the page itself;
// the script makes every situation row open to the boards counted in it, every session row
// open to all boards of that session, and every board open to its view: the four hands with
// their points, the auction, the result and the play, trick by trick. The boards come from
// the JSON blocks that the program wrote per session, each read when it is first needed.
//
// A URL fragment names what is open by what stays the same from one batch to the next, so
// that a link saved after one batch opens the same board after a later one:
//   #paar=<owner>/<partner>/<paren|butler>[&situatie=<n>[&sessie=<yyyymmdd>/<event>&spel=<n>]]
//   #sessie=<yyyymmdd>/<event>/<owner>[&spel=<n>]
// with every name written by encodeURIComponent. Opening a row, a session or a board by hand
// puts its fragment into the address as an entry of the browser's history, so that Back and
// Forward walk the openings; an address opens what it names with it at the top of the window.
// A fragment that names nothing on the page leaves the page at the top.
'use strict';
(function () {
  // Script errors show at the top of the page and stay in the DOM for the tests.
  function reportError(text) {
    const place = document.getElementById('script-error');
    document.documentElement.setAttribute('data-script-error', text);
    if (place) {
      place.hidden = false;
      place.textContent = 'Fout in het script van deze pagina: ' + text;
    }
  }
  window.addEventListener('error', function (e) { reportError(String(e.message)); });

  // Field order of a board in the JSON blocks (reports/html_report.cpp, board_to_json).
  const kBoardField = {
    number: 0, dealer: 1, vulnerability: 2, names: 3, owner: 4, hands: 5, auction: 6,
    outcome: 7, contract: 8, declarer: 9, result: 10, score: 11, ownerScore: 12, play: 13,
    trickLines: 14, pair: 15, situations: 16, datum: 17,
//@dd
    // The board's double-dummy figures (ddOf), in a batch with the analysis. The lines between
    // "//@dd" and "//@end" belong to it: the program writes them only in such a batch.
    dd: 18,
//@end
  };
  // Sessions in batch order, and the partnerships the board data numbers.
  const kSessionField = {
    day: 0, month: 1, year: 2, event: 3, pairs: 4, owner: 5, partner: 6, boards: 7,
    partnerships: 8,
  };
  const kPairField = { file: 0, owner: 1, partner: 2, pairs: 3 };
  const kSeatLetters = 'NOZW';  // seats N, E, S, W as the page shows them
  const kPbnSeat = { N: 0, E: 1, S: 2, W: 3 };
  const kSuitSymbols = ['\u2660', '\u2665', '\u2666', '\u2663'];
  const kSuitNames = ['schoppen', 'harten', 'ruiten', 'klaveren'];
  const kSuitOfLetter = { S: 0, H: 1, D: 2, C: 3 };
  const kRanks = 'AKQJT98765432';  // a card's index is suit * 13 + its place here
  const kShownRank = { A: 'A', K: 'H', Q: 'V', J: 'B', T: '10' };
  const kPoints = { A: 4, K: 3, Q: 2, J: 1 };
  const kOutcomeText = ['', 'Rondpas', 'Spel niet gespeeld', 'Kunstmatige score'];
  const kPlayed = 0;
  const kPassedOut = 1;
  const kNotPlayed = 2;

  function readJson(id) {
    const block = document.getElementById(id);
    return block ? JSON.parse(block.textContent) : [];
  }
  const sessions = readJson('session-data');
  const pairs = readJson('pair-data');
  const boardBlocks = new Map();
  for (const block of document.querySelectorAll('script.boards'))
    boardBlocks.set(Number(block.getAttribute('data-session')), block);

  // The boards of one session in page order.
  function boardsOfSession(session) {
    const block = boardBlocks.get(session);
    return block ? JSON.parse(block.textContent) : [];
  }

  function dateText(session) {
    const s = sessions[session];
    return s[kSessionField.day] + '-' + s[kSessionField.month] + '-' + s[kSessionField.year];
  }
  function dateKey(session) {
    const s = sessions[session];
    return s[kSessionField.year] + s[kSessionField.month] + s[kSessionField.day];
  }

  // ---- What a fragment names ------------------------------------------------------------

  function pairNames(pair) {
    const p = pairs[pair];
    return [p[kPairField.owner], p[kPairField.partner], p[kPairField.pairs] ? 'paren' : 'butler'];
  }
  function sessionNames(session) {
    return [dateKey(session), sessions[session][kSessionField.event]];
  }
  function sessionRowNames(session) {
    return sessionNames(session).concat([sessions[session][kSessionField.owner]]);
  }
  function fragmentValue(names) {
    return names.map(encodeURIComponent).join('/');
  }
  function sameNames(a, b) {
    return a.length === b.length && a.every(function (name, i) { return name === b[i]; });
  }
  // The parts of a fragment as key -> list of names, or null for a fragment of another form.
  function fragmentParts(hash) {
    const parts = new Map();
    if (hash.length < 2) return null;
    for (const piece of hash.slice(1).split('&')) {
      const equals = piece.indexOf('=');
      if (equals < 1) return null;
      try {
        parts.set(piece.slice(0, equals), piece.slice(equals + 1).split('/').map(decodeURIComponent));
      } catch (e) {
        return null;
      }
    }
    return parts;
  }

  // ---- The address and the history ----------------------------------------------------------

  // The fragment that what is open on the page answers to; while a fragment is being followed
  // the openings it makes are no openings by hand and make no history entries.
  let shownHash = '';
  let following = false;
  if ('scrollRestoration' in history) history.scrollRestoration = 'manual';

  function addressOf(fragment) {
    return fragment || location.pathname + location.search;
  }
  // An opening by hand: the current entry keeps the scroll position it is left at, and the
  // opening becomes the next entry.
  function openedByHand(fragment) {
    if (following || fragment === shownHash) return;
    history.replaceState({ scrollY: window.scrollY }, '');
    history.pushState(null, '', addressOf(fragment));
    shownHash = fragment;
  }
  // A closing by hand: the current entry names what stays open.
  function closedByHand(fragment) {
    if (following) return;
    history.replaceState(null, '', addressOf(fragment));
    shownHash = fragment;
  }

  // ---- Elements -------------------------------------------------------------------------

  function make(tag, className, text) {
    const el = document.createElement(tag);
    if (className) el.className = className;
    if (text !== undefined) el.textContent = text;
    return el;
  }
  function isRed(suit) { return suit === 1 || suit === 2; }
  function seatLetter(seat) { return kSeatLetters[seat] || '?'; }
  function pbnSeat(letter) { return letter in kPbnSeat ? kPbnSeat[letter] : -1; }

  // A suit symbol, red or black.
  function suitSign(suit) {
    const el = make('span', isRed(suit) ? 'red' : '', kSuitSymbols[suit]);
    el.setAttribute('aria-label', kSuitNames[suit]);
    return el;
  }
  // A call or contract such as 4H, 3NT or 4Sx: the strain as a symbol, notrump as SA.
  function bid(text) {
    const part = /^([1-7])(NT|[SHDC])(.*)$/.exec(text);
    const el = make('span');
    if (!part) {
      el.textContent = text;
      return el;
    }
    el.append(part[1]);
    if (part[2] === 'NT') el.append('SA');
    else el.append(suitSign(kSuitOfLetter[part[2]]));
    el.append(part[3]);
    return el;
  }
  // A card by its index: suit symbol and Dutch rank.
  function card(index) {
    const el = make('span', 'card');
    if (index < 0) {
      el.textContent = '?';
      return el;
    }
    const rank = kRanks[index % 13];
    el.append(suitSign(Math.floor(index / 13)), kShownRank[rank] || rank);
    return el;
  }
  function buttonOpen(label) {
    const button = make('button', 'open');
    button.type = 'button';
    button.setAttribute('aria-expanded', 'false');
    if (label !== undefined) button.append(label);
    return button;
  }

  // ---- The deal and the play --------------------------------------------------------------

  // The hands as rank texts by seat (N E S W) and suit (S H D C), as the page lists them.
  function dealOf(board) {
    const hands = board[kBoardField.hands].split(' ');
    const deal = [];
    for (let seat = 0; seat < 4; ++seat) {
      const suits = (hands[seat] || '').split('.');
      deal.push([0, 1, 2, 3].map(function (suit) { return suits[suit] || ''; }));
    }
    return deal;
  }
  function cardIndex(suit, rank) {
    const place = kRanks.indexOf(rank);
    return place < 0 ? -1 : suit * 13 + place;
  }
  // The seat holding each card, -1 for a card that no hand holds.
  function holdersOf(deal) {
    const holder = new Array(52).fill(-1);
    for (let seat = 0; seat < 4; ++seat) {
      for (let suit = 0; suit < 4; ++suit) {
        for (const rank of deal[seat][suit]) {
          const index = cardIndex(suit, rank);
          if (index >= 0 && holder[index] < 0) holder[index] = seat;
        }
      }
    }
    return holder;
  }
  function pointsOf(hand) {
    let points = 0;
    for (const ranks of hand) for (const rank of ranks) points += kPoints[rank] || 0;
    return points;
  }
  // The played cards as indexes: one character per card, A-Z for 0 to 25, a-z for 26 to 51.
  function playedCards(board) {
    return Array.from(board[kBoardField.play], function (c) {
      const code = c.charCodeAt(0);
      const index = code >= 97 ? code - 97 + 26 : code - 65;
      return index >= 0 && index < 52 ? index : -1;
    });
  }
  // The trump suit of a contract, -1 at notrump, null when the contract names no strain.
  function trumpOf(contract) {
    const part = /^[1-7](NT|[SHDC])/.exec(contract);
    if (!part) return null;
    return part[1] === 'NT' ? -1 : kSuitOfLetter[part[1]];
  }
  function suitOf(index) { return Math.floor(index / 13); }

  // The card led to the first trick: the leader's card when the leader is known, else the
  // first card the page lists; -1 without a play.
  function leadOf(tricks) {
    const first = tricks[0];
    if (!first || first.cards.length === 0) return -1;
    const led = first.cards.find(function (c) { return c.seat === first.leader; });
    return (led || first.cards[0]).card;
  }
  // The card the situation counting takes as the lead: the page's second card of the first
  // trick; -1 when the page lists fewer than two.
  function countedLeadOf(board) {
    const cards = playedCards(board);
    return cards.length >= 2 ? cards[1] : -1;
  }
  // Declarer's tricks by the result ("=", "+1", "-2"); NaN when the result says none.
  function tricksTaken(board) {
    const result = board[kBoardField.result];
    return Number(board[kBoardField.contract][0]) + 6 + (result === '=' ? 0 : result === '' ? NaN : Number(result));
  }

  // ---- Scores -------------------------------------------------------------------------------

  // The board's score from North-South's side as "+630" or "-100", '' when the page gives none.
  // The result line gives one number: declarer's score on some pages, North-South's on others.
  // Declarer's score is above 0 exactly when the contract was made, so for a declarer of East
  // or West a number whose sign fits the result is declarer's and one whose sign does not is
  // North-South's.
  function scoreNorthSouth(board) {
    const value = Number(board[kBoardField.score]);
    if (board[kBoardField.score] === '' || isNaN(value)) return board[kBoardField.score];
    const declarer = pbnSeat(board[kBoardField.declarer]);
    const taken = tricksTaken(board);
    const made = taken >= Number(board[kBoardField.contract][0]) + 6;
    const declarers = isNaN(taken) || value === 0 || made === value > 0;
    const northSouth = declarer % 2 === 1 && declarers ? -value : value;
    return (northSouth > 0 ? '+' : '') + String(northSouth);
  }
  // The pair's score in one form per scoring form: "46,88%" at pairs (two decimals), "-4,5 IMP"
  // or "+2 IMP" at butler (a sign, decimals only where the page gave some); a text that does
  // not begin with a number as the page wrote it ("-" for a board not played).
  function pairScoreText(text, pairs) {
    const part = /^\s*([+-]?)(\d+)(?:[.,](\d+))?/.exec(text);
    if (!part) return text;
    const value = Number((part[1] === '-' ? '-' : '') + part[2] + '.' + (part[3] || '0'));
    if (pairs) return value.toFixed(2).replace('.', ',') + '%';
    return (value > 0 ? '+' : '') + String(value).replace('.', ',') + ' IMP';
  }
  function isPairs(session) {
    return sessions[session] ? sessions[session][kSessionField.pairs] === true : false;
  }

  // The seat whose card wins a trick of four cards, led by `leader`.
  function winnerOf(cards, leader, trump) {
    let best = cards.find(function (c) { return c.seat === leader; });
    for (const c of cards) {
      const sameSuit = suitOf(c.card) === suitOf(best.card);
      if (sameSuit ? c.card < best.card : suitOf(c.card) === trump) best = c;
    }
    return best.seat;
  }

  // The tricks of a played board, four cards a trick as the page groups them: each card with
  // the seat that holds it in the deal, in playing order from the trick's leader on, and the
  // trick's leader and winner. The seat after the declarer leads to the first trick, the
  // winner of each trick to the next. A trick that is not four cards of four seats (the last
  // one before a claim, or a play the page lists wrongly) has no winner, and the tricks after
  // it no leader (-1); the cards of a trick without a leader, or of seats the deal does not
  // tell apart, stay in the page's order.
  function tricksOf(board, holder) {
    const cards = playedCards(board);
    const declarer = pbnSeat(board[kBoardField.declarer]);
    const trump = trumpOf(board[kBoardField.contract]);
    const count = Math.max(board[kBoardField.trickLines], Math.ceil(cards.length / 4));
    const seen = new Set();
    const tricks = [];
    let leader = declarer < 0 ? -1 : (declarer + 1) % 4;
    for (let t = 0; t < count; ++t) {
      const trick = { cards: [], leader: leader, winner: -1 };
      let fresh = true;
      for (const index of cards.slice(4 * t, 4 * t + 4)) {
        if (index < 0 || seen.has(index)) fresh = false;
        seen.add(index);
        trick.cards.push({ card: index, seat: index < 0 ? -1 : holder[index] });
      }
      const seats = new Set(trick.cards.map(function (c) { return c.seat; }));
      const distinct = fresh && seats.size === trick.cards.length && !seats.has(-1);
      if (distinct && leader >= 0) {
        // The cards from the leader on, clockwise.
        trick.cards.sort(function (a, b) { return (a.seat - leader + 4) % 4 - (b.seat - leader + 4) % 4; });
        if (trick.cards.length === 4 && trump !== null) trick.winner = winnerOf(trick.cards, leader, trump);
      }
      tricks.push(trick);
      leader = trick.winner;
    }
    return tricks;
  }

//@dd
  // ---- The double-dummy figures of a board --------------------------------------------------

  const kDdStrains = [4, 0, 1, 2, 3];  // the table's columns: notrump, then spades to clubs
  const kDdSeats = [0, 2, 1, 3];       // its rows: N, S, E, W

  function cardOfLetter(c) {
    const code = c.charCodeAt(0);
    return code >= 97 ? code - 97 + 26 : code - 65;
  }
  function tricksText(n) { return n + (n === 1 ? ' slag' : ' slagen'); }
  // The card the first trick's leader played and the tricks it gave away against the best
  // lead; null when the figures hold no value for it.
  function leadCost(dd, tricks) {
    const first = tricks[0];
    const lead = first && first.leader >= 0 ? first.cards.find(function (c) { return c.seat === first.leader; }) : null;
    if (!dd.leads || !lead || !dd.leads.has(lead.card)) return null;
    return { card: lead.card, cost: dd.leads.get(lead.card) - Math.min.apply(null, Array.from(dd.leads.values())) };
  }

  // The double-dummy figures of a board (reports/html_dd.h, append_dd_field), null without
  // them: tricks[strain][seat] (strains S H D C and notrump, seats N E S W), the par score from
  // North-South's side and the par contracts; with a contract `leads`, declarer's tricks after
  // the lead of each card the leader holds, by its index (null when they are not known for
  // every card; one digit for all of them when every lead gives the same); when the play was
  // analysed `costs`, the tricks each card gave away, by its index, only the cards that gave
  // some away (a card's letter without a number gave one; null when the play was not analysed);
  // after a claim `claim`, the tricks it gave declarer against double dummy (below 0: it cost).
  function ddOf(board) {
    const text = board[kBoardField.dd];
    if (typeof text !== 'string' || !/^[0-9a-f]{20}-?\d+/.test(text)) return null;
    const parts = text.split(' ');
    const tricks = [];
    for (let strain = 0; strain < 5; ++strain) {
      tricks.push([0, 1, 2, 3].map(function (seat) { return parseInt(text[4 * strain + seat], 16); }));
    }
    const dd = {
      tricks: tricks, parScore: Number(parts[0].slice(20)),
      par: parts[1] ? parts[1].split(',') : [], leads: null, costs: null,
    };
    const declarer = pbnSeat(board[kBoardField.declarer]);
    if (parts.length > 2 && parts[2] !== '' && declarer >= 0) {
      const hand = dealOf(board)[(declarer + 1) % 4];
      const leads = new Map();
      let k = 0;
      for (let suit = 0; suit < 4; ++suit) {
        for (const rank of hand[suit]) leads.set(cardIndex(suit, rank), parseInt(parts[2][parts[2].length === 1 ? 0 : k++], 16));
      }
      if (k === parts[2].length || parts[2].length === 1) dd.leads = leads;
    }
    if (parts.length > 3) {
      dd.costs = new Map();
      for (const m of parts[3].matchAll(/([A-Za-z])(\d*)/g)) dd.costs.set(cardOfLetter(m[1]), m[2] === '' ? 1 : Number(m[2]));
    }
    if (parts.length > 4) dd.claim = Number(parts[4]);
    return dd;
  }

  // A par contract as the solver names it ("3NE+1", "5HXE-2"; "3NEW+1" for either declarer of
  // a side) as the page writes a contract: "3SA O+1", once per declarer.
  function parContracts(entry) {
    const part = /^([1-7])([SHDCN])(X*)([NESW]+)(.*)$/.exec(entry);
    if (!part) return [document.createTextNode(entry)];
    return Array.from(part[4], function (seat) {
      const el = make('span', 'par-contract');
      el.append(bid(part[1] + (part[2] === 'N' ? 'NT' : part[2]) + part[3]), ' ' + seatLetter(pbnSeat(seat)) + part[5]);
      return el;
    });
  }

  // The par: its score for the side that gets it, and its contracts.
  function parText(dd) {
    const el = make('span');
    if (dd.par.length === 0) {
      el.append('0 (rondpas)');
      return el;
    }
    el.append(Math.abs(dd.parScore) + ' voor ' + (dd.parScore >= 0 ? 'NZ' : 'OW') + ': ');
    let first = true;
    for (const entry of dd.par) {
      for (const contract of parContracts(entry)) {
        if (!first) el.append(', ');
        el.append(contract);
        first = false;
      }
    }
    return el;
  }

  // Marks a card of the play that gave tricks away with its cost.
  function markCost(el, dd, index) {
    const cost = dd && dd.costs ? dd.costs.get(index) : undefined;
    if (!cost) return;
    el.classList.add('cost');
    el.setAttribute('data-cost', String(cost));
    el.append(make('sup', 'cost-mark', '-' + cost));
    const text = 'deze kaart gaf ' + (cost === 1 ? 'een slag' : cost + ' slagen') + ' weg (dubbeldummy)';
    el.title = el.title ? el.title + '; ' + text : text;
  }

  // The line under the diagram with declarer's tricks after the lead of each card of the
  // opening leader's hand, in the hand's order: "Uitkomst O: SV 9, HA 8, ..." (suit signs, a dot between); a lead that
  // gives away a trick against the best one stands out. Beside the line, not beside the
  // hand's cards, so that no value can be read as a card.
  function leadValuesLine(dd, deal, leader) {
    const line = make('p', 'lead-values');
    line.title = 'dubbeldummy: de slagen van de leider na elke uitkomst';
    line.append(make('span', 'label', 'Uitkomst ' + seatLetter(leader) + ':'));
    const best = Math.min.apply(null, Array.from(dd.leads.values()));
    for (let suit = 0; suit < 4; ++suit) {
      for (const rank of deal[leader][suit]) {
        const index = cardIndex(suit, rank);
        if (!dd.leads.has(index)) continue;
        const tricks = dd.leads.get(index);
        const option = make('span', 'lead-option' + (tricks > best ? ' costly' : ''));
        option.setAttribute('data-card', String(index));
        option.setAttribute('data-lead', String(tricks));
        option.title = 'na deze uitkomst maakt de leider ' + tricksText(tricks) +
          (tricks > best ? ', ' + (tricks - best) + ' meer dan na de beste uitkomst' : '');
        option.append(card(index), ' ' + tricks);
        if (line.childNodes.length > 1) line.append(' \u00B7 ');
        else line.append(' ');
        line.append(option);
      }
    }
    return line;
  }

  // The double-dummy block of a board's view: the table (declarers down, strains across, the
  // cell of the contract played marked), the par, and for a played contract its double-dummy
  // tricks, the cost of the opening lead and the tricks each side gave away in the play.
  function ddBlock(board, dd, tricks) {
    const block = make('div', 'dd');
    block.append(make('h3', '', 'Dubbeldummy'));
    const table = make('table', 'dd-table');
    table.title = 'slagen van elke leider in elke kleur, dubbeldummy';
    const head = table.createTHead().insertRow();
    head.append(make('th'));
    for (const strain of kDdStrains) {
      const th = make('th');
      th.append(strain === 4 ? 'SA' : suitSign(strain));
      head.append(th);
    }
    const declarer = pbnSeat(board[kBoardField.declarer]);
    const contractStrain = trumpOf(board[kBoardField.contract]);
    const played = board[kBoardField.outcome] === kPlayed && declarer >= 0 && contractStrain !== null;
    const body = table.createTBody();
    for (const seat of kDdSeats) {
      const row = body.insertRow();
      row.append(make('th', '', seatLetter(seat)));
      for (const strain of kDdStrains) {
        const cell = row.insertCell();
        cell.textContent = String(dd.tricks[strain][seat]);
        cell.setAttribute('data-seat', 'NESW'[seat]);
        cell.setAttribute('data-strain', 'SHDCN'[strain]);
        if (played && seat === declarer && strain === (contractStrain < 0 ? 4 : contractStrain)) cell.className = 'contract';
      }
    }
    const list = make('dl', 'result dd-result');
    const line = function (name, content, mark) {
      list.append(make('dt', '', name));
      const value = make('dd');
      value.append(content);
      value.setAttribute('data-dd', mark);
      list.append(value);
    };
    line('Par', parText(dd), 'par');
    if (played) {
      const possible = dd.tricks[contractStrain < 0 ? 4 : contractStrain][declarer];
      const result = board[kBoardField.result];
      const taken = Number(board[kBoardField.contract][0]) + 6 + (result === '=' ? 0 : Number(result));
      line('In dit contract', tricksText(possible) + ' te maken' + (isNaN(taken) ? '' : ', ' + taken + ' gemaakt'), 'tricks');
      const lead = leadCost(dd, tricks);
      if (lead) {
        const text = make('span');
        text.append(card(lead.card), lead.cost > 0 ? ' kostte ' + tricksText(lead.cost) : ' kostte niets');
        line('Uitkomst', text, 'lead');
      }
      if (dd.costs) {
        let byDeclarer = 0, byDefence = 0;
        for (const trick of tricks) {
          for (const c of trick.cards) {
            const cost = dd.costs.get(c.card) || 0;
            if (c.seat < 0) continue;
            if (c.seat % 2 === declarer % 2) byDeclarer += cost;
            else byDefence += cost;
          }
        }
        line('Weggegeven', 'leider ' + byDeclarer + ', tegenspel ' + byDefence, 'lost');
      }
      if (dd.claim !== undefined) line('Claim', dd.claim > 0 ? 'leverde de leider ' + tricksText(dd.claim) + ' op' : dd.claim < 0 ? 'kostte de leider ' + tricksText(-dd.claim) : 'kostte niets', 'claim');
    }
    block.append(table, list);
    if (played && (dd.leads || dd.costs)) {
      block.append(make('p', 'dd-legend', 'Uitkomst onder het diagram: na elke kaart van de uitkomstspeler de slagen van de ' +
        'leider na die uitkomst. In het spelverloop: -1 bij een kaart die een slag weggaf.'));
    }
    return block;
  }

//@end
  // ---- A board's view ---------------------------------------------------------------------

  // A play that ends before the thirteenth trick, as a player says it: "Geclaimd na 11
  // slagen: de leider maakt er 10".
  function claimText(whole, taken) {
    const after = whole === 0 ? 'Geclaimd voor de eerste slag' : 'Geclaimd na ' + whole + (whole === 1 ? ' slag' : ' slagen');
    return isNaN(taken) ? after : after + ': de leider maakt er ' + taken;
  }

  function biddingTable(board) {
    const table = make('table', 'auction');
    const head = table.createTHead().insertRow();
    for (const seat of [3, 0, 1, 2]) head.append(make('th', '', seatLetter(seat)));
    const body = table.createTBody();
    const calls = board[kBoardField.auction] === '' ? [] : board[kBoardField.auction].split(' ');
    let row = body.insertRow();
    let column = (board[kBoardField.dealer] + 1) % 4;  // W N E S: the dealer's column
    for (let i = 0; i < column; ++i) row.insertCell();
    for (const call of calls) {
      if (column === 4) {
        row = body.insertRow();
        column = 0;
      }
      const cell = row.insertCell();
      const alerted = call.endsWith('*');
      cell.append(bid(alerted ? call.slice(0, -1) : call));
      if (alerted) {
        cell.className = 'alert';
        cell.title = 'gealerteerd';
        const star = make('sup', '', '*');
        star.title = 'gealerteerd';
        cell.append(star);
      }
      ++column;
    }
    return table;
  }

  // Contract, result, the lead and the scores: the board's by side, the pair's in the form of
  // its scoring (pairScoreText). The lead is the card led in the play; where the situation
  // counting took another card as the lead, the line says which.
  function resultList(board, tricks, pairs) {
    const list = make('dl', 'result');
    const line = function (name, content) {
      list.append(make('dt', '', name));
      const dd = make('dd');
      dd.append(content);
      list.append(dd);
    };
    if (board[kBoardField.outcome] !== kPlayed) {
      line('Uitslag', kOutcomeText[board[kBoardField.outcome]] || '');
    } else {
      const contract = make('span');
      const declarer = pbnSeat(board[kBoardField.declarer]);
      contract.append(bid(board[kBoardField.contract]), ' door ' + seatLetter(declarer));
      line('Contract', contract);
      line('Resultaat', board[kBoardField.result]);
    }
    const lead = leadOf(tricks);
    if (board[kBoardField.outcome] !== kPassedOut && lead >= 0) {
      const shown = make('span', 'led-card');
      shown.setAttribute('data-card', String(lead));
      shown.append(card(lead));
      const counted = countedLeadOf(board);
      if (counted >= 0 && counted !== lead) {
        const note = make('span', 'counted-lead');
        note.setAttribute('data-card', String(counted));
        note.append('de telling nam ', card(counted), ' als uitkomst: de tweede kaart van slag 1 op de pagina');
        shown.append(note);
      }
      line('Uitkomst', shown);
    }
    if (board[kBoardField.score] !== '') line('Score', 'NZ ' + scoreNorthSouth(board));
    line('Score paar', pairScoreText(board[kBoardField.ownerScore], pairs));
    return list;
  }

  // The view of one board of a session: the diagram with the current trick in its centre,
  // the auction and the result, and for a played board the play with its steps and its list
  // of tricks. Its state is the number of tricks played so far.
  function boardView(board, session) {
    const deal = dealOf(board);
    const holder = holdersOf(deal);
    const played = board[kBoardField.outcome] === kPlayed;
    const tricks = played ? tricksOf(board, holder) : [];
    const names = board[kBoardField.names];
    const owner = board[kBoardField.owner];
    let position = 0;
//@dd
    const dd = ddOf(board);
    const leader = played && dd && dd.leads ? (pbnSeat(board[kBoardField.declarer]) + 1) % 4 : -1;
//@end

    const view = make('div', 'board-view');
    view.tabIndex = 0;
    view.setAttribute('data-board', String(board[kBoardField.number]));
    const diagram = make('div', 'deal');
    const hands = [];
    for (const seat of [0, 3, 1, 2]) {
      const hand = make('div', 'hand' + (seat === owner || seat === (owner + 2) % 4 ? ' ours' : ''));
      hand.setAttribute('data-seat', 'NESW'[seat]);
      const points = pointsOf(deal[seat]);
      hand.setAttribute('data-points', String(points));
      const name = make('div', 'name');
      const pointsText = make('span', 'points', points + (points === 1 ? ' punt' : ' punten'));
      pointsText.title = 'punten: A 4, H 3, V 2, B 1';
      name.append(make('span', 'seat', seatLetter(seat)), make('span', 'player', names[seat] || '-'),
        ' ', pointsText);
      const suits = make('div', 'suits');
      hand.append(name, suits);
      hands[seat] = { element: hand, suits: suits };
      diagram.append(hand);
    }
    const centre = make('div', 'centre');
    const trickCards = [];
    for (let seat = 0; seat < 4; ++seat) {
      trickCards[seat] = make('div', 'trick-card');
      trickCards[seat].setAttribute('data-seat', 'NESW'[seat]);
      centre.append(trickCards[seat]);
    }
    const info = make('div', 'board-info');
    info.append('Spel ' + board[kBoardField.number], make('br'),
      'Gever ' + seatLetter(board[kBoardField.dealer]), make('br'),
      'Kwetsbaar: ' + board[kBoardField.vulnerability]);
    centre.append(info);
    diagram.append(centre);
//@dd
    if (leader >= 0) diagram.append(leadValuesLine(dd, deal, leader));
//@end

    const bidding = make('div', 'bidding');
    bidding.append(biddingTable(board), resultList(board, tricks, isPairs(session)));
    view.append(diagram, bidding);

    const controls = {};
    let positionText = null, wonText = null, trickRows = [];
    if (played) {
      const play = make('div', 'play');
      play.append(make('h3', '', 'Spelverloop'));
      if (tricks.length === 0) {
        play.append(make('p', 'claim', 'Het spelverloop staat niet op de pagina.'));
      } else {
        const bar = make('div', 'steps');
        for (const [step, label, title] of [['begin', '\u00AB', 'naar het begin (Home)'],
          ['back', '\u2039', 'vorige slag (pijl naar links)'],
          ['next', '\u203A', 'volgende slag (pijl naar rechts)'],
          ['end', '\u00BB', 'naar het einde (End)']]) {
          const button = make('button', 'step', label);
          button.type = 'button';
          button.title = title;
          button.setAttribute('aria-label', title);
          button.setAttribute('data-step', step);
          button.addEventListener('click', function () { go(step); });
          controls[step] = button;
        }
        positionText = make('span', 'position');
        positionText.setAttribute('aria-live', 'polite');
        bar.append(controls.begin, controls.back, positionText, controls.next, controls.end);
        wonText = make('p', 'won-tricks');
        const list = make('table', 'tricks');
        const head = list.createTHead().insertRow();
        for (const [text, span] of [['slag', 1], ['voor', 1], ['kaarten', 4], ['wint', 1]]) {
          const th = make('th', '', text);
          th.colSpan = span;
          head.append(th);
        }
        const body = list.createTBody();
        tricks.forEach(function (trick, t) {
          const row = body.insertRow();
          row.setAttribute('data-trick', String(t + 1));
          row.setAttribute('data-leader', String(trick.leader));
          row.setAttribute('data-winner', String(trick.winner));
          const jump = make('button', 'trick-number', String(t + 1));
          jump.type = 'button';
          jump.title = 'naar slag ' + (t + 1);
          jump.addEventListener('click', function () { go(t + 1); });
          row.insertCell().append(jump);
          row.insertCell().textContent = trick.leader < 0 ? '?' : seatLetter(trick.leader);
          for (let k = 0; k < 4; ++k) {
            const cell = row.insertCell();
            const c = trick.cards[k];
            if (!c) continue;
            cell.append(card(c.card));
//@dd
            markCost(cell, dd, c.card);
//@end
            if (c.seat === trick.winner) cell.className = 'won';
          }
          row.insertCell().textContent = trick.winner < 0 ? '-' : seatLetter(trick.winner);
          trickRows.push(row);
        });
        play.append(bar, wonText, list);
        const whole = tricks.filter(function (trick) { return trick.winner >= 0; }).length;
        if (whole < 13) play.append(make('p', 'claim', claimText(whole, tricksTaken(board))));
      }
      view.append(play);
    }
//@dd
    if (dd) view.append(ddBlock(board, dd, tricks));
//@end

    function showHands() {
      const gone = new Set();
      for (let t = 0; t < position; ++t) for (const c of tricks[t].cards) if (c.seat >= 0) gone.add(c.card);
      for (let seat = 0; seat < 4; ++seat) {
        const place = hands[seat];
        place.suits.replaceChildren();
        const left = [];
        for (let suit = 0; suit < 4; ++suit) {
          const line = make('div', 'suit');
          const shown = make('span', 'ranks');
          line.append(suitSign(suit), ' ', shown);
          let ranks = '';
          for (const rank of deal[seat][suit]) {
            const index = cardIndex(suit, rank);
            if (holder[index] === seat && gone.has(index)) continue;
            // A blank between ranks: where a narrow hand wraps its suit, and in copied text.
            if (ranks !== '') shown.append(' ');
            ranks += rank;
            shown.append(make('span', 'rank', kShownRank[rank] || rank));
          }
          if (ranks === '') shown.append('-');
          left.push(ranks);
          place.suits.append(line);
        }
        place.element.setAttribute('data-cards', left.join('.'));
      }
    }

    function showTrick() {
      const trick = position > 0 ? tricks[position - 1] : null;
      for (let seat = 0; seat < 4; ++seat) {
        trickCards[seat].replaceChildren();
        trickCards[seat].className = 'trick-card';
        trickCards[seat].removeAttribute('title');
//@dd
        trickCards[seat].removeAttribute('data-cost');
//@end
      }
      if (trick) {
        for (const c of trick.cards) {
          if (c.seat < 0) continue;
          const place = trickCards[c.seat];
          place.append(card(c.card));
          if (c.seat === trick.leader) {
            place.classList.add('led');
            place.title = 'uitgekomen';
          }
          if (c.seat === trick.winner) place.classList.add('won');
//@dd
          markCost(place, dd, c.card);
//@end
        }
      }
      if (!positionText) return;
      positionText.textContent = position === 0 ? 'voor de uitkomst'
        : 'slag ' + position + ' van ' + Math.max(13, tricks.length) +
          (tricks[position - 1].cards.length < 4 ? ', niet uitgespeeld' : '');
      let northSouth = 0, eastWest = 0;
      for (let t = 0; t < position; ++t) {
        if (tricks[t].winner === 0 || tricks[t].winner === 2) ++northSouth;
        else if (tricks[t].winner >= 0) ++eastWest;
      }
      wonText.textContent = 'Slagen: NZ ' + northSouth + ', OW ' + eastWest;
      trickRows.forEach(function (row, t) { row.classList.toggle('current', t + 1 === position); });
      controls.begin.disabled = controls.back.disabled = position === 0;
      controls.next.disabled = controls.end.disabled = position === tricks.length;
    }

    function go(step) {
      const target = step === 'begin' ? 0 : step === 'back' ? position - 1
        : step === 'next' ? position + 1 : step === 'end' ? tricks.length : step;
      const fresh = Math.max(0, Math.min(tricks.length, target));
      activeView = view;
      if (fresh === position) return;
      position = fresh;
      showHands();
      showTrick();
    }

    view.addEventListener('pointerdown', function () { activeView = view; });
    view.go = go;
    view.hasPlay = tricks.length > 0;
    showHands();
    showTrick();
    return view;
  }

  // ---- A board in a list ----------------------------------------------------------------------

  // The view whose play and list the keys work on when the focus is outside every view: the
  // one opened or used last, while it is on the page. Page Up and Page Down go to another
  // board only while that view is in the window: one scrolled out of sight leaves them to the
  // browser, to scroll the page.
  let activeView = null;
  function inWindow(view) {
    const box = view.getBoundingClientRect();
    return box.bottom > 0 && box.top < window.innerHeight;
  }
  const kPlayKeys = { ArrowLeft: 'back', ArrowRight: 'next', Home: 'begin', End: 'end' };
  const kListKeys = { PageUp: 'previous', PageDown: 'next' };
  document.addEventListener('keydown', function (e) {
    if (e.altKey || e.ctrlKey || e.metaKey || e.shiftKey || e.defaultPrevented) return;
    const target = e.target.closest ? e.target : document.body;
    if (target.closest('input, textarea, select')) return;
    const inView = target.closest('.board-view');
    const view = inView || (activeView && activeView.isConnected ? activeView : null);
    if (!view) return;
    if (e.key in kPlayKeys) {
      if (!view.hasPlay) return;
      view.go(kPlayKeys[e.key]);
    } else if (e.key in kListKeys && view.toNeighbour && (inView || inWindow(view))) {
      view.toNeighbour(kListKeys[e.key]);
    } else if (e.key === 'Escape' && view.close) {
      view.close();
    } else {
      return;
    }
    e.preventDefault();
  });

  // The board row before or after a board's row in its list, null at either end.
  function neighbourItem(item, direction) {
    const step = function (el) { return direction === 'next' ? el.nextElementSibling : el.previousElementSibling; };
    let el = step(item);
    while (el && !el.classList.contains('board-item')) el = step(el);
    return el;
  }

  // Closes the open view under a board's row.
  function closeBoardRow(boardRow) {
    const item = boardRow.previousElementSibling;
    if (activeView && boardRow.contains(activeView)) activeView = null;
    boardRow.remove();
    if (item) item.querySelector('button.open').setAttribute('aria-expanded', 'false');
  }

  // The bar above a board in a list: the boards before and after it in the list, and closing.
  function listBar(view, item) {
    const bar = make('div', 'board-steps');
    for (const [direction, arrow, key] of [['previous', '\u2039', 'Page Up'], ['next', '\u203A', 'Page Down']]) {
      const target = neighbourItem(item, direction);
      const number = target ? target.getAttribute('data-board') : '';
      const button = make('button', 'board-step', direction === 'next' ? 'Spel ' + number + ' ' + arrow : arrow + ' Spel ' + number);
      button.type = 'button';
      button.setAttribute('data-board-step', direction);
      button.title = (direction === 'next' ? 'volgend spel in de lijst' : 'vorig spel in de lijst') + ' (' + key + ')';
      if (!target) {
        button.textContent = direction === 'next' ? 'laatste spel' : 'eerste spel';
        button.disabled = true;
      }
      button.addEventListener('click', function () { view.toNeighbour(direction); });
      bar.append(button);
    }
    const close = make('button', 'board-step close', 'Sluiten');
    close.type = 'button';
    close.setAttribute('data-board-step', 'close');
    close.title = 'dit spel sluiten (Esc)';
    close.addEventListener('click', function () { view.close(); });
    bar.append(close);
    return bar;
  }

  // Opens or closes the view of one board under its row in a list; a list shows one board at a
  // time, so opening one closes the one open. `fragment` names the board, `listFragment` the
  // list. Returns the view when it opened.
  function toggleBoard(button, row, board, session, columns, fragment, listFragment) {
    const next = row.nextElementSibling;
    if (next && next.classList.contains('board-row')) {
      closeBoardRow(next);
      closedByHand(listFragment);
      return null;
    }
    for (const open of row.parentElement.querySelectorAll(':scope > tr.board-row')) closeBoardRow(open);
    const fresh = make('tr', 'board-row');
    const cell = fresh.insertCell();
    cell.colSpan = columns;
    const view = boardView(board, session);
    view.toNeighbour = function (direction) {
      const target = neighbourItem(row, direction);
      if (!target) return;
      target.querySelector('button.open').click();
      const opened = target.nextElementSibling && target.nextElementSibling.querySelector('.board-view');
      target.scrollIntoView({ block: 'start' });
      if (opened) opened.focus({ preventScroll: true });
    };
    view.close = function () {
      if (!fresh.isConnected) return;
      closeBoardRow(fresh);
      closedByHand(listFragment);
      button.focus({ preventScroll: true });
    };
    view.prepend(listBar(view, row));
    shareBoard(view, board, session);
    // The view in a box of its own width, which leaves the list's columns as they are.
    const box = make('div', 'board-box');
    box.append(view);
    cell.append(box);
    row.after(fresh);
    button.setAttribute('aria-expanded', 'true');
    activeView = view;
    openedByHand(fragment);
    return view;
  }

  // ---- The boards of a situation row ------------------------------------------------------

  // Per partnership, per situation: the boards counted in it, made when the partnership is
  // first asked for, from the blocks of the sessions it played in; in date order, then by
  // board number.
  const boardsOfPair = new Map();
  function boardsCounted(pair, n) {
    if (!boardsOfPair.has(pair)) {
      const lists = new Map();
      for (const session of boardBlocks.keys()) {
        const s = sessions[session];
        if (!s || s[kSessionField.partnerships].indexOf(pair) < 0) continue;
        for (const board of boardsOfSession(session)) {
          if (board[kBoardField.pair] !== pair) continue;
          const situations = board[kBoardField.situations];
          for (let i = 0; i + 1 < situations.length; i += 2) {
            if (!lists.has(situations[i])) lists.set(situations[i], []);
            lists.get(situations[i]).push({ session: session, board: board, type: situations[i + 1] });
          }
        }
      }
      for (const list of lists.values()) {
        list.sort(function (a, b) {
          const x = dateKey(a.session), y = dateKey(b.session);
          if (x !== y) return x < y ? -1 : 1;
          if (a.session !== b.session) return a.session - b.session;
          return a.board[kBoardField.number] - b.board[kBoardField.number];
        });
      }
      boardsOfPair.set(pair, lists);
    }
    return boardsOfPair.get(pair).get(n) || [];
  }

  function rowFragment(row) {
    const pair = Number(row.getAttribute('data-pair'));
    return '#paar=' + fragmentValue(pairNames(pair)) + '&situatie=' + row.getAttribute('data-n');
  }

  function countedList(row) {
    const pair = Number(row.getAttribute('data-pair'));
    const n = Number(row.getAttribute('data-n'));
    const items = boardsCounted(pair, n).filter(function (item) { return pageParts.keeps(item.session); });
    const el = make('div');
    if (items.length === 0) {
      el.append(make('p', 'empty-list', 'Geen spellen in deze telling.'));
      return el;
    }
    const names = pairNames(pair);
    const table = make('table', 'list');
    const head = table.createTHead().insertRow();
    for (const t of ['datum', 'event', 'spel', 'geteld voor', 'score paar']) head.append(make('th', '', t));
    const body = table.createTBody();
    for (const item of items) {
      const tr = body.insertRow();
      tr.className = 'board-item';
      tr.setAttribute('data-session', String(item.session));
      tr.setAttribute('data-board', String(item.board[kBoardField.number]));
      tr.insertCell().textContent = dateText(item.session);
      const event = tr.insertCell();
      event.className = 'text';
      event.textContent = sessions[item.session][kSessionField.event];
      const button = buttonOpen('Spel ' + item.board[kBoardField.number]);
      tr.insertCell().append(button);
      const player = tr.insertCell();
      player.className = 'text';
      player.textContent = item.type === 1 ? names[0] : item.type === 2 ? names[1] : 'paar';
      tr.insertCell().textContent = pairScoreText(item.board[kBoardField.ownerScore], isPairs(item.session));
      const fragment = rowFragment(row) + '&sessie=' + fragmentValue(sessionNames(item.session)) +
        '&spel=' + item.board[kBoardField.number];
      button.addEventListener('click', function () {
        toggleBoard(button, tr, item.board, item.session, 5, fragment, rowFragment(row));
      });
    }
    el.append(table);
    return el;
  }

  // ---- The boards of a session ------------------------------------------------------------

  function sessionFragment(session) {
    return '#sessie=' + fragmentValue(sessionRowNames(session));
  }
  function boardFragment(session, number) { return sessionFragment(session) + '&spel=' + number; }

  function sessionList(row) {
    const session = Number(row.getAttribute('data-session'));
    const boards = boardsOfSession(session).slice();
    boards.sort(function (a, b) { return a[kBoardField.number] - b[kBoardField.number]; });
    const el = make('div');
    if (boards.length === 0) {
      el.append(make('p', 'empty-list', 'Geen spellen in deze sessie.'));
      return el;
    }
    const table = make('table', 'list');
    const head = table.createTHead().insertRow();
    for (const t of ['spel', 'contract', 'resultaat', 'uitkomst', 'score NZ', 'score paar'])
      head.append(make('th', t === 'uitkomst' ? 'lead' : '', t));
    const pairs = isPairs(session);
    const body = table.createTBody();
    for (const board of boards) {
      const tr = body.insertRow();
      tr.className = 'board-item';
      tr.setAttribute('data-session', String(session));
      tr.setAttribute('data-board', String(board[kBoardField.number]));
      const button = buttonOpen('Spel ' + board[kBoardField.number]);
      tr.insertCell().append(button);
      const contract = tr.insertCell();
      if (board[kBoardField.outcome] === kPlayed) {
        contract.append(bid(board[kBoardField.contract]),
          ' ' + seatLetter(pbnSeat(board[kBoardField.declarer])));
      } else {
        contract.className = 'text';
        contract.textContent = kOutcomeText[board[kBoardField.outcome]] || '';
      }
      tr.insertCell().textContent = board[kBoardField.result];
      const lead = tr.insertCell();
      lead.className = 'lead';
      const led = board[kBoardField.outcome] === kPlayed ? leadOf(tricksOf(board, holdersOf(dealOf(board)))) : -1;
      if (led >= 0) lead.append(card(led));
      tr.insertCell().textContent = scoreNorthSouth(board);
      tr.insertCell().textContent = pairScoreText(board[kBoardField.ownerScore], pairs);
      const fragment = boardFragment(session, board[kBoardField.number]);
      button.addEventListener('click', function () {
        toggleBoard(button, tr, board, session, 6, fragment, sessionFragment(session));
      });
    }
    el.append(table);
    return el;
  }

  // ---- Rows that open -----------------------------------------------------------------------

  // Opens or closes the list under a row; returns the list's row when it is open.
  function toggleRow(row, list, open) {
    const button = row.querySelector('button.open');
    const next = row.nextElementSibling;
    const isOpen = next && next.classList.contains('boards');
    if (isOpen && open !== true) {
      next.remove();
      row.classList.remove('open');
      button.setAttribute('aria-expanded', 'false');
      return null;
    }
    if (isOpen) return next;
    const fresh = make('tr', 'boards');
    const cell = fresh.insertCell();
    let columns = 0;
    for (const c of row.cells) columns += c.colSpan;
    cell.colSpan = columns;
    cell.append(list(row));
    row.after(fresh);
    row.classList.add('open');
    button.setAttribute('aria-expanded', 'true');
    return fresh;
  }

  // A button around the text of a row's cell, which opens the row's list.
  function makeOpening(row, cell, list, fragment) {
    const button = buttonOpen();
    button.append(...cell.childNodes);
    cell.append(button);
    button.addEventListener('click', function () {
      if (toggleRow(row, list)) openedByHand(fragment(row));
      else closedByHand('');
    });
  }
  for (const row of document.querySelectorAll('section.partnership tr.row'))
    makeOpening(row, row.querySelector('td.situation'), countedList, rowFragment);
  for (const row of document.querySelectorAll('table.sessions tr.session')) {
    makeOpening(row, row.querySelector('td.event'), sessionList, function (r) {
      return sessionFragment(Number(r.getAttribute('data-session')));
    });
  }

  // The partnerships and the sessions as links above the first section.
  const sections = document.querySelectorAll('section.partnership');
  if (sections.length > 0) {
    const nav = make('nav', 'pair-links');
    nav.setAttribute('aria-label', 'Partnerships');
    for (const section of sections) {
      const a = make('a', '', section.querySelector('h2').textContent);
      a.href = '#paar=' + fragmentValue(pairNames(Number(section.getAttribute('data-pair'))));
      nav.append(a);
    }
    const toSessions = make('a', '', 'Sessies');
    toSessions.href = '#sessies';
    nav.append(toSessions);
    document.querySelector('header.top').append(nav);
  }

  // ---- Printing one partnership --------------------------------------------------------------

  // A button per partnership prints that partnership alone; the page's own print prints all.
  function printOne(section) {
    document.body.classList.add('print-one');
    section.classList.add('printed');
    window.print();
  }
  window.addEventListener('afterprint', function () {
    document.body.classList.remove('print-one');
    for (const section of document.querySelectorAll('section.partnership.printed')) section.classList.remove('printed');
  });
  for (const section of sections) {
    const button = make('button', 'print', 'Afdrukken');
    button.type = 'button';
    button.title = 'alleen deze partnership afdrukken';
    button.addEventListener('click', function () { printOne(section); });
    section.querySelector('h2').after(button);
  }

  // ---- The views of filter.js, share.js and study.js ------------------------------------------

  // What those scripts use of this one: the data, the deal and the play, the elements, and a
  // board's view opened under a row of their own; filter.js sets keeps and whenChanged.
  const pageParts = {
    kBoardField: kBoardField, kSessionField: kSessionField, kPlayed: kPlayed, kPassedOut: kPassedOut,
    kNotPlayed: kNotPlayed, sessions: sessions, pairs: pairs, boardsOfSession: boardsOfSession,
    dateKey: dateKey, dateText: dateText, pairNames: pairNames, dealOf: dealOf, holdersOf: holdersOf,
    tricksOf: tricksOf, playedCards: playedCards, pbnSeat: pbnSeat, seatLetter: seatLetter, make: make,
    keeps: function () { return true; }, whenChanged: function () {},
    card: card, bid: bid, buttonOpen: buttonOpen, toggleBoard: toggleBoard,
    boardFragment: boardFragment,
    figuresOf: null,
  };
//@dd
  pageParts.figuresOf = ddOf;
  pageParts.tricksText = tricksText;
  pageParts.leadCost = leadCost;
//@end
  filterView(pageParts);
  const shareBoard = shareView(pageParts);
  studyView(pageParts);

  // ---- A chart's values on a tap ----------------------------------------------------------------

  // A tap or a click on a chart shows the session of the point nearest to it along the time
  // axis in the line under the chart, which a phone shows where hovering shows nothing.
  function showChartPoint(chart, shown, points, clientX) {
    const box = chart.getBoundingClientRect();
    const x = (clientX - box.left) / box.width * chart.viewBox.baseVal.width;
    let nearest = points[0];
    for (const point of points) if (Math.abs(point.cx.baseVal.value - x) < Math.abs(nearest.cx.baseVal.value - x)) nearest = point;
    for (const point of points) point.classList.toggle('chosen', point === nearest);
    shown.textContent = nearest.querySelector('title').textContent;
  }
  // The line goes under the chart's place, which filter.js draws again for a period, so that the
  // line and its listener stay when the chart is drawn anew.
  for (const chart of document.querySelectorAll('svg.chart')) {
    if (!chart.querySelector('circle.point')) continue;
    const holder = chart.parentElement.classList.contains('chart-place') ? chart.parentElement : chart;
    const shown = make('p', 'chart-value', 'Klik of tik op de grafiek voor de score van een sessie.');
    shown.setAttribute('aria-live', 'polite');
    holder.after(shown);
    holder.addEventListener('click', function (e) {
      const drawn = holder.matches('svg.chart') ? holder : holder.querySelector('svg.chart');
      const points = drawn ? Array.from(drawn.querySelectorAll('circle.point')) : [];
      if (points.length > 0) showChartPoint(drawn, shown, points, e.clientX);
    });
  }

  // ---- Following a fragment -----------------------------------------------------------------

  // Opens what the fragment's parts name and returns the element to show; null, with nothing
  // opened, when any part names nothing on the page.
  function openParts(parts) {
    const boardNumber = parts.has('spel') ? parts.get('spel')[0] : null;
    if (parts.has('paar')) {
      let pair = -1;
      for (let p = 0; p < pairs.length && pair < 0; ++p) if (sameNames(pairNames(p), parts.get('paar'))) pair = p;
      const section = document.querySelector('section.partnership[data-pair="' + pair + '"]');
      if (!section) return null;
      if (!parts.has('situatie')) return parts.size === 1 ? section : null;
      const row = section.querySelector('tr.row[data-n="' + Number(parts.get('situatie')[0]) + '"]');
      if (!row || parts.size !== (parts.has('sessie') ? 4 : 2)) return null;
      let item = null;
      if (parts.has('sessie')) {
        if (boardNumber === null) return null;
        item = boardsCounted(pair, Number(row.getAttribute('data-n'))).find(function (i) {
          return sameNames(sessionNames(i.session), parts.get('sessie')) &&
            String(i.board[kBoardField.number]) === boardNumber;
        });
        if (!item) return null;
      }
      const list = toggleRow(row, countedList, true);
      if (!item) return row;
      return openBoardIn(list, item.session, item.board[kBoardField.number]) || row;
    }
    if (parts.has('sessie')) {
      if (parts.size !== (boardNumber === null ? 1 : 2)) return null;
      let session = -1;
      for (let s = 0; s < sessions.length && session < 0; ++s) if (sameNames(sessionRowNames(s), parts.get('sessie'))) session = s;
      const row = document.querySelector('table.sessions tr.session[data-session="' + session + '"]');
      if (!row) return null;
      if (boardNumber !== null && !boardsOfSession(session).some(function (b) { return String(b[kBoardField.number]) === boardNumber; }))
        return null;
      const list = toggleRow(row, sessionList, true);
      return boardNumber === null ? row : openBoardIn(list, session, boardNumber) || row;
    }
    return null;
  }
  function openBoardIn(list, session, number) {
    const item = list.querySelector('tr.board-item[data-session="' + session + '"][data-board="' + number + '"]');
    if (!item) return null;
    const button = item.querySelector('button.open');
    if (button.getAttribute('aria-expanded') !== 'true') button.click();
    return item;
  }

  // Closes every open list and board.
  function closeAll() {
    for (const row of document.querySelectorAll('tr.row.open, tr.session.open')) toggleRow(row, null, false);
  }

  // Makes the page show what the address names: the lists and the board it opens, and only
  // those, with the element it names at the top of the window, or at `scrollY` when the
  // history entry kept a position. A fragment that names nothing on the page closes what is
  // open and leaves the page at the top; one of the page's own anchors (#sessies) is left to
  // the browser.
  function followAddress(scrollY) {
    const hash = location.hash;
    const parts = hash.length < 2 ? null : fragmentParts(hash);
    if (hash.length >= 2 && !(parts && (parts.has('paar') || parts.has('sessie')))) {
      let named = null;
      try {
        named = document.getElementById(decodeURIComponent(hash.slice(1)));
      } catch (e) {
        named = null;
      }
      if (named) {
        shownHash = hash;
        if (typeof scrollY === 'number') window.scrollTo(0, scrollY);
        return;
      }
    }
    following = true;
    let target = null;
    try {
      closeAll();
      target = parts && (parts.has('paar') || parts.has('sessie')) ? openParts(parts) : null;
    } finally {
      following = false;
    }
    shownHash = target ? hash : '';
    if (typeof scrollY === 'number') window.scrollTo(0, scrollY);
    else if (target) target.scrollIntoView({ block: 'start' });
    else window.scrollTo(0, 0);
  }
  function followHistory(e) {
    const scrollY = e && e.state && typeof e.state.scrollY === 'number' ? e.state.scrollY : undefined;
    if (location.hash === shownHash || (shownHash === '' && location.hash.length < 2)) {
      if (scrollY !== undefined) window.scrollTo(0, scrollY);
      return;
    }
    followAddress(scrollY);
  }
  window.addEventListener('popstate', followHistory);
  window.addEventListener('hashchange', followHistory);
  if (location.hash.length >= 2) followAddress();
  document.documentElement.setAttribute('data-ready', String(Math.round(performance.now())));
})();
