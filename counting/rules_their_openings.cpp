#include <string>
#include <string_view>

#include "counting/facts.h"
#include "counting/rules.h"
#include "page/board.h"

namespace {

bool begint(const std::string& opening, std::string_view kop) {
  return opening.compare(0, kop.size(), kop) == 0;
}

// The character at `i`, or 0 past the end of the text.
char teken(const std::string& s, size_t i) {
  return i < s.size() ? s[i] : 0;
}

}  // namespace

void tel_zij_openen(const Board& spel, const Facts& f, Tellingen& uit) {
  if (f.opening.empty()) return;
  int type = 0;
  if (f.openaar == spel.rho) {
    type = 1;  // speler_1 is the first of us to call after the opening
  } else if (f.openaar == spel.lho) {
    type = 2;
  } else {
    return;
  }

  const std::string& o = f.opening;
  const float h = f.hcp[f.openaar];
  const auto tel = [&](int index, bool conditie) {
    if (conditie) uit.push_back({index, type});
  };
  tel(59, teken(o, 0) == '1' && teken(o, 1) != 'N');
  tel(60, begint(o, "1C"));
  tel(61, begint(o, "1D"));
  tel(62, begint(o, "1H"));
  tel(63, begint(o, "1S"));
  tel(64, begint(o, "1NT"));
  tel(65, begint(o, "1NT") && h <= 11);
  tel(66, begint(o, "1NT") && h >= 12 && h <= 14);
  tel(67, begint(o, "1NT") && h >= 15 && h <= 17);
  tel(68, begint(o, "2C"));
  tel(69, begint(o, "2D"));
  tel(70, begint(o, "2H") || begint(o, "2S"));
  tel(71, begint(o, "2NT"));
  tel(72, begint(o, "2NT") && h >= 20 && h <= 21);
  tel(73, teken(o, 0) == '3');
  tel(74, teken(o, 0) == '4');
}
