// The command line: the program does its work without arguments; a few habits of the command
// line are answered with a text about the program, before anything in the folder is touched.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/console.h"

// What the program's arguments ask for.
enum class CommandLineRequest {
  run,      // no arguments: the menu and the work
  about,    // --help, -h, /? or --version: the text about the program
  unknown,  // anything else: the same text, as a mistake
};

// The request of the arguments after the program's name.
CommandLineRequest read_command_line(const std::vector<std::string>& arguments);

// The text about the program: what it does, where it works, how it is used, its version.
std::string about_text();

// Answers the arguments: nothing when the program is to run; otherwise the exit status after
// the text was written: 0 on standard output for a request (-1 when it could not be written),
// 2 on standard error for an unknown argument, named first. Creates no file or folder.
std::optional<int> answer_command_line(const std::vector<std::string>& arguments, Console& con);
