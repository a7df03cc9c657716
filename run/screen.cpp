#include "run/screen.h"

#include <iostream>

#include "base/console.h"
#include "base/platform.h"

void clear_screen(const Console& con) {
  if (con.out != &std::cout) return;
  std::cout.flush();
  clear_console_screen();
}
