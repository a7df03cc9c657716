#include "counting/partnership_file.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <utility>

#include "base/output_file.h"
#include "base/paths.h"
#include "base/platform.h"
#include "counting/ledger.h"
#include "page/session.h"

static_assert(std::numeric_limits<float>::is_iec559 && sizeof(float) == 4,
              "partnership files hold IEEE 754 single-precision floats");

namespace {

constexpr std::size_t kVeldenPerRecord = 6;
constexpr std::size_t kRecordBytes = kVeldenPerRecord * 4;

// A name as part of a file name: path separators, characters Windows forbids in file
// names and control characters become '-', so the file always lands inside data.
std::string veilige_naam(const std::string& naam) {
  std::string uit = naam;
  for (char& c : uit) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f || std::strchr("/\\:*?\"<>|", c) != nullptr) c = '-';
  }
  return uit;
}

// Writes the four little-endian bytes of `waarde` at `p`.
void schrijf_float(char* p, float waarde) {
  std::uint32_t bits;
  std::memcpy(&bits, &waarde, 4);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<char>((bits >> (8 * i)) & 0xffu);
}

float lees_float(const char* p) {
  std::uint32_t bits = 0;
  for (int i = 0; i < 4; ++i)
    bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(p[i])) << (8 * i);
  float waarde;
  std::memcpy(&waarde, &bits, 4);
  return waarde;
}

}  // namespace

std::string partnership_naam(const Session& sessie) {
  const char* letter = sessie.scoring == Scoring::paren ? "p" : "b";
  return veilige_naam(sessie.naam_1) + "_" + veilige_naam(sessie.naam_2) + "_" + letter + ".dat";
}

std::string partnership_bestandsnaam(const Session& sessie) {
  return join_path("data", partnership_naam(sessie));
}

void begin_pagina(PaginaPartnerships& pagina) {
  pagina.lijst.clear();
  pagina.huidig = 0;
  pagina.digest = kDigestBegin;
}

void partnership_laden(const Session& sessie, Tallies& tal, bool& print_pbn) {
  print_pbn = false;
  if (!sessie.totaal_telling) return;
  PaginaPartnerships& pagina = tal.pagina;
  tal.partnership_namen.insert(partnership_naam(sessie));
  std::string naam = partnership_bestandsnaam(sessie);
  if (!pagina.lijst.empty() && pagina.lijst[pagina.huidig].pad == naam) return;
  for (std::size_t i = 0; i < pagina.lijst.size(); ++i) {
    if (pagina.lijst[i].pad == naam) {
      pagina.huidig = i;
      return;
    }
  }
  PartnershipTallies nieuw{std::move(naam), sessie.naam_1, sessie.naam_2};
  lees_tallies(nieuw.pad, nieuw.tallies);  // a partnership without a file starts from zero
  pagina.huidig = pagina.lijst.size();
  pagina.lijst.push_back(std::move(nieuw));
}

void schrijf_pagina_partnerships(PaginaPartnerships& pagina, Grootboek& boek,
                                 const std::string& paginanaam, bool batch) {
  const std::string digest = digest_tekst(pagina.digest);
  std::string regels;
  for (PartnershipTallies& p : pagina.lijst) {
    const std::string bestand = p.pad.substr(p.pad.rfind(kPadScheiding) + 1);
    if (batch) {
      vervang_bestand_telkens(p.pad, tallies_naar_bytes(p.tallies));
    } else if (al_geteld(bestand, digest)) {
      p.al_geteld = true;
      continue;
    } else {
      schrijf_tallies(p.pad, p.tallies);
    }
    regels += grootboek_regel({bestand, paginanaam, digest});
  }
  // Recorded only once the files are in place. A run killed between the two leaves the page
  // counted but not recorded, so a later single-file run of it counts it again; the other
  // way round, a kill could leave a page recorded that no partnership file holds.
  if (!regels.empty()) noteer(boek, regels);
}

std::string tallies_naar_bytes(const TallyTable& t) {
  std::string uit(kPartnershipFileSize, '\0');
  constexpr bool kZelfdeBeeld =
      std::endian::native == std::endian::little && sizeof(TallyTable) == kPartnershipFileSize;
  if (kZelfdeBeeld) {
    // The table in memory is already the file's byte image: six floats a record, no padding.
    std::memcpy(uit.data(), t.data(), kPartnershipFileSize);
  } else {
    char* p = uit.data();
    for (const Tally& r : t) {
      for (float v : {r.count, r.score_sum, r.count_1, r.score_sum_1, r.count_2, r.score_sum_2}) {
        schrijf_float(p, v);
        p += 4;
      }
    }
  }
  return uit;
}

TallyTable tallies_uit_bytes(std::string_view bytes) {
  TallyTable t{};
  const std::size_t hele_records = std::min(bytes.size() / kRecordBytes, t.size());
  for (std::size_t n = 0; n < hele_records; ++n) {
    const char* p = bytes.data() + n * kRecordBytes;
    t[n] = Tally{lees_float(p),      lees_float(p + 4),  lees_float(p + 8),
                 lees_float(p + 12), lees_float(p + 16), lees_float(p + 20)};
  }
  return t;
}

bool lees_tallies(const std::string& path, TallyTable& t) {
  std::ifstream f(pad_van(path), std::ios::binary);
  if (!f) return false;
  std::string bytes(kPartnershipFileSize, '\0');
  f.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(f.gcount()));
  t = tallies_uit_bytes(bytes);
  return true;
}

void schrijf_tallies(const std::string& path, const TallyTable& t) {
  vervang_bestand(path, tallies_naar_bytes(t));
}
