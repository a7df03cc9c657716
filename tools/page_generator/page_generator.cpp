/*
 * Makes a complete synthetic result page as text. generate_page seeds one random generator, has
 * make_board fill a BoardData per board with deal, auction, play and score, and only then writes
 * the heading, the overview table and the board sections. The total is printed above the boards,
 * which is why all boards must exist before any text is written. The generator is shared by all
 * steps, so an added or moved draw changes everything drawn after it for the same seed.
 */
#include "tools/page_generator/page_generator.h"

#include <cstdarg>
#include <cstdio>

#include "tools/page_generator/scoring.h"

namespace genpage {
namespace {

const char kSeatLetter[] = "NOZW";           // Dutch compass letters: oost, zuid
const char kRankLetter[] = "AHVBT98765432";  // heer, vrouw, boer
const char kDiagramSuit[] = "SHDC";
// The same suit order as the diagram letters, but tricks use R for diamonds and K for clubs.
const char kPlaySuit[] = "SHRK";  // ruiten, clubs
// Must keep the order of the Fill enum, whose value is the index.
const char* const kFillWord[] = {"Niemand", "NZ", "OW", "Allen"};

std::string fmt(const char* f, ...) __attribute__((format(printf, 1, 2)));
std::string fmt(const char* f, ...) {
  va_list args;
  va_start(args, f);
  va_list copy;
  va_copy(copy, args);
  // The first call only measures and uses up the copy; args stays fresh for the second call, which
  // writes the text.
  int n = std::vsnprintf(nullptr, 0, f, copy);
  va_end(copy);
  std::string out(static_cast<std::size_t>(n), '\0');
  std::vsnprintf(out.data(), out.size() + 1, f, args);
  va_end(args);
  return out;
}

void pad_to(std::string& s, std::size_t column) {
  // Never cuts: text already past the column stays whole and moves the rest of its line to the
  // right.
  if (s.size() < column) s.append(column - s.size(), ' ');
}

void trim_right(std::string& s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
}

std::string holding(const Deal& deal, int seat, int suit) {
  std::string h;
  for (int c : cards_in_suit(deal, seat, suit)) h += kRankLetter[rank_of(c)];
  // A void is shown as a dash.
  return h.empty() ? "-" : h;
}

std::string signed_imps(int n) {
  // Zero is handled apart because %+d would print it as +0.
  return n == 0 ? "0 IMP" : fmt("%+d IMP", n);
}
std::string percent(int centi) {
  // The value is in hundredths of a percent: 5625 gives 56,25% and 5005 gives 50,05%.
  return fmt("%d,%02d%%", centi / 100, centi % 100);
}

// How much better the owner's pair did on a board than the rest of the field, in points.
int field_difference(Rng& rng, bool passed_out) {
  int r = rng.below(100);
  int sign = rng.chance(50) ? 1 : -1;
  // A passed-out board differs by no more than 100 points either way. On a played board three
  // draws in ten give no difference, and larger swings get rarer.
  if (passed_out || r < 30) return passed_out ? sign * 10 * rng.between(0, 10) : 0;
  if (r < 60) return sign * 10 * rng.between(1, 5);
  if (r < 85) return sign * 10 * rng.between(6, 20);
  return sign * 10 * rng.between(21, 70);
}

// Running sums over the page. Pairs scoring adds to centi_sum and butler to imps; scored leaves
// out boards that were not played.
struct Totals {
  long centi_sum = 0;
  int scored = 0;
  int imps = 0;
};

BoardData make_board(const PageOptions& o, Rng& rng, int index, int owner_seat,
                     const std::vector<std::string>& opponents, Totals& totals) {
  BoardData b;
  b.number = o.first_board + index;
  b.deal = shuffle_deal(rng);
  b.owner_seat = owner_seat;
  b.names.assign(4, "");
  b.names[static_cast<std::size_t>(owner_seat)] = o.owner;
  b.names[static_cast<std::size_t>(partner_of(owner_seat))] = o.partner;
  // Guards against division by zero when no round length is set.
  int round = index / (o.boards_per_round > 0 ? o.boards_per_round : 1);
  if (!opponents.empty()) {
    std::size_t n = opponents.size();
    // Each round takes the next two names: round 0 uses entries 0 and 1, round 1 entries 2 and 3,
    // and the list starts again when it runs out.
    b.names[static_cast<std::size_t>(next_seat(owner_seat))] =
        opponents[(2 * static_cast<std::size_t>(round)) % n];
    b.names[static_cast<std::size_t>((owner_seat + 3) % 4)] =
        opponents[(2 * static_cast<std::size_t>(round) + 1) % n];
  }
  b.round = round + 1;
  b.table = 1 + (round * 3 + owner_seat) % (o.tables > 0 ? o.tables : 1);

  int dealer = dealer_of_board(b.number);
  Fill fill = vul_of_board(b.number);
  // One draw decides the outcome. With 2 and 3 percent set, 0 and 1 mean not played, 2 to 4
  // artificial, and the rest get an auction.
  int r = rng.below(100);
  if (r < o.not_played_percent)
    b.outcome = Outcome::not_played;
  else if (r < o.not_played_percent + o.artificial_percent)
    b.outcome = Outcome::artificial;
  else
    b.auction = bid_board(b.deal, dealer, rng);
  if (b.outcome == Outcome::played && b.auction.passed_out) b.outcome = Outcome::passed_out;

  int ours = 0;
  if (b.outcome == Outcome::played) {
    const Auction& a = b.auction;
    Play play = play_board(b.deal, a.declarer, suit_of_strain(a.strain), rng);
    b.tricks_made = play.declarer_tricks;
    b.score = contract_score(a.level, a.strain, a.doubled, side_vulnerable(fill, a.declarer),
                             b.tricks_made);
    // The score belongs to the declarer's side, so its sign is turned when the owner's pair
    // defended.
    ours = a.declarer % 2 == owner_seat % 2 ? b.score : -b.score;
    b.shown_play = play.tricks;
    // A claim shortens only the tricks shown; tricks made and score keep the full play.
    if (rng.chance(o.claim_percent)) {
      int shown = rng.between(6, 12);
      b.shown_play.resize(static_cast<std::size_t>(shown));
      if (rng.chance(40)) {
        // shown is at most 12, so this index stays within a full play of thirteen tricks. One to
        // three of that trick's cards are kept.
        std::vector<int> part = play.tricks[static_cast<std::size_t>(shown)];
        part.resize(static_cast<std::size_t>(rng.between(1, 3)));
        b.shown_play.push_back(part);
      }
    }
  }

  bool owner_ns = owner_seat % 2 == 0;
  if (b.outcome == Outcome::not_played) {
    b.owner_score = o.scoring == Scoring::pairs ? std::string("-") : signed_imps(0);
    b.date = "0";
    // Returns before the totals are touched, so a board not played does not lower the average.
    return b;
  }
  if (b.outcome == Outcome::artificial) {
    int kind = rng.below(3);  // average plus, average, average minus
    if (o.scoring == Scoring::pairs) {
      // The three kinds give 60, 50 and 40 percent, or 3, 0 and -3 imps in the butler branch.
      int centi = 6000 - 1000 * kind;
      b.owner_score = percent(centi);
      totals.centi_sum += centi;
    } else {
      int n = 3 - 3 * kind;
      b.owner_score = signed_imps(n);
      totals.imps += n;
    }
    b.date = "0";
    ++totals.scored;
    return b;
  }
  int diff = field_difference(rng, b.outcome == Outcome::passed_out);
  // diff is the owner's score minus the datum, so with 420 and a difference of 50 the datum is
  // 370. The next line turns it to the NS view.
  int date_ours = ours - diff;
  b.date = fmt("%d", owner_ns ? date_ours : -date_ours);
  if (o.scoring == Scoring::butler) {
    int n = imps(diff);
    b.owner_score = signed_imps(n);
    totals.imps += n;
  } else {
    // Two matchpoints for each other table: ten tables give 18. One table or fewer counts as two,
    // which keeps top above zero for the divisions below.
    int top = 2 * ((o.tables > 1 ? o.tables : 2) - 1);
    int ad = diff < 0 ? -diff : diff;
    // An equal result gives 500 and a gain of 150 gives 750; larger gains approach 1000 without
    // reaching it. The random part can go past either end, hence the two limits.
    int permille = 500 + 500 * diff / (ad + 150) + rng.between(-120, 120);
    if (permille < 0) permille = 0;
    if (permille > 1000) permille = 1000;
    // Rounds to half matchpoints so that the percentage is one the field could produce. With top
    // 18 and 750 permille this gives 27 halves out of 36, which prints as 75,00%.
    int halves = (permille * 2 * top + 500) / 1000;
    int centi = (halves * 10000 + top) / (2 * top);
    b.owner_score = percent(centi);
    totals.centi_sum += centi;
  }
  ++totals.scored;
  return b;
}

std::string contract_cell(const BoardData& b) {
  switch (b.outcome) {
    case Outcome::passed_out:
      return "Rondpas";
    case Outcome::not_played:
      return "-";
    case Outcome::artificial:
      return "Arbitrage";
    case Outcome::played:
      break;
  }
  return contract_text(b.auction.level, b.auction.strain, b.auction.doubled);
}

std::string result_text(const BoardData& b) {
  // A contract needs six tricks more than its level: 4H with 11 tricks is 11 - 10, shown as +1.
  int over = b.tricks_made - (b.auction.level + 6);
  return over == 0 ? "=" : fmt("%+d", over);
}

}  // namespace

std::string call_text(const Call& c) {
  std::string t;
  switch (c.kind) {
    case Call::pass:
      t = "pas";
      break;
    case Call::dbl:
      t = "dbl";
      break;
    case Call::rdbl:
      t = "rdbl";
      break;
    case Call::bid:
      t = contract_text(c.level, c.strain, 0);
      break;
  }
  if (c.alert) t += '*';
  return t;
}

std::string contract_text(int level, int strain, int doubled) {
  // Indexed by strain, which runs from clubs up, the reverse of the suit numbers used for cards.
  static const char* const strain_text[] = {"C", "D", "H", "S", "SA"};
  std::string t = fmt("%d%s", level, strain_text[strain]);
  if (doubled == 1) t += "X";
  if (doubled == 2) t += "XX";
  return t;
}

std::string card_text(int card) {
  // The first part has to be a std::string; adding two plain characters would give a number.
  return std::string(1, kPlaySuit[suit_of(card)]) + kRankLetter[rank_of(card)];
}

std::string board_text(const BoardData& b, Scoring scoring) {
  std::string out;
  auto line = [&out](const std::string& s) {
    out += s;
    out += '\n';
  };
  // The diagram is turned so that the owner sits at the bottom, with the next seat clockwise on
  // the left.
  int bottom = b.owner_seat, top = partner_of(bottom);
  int left = next_seat(bottom), right = (bottom + 3) % 4;
  auto name = [&b](int seat) { return b.names[static_cast<std::size_t>(seat)]; };
  int dealer = dealer_of_board(b.number);
  const char* fill = kFillWord[static_cast<int>(vul_of_board(b.number))];

  line(fmt("Spel %d (%c/%s)  Naar het begin: up <#begin>", b.number, kSeatLetter[dealer], fill));
  std::string s = fmt("%c/%s ", kSeatLetter[dealer], fill);
  // The diagram has columns at 0, 20 and 40. Pieces end in a space so that a long one does not
  // touch its neighbour.
  pad_to(s, 20);
  line(s + kSeatLetter[top] + " - " + name(top));
  for (int suit = 0; suit < 3; ++suit)
    line(std::string(20, ' ') + kDiagramSuit[suit] + " " + holding(b.deal, top, suit) + " ");
  s = std::string(1, kSeatLetter[left]) + " - " + name(left) + " ";
  pad_to(s, 20);
  // The top hand's clubs share a row with the names of the left and right players, which is why
  // the loop above stops after three suits.
  s += "C " + holding(b.deal, top, 3) + " ";
  pad_to(s, 40);
  line(s + kSeatLetter[right] + " - " + name(right));
  for (int suit = 0; suit < 3; ++suit) {
    s = std::string(1, kDiagramSuit[suit]) + " " + holding(b.deal, left, suit) + " ";
    pad_to(s, 40);
    line(s + kDiagramSuit[suit] + " " + holding(b.deal, right, suit));
  }
  // The side hands' clubs likewise share a row with the bottom player's name.
  s = "C " + holding(b.deal, left, 3) + " ";
  pad_to(s, 20);
  s += std::string(1, kSeatLetter[bottom]) + " - " + name(bottom) + " ";
  pad_to(s, 40);
  line(s + "C " + holding(b.deal, right, 3));
  for (int suit = 0; suit < 4; ++suit)
    line(std::string(20, ' ') + kDiagramSuit[suit] + " " + holding(b.deal, bottom, suit) + " ");

  line("");
  line("Bieding");
  line("West   Noord  Oost   Zuid");
  std::vector<std::string> cells;
  bool bid = b.outcome == Outcome::played || b.outcome == Outcome::passed_out;
  if (bid) {
    // The table starts with West, so dashes fill the seats before the dealer: none for West, one
    // for North, three for South.
    for (int i = 0; i < (dealer + 1) % 4; ++i) cells.push_back("-");
    for (const Call& c : b.auction.calls) cells.push_back(call_text(c));
  } else {
    cells.assign(4, "-");
  }
  for (std::size_t i = 0; i < cells.size(); i += 4) {
    std::string row;
    for (std::size_t j = i; j < i + 4 && j < cells.size(); ++j) {
      row += cells[j];
      // Each call gets seven places, matching the heading; the spaces after the last one are
      // trimmed.
      pad_to(row, (j - i + 1) * 7);
    }
    trim_right(row);
    line(row);
  }
  line("");

  switch (b.outcome) {
    case Outcome::played:
      // This score is the declarer's side's, which can have the opposite sign to the owner's view.
      line("*Resultaat:  " + contract_cell(b) + "  " + result_text(b) + "  door " +
           kSeatLetter[b.auction.declarer] + "  " + fmt("%d", b.score));
      break;
    case Outcome::passed_out:
      line("*Resultaat:  Rondpas");
      break;
    case Outcome::not_played:
      line("*Resultaat:  Spel niet gespeeld");
      break;
    case Outcome::artificial:
      line("*Resultaat:  Kunstmatige score");
      break;
  }
  if (scoring == Scoring::butler)
    line("Score: " + b.owner_score + " (datum=NZ " + b.date + ")");
  else
    line("Score: " + b.owner_score);
  if (b.outcome != Outcome::passed_out) {
    line("*Slagen");
    for (std::size_t t = 0; t < b.shown_play.size(); ++t) {
      std::string trick = fmt("%2d. ", static_cast<int>(t) + 1);
      for (std::size_t i = 0; i < b.shown_play[t].size(); ++i) {
        if (i) trick += ' ';
        trick += card_text(b.shown_play[t][i]);
      }
      line(trick);
    }
  }
  line("");
  std::string ns = name(0) + " - " + name(2), ew = name(1) + " - " + name(3);
  line(fmt("Ronde %d, tafel %d: %s tegen %s", b.round, b.table, ns.c_str(), ew.c_str()));
  line("");
  return out;
}

std::string generate_page(const PageOptions& o) {
  Rng rng(o.seed);
  // A seat outside 0 to 3 asks for a random one, which then holds for the whole page.
  int owner_seat = o.owner_seat >= 0 && o.owner_seat < 4 ? o.owner_seat : rng.below(4);
  std::vector<std::string> opponents = o.opponents;
  if (opponents.empty()) {
    static const char* const club[] = {"kees",   "anna",  "wim.d",  "ria",  "henk.v", "truus",
                                       "gerard", "els",   "bert.k", "joke", "hans",   "ineke",
                                       "dirk",   "marja", "frits",  "loes"};
    for (const char* n : club)
      if (n != o.owner && n != o.partner) opponents.push_back(n);
    rng.shuffle(opponents);
  }

  Totals totals;
  std::vector<BoardData> boards;
  for (int i = 0; i < o.boards; ++i)
    boards.push_back(make_board(o, rng, i, owner_seat, opponents, totals));

  // The average is rounded to the nearest hundredth of a percent, and a page without scored boards
  // gives 0 instead of dividing by zero.
  std::string total;
  if (o.scoring == Scoring::butler)
    total = signed_imps(totals.imps);
  else
    total = percent(totals.scored
                        ? static_cast<int>((totals.centi_sum + totals.scored / 2) / totals.scored)
                        : 0);
  int pairs = 2 * (o.tables > 0 ? o.tables : 1);
  // The place is drawn at random and has no link with the total above it.
  int place = 1 + rng.below(pairs);
  bool tournament = o.kind == PageKind::tournament;
  std::string date = fmt("%02d-%02d-%04d", o.day, o.month, o.year);
  std::string link =
      fmt("https://kwintaal.nl/club/%d/%s/%04d%02d%02d/persoonlijk?speler=%s", o.club_number,
          tournament ? "toernooi" : "competitie", o.year, o.month, o.day, o.owner.c_str());

  std::string out;
  auto line = [&out](const std::string& s) {
    out += s;
    out += '\n';
  };
  line((tournament ? "Toernooiresultaat " : "Evaluatie Competitieresultaten ") + o.owner);
  line("Club: " + o.club);
  line(link);
  line(tournament ? "Vorig toernooi" : "Vorig overzicht");
  line(tournament ? "Nieuw toernooi" : "Nieuw overzicht");
  line("");
  line("Datum : " + date);
  if (tournament) {
    line("Toernooi: " + o.event);
    line(o.scoring == Scoring::pairs ? "Scorevorm: Paren (matchpunten)"
                                     : "Scorevorm: Butler (imps)");
  }
  line(fmt("Spellen: %d", o.boards));
  line(fmt("Plaats: %d van %d", place, pairs));
  line("Resultaat: " + total);
  line("");
  line("Overzicht van de spellen");
  line("Spel \tContract\tDoor\tScore");
  for (const BoardData& b : boards) {
    // The declarer is set only for played boards; elsewhere it is still -1 and must not be used as
    // an index.
    char by = b.outcome == Outcome::played ? kSeatLetter[b.auction.declarer] : '-';
    line(fmt("%d\t%s\t%c\t%s", b.number, contract_cell(b).c_str(), by, b.owner_score.c_str()));
  }
  line("<" + link + "#begin>");
  line("");
  // The board sections repeat the order of the table above.
  for (const BoardData& b : boards) out += board_text(b, o.scoring);
  line(tournament ? "Overzicht van alle toernooien" : "Overzicht van de competitie");
  line(fmt("https://kwintaal.nl/club/%d/", o.club_number));
  return out;
}

}  // namespace genpage
