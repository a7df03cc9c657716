#include <memory>

#include "base/platform.h"
#include "run/program.h"
#include "run/programma.h"

int main() {
  ConsoleWeergave console;  // names show as written on a Windows console window
  auto prog = std::make_unique<Programma>();
  return kaartlens_main(*prog);
}
