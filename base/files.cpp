#include "base/files.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/platform.h"

std::string bestandsreden(std::string_view pad, int fout) {
  std::error_code genegeerd;
  // Checked first: Windows refuses a folder with "no access" rather than saying what it is.
  if (std::filesystem::is_directory(pad_van(pad), genegeerd) || fout == EISDIR) return "is een map";
  if (fout == ENOENT || fout == ENOTDIR) {
    // A file cannot be made in a folder that is not there, or that is a file.
    const std::size_t scheiding = pad.find_last_of("/\\");
    if (scheiding != std::string_view::npos &&
        !std::filesystem::is_directory(pad_van(pad.substr(0, scheiding)), genegeerd))
      return "de map " + std::string(pad.substr(0, scheiding)) + " ontbreekt";
    if (fout == ENOENT) return "bestaat niet";
  }
  switch (fout) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return "schijf vol";
    case EACCES:
    case EPERM:
    case EROFS:
      return "geen toegang";
    case 0:
      return "onbekende oorzaak";
    default:
      return std::generic_category().message(fout);
  }
}

void stop_bij_bestand(Stop stop, std::string_view pad, int fout) {
  fatal(stop, Plaats{.bestand = std::string(pad), .reden = bestandsreden(pad, fout)});
}

bool lees_heel_bestand(std::string_view pad, std::string& inhoud, int& fout) {
  inhoud.clear();
  std::ifstream f(pad_van(pad), std::ios::binary);
  if (!f.is_open()) {
    fout = errno;
    return false;
  }
  // One read of the whole file when its size is known (pages may be megabytes), then pieces
  // for whatever else there is. The stream's state is checked: a read that fails (a folder
  // opened on Linux, a device error) must not pass for an empty file.
  std::error_code geen_grootte;
  const std::uintmax_t grootte = std::filesystem::file_size(pad_van(pad), geen_grootte);
  std::size_t stuk = geen_grootte ? std::size_t{1} << 16 : static_cast<std::size_t>(grootte) + 1;
  for (;;) {
    const std::size_t al = inhoud.size();
    inhoud.resize(al + stuk);
    f.read(inhoud.data() + al, static_cast<std::streamsize>(stuk));
    inhoud.resize(al + static_cast<std::size_t>(f.gcount()));
    if (!f) break;
    stuk = std::size_t{1} << 16;
  }
  fout = errno;
  return !f.bad();
}

std::vector<std::string> lees_lijst(const std::string& pad) {
  std::string inhoud;
  int fout = 0;
  if (!lees_heel_bestand(pad, inhoud, fout))
    stop_bij_bestand(Stop::uitvoer_niet_terug_te_lezen, pad, fout);
  std::vector<std::string> regels;
  for (std::size_t begin = 0; begin < inhoud.size();) {
    std::size_t einde = inhoud.find('\n', begin);
    if (einde == std::string::npos) einde = inhoud.size();
    regels.push_back(inhoud.substr(begin, einde - begin));
    begin = einde + 1;
  }
  return regels;
}
