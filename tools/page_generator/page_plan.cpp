/*
 * Draws everything about a set of pages from one generator: it shuffles the member list, forms
 * partnerships from fixed positions in it, then fills one set of options per page while moving a
 * date forward. Because the draws share a single sequence, adding, removing or reordering one
 * changes what the later draws give.
 */
#include "tools/page_generator/page_plan.h"

#include <cstdio>

namespace genpage {
namespace {

const char* const kMembers[] = {"jan.b", "mieke",  "pdekker", "anneke", "kees",  "anna",   "wim.d",
                                "ria",   "henk.v", "truus",   "gerard", "els",   "bert.k", "joke",
                                "hans",  "ineke",  "dirk",    "marja",  "frits", "loes"};
constexpr int kMemberCount = sizeof(kMembers) / sizeof(kMembers[0]);

const char* const kPairsEvents[] = {"Zondag middag toernooi A", "Maandagavond drive", "Zomerbridge",
                                    "Clubkampioenschap paren ronde 2"};
const char* const kButlerEvents[] = {"Butler dinsdagavond", "Viertallen oefenavond",
                                     "Butler zomercompetitie"};

// month runs from 1 to 12. Century years are leap only when divisible by 400, so February has 29
// days in 2000 and 28 in 2100.
int days_in_month(int month, int year) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

}  // namespace

std::vector<PlannedPage> plan_pages(std::uint64_t seed, int pages, int boards) {
  Rng rng(seed);
  std::vector<std::string> members(kMembers, kMembers + kMemberCount);
  rng.shuffle(members);
  // Six fixed partnerships, and two more that share a player with one of them.
  std::vector<std::pair<std::string, std::string>> partnerships;
  for (int i = 0; i < 6; ++i) partnerships.push_back({members[2 * i], members[2 * i + 1]});
  // Positions 12 and 13 are members the first six pairs leave out, so players 0 and 3 each get a
  // second partner.
  partnerships.push_back({members[0], members[12]});
  partnerships.push_back({members[13], members[3]});

  std::vector<PlannedPage> plan;
  int day = 4, month = 1, year = 2021;
  for (int i = 0; i < pages; ++i) {
    PlannedPage p;
    PageOptions& o = p.options;
    o.seed = rng.next();
    const auto& pair = partnerships[static_cast<std::size_t>(i) % partnerships.size()];
    o.owner = pair.first;
    o.partner = pair.second;
    o.kind = rng.chance(70) ? PageKind::tournament : PageKind::competition;
    o.scoring = rng.chance(65) ? Scoring::pairs : Scoring::butler;
    o.boards = boards;
    o.owner_seat = rng.below(4);
    // The bounds 4 and 3 are the lengths of the two event lists and must change with them.
    o.event =
        o.scoring == Scoring::pairs ? kPairsEvents[rng.below(4)] : kButlerEvents[rng.below(3)];
    o.tables = rng.between(5, 12);
    o.boards_per_round = rng.between(2, 4);
    for (const std::string& m : members)
      if (m != o.owner && m != o.partner) o.opponents.push_back(m);
    rng.shuffle(o.opponents);
    o.day = day, o.month = month, o.year = year;
    char name[64];
    std::snprintf(name, sizeof name, "%04d_%s_%04d%02d%02d.txt", i + 1,
                  o.kind == PageKind::tournament ? "toernooi" : "competitie", year, month, day);
    p.file_name = name;
    plan.push_back(p);

    day += rng.between(2, 5);
    // The length of the old month comes off before the month advances: 30 January plus 5 gives day
    // 35, then 4 February.
    while (day > days_in_month(month, year)) {
      day -= days_in_month(month, year);
      if (++month > 12) month = 1, ++year;
    }
  }
  return plan;
}

}  // namespace genpage
