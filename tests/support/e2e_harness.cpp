#include "support/e2e_harness.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "support/platform.h"

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace fs = std::filesystem;

namespace {

#ifdef KAARTLENS_BIN
constexpr const char* kStandaardBin = KAARTLENS_BIN;
#else
constexpr const char* kStandaardBin = "";
#endif

std::string aanhalen(const fs::path& p) {
  return "\"" + fs::path(p).make_preferred().string() + "\"";
}

// The exit status of the program run in `werkmap` with the standard streams redirected
// (`in` empty: standard input closed).
int voer_uit(const fs::path& werkmap, const fs::path& in, const fs::path& out, const fs::path& err,
             int seconden) {
#ifdef _WIN32
  // std::system runs "cmd.exe /c" with the command; cmd.exe strips the first and the last
  // quote of the whole line, so the line is wrapped in one more pair. The exit code of the
  // last command is the program's own.
  static_cast<void>(seconden);
  std::string cmd = "\"cd /d " + aanhalen(werkmap) + " && " + aanhalen(kaartlens_programma()) +
                    " < " + aanhalen(in) + " > " + aanhalen(out) + " 2> " + aanhalen(err) + "\"";
  return std::system(cmd.c_str());
#else
  const std::string invoer = in.empty() ? "<&-" : "< " + aanhalen(in);
  std::string cmd = "cd " + aanhalen(werkmap) + " && exec timeout " + std::to_string(seconden) +
                    " " + aanhalen(kaartlens_programma()) + " " + invoer + " > " + aanhalen(out) +
                    " 2> " + aanhalen(err);
  int st = std::system(cmd.c_str());
  if (st != -1 && WIFEXITED(st)) return WEXITSTATUS(st);
  return -1;
#endif
}

}  // namespace

// Absolute, since the program runs in another folder (on Windows maybe on another drive:
// "/build/kaartlens.exe" is taken on the drive current now).
fs::path kaartlens_programma() {
  const char* eigen = std::getenv("KAARTLENS_E2E_BIN");
  return fs::absolute(fs::path((eigen && *eigen) ? eigen : kStandaardBin)).make_preferred();
}

E2eResult start_zonder_bestanden(const Werkmap& map, const std::optional<std::string>& input,
                                 int seconden) {
  // The streams live beside the working folder and are gone again after the run.
  const fs::path in = map.root() / "stdin", out = map.root() / "stdout",
                 err = map.root() / "stderr";
  // Typed lines end as the console delivers them: CR LF on Windows.
  if (input || kOpWindows) schrijf_bestand(in, op_schijf(input.value_or("")));

  E2eResult r;
  r.status = voer_uit(map.map(), input || kOpWindows ? in : fs::path(), out, err, seconden);
  r.out = van_schijf(lees_bestand(out));
  r.err = van_schijf(lees_bestand(err));
  std::error_code ec;
  for (const fs::path& p : {in, out, err}) fs::remove(p, ec);
  return r;
}

E2eResult start_programma(const Werkmap& map, const std::optional<std::string>& input,
                          int seconden) {
  E2eResult r = start_zonder_bestanden(map, input, seconden);
  for (auto& [naam, bytes] : map.bestanden()) {
    r.files[naam] = is_binair_bestand(naam) ? bytes : van_schijf(bytes);
    r.bytes[naam] = std::move(bytes);
  }
  return r;
}

E2eResult run_kaartlens(const std::map<std::string, std::string>& files, const std::string& input) {
  Werkmap map;
  map.schrijf(files);
  return start_programma(map, input);
}

std::string fout_einde(int code) {
  return "\nError(" + std::to_string(code) + ")" + kFoutEinde;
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
