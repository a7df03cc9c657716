#include "counting/partnership_file.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#include "base/fatal.h"
#include "base/paths.h"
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

std::string partnership_bestandsnaam(const Session& sessie) {
  const char* letter = sessie.paren ? "p" : "b";
  return pad("data", veilige_naam(sessie.naam_1) + "_" + veilige_naam(sessie.naam_2) + "_" +
                         letter + ".dat");
}

void partnership_laden(const Session& sessie, const Catalogue& cat, Tallies& tal, int& print_pbn) {
  print_pbn = 0;
  if (!sessie.totaal_telling) return;
  std::string naam = partnership_bestandsnaam(sessie);
  if (naam == tal.file_stat) return;
  tal.file_stat = naam;
  if (!lees_tallies(naam, tal.stat_tot)) {
    for (int n = 0; n <= cat.aant_tellingen; ++n) tal.stat_tot.at(static_cast<size_t>(n)) = Tally{};
  }
}

void partnership_opslaan(const Session& sessie, Tallies& tal) {
  if (!sessie.totaal_telling || tal.file_stat.empty()) return;
  schrijf_tallies(tal.file_stat, tal.stat_tot);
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
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::string bytes(kPartnershipFileSize, '\0');
  f.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(f.gcount()));
  t = tallies_uit_bytes(bytes);
  return true;
}

void schrijf_tallies(const std::string& path, const TallyTable& t) {
  namespace fs = std::filesystem;
  // Write beside the target and rename over it, so the file is never left half written.
  const std::string tijdelijk = path + ".tmp";
  const std::string bytes = tallies_naar_bytes(t);
  std::ofstream f(tijdelijk, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  f.close();
  std::error_code fout;
  if (f) {
    fs::rename(tijdelijk, path, fout);
    if (fout) {  // a platform whose rename does not replace: make way and try once more
      fs::remove(path, fout);
      fs::rename(tijdelijk, path, fout);
    }
  }
  if (!f || fout) {
    fs::remove(tijdelijk, fout);
    fatal(Stop::partnership_niet_opgeslagen);
  }
}
