// What to study, a script run before the page's own (overview.js), which calls studyView once
// with the parts of it that this one needs (pageParts there). Every partnership's section gets
// a block that opens to the boards that cost it the most, for the pair or for one of its
// players, each kind ranked from the worst on:
// - as declarer, the tricks the declaring side gave away against double dummy (a player's: the
//   boards that player declared);
// - in defence, the tricks our defenders gave away (a player's: the cards of that player);
// - the opening leads that cost tricks (a player's: that player's leads);
// - the boards furthest below par, in points from our side (a player's: the boards that player
//   declared or led to);
// - the lowest scores (a player's: as below par).
// The first four need the double-dummy figures, which the page has only in a batch with the
// analysis. A board opens at the trick of the first card of it that cost (the lead at a lead),
// before the lead when none did.
'use strict';
function studyView(page) {
  const F = page.kBoardField;
  const kShown = 10;  // boards per list
  const kSession = page.kSessionField;
  const kPlayed = page.kPlayed, kPassedOut = page.kPassedOut;
  const kKinds = [
    { key: 'leider', title: 'Als leider: slagen weggegeven', needsFigures: true, worstFirst: 'high' },
    { key: 'tegenspel', title: 'In tegenspel: slagen weggegeven', needsFigures: true, worstFirst: 'high' },
    { key: 'uitkomst', title: 'Uitkomsten die slagen kostten', needsFigures: true, worstFirst: 'high' },
    { key: 'par', title: 'Verst onder par', needsFigures: true, worstFirst: 'high' },
    { key: 'score', title: 'Laagste scores', needsFigures: false, worstFirst: 'low' },
  ];

  // Who of the pair a seat is: 1 the owner, 2 the partner, 0 neither.
  function playerOf(board, seat) {
    const owner = board[F.owner];
    return seat === owner ? 1 : seat === (owner + 2) % 4 ? 2 : 0;
  }

  // The costs of one board for each kind, by the pair (0) and its players (1, 2): each an
  // entry { value, trick } or absent.
  function boardCosts(board) {
    const out = {};
    const put = function (kind, who, value, trick, card) {
      if (!out[kind]) out[kind] = [];
      out[kind][who] = { value: value, trick: trick, card: card };
    };
    const score = parseFloat(board[F.ownerScore]);
    const declarer = page.pbnSeat(board[F.declarer]);
    const played = board[F.outcome] === kPlayed && declarer >= 0;
    const ours = played && declarer % 2 === board[F.owner] % 2;
    // The player the board's outcome is laid at: our declarer, or our opening leader.
    const responsible = played ? playerOf(board, ours ? declarer : (declarer + 1) % 4) : 0;
    const dd = page.figuresOf ? page.figuresOf(board) : null;
    let tricks = [];
    if (played) tricks = page.tricksOf(board, page.holdersOf(page.dealOf(board)));
    // The tricks our seats gave away, and the trick of the first such card, for the cards
    // `mine` picks.
    const given = function (mine) {
      let sum = 0, first = 0;
      tricks.forEach(function (trick, t) {
        for (const c of trick.cards) {
          const cost = dd && dd.costs && c.seat >= 0 ? dd.costs.get(c.card) || 0 : 0;
          if (cost <= 0 || !mine(c.seat)) continue;
          sum += cost;
          if (first === 0) first = t + 1;
        }
      });
      return { sum: sum, first: first };
    };
    const ourSeat = function (seat) { return seat % 2 === board[F.owner] % 2; };
    const firstOurs = given(ourSeat).first;
    if (!isNaN(score) && board[F.outcome] !== page.kNotPlayed) {
      put('score', 0, score, firstOurs);
      if (responsible) put('score', responsible, score, firstOurs);
    }
    if (!dd || !played || !dd.costs && !dd.leads) return out;
    if (ours) {
      const lost = given(function (seat) { return seat % 2 === declarer % 2; });
      if (lost.sum > 0) {
        put('leider', 0, lost.sum, lost.first);
        put('leider', responsible, lost.sum, lost.first);
      }
    } else {
      for (const who of [0, 1, 2]) {
        const lost = given(function (seat) { return ourSeat(seat) && (who === 0 || playerOf(board, seat) === who); });
        if (lost.sum > 0) put('tegenspel', who, lost.sum, lost.first);
      }
      const lead = page.leadCost(dd, tricks);
      if (lead && lead.cost > 0) {
        put('uitkomst', 0, lead.cost, 1, lead.card);
        put('uitkomst', responsible, lead.cost, 1, lead.card);
      }
    }
    const points = Number(board[F.score]);
    if (board[F.score] !== '' && !isNaN(points)) {
      // The score is the declaring side's; the par North-South's.
      const scoreOurs = ours ? points : -points;
      const parOurs = board[F.owner] % 2 === 0 ? dd.parScore : -dd.parScore;
      if (parOurs - scoreOurs > 0) {
        put('par', 0, parOurs - scoreOurs, firstOurs);
        put('par', responsible, parOurs - scoreOurs, firstOurs);
      }
    }
    return out;
  }

  // Per kind and per who (0 the pair, 1 the owner, 2 the partner), the pair's boards ranked,
  // worst first; equal ones in date order, then by board number.
  function rankedOf(pair) {
    const ranked = {};
    for (const kind of kKinds) ranked[kind.key] = [[], [], []];
    for (let session = 0; session < page.sessions.length; ++session) {
      if (page.sessions[session][kSession.partnerships].indexOf(pair) < 0 || !page.keeps(session)) continue;
      for (const board of page.boardsOfSession(session)) {
        if (board[F.pair] !== pair) continue;
        const costs = boardCosts(board);
        for (const key of Object.keys(costs)) {
          costs[key].forEach(function (entry, who) {
            if (entry) ranked[key][who].push({ session: session, board: board, value: entry.value, trick: entry.trick, card: entry.card });
          });
        }
      }
    }
    for (const kind of kKinds) {
      for (const list of ranked[kind.key]) {
        list.sort(function (a, b) {
          if (a.value !== b.value) return kind.worstFirst === 'low' ? a.value - b.value : b.value - a.value;
          const x = page.dateKey(a.session), y = page.dateKey(b.session);
          if (x !== y) return x < y ? -1 : 1;
          if (a.session !== b.session) return a.session - b.session;
          return a.board[F.number] - b.board[F.number];
        });
        list.splice(kShown);
      }
    }
    return ranked;
  }

  function measure(kind, entry) {
    const board = entry.board;
    if (kind.key === 'uitkomst') {
      const el = page.make('span');
      el.append(page.card(entry.card), ' kostte ' + page.tricksText(entry.value));
      return el;
    }
    if (kind.key === 'par') return entry.value + ' punten onder par';
    if (kind.key === 'score') return board[F.ownerScore];
    return page.tricksText(entry.value) + ' weggegeven';
  }

  function contractOf(board) {
    const el = page.make('span');
    if (board[F.outcome] === kPlayed) el.append(page.bid(board[F.contract]), ' ' + page.seatLetter(page.pbnSeat(board[F.declarer])));
    else if (board[F.outcome] === kPassedOut) el.append('rondpas');
    return el;
  }

  // One ranked list as a table, each board opening under its row at the trick that cost.
  function listOf(kind, entries) {
    const block = page.make('div', 'study-kind');
    block.setAttribute('data-kind', kind.key);
    block.append(page.make('h4', '', kind.title));
    if (entries.length === 0) {
      block.append(page.make('p', 'empty-list', 'Geen spellen.'));
      return block;
    }
    const table = page.make('table', 'list');
    const head = table.createTHead().insertRow();
    for (const t of ['datum', 'event', 'spel', 'contract', 'wat']) head.append(page.make('th', '', t));
    const body = table.createTBody();
    for (const entry of entries) {
      const number = entry.board[F.number];
      const tr = body.insertRow();
      tr.className = 'board-item';
      tr.setAttribute('data-session', String(entry.session));
      tr.setAttribute('data-board', String(number));
      tr.setAttribute('data-value', String(entry.value));
      tr.setAttribute('data-trick', String(entry.trick));
      tr.insertCell().textContent = page.dateText(entry.session);
      const event = tr.insertCell();
      event.className = 'text';
      event.textContent = page.sessions[entry.session][kSession.event];
      const button = page.buttonOpen('Spel ' + number);
      tr.insertCell().append(button);
      tr.insertCell().append(contractOf(entry.board));
      const what = tr.insertCell();
      what.className = 'text';
      what.append(measure(kind, entry));
      button.addEventListener('click', function () {
        // Closing it again leaves no board in the address.
        const view = page.toggleBoard(button, tr, entry.board, entry.session, 5,
                                      page.boardFragment(entry.session, number), '');
        if (view && view.go && entry.trick > 0) view.go(entry.trick);
      });
    }
    block.append(table);
    return block;
  }

  // The block of one partnership: a button that opens it, the choice of the pair or a player,
  // and the lists of that choice.
  function studyBlock(section) {
    const pair = Number(section.getAttribute('data-pair'));
    const names = page.pairNames(pair);
    const block = page.make('div', 'study');
    const open = page.buttonOpen('Om te bestuderen: de spellen die het meest kostten');
    open.classList.add('study-open');
    const heading = page.make('h3');
    heading.append(open);
    const content = page.make('div', 'study-content');
    content.hidden = true;
    block.append(heading, content);
    let ranked = null;
    let who = 0;
    const show = function (chosen) {
      who = chosen;
      for (const b of content.querySelectorAll('.study-who button')) b.setAttribute('aria-pressed', String(Number(b.getAttribute('data-who')) === who));
      const lists = content.querySelector('.study-lists');
      lists.replaceChildren();
      lists.setAttribute('data-who', String(who));
      for (const kind of kKinds) {
        if (kind.needsFigures && !page.figuresOf) continue;
        lists.append(listOf(kind, ranked[kind.key][who]));
      }
    };
    const build = function () {
      ranked = rankedOf(pair);
      const choice = page.make('div', 'study-who');
      choice.setAttribute('role', 'group');
      choice.setAttribute('aria-label', 'voor wie');
      ['paar', names[0], names[1]].forEach(function (name, k) {
        const b = page.make('button', '', name);
        b.type = 'button';
        b.setAttribute('data-who', String(k));
        b.addEventListener('click', function () { show(k); });
        choice.append(b);
      });
      let players = ' Bij een speler: de spellen die die speler als leider speelde of waarin die uitkwam.';
      let note = 'De ' + kShown + ' laagste scores.' + players;
//@dd
      players = players.slice(0, -1) + ', en in tegenspel de kaarten van die speler.';
      note = 'Per soort de ' + kShown + ' spellen die het meest kostten, tegen dubbeldummy en tegen par. ' +
        'Een spel opent bij de slag van de eerste kaart die kostte, voor de uitkomst als geen kaart iets kostte.' + players;
//@end
      content.replaceChildren(choice, page.make('p', 'study-note', note), page.make('div', 'study-lists'));
      show(who);
    };
    open.addEventListener('click', function () {
      const opening = content.hidden;
      content.hidden = !opening;
      open.setAttribute('aria-expanded', String(opening));
      if (opening && !ranked) build();
    });
    // Another period or partner: the lists of the boards that remain.
    page.whenChanged(function () {
      ranked = null;
      if (!content.hidden) build();
    });
    return block;
  }

  for (const section of document.querySelectorAll('section.partnership')) {
    const before = section.querySelector('p.legend');
    const block = studyBlock(section);
    if (before) before.before(block);
    else section.append(block);
  }
}
