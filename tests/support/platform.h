// The one place where the tests' expectations differ between Linux and Windows. Everything
// else the program writes is the same on both: tests write their expectations as Linux
// texts (LF line ends) and ask here for the platform's form.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#ifdef _WIN32
inline constexpr bool kOpWindows = true;
#else
inline constexpr bool kOpWindows = false;
#endif

// The exit status after an error stop: -1, which Windows reports as it is and Linux as 255.
inline constexpr int kFoutStatus = kOpWindows ? -1 : 255;

// A path in the working folder as the program prints it: "output/x.pbn" on Linux,
// "output\x.pbn" on Windows. Spelled out here, not taken from the program's own pad().
std::string gedrukt_pad(std::string_view map, std::string_view naam);

// A file name as the tests spell it, relative, with '/', as a path. Tests spell names in UTF-8,
// the form in which Wine shows Windows names on the Linux side: on Windows the text is read
// as UTF-8 (so "Ren\xc3\xa9.txt" is the file René.txt), on Linux it is the bytes.
std::filesystem::path naam_als_pad(const std::string& naam);

// The inverse, for a file found in a folder: its relative path with '/', on Windows in UTF-8,
// on Linux its bytes.
std::string pad_als_naam(const std::filesystem::path& pad);

// The bytes that a text written in text mode leaves on disk (or on a redirected console):
// the text itself on Linux, every LF as CR LF on Windows.
std::string op_schijf(std::string_view tekst);

// The inverse of op_schijf: the text that was written, given the bytes on disk. On Windows
// every CR LF becomes LF, and an LF without CR becomes the visible "<LF zonder CR>\n", so that
// a text file written in binary mode fails an exact comparison. On Linux the bytes unchanged.
std::string van_schijf(std::string_view bytes);

// Whether a file the program leaves in its working folder is binary (the partnership files,
// data/*.dat) rather than text. `pad_met_slash` is relative, with '/'.
bool is_binair_bestand(std::string_view pad_met_slash);

// Sets the environment variable `naam` of this process (and so of the programs it starts) to
// `waarde`, or removes it when `waarde` is null.
void zet_omgeving(const char* naam, const char* waarde);

// The page name the program goes on with when the typed name, lower-cased to `getypt_klein`,
// names a page stored as `op_schijf_als` (the same name in other case). A case-insensitive
// file system (Windows) opens the lower-cased name directly; on Linux the program looks the
// page up and goes on with the name found.
std::string gevonden_paginanaam(std::string_view getypt_klein, std::string_view op_schijf_als);
