// The platform seam on Windows: texts read as UTF-8 or ANSI to UTF-16 for the wide file
// functions and the console (base/platform.h).
#ifdef _WIN32

#include <cerrno>
#include <iostream>
#include <string>

#include "base/console.h"
#include "base/platform.h"
#include "base/unicode.h"
#include "base/windows_api.h"

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows texts are UTF-16");

namespace {

void lees_ansi(std::string_view bytes, std::u16string& uit) {
  const int lengte = static_cast<int>(bytes.size());
  const int n = MultiByteToWideChar(CP_ACP, 0, bytes.data(), lengte, nullptr, 0);
  if (n <= 0) return;
  const std::size_t begin = uit.size();
  uit.resize(begin + static_cast<std::size_t>(n));
  MultiByteToWideChar(CP_ACP, 0, bytes.data(), lengte, reinterpret_cast<wchar_t*>(&uit[begin]), n);
}

std::wstring breed(std::string_view tekst) {
  const std::u16string u = als_utf16(tekst, lees_ansi);
  return std::wstring(u.begin(), u.end());
}

// `breed` in the ANSI code page; `volledig` tells whether every character was in it.
std::string als_ansi(const std::wstring& breed, bool& volledig) {
  BOOL vervangen = FALSE;
  const int lengte = static_cast<int>(breed.size());
  const int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, breed.data(), lengte, nullptr, 0,
                                    nullptr, &vervangen);
  std::string tekst(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
  if (n > 0)
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, breed.data(), lengte, tekst.data(), n,
                        nullptr, &vervangen);
  volledig = n > 0 && !vervangen;
  return tekst;
}

void schrijf_naar_console(HANDLE console, std::u16string_view tekst) {
  const auto* p = reinterpret_cast<const wchar_t*>(tekst.data());
  std::size_t over = tekst.size();
  while (over > 0) {
    DWORD geschreven = 0;
    const DWORD stuk = static_cast<DWORD>(over < 16384 ? over : 16384);
    if (!WriteConsoleW(console, p, stuk, &geschreven, nullptr) || geschreven == 0) return;
    p += geschreven;
    over -= geschreven;
  }
}

// errno for the system's error of a failed move, for the reason the error stop names.
void zet_errno(DWORD fout) {
  switch (fout) {
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_SHARING_VIOLATION:
      errno = EACCES;
      break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      errno = ENOSPC;
      break;
    default:
      errno = EIO;
  }
}

bool verplaats(const std::filesystem::path& tijdelijk, const std::filesystem::path& doel) {
  const wchar_t* van = tijdelijk.c_str();
  const wchar_t* naar = doel.c_str();
  if (MoveFileExW(van, naar, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
  // The second way in, for a target the move refuses; it keeps the target's attributes and
  // access rights (errors merging them, as on network shares, are ignored) and needs the
  // target to exist.
  if (ReplaceFileW(naar, van, nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
    return true;
  // Without a backup name, this failure means the target is gone and the new file still has
  // its own name: move it into the empty place.
  if (GetLastError() == ERROR_UNABLE_TO_MOVE_REPLACEMENT)
    return MoveFileExW(van, naar, MOVEFILE_WRITE_THROUGH) != 0;
  return false;
}

}  // namespace

std::filesystem::path pad_van(std::string_view tekst) {
  return std::filesystem::path(breed(tekst));
}

std::string bestandsnaam_als_tekst(const std::filesystem::path& naam) {
  const std::wstring& breed_naam = naam.native();
  bool volledig = false;
  std::string ansi = als_ansi(breed_naam, volledig);
  if (volledig && breed(ansi) == breed_naam) return ansi;
  std::string utf8;
  const std::u16string u(breed_naam.begin(), breed_naam.end());
  if (als_utf8(u, utf8)) return utf8;
  return ansi;
}

bool zet_op_plaats(const std::filesystem::path& tijdelijk, const std::filesystem::path& doel) {
  if (verplaats(tijdelijk, doel)) return true;
  zet_errno(GetLastError());
  return false;
}

bool kan_omwisselen() {
  return false;
}

bool wissel_om(const std::filesystem::path&, const std::filesystem::path&) {
  return false;
}

namespace {

// Points `stroom` at the console behind the standard handle `welke`, when there is one.
void naar_console(std::ostream& stroom, DWORD welke, std::unique_ptr<std::streambuf>& buffer,
                  std::streambuf*& vorige) {
  HANDLE console = GetStdHandle(welke);
  DWORD modus = 0;
  if (console == nullptr || console == INVALID_HANDLE_VALUE || !GetConsoleMode(console, &modus))
    return;
  stroom.flush();
  buffer = std::make_unique<Utf16Buffer>(
      lees_ansi, [console](std::u16string_view tekst) { schrijf_naar_console(console, tekst); });
  vorige = stroom.rdbuf(buffer.get());
}

void terug(std::ostream& stroom, const std::unique_ptr<std::streambuf>& buffer,
           std::streambuf* vorige) {
  if (!buffer) return;
  stroom.flush();
  stroom.rdbuf(vorige);
}

}  // namespace

ConsoleWeergave::ConsoleWeergave() {
  naar_console(std::cout, STD_OUTPUT_HANDLE, uit_.buffer, uit_.vorige);
  naar_console(std::cerr, STD_ERROR_HANDLE, fouten_.buffer, fouten_.vorige);
}

ConsoleWeergave::~ConsoleWeergave() {
  terug(std::cerr, fouten_.buffer, fouten_.vorige);
  terug(std::cout, uit_.buffer, uit_.vorige);
}

#endif
