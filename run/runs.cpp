#include "run/runs.h"

#include "run/programma.h"

int s0100_input(Programma&) {
  return 0;
}
void s0110_start(Programma&) {}
void s0200_sessie(Programma&) {}
int kaartlens_main(Programma&) {
  return 0;
}
