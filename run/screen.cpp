#include "run/screen.h"

#include <cstdio>
#include <iostream>

#include "base/console.h"

#ifdef _WIN32
#include <io.h>

#include "base/windows_api.h"
#else
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
void clear_console_window() {
  HANDLE h = GetStdHandle(STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (h == INVALID_HANDLE_VALUE || !GetConsoleScreenBufferInfo(h, &info)) return;
  DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
  COORD begin = {0, 0};
  DWORD written = 0;
  FillConsoleOutputCharacterA(h, ' ', cells, begin, &written);
  FillConsoleOutputAttribute(h, info.wAttributes, cells, begin, &written);
  SetConsoleCursorPosition(h, begin);
}
#endif

}  // namespace

void clear_screen(const Console& con) {
  if (con.out != &std::cout) return;
  std::cout.flush();
#ifdef _WIN32
  if (_isatty(_fileno(stdout))) clear_console_window();
#else
  if (isatty(STDOUT_FILENO)) std::cout << "\x1b[H\x1b[2J" << std::flush;
#endif
}
