#include <memory>
#include <string>
#include <vector>

#include "base/platform.h"
#include "run/command_line.h"
#include "run/program.h"

int main(int argc, char** argv) {
  ConsoleDisplay console;  // names show as written on a Windows console window
  Console streams;
  if (const auto status =
          answer_command_line(std::vector<std::string>(argv + 1, argv + argc), streams))
    return *status;
  auto prog = std::make_unique<Program>();
  return kaartlens_main(*prog);
}
