// The error stop: every check that finds input in a shape the program cannot handle
// throws FatalError with its code; main catches it, writes the error report, waits for
// Enter and ends with exit status -1 (255). Deep code never prints the report itself, so
// parsers stay testable.
#pragma once

struct FatalError {
  int code;
};

// Throws FatalError{code}. Callers that owe the user a message of their own write it first.
[[noreturn]] void fatal(int code);

// The text that the error report writes to standard error for a code, or "" when none.
const char* fatal_tekst(int code);
