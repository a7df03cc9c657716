// Their openings, situations 59 to 74: the mirror image of a part of our openings, without
// the vulnerability and the shape conditions. The type follows the opener: 1 when rho
// opened, so that owner is the first of us to call after it, 2 when lho did.
#include <optional>

#include "counting/facts.h"
#include "counting/rule_rows.h"
#include "counting/rules.h"
#include "page/board.h"

void count_their_openings(const Board& board, const Facts& f, CountedList& out) {
  const std::optional<int> type = type_of(who_opened(f), board.rho, board.lho);
  if (!type) return;
  const Opener o = opener_of(f);
  AllRows count{out, *type};
  count(59, one_level_suit(o.opening));
  count(60, o.starts("1C"));
  count(61, o.starts("1D"));
  count(62, o.starts("1H"));
  count(63, o.starts("1S"));
  count(64, o.starts("1NT"));
  count(65, o.starts("1NT") && o.h <= 11);
  count(66, o.starts("1NT") && o.between(12, 14));
  count(67, o.starts("1NT") && o.between(15, 17));
  count(68, o.starts("2C"));
  count(69, o.starts("2D"));
  count(70, o.starts("2H") || o.starts("2S"));
  count(71, o.starts("2NT"));
  count(72, o.starts("2NT") && o.between(20, 21));
  count(73, o.on('3'));
  count(74, o.on('4'));
}
