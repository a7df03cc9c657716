#include "base/atomic_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/fatal.h"
#include "base/listing.h"
#include "base/paths.h"

#ifdef _WIN32
#include "base/windows_api.h"
#else
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#endif

namespace {

constexpr std::string_view kAchtervoegsel = ".tmp";

// Renames `van` over `naar` in one step; an existing `naar` is replaced, never removed first.
bool hernoem_over(const std::string& van, const std::string& naar) {
#ifdef _WIN32
  return MoveFileExA(van.c_str(), naar.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
#else
  return std::rename(van.c_str(), naar.c_str()) == 0;
#endif
}

void verwijder_gewoon_bestand(const std::string& pad) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::symlink_status(pad, ec).type() == fs::file_type::regular) fs::remove(pad, ec);
}

}  // namespace

std::string tijdelijk_pad(const std::string& doel) {
  return doel + std::string(kAchtervoegsel);
}

void vervang_bestand(const std::string& doel, std::string_view inhoud, bool tekst) {
  const std::string tijdelijk = tijdelijk_pad(doel);
  std::ofstream f(tijdelijk, tekst ? std::ios::trunc : std::ios::binary | std::ios::trunc);
  const bool gemaakt = f.is_open();
  f.write(inhoud.data(), static_cast<std::streamsize>(inhoud.size()));
  f.close();
  if (!f || !hernoem_over(tijdelijk, doel)) {
    std::error_code ec;
    if (gemaakt) std::filesystem::remove(tijdelijk, ec);
    fatal(40);
  }
}

void vervang_bestand_telkens(const std::string& doel, std::string_view inhoud) {
#if defined(__linux__) && defined(RENAME_EXCHANGE)
  const std::string tijdelijk = tijdelijk_pad(doel);
  // No O_TRUNC: the kept file has the size of these contents, and truncating it would free
  // its blocks.
  const int fd = ::open(tijdelijk.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  bool goed = fd >= 0;
  for (std::string_view rest = inhoud; goed && !rest.empty();) {
    const ssize_t n = ::write(fd, rest.data(), rest.size());
    goed = n > 0;
    if (goed) rest.remove_prefix(static_cast<std::size_t>(n));
  }
  if (fd >= 0 && ::close(fd) != 0) goed = false;
  // A target that does not exist yet, or a file system that cannot swap: a plain rename.
  if (goed &&
      ::renameat2(AT_FDCWD, tijdelijk.c_str(), AT_FDCWD, doel.c_str(), RENAME_EXCHANGE) != 0)
    goed = hernoem_over(tijdelijk, doel);
  if (!goed) {
    if (fd >= 0) ::unlink(tijdelijk.c_str());
    fatal(40);
  }
#else
  vervang_bestand(doel, inhoud);
#endif
}

void verwijder_tijdelijk(const std::string& doel) {
  verwijder_gewoon_bestand(tijdelijk_pad(doel));
}

void verwijder_tijdelijke_bestanden(const std::string& map) {
  for (const std::string& naam : lijst_bestanden(map, kAchtervoegsel))
    verwijder_gewoon_bestand(pad(map, naam));
}
