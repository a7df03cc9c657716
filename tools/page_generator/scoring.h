// Duplicate bridge scores and the IMP scale.
#pragma once

namespace genpage {

// Strains in bidding order: clubs 0, diamonds 1, hearts 2, spades 3, notrump 4.
constexpr int kNoTrump = 4;
inline int strain_of_suit(int suit) {
  return 3 - suit;
}  // suit numbers S 0 .. C 3
inline int suit_of_strain(int strain) {
  return strain == kNoTrump ? -1 : 3 - strain;
}

// The declaring side's score of a contract: level 1-7, strain as above, doubled 0 (no),
// 1 (doubled) or 2 (redoubled), with the tricks the declarer took (0-13). Negative when
// the contract went down.
int contract_score(int level, int strain, int doubled, bool vulnerable, int tricks);

// IMPs for a score difference (the sign follows the difference).
int imps(int difference);

}  // namespace genpage
