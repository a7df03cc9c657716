/*
 * Works out both results by plain arithmetic with no shared state: contract_score handles failed
 * and made contracts separately, and imps counts thresholds.
 */
#include "tools/page_generator/scoring.h"

namespace genpage {

int contract_score(int level, int strain, int doubled, bool vulnerable, int tricks) {
  int factor = doubled == 0 ? 1 : (doubled == 1 ? 2 : 4);
  int needed = level + 6;
  if (tricks < needed) {
    int down = needed - tricks;
    if (doubled == 0) return -down * (vulnerable ? 100 : 50);
    // The steps below are the doubled amounts, so factor / 2 keeps them for a double and doubles
    // them for a redouble: four down, not vulnerable, is 100 + 200 + 200 + 300 = 800, redoubled
    // 1600.
    int penalty = 0;
    for (int i = 1; i <= down; ++i) {
      if (i == 1)
        penalty += vulnerable ? 200 : 100;
      else if (i <= 3)
        penalty += vulnerable ? 300 : 200;
      else
        penalty += 300;
    }
    return -penalty * (factor / 2);
  }
  int per_trick = strain <= 1 ? 20 : 30;
  int trick_score = per_trick * level + (strain == kNoTrump ? 10 : 0);
  trick_score *= factor;
  int score = trick_score;
  // Game is judged after doubling, so 2 hearts doubled, 2 * 30 * 2 = 120, earns the game bonus.
  score += trick_score >= 100 ? (vulnerable ? 500 : 300) : 50;
  if (level == 6) score += vulnerable ? 750 : 500;
  if (level == 7) score += vulnerable ? 1500 : 1000;
  if (doubled) score += 50 * doubled;
  int over = tricks - needed;
  if (doubled == 0)
    score += over * per_trick;
  else
    score += over * (vulnerable ? 200 : 100) * doubled;
  return score;
}

int imps(int difference) {
  static const int steps[] = {20,  50,  90,   130,  170,  220,  270,  320,  370,  430,  500,  600,
                              750, 900, 1100, 1300, 1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000};
  int d = difference < 0 ? -difference : difference;
  int n = 0;
  // The number of steps reached is the result: 420 reaches nine of them, up to 370, giving 9.
  for (int s : steps)
    if (d >= s) ++n;
  return difference < 0 ? -n : n;
}

}  // namespace genpage
