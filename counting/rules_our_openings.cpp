// Our openings, situations 6 to 47: the kind of opening one of us made, narrowed down by the
// opener's strength, suit lengths and the vulnerability. Every condition looks only at the
// opener, so the type (1 for the page owner, 2 for the partner) is decided once per board.
#include <optional>

#include "counting/facts.h"
#include "counting/rule_rows.h"
#include "counting/rules.h"
#include "page/board.h"

namespace {

void one_level(const Opener& o, AllRows& count) {
  count(6, one_level_suit(o.opening));
  count(7, o.starts("1C"));
  count(8, o.starts("1D"));
  count(9, o.starts("1H"));
  count(10, o.starts("1S"));
  count(11, o.starts("1NT"));
  count(12, o.starts("1NT") && o.h <= 11);
  count(13, o.starts("1NT") && o.between(12, 14));
  count(14, o.starts("1NT") && o.between(15, 17));
  count(15, o.starts("1NT") && o.between(8, 11) && o.favourable());
  count(16, o.starts("1NT") && o.between(12, 14) && o.nobody());
  count(17, o.starts("1NT") && o.between(15, 17) && o.we_vulnerable());
}

void two_low_suit(const Opener& o, AllRows& count) {
  count(18, o.starts("2C"));
  count(19, o.starts("2C") && o.h <= 11 && o.diamonds >= 5);
  count(20, o.starts("2C") && o.h >= 16);
  count(21, o.starts("2D"));
  count(22, o.multi() && o.h <= 6 && o.favourable());
  count(23, o.multi() && o.between(4, 6) && o.nobody());
  count(24, o.multi() && o.between(8, 11) && o.we_vulnerable());
}

void two_high_suit(const Opener& o, AllRows& count) {
  count(25, o.starts("2H"));
  count(26, o.starts("2S"));
  count(27, o.major_of(5) && o.h <= 7 && o.favourable());
  count(28, o.major_of(5) && o.h <= 7 && !o.favourable());
  count(29, o.major_of(5) && o.h >= 8);
  count(30, o.major_of(6) && o.h <= 7 && o.favourable());
  count(31, o.major_of(6) && o.h <= 7 && !o.favourable());
  count(32, o.major_of(6) && o.h >= 8);
  count(33, o.muiderberg);
  count(34, o.muiderberg && o.h <= 6 && o.favourable());
  count(35, o.muiderberg && o.between(4, 6) && o.nobody());
  count(36, o.muiderberg_vulnerable());
  // The side suit is then exactly a four-card minor.
  count(37, o.muiderberg_vulnerable() && o.clubs <= 4 && o.diamonds <= 4);
}

// The pre-empts look at the level and the vulnerability only: any strain, any strength.
void two_nt_and_preempts(const Opener& o, AllRows& count) {
  count(38, o.starts("2NT"));
  count(39, o.starts("2NT") && o.between(20, 21));
  count(40, o.on('3'));
  count(41, o.on('3') && o.favourable());
  count(42, o.on('3') && o.equal());
  count(43, o.on('3') && o.unfavourable());
  count(44, o.on('4'));
  count(45, o.on('4') && o.favourable());
  count(46, o.on('4') && o.equal());
  count(47, o.on('4') && o.unfavourable());
}

}  // namespace

void count_our_openings(const Board& board, const Facts& f, CountedList& out) {
  // Type 1 when the page owner opened, type 2 when the partner did.
  const std::optional<int> type = type_of(who_opened(f), board.owner, board.partner);
  if (!type) return;
  const Opener opener = opener_of(f);
  AllRows count{out, *type};
  one_level(opener, count);
  two_low_suit(opener, count);
  two_high_suit(opener, count);
  two_nt_and_preempts(opener, count);
}
