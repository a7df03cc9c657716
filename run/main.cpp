#include <memory>

#include "run/program.h"
#include "run/programma.h"

int main() {
  auto prog = std::make_unique<Programma>();
  return kaartlens_main(*prog);
}
