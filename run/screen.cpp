/*
 * Clears the screen only for a console that writes to std::cout itself, and holds the closing
 * prompt until Enter.
 */
#include "run/screen.h"

#include <iostream>

#include "base/console.h"
#include "base/platform.h"

void clear_screen(const Console& con) {
  if (con.out != &std::cout) return;
  std::cout.flush();
  clear_console_screen();
}

void wait_before_closing(Console& con) {
  *con.out << "Enter om programma af te sluiten .... ";
  wait_for_enter(con);
}
