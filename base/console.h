// The console the program talks to: standard output and standard input, which tests point at
// string streams.
#pragma once

#include <iostream>

struct Console {
  std::ostream* out = &std::cout;
  std::istream* in = &std::cin;
};

// Waits for Enter: flushes the output, then reads one character from the input; returns at
// once at end of input.
void wacht_op_enter(Console& con);
