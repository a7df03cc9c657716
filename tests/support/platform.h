// The one place where the tests' expectations differ between Linux and Windows. Everything
// else the program writes is the same on both: tests write their expectations as Linux
// texts (LF line ends) and ask here for the platform's form.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#ifdef _WIN32
inline constexpr bool kOnWindows = true;
#else
inline constexpr bool kOnWindows = false;
#endif

// The exit status after an error stop: -1, which Windows reports as it is and Linux as 255.
inline constexpr int kErrorStatus = kOnWindows ? -1 : 255;

// A path in the working folder as the program prints it: "output/x.pbn" on Linux,
// "output\x.pbn" on Windows. Spelled out here, not taken from the program's own pad().
std::string printed_path(std::string_view folder, std::string_view name);

// A file name as the tests spell it, relative, with '/', as a path. Tests spell names in UTF-8,
// the form in which Wine shows Windows names on the Linux side: on Windows the text is read
// as UTF-8 (so "Ren\xc3\xa9.txt" is the file René.txt), on Linux it is the bytes.
std::filesystem::path name_as_path(const std::string& name);

// The inverse, for a file found in a folder: its relative path with '/', on Windows in UTF-8,
// on Linux its bytes.
std::string path_as_name(const std::filesystem::path& path);

// The bytes that a text written in text mode leaves on disk (or on a redirected console):
// the text itself on Linux, every LF as CR LF on Windows.
std::string on_disk(std::string_view text);

// The inverse of on_disk: the text that was written, given the bytes on disk. On Windows
// every CR LF becomes LF, and an LF without CR becomes the visible "<LF zonder CR>\n", so that
// a text file written in binary mode fails an exact comparison. On Linux the bytes unchanged.
std::string from_disk(std::string_view bytes);

// Whether a file the program leaves in its working folder is binary (the partnership files,
// data/*.dat) rather than text. `path_with_slash` is relative, with '/'.
bool is_binary_file(std::string_view path_with_slash);

// Sets the environment variable `name` of this process (and so of the programs it starts) to
// `value`, or removes it when `value` is null.
void set_environment(const char* name, const char* value);

// Sets an environment variable for as long as it lives, then removes it.
struct ScopedEnvironment {
  const char* name;
  ScopedEnvironment(const char* n, const std::string& value) : name(n) {
    set_environment(name, value.c_str());
  }
  ~ScopedEnvironment() { set_environment(name, nullptr); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
};
