// The script of output/overzicht.html. The tables, bars and charts are in the page itself;
// the script makes every row open to the boards counted in it and every board open to its
// diagram, from the JSON blocks that the program wrote per session. A URL fragment opens a
// row and a board as well: #p<partnership>-<situation>[-s<session>-<board>], for example
// #p0-33 or #p0-33-s2-7; opening one by hand puts it into the address, to share.
'use strict';
(function () {
  // Script errors show at the top of the page and stay in the DOM for the tests.
  function meldFout(tekst) {
    const plek = document.getElementById('scriptfout');
    document.documentElement.setAttribute('data-scriptfout', tekst);
    if (plek) {
      plek.hidden = false;
      plek.textContent = 'Fout in het script van deze pagina: ' + tekst;
    }
  }
  window.addEventListener('error', function (e) { meldFout(String(e.message)); });

  // Field order of a board in the JSON blocks (reports/html_report.cpp, spel_naar_json).
  const SPEL = {
    nummer: 0, gever: 1, kwetsbaar: 2, namen: 3, eigenaar: 4, handen: 5, bieding: 6, soort: 7,
    contract: 8, leider: 9, resultaat: 10, score: 11, eigenScore: 12, uitkomst: 13, paar: 14,
    situaties: 15,
  };
  const ZETELS = 'NOZW';  // seats N, E, S, W as the page writes them
  const KLEUREN = ['\u2660', '\u2665', '\u2666', '\u2663'];
  const KLEUR_LETTER = { S: 0, H: 1, D: 2, C: 3 };
  const RANG = { A: 'A', K: 'H', Q: 'V', J: 'B', T: '10' };
  const SOORT = ['', 'Rondpas', 'Spel niet gespeeld', 'Kunstmatige score'];

  function json(id) {
    const blok = document.getElementById(id);
    return blok ? JSON.parse(blok.textContent) : [];
  }
  // Sessions in batch order: [day, month, year, event, pairs (true) or butler, owner,
  // partner, boards, the partnerships of its boards]. Partnerships: [file name, first name,
  // second name, pairs or butler].
  const sessies = json('sessie-gegevens');
  const paren = json('paar-gegevens');

  // Per partnership, per situation: the boards counted in it, made when the partnership is
  // first asked for, from the blocks of the sessions it played in.
  const perPaar = new Map();
  function spellenVan(paar, n) {
    if (!perPaar.has(paar)) {
      const lijsten = new Map();
      for (const blok of document.querySelectorAll('script.spellen')) {
        const sessie = Number(blok.getAttribute('data-sessie'));
        if (!sessies[sessie] || sessies[sessie][8].indexOf(paar) < 0) continue;
        for (const spel of JSON.parse(blok.textContent)) {
          if (spel[SPEL.paar] !== paar) continue;
          const sit = spel[SPEL.situaties];
          for (let i = 0; i + 1 < sit.length; i += 2) {
            if (!lijsten.has(sit[i])) lijsten.set(sit[i], []);
            lijsten.get(sit[i]).push({ sessie: sessie, spel: spel, type: sit[i + 1] });
          }
        }
      }
      // In date order, then by board number.
      const sleutel = function (s) { return s[2] + s[1] + s[0]; };
      for (const lijst of lijsten.values()) {
        lijst.sort(function (a, b) {
          const x = sleutel(sessies[a.sessie]), y = sleutel(sessies[b.sessie]);
          if (x !== y) return x < y ? -1 : 1;
          if (a.sessie !== b.sessie) return a.sessie - b.sessie;
          return a.spel[SPEL.nummer] - b.spel[SPEL.nummer];
        });
      }
      perPaar.set(paar, lijsten);
    }
    return perPaar.get(paar).get(n) || [];
  }

  function maak(tag, klasse, tekst) {
    const el = document.createElement(tag);
    if (klasse) el.className = klasse;
    if (tekst !== undefined) el.textContent = tekst;
    return el;
  }
  function isRood(kleur) { return kleur === 1 || kleur === 2; }

  // A suit symbol, red or black.
  function kleurTeken(kleur) {
    const el = maak('span', isRood(kleur) ? 'rood' : '', KLEUREN[kleur]);
    el.setAttribute('aria-label', ['schoppen', 'harten', 'ruiten', 'klaveren'][kleur]);
    return el;
  }
  // A call or contract such as 4H, 3NT or 4Sx: the strain as a symbol, notrump as SA.
  function bod(tekst) {
    const deel = /^([1-7])(NT|[SHDC])(.*)$/.exec(tekst);
    const el = maak('span');
    if (!deel) {
      el.textContent = tekst;
      return el;
    }
    el.append(deel[1]);
    if (deel[2] === 'NT') el.append('SA');
    else el.append(kleurTeken(KLEUR_LETTER[deel[2]]));
    el.append(deel[3]);
    return el;
  }
  // A played card such as HK: suit symbol and Dutch rank.
  function kaart(tekst) {
    const el = maak('span');
    if (tekst.length === 2 && tekst[0] in KLEUR_LETTER) {
      el.append(kleurTeken(KLEUR_LETTER[tekst[0]]), RANG[tekst[1]] || tekst[1]);
    } else {
      el.textContent = tekst;
    }
    return el;
  }
  function zetelLetter(zetel) { return ZETELS[zetel] || '?'; }
  function leiderLetter(letter) {
    const i = 'NESW'.indexOf(letter);
    return i < 0 ? letter : ZETELS[i];
  }

  function hand(spel, zetel) {
    const namen = spel[SPEL.namen];
    const eigen = spel[SPEL.eigenaar];
    const el = maak('div', 'hand' + (zetel === eigen || zetel === (eigen + 2) % 4 ? ' wij' : ''));
    el.setAttribute('data-zetel', zetelLetter(zetel));
    const naam = maak('div', 'naam');
    naam.append(maak('span', 'zetel', zetelLetter(zetel)), namen[zetel] || '-');
    el.append(naam);
    const kleuren = (spel[SPEL.handen].split(' ')[zetel] || '').split('.');
    let kaarten = 0;
    for (let k = 0; k < 4; ++k) {
      const regel = maak('div', 'kleur');
      regel.append(kleurTeken(k), ' ');
      const rangen = kleuren[k] || '';
      if (rangen === '') regel.append('-');
      for (const r of rangen) {
        regel.append(maak('span', 'kaart', RANG[r] || r));
        ++kaarten;
      }
      el.append(regel);
    }
    el.setAttribute('data-kaarten', String(kaarten));
    return el;
  }

  function biedingTabel(spel) {
    const tabel = maak('table', 'bieding');
    const kop = tabel.createTHead().insertRow();
    for (const zetel of [3, 0, 1, 2]) kop.append(maak('th', '', zetelLetter(zetel)));
    const lijf = tabel.createTBody();
    const calls = spel[SPEL.bieding] === '' ? [] : spel[SPEL.bieding].split(' ');
    let rij = lijf.insertRow();
    let kolom = (spel[SPEL.gever] + 1) % 4;  // W N E S: the dealer's column
    for (let i = 0; i < kolom; ++i) rij.insertCell();
    for (const call of calls) {
      if (kolom === 4) {
        rij = lijf.insertRow();
        kolom = 0;
      }
      const cel = rij.insertCell();
      const alert = call.endsWith('*');
      cel.append(bod(alert ? call.slice(0, -1) : call));
      if (alert) {
        cel.className = 'alert';
        const ster = maak('sup', '', '*');
        ster.title = 'alert';
        cel.append(ster);
      }
      ++kolom;
    }
    return tabel;
  }

  function uitslag(spel) {
    const lijst = maak('dl', 'uitslag');
    const regel = function (naam, inhoud) {
      lijst.append(maak('dt', '', naam));
      const dd = maak('dd');
      dd.append(inhoud);
      lijst.append(dd);
    };
    if (spel[SPEL.soort] !== 0) {
      regel('Uitslag', SOORT[spel[SPEL.soort]]);
    } else {
      const contract = maak('span');
      contract.append(bod(spel[SPEL.contract]), ' door ' + leiderLetter(spel[SPEL.leider]));
      regel('Contract', contract);
      regel('Resultaat', spel[SPEL.resultaat]);
    }
    if (spel[SPEL.uitkomst] !== '') regel('Uitkomst', kaart(spel[SPEL.uitkomst]));
    if (spel[SPEL.score] !== '') regel('Score', spel[SPEL.score]);
    regel('Score paar', spel[SPEL.eigenScore]);
    return lijst;
  }

  function diagram(spel) {
    const el = maak('div', 'spel');
    const kaartje = maak('div', 'diagram');
    for (const zetel of [0, 3, 1, 2]) kaartje.append(hand(spel, zetel));
    const midden = maak('div', 'midden');
    midden.append('Spel ' + spel[SPEL.nummer], maak('br'),
      'Gever ' + zetelLetter(spel[SPEL.gever]), maak('br'), spel[SPEL.kwetsbaar]);
    kaartje.append(midden);
    const rechts = maak('div');
    rechts.append(biedingTabel(spel), uitslag(spel));
    el.append(kaartje, rechts);
    return el;
  }

  function zetFragment(fragment) {
    if (history.replaceState) history.replaceState(null, '', fragment);
  }

  // Opens or closes the diagram of one board in a row's list.
  function wisselSpel(knop, rij, item, fragment) {
    const volgende = rij.nextElementSibling;
    if (volgende && volgende.classList.contains('diagram-rij')) {
      volgende.remove();
      knop.setAttribute('aria-expanded', 'false');
      return;
    }
    const nieuw = maak('tr', 'diagram-rij');
    const cel = nieuw.insertCell();
    cel.colSpan = 5;
    cel.append(diagram(item.spel));
    rij.after(nieuw);
    knop.setAttribute('aria-expanded', 'true');
    if (fragment) zetFragment(fragment);
  }

  function spelSleutel(item) { return 's' + item.sessie + '-' + item.spel[SPEL.nummer]; }

  function lijstVan(paar, n) {
    const items = spellenVan(paar, n);
    const el = maak('div');
    if (items.length === 0) {
      el.append(maak('p', 'leeg-lijst', 'Geen spellen in deze telling.'));
      return el;
    }
    const info = paren[paar] || ['', '', '', true];
    const tabel = maak('table', 'lijst');
    const kop = tabel.createTHead().insertRow();
    for (const t of ['datum', 'event', 'spel', 'geteld voor', 'score']) kop.append(maak('th', '', t));
    const lijf = tabel.createTBody();
    for (const item of items) {
      const s = sessies[item.sessie];
      const rij = lijf.insertRow();
      rij.className = 'spel-rij';
      rij.setAttribute('data-spel', spelSleutel(item));
      rij.insertCell().textContent = s[0] + '-' + s[1] + '-' + s[2];
      rij.insertCell().textContent = s[3];
      const knop = maak('button', 'open', 'Spel ' + item.spel[SPEL.nummer]);
      knop.type = 'button';
      knop.setAttribute('aria-expanded', 'false');
      rij.insertCell().append(knop);
      rij.insertCell().textContent = item.type === 1 ? info[1] : item.type === 2 ? info[2] : 'paar';
      rij.insertCell().textContent = item.spel[SPEL.eigenScore];
      knop.addEventListener('click', function () {
        wisselSpel(knop, rij, item, '#p' + paar + '-' + n + '-' + spelSleutel(item));
      });
    }
    el.append(tabel);
    return el;
  }

  // Opens or closes a row's list of boards; returns the list's row when it is open.
  function wisselRij(rij, open) {
    const knop = rij.querySelector('button.open');
    const volgende = rij.nextElementSibling;
    const isOpen = volgende && volgende.classList.contains('spellen');
    if (isOpen && open !== true) {
      volgende.remove();
      rij.classList.remove('open');
      knop.setAttribute('aria-expanded', 'false');
      return null;
    }
    if (isOpen) return volgende;
    const paar = Number(rij.getAttribute('data-paar'));
    const n = Number(rij.getAttribute('data-n'));
    const nieuw = maak('tr', 'spellen');
    const cel = nieuw.insertCell();
    let kolommen = 0;
    for (const c of rij.cells) kolommen += c.colSpan;
    cel.colSpan = kolommen;
    cel.append(lijstVan(paar, n));
    rij.after(nieuw);
    rij.classList.add('open');
    knop.setAttribute('aria-expanded', 'true');
    return nieuw;
  }

  // Every row gets a button on its description.
  for (const rij of document.querySelectorAll('section.paar tr.rij')) {
    const sit = rij.querySelector('td.sit');
    const knop = maak('button', 'open');
    knop.type = 'button';
    knop.setAttribute('aria-expanded', 'false');
    knop.append(...sit.childNodes);
    sit.append(knop);
    knop.addEventListener('click', function () {
      if (wisselRij(rij)) zetFragment('#p' + rij.getAttribute('data-paar') + '-' + rij.getAttribute('data-n'));
    });
  }

  // The partnerships as links above the first section.
  const secties = document.querySelectorAll('section.paar');
  if (secties.length > 1) {
    const nav = maak('nav', 'paren');
    nav.setAttribute('aria-label', 'Partnerships');
    for (const sectie of secties) {
      const a = maak('a', '', sectie.querySelector('h2').textContent);
      a.href = '#' + sectie.id;
      nav.append(a);
    }
    document.querySelector('header.kop').append(nav);
  }

  function volgFragment() {
    const deel = /^#p(\d+)-(\d+)(?:-(s\d+-\d+))?$/.exec(location.hash);
    if (!deel) return;
    const rij = document.querySelector('tr.rij[data-paar="' + deel[1] + '"][data-n="' + deel[2] + '"]');
    if (!rij) return;
    const lijst = wisselRij(rij, true);
    let doel = rij;
    if (lijst && deel[3]) {
      const spelRij = lijst.querySelector('tr.spel-rij[data-spel="' + deel[3] + '"]');
      if (spelRij) {
        const knop = spelRij.querySelector('button.open');
        if (knop.getAttribute('aria-expanded') !== 'true') knop.click();
        doel = spelRij;
      }
    }
    doel.scrollIntoView({ block: 'nearest' });
  }
  window.addEventListener('hashchange', volgFragment);
  volgFragment();
  document.documentElement.setAttribute('data-klaar', String(Math.round(performance.now())));
})();
