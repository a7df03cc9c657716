#include "base/output_file.h"

#include "base/fatal.h"

void sluit_uitvoer(std::ofstream& f) {
  if (!f.is_open()) return;
  const bool alles_geschreven = !f.fail();
  f.close();
  if (!alles_geschreven || f.fail()) fatal(Stop::uitvoer_onvolledig);
}
