#include <memory>

#include "run/programma.h"
#include "run/runs.h"

int main() {
  auto prog = std::make_unique<Programma>();
  return kaartlens_main(*prog);
}
