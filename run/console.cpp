/*
 * Flushes pending output, then blocks until one character is read.
 */
#include "run/run_state.h"

void wacht_op_enter(RunState& run) {
  run.out->flush();
  run.in->get();
}
