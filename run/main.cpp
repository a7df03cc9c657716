#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "base/platform.h"
#include "run/command_line.h"
#include "run/program.h"

int main(int argc, char** argv) {
  // Before anything is opened, so that no file of the program becomes the console.
  const ClosedStandardStreams closed = claim_closed_standard_streams();
  ConsoleDisplay console;  // names show as written on a Windows console window
  // Console text that cannot be written makes the run fail (status -1), as a full disk does.
  if (closed.output) std::cout.setstate(std::ios::badbit);
  if (closed.error) std::cerr.setstate(std::ios::badbit);
  Console streams;
  if (const auto status =
          answer_command_line(std::vector<std::string>(argv + 1, argv + argc), streams))
    return *status;
  auto prog = std::make_unique<Program>();
  return kaartlens_main(*prog);
}
