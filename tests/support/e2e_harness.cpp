#include "support/e2e_harness.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

#include "support/platform.h"

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

#ifdef KAARTLENS_BIN
constexpr const char* kStandaardBin = KAARTLENS_BIN;
#else
constexpr const char* kStandaardBin = "";
#endif

// Absolute, since the program runs in another folder (on Windows maybe on another drive:
// "/build/kaartlens.exe" is taken on the drive current now).
fs::path programma() {
  const char* eigen = std::getenv("KAARTLENS_E2E_BIN");
  return fs::absolute(fs::path((eigen && *eigen) ? eigen : kStandaardBin)).make_preferred();
}

// A folder name that no other test process or thread picks at the same time.
fs::path nieuwe_map() {
  static std::atomic<unsigned> teller{0};
  std::random_device rd;
#ifdef _WIN32
  unsigned long proces = 0;
#else
  unsigned long proces = static_cast<unsigned long>(getpid());
#endif
  auto tijd = std::chrono::steady_clock::now().time_since_epoch().count();
  for (;;) {
    fs::path p = fs::temp_directory_path() /
                 ("kaartlens_e2e_" + std::to_string(proces) + "_" + std::to_string(teller++) + "_" +
                  std::to_string(tijd) + "_" + std::to_string(rd()));
    if (fs::create_directory(p)) return p;
  }
}

void schrijf(const fs::path& pad, const std::string& bytes) {
  fs::create_directories(pad.parent_path());
  std::ofstream f(pad, std::ios::binary);
  f << bytes;
  if (!f) throw std::runtime_error("kan niet schrijven: " + pad.string());
}

std::string aanhalen(const fs::path& p) {
  return "\"" + fs::path(p).make_preferred().string() + "\"";
}

int voer_uit(const fs::path& werkmap, const fs::path& in, const fs::path& out,
             const fs::path& err) {
#ifdef _WIN32
  // std::system runs "cmd.exe /c" with the command; cmd.exe strips the first and the last
  // quote of the whole line, so the line is wrapped in one more pair. The exit code of the
  // last command is the program's own.
  std::string cmd = "\"cd /d " + aanhalen(werkmap) + " && " + aanhalen(programma()) + " < " +
                    aanhalen(in) + " > " + aanhalen(out) + " 2> " + aanhalen(err) + "\"";
  return std::system(cmd.c_str());
#else
  std::string cmd = "cd " + aanhalen(werkmap) + " && exec " + aanhalen(programma()) + " < " +
                    aanhalen(in) + " > " + aanhalen(out) + " 2> " + aanhalen(err);
  int st = std::system(cmd.c_str());
  if (st != -1 && WIFEXITED(st)) return WEXITSTATUS(st);
  return -1;
#endif
}

// Opened by path, not by its narrow text: on Windows that text need not name the file.
std::string lees_pad(const fs::path& pad) {
  std::ifstream f(pad, std::ios::binary);
  if (!f) throw std::runtime_error("kan niet lezen: " + pad.string());
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

}  // namespace

std::string lees_bestand(const std::string& path) {
  return lees_pad(path);
}

std::string bron_pad(const std::string& rel) {
#ifdef KAARTLENS_SOURCE_DIR
  return std::string(KAARTLENS_SOURCE_DIR) + "/" + rel;
#else
  return rel;
#endif
}

E2eResult run_kaartlens(const std::map<std::string, std::string>& files, const std::string& input) {
  fs::path root = nieuwe_map();
  fs::path werkmap = root / "werk";
  fs::create_directory(werkmap);
  for (const auto& [naam, bytes] : files) {
    if (!naam.empty() && naam.back() == '/') {
      fs::create_directories(werkmap / fs::path(naam.substr(0, naam.size() - 1)));
    } else {
      schrijf(werkmap / fs::path(naam), bytes);
    }
  }
  // Typed lines end as the console delivers them: CR LF on Windows.
  schrijf(root / "stdin", op_schijf(input));

  E2eResult r;
  r.status = voer_uit(werkmap, root / "stdin", root / "stdout", root / "stderr");
  r.out = van_schijf(lees_pad(root / "stdout"));
  r.err = van_schijf(lees_pad(root / "stderr"));
  for (const auto& e : fs::recursive_directory_iterator(werkmap)) {
    if (!e.is_regular_file()) continue;
    const std::string naam = fs::relative(e.path(), werkmap).generic_string();
    std::string bytes = lees_pad(e.path());
    r.files[naam] = is_binair_bestand(naam) ? bytes : van_schijf(bytes);
    r.bytes[naam] = std::move(bytes);
  }
  std::error_code ec;
  fs::remove_all(root, ec);
  return r;
}

std::string menu_scherm() {
  return "Kaartlens - versie 1.01 - d.d. 10 februari 2021\n"
         "----------------------------------------------\n"
         "\n"
         "Conversie van de in Kwintaal gespeelde spellen naar het standaard PBN (Portable "
         "Bridge Notation) format,\n"
         "met een telling van aantallen en scores per type handen en per speler.\n"
         "\n"
         "NB - Keuzes voor selecties die je wilt zien en voor maxima die het.\n"
         "programma moet hanteren kun je instellen in het bestand 'Init_Kaartlens.csv'.\n"
         "\n"
         "Voer in : \n"
         "- de bestandsnaam\n"
         "- B (batch) of  [Enter] (geen invoer) voor verwerking van alle beschikbare "
         "bestanden in de folder,\n"
         "  en het aanmaken van een cijfermatig overzicht van alle gespeelde spellen.\n"
         "- L (list)  voor een overzicht van alle selecties die worden gemaakt\n"
         "- E voor einde \n"
         "\n"
         "\n"
         "Invoer : ";
}

std::string batch_samenvatting(int bestanden, int spellen) {
  std::string kop = "\n\n" + std::to_string(bestanden) +
                    (bestanden == 1 ? " bestand" : " bestanden") + " succesvol geconverteerd - " +
                    std::to_string(spellen) + " spellen.\n";
  return kop +
         "\n"
         "In de folder output: \n"
         "- Overzichten per toernooi/sessie bestanden -> '<event_datum>.txt'.\n"
         "- Spellen in PBN formaat per toernooi/sessie in de bestanden -> '<event_datum>.pbn'.\n"
         "- Cijfermatig overzicht van spellen en scores en de frequentie van bijzonderheden -> "
         "'overzicht.txt'.\n"
         "- Overzicht van alle gesignaleerde bijzonderheden per spel met naam sessie en "
         "spelnummer -> 'details.txt' en 'details.csv'.\n"
         "- Overzicht om te bekijken in de browser, met grafieken en de spellen achter elke "
         "telling -> 'overzicht.html'.\n"
         "\n";
}
