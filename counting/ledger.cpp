#include "counting/ledger.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/fatal.h"
#include "base/paths.h"
#include "base/platform.h"
#include "page/board.h"

namespace {

constexpr std::uint64_t kFnvPriem = 0x100000001b3ull;

void voeg_toe(std::uint64_t& digest, std::string_view tekst) {
  for (char c : tekst) {
    digest ^= static_cast<unsigned char>(c);
    digest *= kFnvPriem;
  }
}

// The ledger's bytes, or "" when there is none.
std::string lees_grootboek() {
  std::ifstream f(pad_van(grootboek_pad()), std::ios::binary);
  std::string inhoud;
  if (!f) return inhoud;
  char stuk[4096];
  while (f.read(stuk, sizeof stuk) || f.gcount() > 0)
    inhoud.append(stuk, static_cast<std::size_t>(f.gcount()));
  return inhoud;
}

// Whether the ledger ends in the middle of a line: only a killed run leaves it so.
bool eindigt_midden_in_regel() {
  std::ifstream f(pad_van(grootboek_pad()), std::ios::binary | std::ios::ate);
  if (!f || f.tellg() <= 0) return false;
  f.seekg(-1, std::ios::end);
  char laatste = '\n';
  f.get(laatste);
  return laatste != '\n';
}

}  // namespace

void voeg_spel_toe(std::uint64_t& digest, const Board& spel) {
  // "spel <n>\n", the four hands "S.H.D.C" by seat N E S W, then contract, declarer, result
  // and score, each field closed by a character that no field holds.
  voeg_toe(digest, "spel ");
  voeg_toe(digest, std::to_string(spel.number));
  voeg_toe(digest, "\n");
  for (const auto& hand : spel.hand) {
    for (const std::string& kleur : hand) {
      voeg_toe(digest, kleur);
      voeg_toe(digest, ".");
    }
    voeg_toe(digest, "\n");
  }
  const char leider = spel.leider ? letter(*spel.leider) : ' ';
  for (std::string_view veld :
       {std::string_view(spel.record.contract), std::string_view(&leider, 1),
        std::string_view(spel.record.resultaat), std::string_view(spel.scoreMP_IMP)}) {
    voeg_toe(digest, veld);
    voeg_toe(digest, "\n");
  }
}

std::string digest_tekst(std::uint64_t digest) {
  char tekst[17];
  std::snprintf(tekst, sizeof tekst, "%016llx", static_cast<unsigned long long>(digest));
  return tekst;
}

std::string grootboek_pad() {
  return join_path("data", "geteld.txt");
}

std::string grootboek_regel(const GrootboekRegel& r) {
  std::string pagina = r.pagina;
  for (char& c : pagina)
    if (c == '\n' || c == '\r') c = '?';
  return r.partnership + '\t' + pagina + '\t' + r.digest + '\n';
}

bool staat_in_grootboek(std::string_view inhoud, std::string_view partnership,
                        std::string_view digest) {
  // The partnership name holds no tab (control characters in names become '-') and the
  // digest none: the page name between them may hold anything.
  while (!inhoud.empty()) {
    const std::size_t einde = inhoud.find('\n');
    std::string_view regel = inhoud.substr(0, einde);
    inhoud = einde == std::string_view::npos ? std::string_view() : inhoud.substr(einde + 1);
    if (!regel.empty() && regel.back() == '\r') regel.remove_suffix(1);
    const std::size_t eerste = regel.find('\t'), laatste = regel.rfind('\t');
    if (eerste == std::string_view::npos || eerste == laatste) continue;
    if (regel.substr(laatste + 1) == digest && regel.substr(0, eerste) == partnership) return true;
  }
  return false;
}

void begin_grootboek_opnieuw(Grootboek& boek) {
  boek.bestand.close();
  std::error_code ec;
  std::filesystem::remove(pad_van(grootboek_pad()), ec);
  boek.controleer_einde = false;
}

bool al_geteld(const std::string& partnership, const std::string& digest) {
  return staat_in_grootboek(lees_grootboek(), partnership, digest);
}

void noteer(Grootboek& boek, const std::string& regels) {
  if (!boek.bestand.is_open()) {
    const bool los_einde = boek.controleer_einde && eindigt_midden_in_regel();
    boek.controleer_einde = false;
    boek.bestand.open(pad_van(grootboek_pad()), std::ios::app);
    if (!boek.bestand.is_open()) fatal(Stop::uitvoer_niet_geopend);
    if (los_einde) boek.bestand << '\n';
  }
  // One write for the page: its lines go out together when the stream is flushed.
  boek.bestand << regels;
  if (!boek.bestand.flush()) fatal(Stop::uitvoer_onvolledig);
}
