#include "base/output_file.h"

#include "base/fatal.h"

void sluit_uitvoer(std::ofstream& f) {
  if (!f.is_open()) return;
  const bool alles_geschreven = !f.fail();
  f.close();
  if (!alles_geschreven || f.fail()) fatal(40);
}

bool open_uitvoer(std::ofstream& f, const std::string& pad, std::vector<char>& buffer) {
  f.close();
  f.clear();
  f.rdbuf()->pubsetbuf(buffer.data(), static_cast<std::streamsize>(buffer.size()));
  f.open(pad);
  return f.is_open();
}
