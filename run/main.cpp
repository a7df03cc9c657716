#include <memory>

#include "base/platform.h"
#include "run/program.h"

int main() {
  ConsoleDisplay console;  // names show as written on a Windows console window
  auto prog = std::make_unique<Program>();
  return kaartlens_main(*prog);
}
