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
void wis_console_venster() {
  HANDLE h = GetStdHandle(STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (h == INVALID_HANDLE_VALUE || !GetConsoleScreenBufferInfo(h, &info)) return;
  DWORD cellen = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
  COORD begin = {0, 0};
  DWORD geschreven = 0;
  FillConsoleOutputCharacterA(h, ' ', cellen, begin, &geschreven);
  FillConsoleOutputAttribute(h, info.wAttributes, cellen, begin, &geschreven);
  SetConsoleCursorPosition(h, begin);
}
#endif

}  // namespace

void wis_scherm(const Console& con) {
  if (con.out != &std::cout) return;
  std::cout.flush();
#ifdef _WIN32
  if (_isatty(_fileno(stdout))) wis_console_venster();
#else
  if (isatty(STDOUT_FILENO)) std::cout << "\x1b[H\x1b[2J" << std::flush;
#endif
}
