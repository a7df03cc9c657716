// A period and a partner for output/overzicht.html, a script run before the page's own
// (overview.js), which calls filterView once with the parts of it that this one needs
// (pageParts there); it adds to them keeps(session), which the lists of boards consult, and
// whenChanged(listener).
//
// The choice stands in the address's query, beside the fragment of what is open, so that a
// link keeps both: ?jaar=<yyyy> or ?van=<yyyy-mm-dd>&tot=<yyyy-mm-dd> (either end may be left
// out), and &partner=<name>. Under a choice every partnership's figures (the counts and the
// scores of its rows with their bars, its line of totals and its chart) are counted again in the page from the boards of the sessions that remain, as the
// program counts them (sums in single precision, in the order of the batch); the rows without
// boards and the sessions outside the choice are hidden (the group headings stay, as the
// program writes them without rows too), and so are the partnerships of another partner and
// those without boards in it. In a batch with the double-dummy analysis each partnership's
// table of its figures and each row's cell are counted again too.
'use strict';
function filterView(page) {
  const F = page.kBoardField;
  const kTotal = 0;
  const kWithoutPercentage = 4;  // "Stilzit": at pairs its cell shows no percentage
  const kRunningFrom = 10, kRunningSessions = 10;  // as the program's charts
  const kSession = page.kSessionField;
  const choice = { year: '', from: '', to: '', partner: '' };  // dates as yyyymmdd
  const listeners = [];

  // ---- The choice and the address ----------------------------------------------------------

  function active() { return choice.year !== '' || choice.from !== '' || choice.to !== '' || choice.partner !== ''; }
  function keeps(session) {
    const s = page.sessions[session];
    if (!s) return false;
    const key = page.dateKey(session);
    if (choice.year !== '' && s[kSession.year] !== choice.year) return false;
    if (choice.from !== '' && key < choice.from) return false;
    if (choice.to !== '' && key > choice.to) return false;
    return choice.partner === '' || s[kSession.partner] === choice.partner;
  }
  function dateOfInput(text) {
    const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text || '');
    return m ? m[1] + m[2] + m[3] : '';
  }
  function inputOfDate(key) { return key === '' ? '' : key.slice(0, 4) + '-' + key.slice(4, 6) + '-' + key.slice(6); }
  function readAddress() {
    const query = new URLSearchParams(location.search);
    choice.year = /^\d{4}$/.test(query.get('jaar') || '') ? query.get('jaar') : '';
    choice.from = choice.year === '' ? dateOfInput(query.get('van')) : '';
    choice.to = choice.year === '' ? dateOfInput(query.get('tot')) : '';
    choice.partner = partners.indexOf(query.get('partner')) >= 0 ? query.get('partner') : '';
  }
  function writeAddress() {
    const query = new URLSearchParams();
    if (choice.year !== '') query.set('jaar', choice.year);
    if (choice.from !== '') query.set('van', inputOfDate(choice.from));
    if (choice.to !== '') query.set('tot', inputOfDate(choice.to));
    if (choice.partner !== '') query.set('partner', choice.partner);
    const text = query.toString();
    try {
      history.replaceState(null, '', location.pathname + (text ? '?' + text : '') + location.hash);
    } catch (e) {
      // A browser that keeps a local file's address as it is: the choice holds on this page.
    }
  }

  // ---- Numbers as the program writes them ------------------------------------------------------

  // `x` with `decimals` decimals: its exact binary value rounded, an exact tie to the even
  // digit, as the program's conversion does; a sign before every value when `sign`. Exact for
  // single-precision values, whose product with a power of ten up to 100 a double holds.
  function fixed(x, decimals, sign) {
    const negative = x < 0 || Object.is(x, -0);
    const n = Math.abs(x) * Math.pow(10, decimals);
    let whole = Math.floor(n);
    const rest = n - whole;
    if (rest > 0.5 || rest === 0.5 && whole % 2 === 1) whole += 1;
    let digits = String(whole);
    if (decimals > 0) {
      digits = digits.padStart(decimals + 1, '0');
      digits = digits.slice(0, digits.length - decimals) + '.' + digits.slice(digits.length - decimals);
    }
    return (negative ? '-' : sign ? '+' : '') + digits;
  }
  // A coordinate or width: one decimal, without ".0", never "-0".
  function number(value) {
    let s = fixed(value, 1, false);
    if (s.endsWith('.0')) s = s.slice(0, -2);
    return s === '-0' ? '0' : s;
  }
  function html(text) {
    return String(text).replace(/[&<>"']/g, function (c) {
      return { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', '\'': '&#39;' }[c];
    });
  }
  // A tally: count and score sum, for the pair and each player, in single precision.
  function tally() { return { count: 0, sum: 0, count1: 0, sum1: 0, count2: 0, sum2: 0 }; }
  function add(t, score, type) {
    t.count = Math.fround(t.count + 1);
    t.sum = Math.fround(t.sum + score);
    if (type === 1) {
      t.count1 = Math.fround(t.count1 + 1);
      t.sum1 = Math.fround(t.sum1 + score);
    } else if (type === 2) {
      t.count2 = Math.fround(t.count2 + 1);
      t.sum2 = Math.fround(t.sum2 + score);
    }
  }
  // A cell's texts (reports/overview.h, cell_texts).
  function cellTexts(n, sum, count, pairs) {
    const cell = { count: fixed(count, 0, false), hasScore: count > 0 && (!pairs || n !== kWithoutPercentage) };
    if (!cell.hasScore) return cell;
    cell.value = Math.fround(sum / count);
    cell.average = fixed(cell.value, 2, !pairs);
    if (!pairs) cell.sum = fixed(sum, 0, true);
    return cell;
  }
  function middle(pairs) { return pairs ? 50 : 0; }
  function countBar(part) {
    part = Math.min(1, Math.max(0, part));
    return '<svg class="bar" viewBox="0 0 100 8" aria-hidden="true"><rect width="' + number(100 * part) + '" height="8"/></svg>';
  }
  function scoreBar(value, pairs) {
    const distance = Math.min(1, Math.max(-1, (value - middle(pairs)) / (pairs ? 15 : 3))) * 50;
    const top = distance >= 0;
    return '<svg class="bar" viewBox="-50 0 100 8" aria-hidden="true"><rect class="' + (top ? 'above' : 'below') + '" x="' +
      number(top ? 0 : distance) + '" width="' + number(Math.abs(distance)) +
      '" height="8"/><rect class="axis" x="-0.5" width="1" height="8"/></svg>';
  }
  function averageText(cell, pairs) { return cell.average + (pairs ? '%' : ''); }
  function scoreText(cell, pairs) {
    if (pairs) return '<span class="average">' + averageText(cell, pairs) + '</span>';
    return '<span class="sum">' + cell.sum + '</span> <span class="average">(' + cell.average + ')</span>';
  }
  // The two cells of a row's pair or player, as the program writes them.
  function setCells(countCell, scoreCell, cell, count, total, pairs) {
    countCell.setAttribute('data-count', cell.count);
    countCell.innerHTML = cell.count + (total > 0 ? countBar(Math.fround(count / total)) : '');
    scoreCell.removeAttribute('data-sum');
    scoreCell.removeAttribute('data-average');
    if (!cell.hasScore) {
      scoreCell.innerHTML = '';
      return;
    }
    if (!pairs) scoreCell.setAttribute('data-sum', cell.sum);
    scoreCell.setAttribute('data-average', cell.average);
    scoreCell.innerHTML = scoreText(cell, pairs) + scoreBar(cell.value, pairs);
  }

  // ---- A partnership counted again --------------------------------------------------------------

  // The tallies of a partnership over the sessions kept, by situation, and its points per
  // session (its "Totaal" there) in date order.
  function countPair(pair) {
    const tallies = new Map();
    const perSession = [];
    // Per situation the boards with a contract and double-dummy figures, and the sum of
    // declarer's tricks taken minus double dummy on them; the columns of the partnership's
    // double-dummy table.
    const dd = new Map();
    const ddColumns = [];
//@dd
    ddColumns.push(ddColumn(), ddColumn(), ddColumn());
//@end
    for (let session = 0; session < page.sessions.length; ++session) {
      const s = page.sessions[session];
      if (!keeps(session) || s[kSession.partnerships].indexOf(pair) < 0) continue;
      const total = tally();
      for (const board of page.boardsOfSession(session)) {
        if (board[F.pair] !== pair) continue;
        const score = Math.fround(parseFloat(board[F.ownerScore]) || 0);
        const situations = board[F.situations];
        for (let i = 0; i + 1 < situations.length; i += 2) {
          if (!tallies.has(situations[i])) tallies.set(situations[i], tally());
          add(tallies.get(situations[i]), score, situations[i + 1]);
          if (situations[i] === kTotal) add(total, score, 0);
        }
//@dd
        const difference = ddDifference(board);
        if (difference !== null) addToDdColumns(ddColumns, board, difference);
        for (let i = 0; difference !== null && i + 1 < situations.length; i += 2) {
          if (!dd.has(situations[i])) dd.set(situations[i], { boards: 0, sum: 0 });
          const d = dd.get(situations[i]);
          ++d.boards;
          d.sum += difference;
        }
//@end
      }
      if (total.count > 0) perSession.push({ session: session, count: total.count, sum: total.sum });
    }
    perSession.sort(function (a, b) {
      const x = page.dateKey(a.session), y = page.dateKey(b.session);
      return x < y ? -1 : x > y ? 1 : a.session - b.session;
    });
    return { tallies: tallies, points: perSession, dd: dd, ddColumns: ddColumns };
  }
//@dd

  // The figures of one column of a partnership's double-dummy table (reports/html_dd.h,
  // DdColumn), summed board by board as the program sums them (DdPartnershipFigures::add).
  function ddColumn() {
    const tricks = function () { return { boards: 0, more: 0, same: 0, fewer: 0, difference: 0 }; };
    return { declaring: tricks(), defending: tricks(), leads: 0, costlyLeads: 0, parBoards: 0, inPar: 0, againstPar: 0 };
  }
  function addTricks(counts, difference) {
    ++counts.boards;
    counts.difference += difference;
    if (difference > 0) ++counts.more;
    else if (difference === 0) ++counts.same;
    else ++counts.fewer;
  }
  function addToDdColumns(columns, board, difference) {
    const figures = page.figuresOf(board);
    const declarer = page.pbnSeat(board[F.declarer]);
    const owner = board[F.owner];
    const ours = declarer === owner || declarer === (owner + 2) % 4;
    // The player's column: the declarer's, or the opening leader's (the owner after the
    // owner's right-hand opponent, the partner after the left-hand one).
    const player = declarer === owner || declarer === (owner + 3) % 4 ? 1 : 2;
    const contract = /^([1-7])(NT|[SHDC])/.exec(board[F.contract]);
    const doubling = (board[F.contract].match(/x/gi) || []).length;
    const strain = contract[2] === 'NT' ? 'N' : contract[2];
    const inPar = figures.par.some(function (entry) {
      const m = /^([1-7])([SHDCN])(X*)([NESW]+)/.exec(entry);
      return m && m[1] === contract[1] && m[2] === strain && m[3].length === doubling && m[4].includes('NESW'[declarer]);
    });
    const points = Number(board[F.score]);
    const scored = board[F.score] !== '' && !isNaN(points);
    const leadCard = page.playedCards(board).find(function (c) { return c >= 0; });
    for (const c of [0, player]) {
      const column = columns[c];
      if (ours) {
        addTricks(column.declaring, difference);
      } else {
        addTricks(column.defending, -difference);
        if (figures.costs && leadCard !== undefined) {
          ++column.leads;
          if ((figures.costs.get(leadCard) || 0) > 0) ++column.costlyLeads;
        }
      }
      if (scored) {
        ++column.parBoards;
        if (inPar) ++column.inPar;
        column.againstPar += (ours ? points : -points) - (owner % 2 === 0 ? figures.parScore : -figures.parScore);
      }
    }
  }
  function signedAverage(sum, whole, decimals) {
    if (whole === 0) return '-';
    let text = fixed(sum / whole, decimals, true);
    if (/^[+\-0.]*$/.test(text)) text = text.slice(1);  // no sign on 0
    return text;
  }
  // The cells of the table's rows by their mark: the text, the boards and the value.
  function ddTableCells(column) {
    const share = function (part, whole) { return [whole === 0 ? '-' : fixed(100 * part / whole, 0, false) + '%', whole, part]; };
    const cells = {};
    for (const kind of ['declaring', 'defending']) {
      const t = column[kind];
      cells[kind + '-boards'] = [String(t.boards), t.boards, null];
      cells[kind + '-more'] = share(t.more, t.boards);
      cells[kind + '-same'] = share(t.same, t.boards);
      cells[kind + '-fewer'] = share(t.fewer, t.boards);
      cells[kind + '-difference'] = [signedAverage(t.difference, t.boards, 2), t.boards, t.difference];
    }
    cells['leads-boards'] = [String(column.leads), column.leads, null];
    cells['leads-costly'] = share(column.costlyLeads, column.leads);
    cells['par-boards'] = [String(column.parBoards), column.parBoards, null];
    cells['par-in-par'] = share(column.inPar, column.parBoards);
    cells['par-against-par'] = [signedAverage(column.againstPar, column.parBoards, 0), column.parBoards, column.againstPar];
    return cells;
  }

  // Declarer's tricks taken minus those of double dummy, null for a board without a contract
  // or without figures.
  function ddDifference(board) {
    const figures = page.figuresOf(board);
    const declarer = page.pbnSeat(board[F.declarer]);
    const contract = /^([1-7])(NT|[SHDC])/.exec(board[F.contract]);
    if (!figures || board[F.outcome] !== 0 || declarer < 0 || !contract) return null;
    const bid = Number(contract[1]) + 6;
    const made = board[F.result].includes('=') ? bid : bid + (parseInt(board[F.result], 10) || 0);
    return made - figures.tricks[contract[2] === 'NT' ? 4 : 'SHDC'.indexOf(contract[2])][declarer];
  }
//@end

  // The date labels a chart shows (reports/html_report.cpp, labelled_points).
  function labelledPoints(x) {
    const kLabelWidth = 70, kGap = 6;
    const labelled = x.map(function () { return false; });
    if (x.length === 0) return labelled;
    labelled[0] = labelled[x.length - 1] = true;
    if (x.length < 3) return labelled;
    const lastBegins = x[x.length - 1] - kLabelWidth;
    let previousEnds = x[0] + kLabelWidth;
    for (let i = 1; i + 1 < x.length; ++i) {
      const begins = x[i] - kLabelWidth / 2, ends = x[i] + kLabelWidth / 2;
      if (begins >= previousEnds + kGap && ends + kGap <= lastBegins) {
        labelled[i] = true;
        previousEnds = ends;
      }
    }
    return labelled;
  }

  // The line chart of the session averages, as the program draws it (write_chart there).
  function chartHtml(points, pairs) {
    const kWidth = 640, kLevel = 200, kLeft = 46, kRight = 14, kTop = 12, kBottom = 40;
    const cells = points.map(function (p) { return cellTexts(kTotal, p.sum, p.count, pairs); });
    let low = middle(pairs), high = middle(pairs);
    for (const c of cells) {
      low = Math.min(low, c.value);
      high = Math.max(high, c.value);
    }
    let step;
    if (pairs) {
      low = Math.min(40, Math.floor((low - 2) / 10) * 10);
      high = Math.max(60, Math.ceil((high + 2) / 10) * 10);
      step = high - low > 60 ? 20 : 10;
    } else {
      const m = Math.max(2, Math.ceil(Math.max(-low, high) + 0.5));
      low = -m;
      high = m;
      step = m <= 4 ? 1 : m <= 10 ? 2 : 5;
    }
    const width = kWidth - kLeft - kRight, level = kLevel - kTop - kBottom;
    const y = function (v) { return kTop + (high - v) / (high - low) * level; };
    const x = points.map(function (p, i) { return kLeft + width * i / (points.length - 1); });
    let out = '<svg class="chart" viewBox="0 0 640 200" role="img" aria-label="' +
      (pairs ? 'Gemiddelde score per sessie in procenten' : 'Gemiddelde IMPs per spel per sessie') + '">\n';
    for (let v = low; v <= high + 1e-9; v += step) {
      out += '<line class="' + (v === middle(pairs) ? 'zero' : 'grid') + '" x1="' + number(kLeft) + '" x2="' + number(kWidth - kRight) +
        '" y1="' + number(y(v)) + '" y2="' + number(y(v)) + '"/><text class="axis-y" x="' + number(kLeft - 6) + '" y="' +
        number(y(v) + 4) + '">' + number(v) + (pairs ? '%' : '') + '</text>\n';
    }
    out += '<polyline class="line" points="' + cells.map(function (c, i) { return number(x[i]) + ',' + number(y(c.value)); }).join(' ') + '"/>\n';
    const running = points.length >= kRunningFrom;
    if (running) {
      const line = points.map(function (p, i) {
        let count = 0, sum = 0;
        for (let j = Math.max(0, i + 1 - kRunningSessions); j <= i; ++j) {
          count += points[j].count;
          sum += points[j].sum;
        }
        return number(x[i]) + ',' + number(y(sum / count));
      });
      out += '<polyline class="running" points="' + line.join(' ') + '"><title>gemiddelde van de laatste ' + kRunningSessions +
        ' sessies</title></polyline>\n';
    }
    const labelled = labelledPoints(x);
    points.forEach(function (p, i) {
      const c = cells[i];
      const date = page.dateText(p.session);
      out += '<circle class="point ' + (c.value >= middle(pairs) ? 'above' : 'below') + '" data-session="' + p.session +
        '" data-average="' + c.average + '" cx="' + number(x[i]) + '" cy="' + number(y(c.value)) + '" r="3.5"><title>' +
        html(date) + ' ' + html(page.sessions[p.session][kSession.event]) + ': ' + averageText(c, pairs) + ' (' + c.count +
        ' spellen)</title></circle>\n';
      if (labelled[i]) {
        out += '<text class="axis-x' + (i === 0 ? ' first' : i + 1 === points.length ? ' last' : '') + '" x="' + number(x[i]) +
          '" y="' + number(kLevel - kBottom + 16) + '">' + html(date) + '</text>\n';
      }
    });
    out += '</svg>\n';
    if (running) {
      out += '<p class="chart-legend"><span class="running-key" aria-hidden="true">\u2501\u2501</span> het gemiddelde van de laatste ' +
        kRunningSessions + ' sessies, alle spellen samen</p>\n';
    }
    return out;
  }

  // ---- The page under the choice ------------------------------------------------------------------

  // What the program wrote, kept to put back when the choice is cleared: an element's own
  // nodes (not their text, which would cost a serialisation of every cell), its attributes and
  // whether it was hidden.
  const written = new Map();
  function keep(el, part) {
    if (!written.has(el)) written.set(el, {});
    const saved = written.get(el);
    if (part in saved) return;
    saved[part] = part === 'html' ? Array.from(el.childNodes) : part === 'hidden' ? el.hidden : el.getAttribute(part);
  }
  function restore() {
    for (const [el, saved] of written) {
      for (const part of Object.keys(saved)) {
        if (part === 'html') el.replaceChildren(...saved.html);
        else if (part === 'hidden') el.hidden = saved.hidden;
        else if (saved[part] === null) el.removeAttribute(part);
        else el.setAttribute(part, saved[part]);
      }
    }
    written.clear();
  }
  function hide(el, yes) {
    keep(el, 'hidden');
    el.hidden = yes;
  }

  function narrowPartnership(section) {
    const pair = Number(section.getAttribute('data-pair'));
    const pairs = section.getAttribute('data-scoring') === 'paren';
    const other = choice.partner !== '' && page.pairs[pair][2] !== choice.partner;
    const counted = other ? null : countPair(pair);
    const totalTally = counted && counted.tallies.get(kTotal);
    hide(section, other || !totalTally);
    const link = document.querySelector('nav.pair-links a[data-pair="' + pair + '"]');
    if (link) hide(link, other || !totalTally);
    if (other || !totalTally) return;
    const total = totalTally.count;
    for (const row of section.querySelectorAll('tr.row')) {
      const n = Number(row.getAttribute('data-n'));
      const t = counted.tallies.get(n) || tally();
      const counts = row.querySelectorAll('td.count'), scores = row.querySelectorAll('td.score');
      const values = [[t.sum, t.count], [t.sum1, t.count1], [t.sum2, t.count2]];
      for (let k = 0; k < counts.length; ++k) {
        for (const el of [counts[k], scores[k]]) {
          keep(el, 'html');
          keep(el, 'data-count');
          keep(el, 'data-sum');
          keep(el, 'data-average');
        }
        setCells(counts[k], scores[k], cellTexts(n, values[k][0], values[k][1], pairs), values[k][1], total, pairs);
      }
      hide(row, n !== kTotal && t.count === 0);
      const list = row.nextElementSibling;
      if (list && list.classList.contains('boards')) hide(list, row.hidden);
    }
    const cell = cellTexts(kTotal, totalTally.sum, total, pairs);
    const summary = section.querySelector('p.summary');
    keep(summary, 'html');
    summary.innerHTML = cell.count + ' spellen in ' + counted.points.length + (counted.points.length === 1 ? ' sessie' : ' sessies') +
      (cell.hasScore ? ', gemiddeld ' + averageText(cell, pairs) + (pairs ? '' : ' IMP per spel') : '') + '.';
    const place = section.querySelector('div.chart-place');
    keep(place, 'html');
    place.innerHTML = counted.points.length >= 2 ? chartHtml(counted.points, pairs) : '';
//@dd
    const columns = counted.ddColumns.map(ddTableCells);
    for (const row of section.querySelectorAll('table.dd-figures tr[data-figure]')) {
      const mark = row.getAttribute('data-figure');
      row.querySelectorAll('td[data-boards]').forEach(function (el, k) {
        const cell = columns[k] && columns[k][mark];
        if (!cell) return;
        for (const part of ['html', 'data-boards', 'data-value']) keep(el, part);
        el.textContent = cell[0];
        el.setAttribute('data-boards', String(cell[1]));
        if (cell[2] === null) el.removeAttribute('data-value');
        else el.setAttribute('data-value', String(cell[2]));
      });
    }
    for (const row of section.querySelectorAll('tr.row')) {
      const el = row.querySelector('td.dd');
      if (!el) continue;
      const d = counted.dd.get(Number(row.getAttribute('data-n')));
      for (const part of ['html', 'data-boards', 'data-value']) keep(el, part);
      el.removeAttribute('data-boards');
      el.removeAttribute('data-value');
      el.innerHTML = '';
      if (!d) continue;
      el.setAttribute('data-boards', String(d.boards));
      el.setAttribute('data-value', String(d.sum));
      el.textContent = signedAverage(d.sum, d.boards, 2);
    }
//@end
  }

  function narrowSessions() {
    let count = 0, boards = 0;
    for (const row of document.querySelectorAll('table.sessions tr.session')) {
      const session = Number(row.getAttribute('data-session'));
      const kept = keeps(session);
      hide(row, !kept);
      const list = row.nextElementSibling;
      if (list && list.classList.contains('boards')) hide(list, !kept);
      if (!kept) continue;
      ++count;
      boards += page.sessions[session][kSession.boards];
    }
    const summary = document.querySelector('section.sessions p.summary');
    if (summary) {
      keep(summary, 'html');
      summary.innerHTML = count + (count === 1 ? ' sessie, ' : ' sessies, ') + boards +
        ' spellen in deze keuze. Klik op een event voor de spellen van die sessie.';
    }
  }

  // Lists opened under a row of counts show the boards of the choice: opened again.
  function reopenLists() {
    for (const row of document.querySelectorAll('section.partnership tr.row.open')) {
      const button = row.querySelector('td.situation button.open');
      button.click();
      if (!row.hidden) button.click();
    }
  }

  function apply() {
    restore();
    if (active()) {
      for (const section of document.querySelectorAll('section.partnership')) narrowPartnership(section);
      narrowSessions();
    }
    document.documentElement.toggleAttribute('data-filtered', active());
    status.textContent = active() ? statusText() : '';
    reopenLists();
    for (const listener of listeners) listener();
  }
  function statusText() {
    let sessions = 0, boards = 0;
    for (let s = 0; s < page.sessions.length; ++s) {
      if (!keeps(s)) continue;
      ++sessions;
      boards += page.sessions[s][kSession.boards];
    }
    return 'Alles op de pagina geldt voor ' + sessions + (sessions === 1 ? ' sessie' : ' sessies') + ' met ' + boards + ' spellen.';
  }

  // ---- The form -------------------------------------------------------------------------------

  const years = [];
  const partners = [];
  for (let s = 0; s < page.sessions.length; ++s) {
    const year = page.sessions[s][kSession.year];
    if (years.indexOf(year) < 0) years.push(year);
  }
  for (const p of page.pairs) if (partners.indexOf(p[2]) < 0) partners.push(p[2]);
  years.sort();
  partners.sort(function (a, b) { return a.localeCompare(b); });

  const form = page.make('form', 'filter');
  form.setAttribute('role', 'search');
  form.setAttribute('aria-label', 'periode en partner');
  form.addEventListener('submit', function (e) { e.preventDefault(); });
  const field = function (label, control) {
    const el = page.make('label');
    el.append(page.make('span', 'filter-label', label), control);
    return el;
  };
  const yearSelect = page.make('select', 'filter-year');
  yearSelect.append(new Option('alle jaren', ''));
  for (const year of years) yearSelect.append(new Option(year, year));
  const fromInput = page.make('input', 'filter-from');
  fromInput.type = 'date';
  const toInput = page.make('input', 'filter-to');
  toInput.type = 'date';
  const partnerSelect = page.make('select', 'filter-partner');
  partnerSelect.append(new Option('alle partners', ''));
  for (const name of partners) partnerSelect.append(new Option(name, name));
  const clear = page.make('button', 'filter-clear', 'Alles');
  clear.type = 'button';
  const status = page.make('p', 'filter-status');
  status.setAttribute('aria-live', 'polite');
  form.append(field('Jaar', yearSelect), field('van', fromInput), field('tot', toInput), field('Partner', partnerSelect), clear, status);

  function showChoice() {
    yearSelect.value = choice.year;
    fromInput.value = inputOfDate(choice.from);
    toInput.value = inputOfDate(choice.to);
    partnerSelect.value = choice.partner;
  }
  function chosen() {
    apply();
    writeAddress();
  }
  yearSelect.addEventListener('change', function () {
    choice.year = yearSelect.value;
    choice.from = choice.to = '';
    showChoice();
    chosen();
  });
  for (const input of [fromInput, toInput]) {
    input.addEventListener('change', function () {
      choice.from = dateOfInput(fromInput.value);
      choice.to = dateOfInput(toInput.value);
      choice.year = '';
      showChoice();
      chosen();
    });
  }
  partnerSelect.addEventListener('change', function () {
    choice.partner = partnerSelect.value;
    chosen();
  });
  clear.addEventListener('click', function () {
    choice.year = choice.from = choice.to = choice.partner = '';
    showChoice();
    chosen();
  });

  // Each partnership's chart in a place of its own, to be drawn again there.
  for (const section of document.querySelectorAll('section.partnership')) {
    const place = page.make('div', 'chart-place');
    section.querySelector('p.summary').after(place);
    for (const el of section.querySelectorAll(':scope > svg.chart, :scope > p.chart-legend')) {
      const after = el.nextSibling;
      place.append(el);
      if (after && after.nodeType === Node.TEXT_NODE && after.textContent.trim() === '') place.append(after);
    }
  }
  // The links to the partnerships, each marked with its partnership, to hide with it.
  const pairOfTitle = new Map();
  for (const section of document.querySelectorAll('section.partnership'))
    pairOfTitle.set(section.querySelector('h2').textContent, section.getAttribute('data-pair'));
  for (const a of document.querySelectorAll('nav.pair-links a')) {
    if (pairOfTitle.has(a.textContent)) a.setAttribute('data-pair', pairOfTitle.get(a.textContent));
  }
  const top = document.querySelector('header.top');
  if (top && page.sessions.length > 0) top.append(form);
  readAddress();
  showChoice();
  if (active()) apply();

  page.keeps = keeps;
  page.whenChanged = function (listener) { listeners.push(listener); };
}
