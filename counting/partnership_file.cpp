/*
 * Names the partnership files, keeps the list of partnerships met on a page, and converts tally
 * tables to and from file bytes. begin_page empties the list, after which load_partnership finds
 * each board's partnership by its path or adds it, and makes it the current one. The byte
 * conversions keep one little-endian layout on every machine, and reading leaves at zero the
 * records that the bytes do not fill.
 */
#include "counting/partnership_file.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <utility>

#include "base/platform.h"
#include "base/unicode.h"
#include "counting/data_folder.h"
#include "page/session.h"

static_assert(std::numeric_limits<float>::is_iec559 && sizeof(float) == 4,
              "partnership files hold IEEE 754 single-precision floats");

namespace {

constexpr std::size_t kFieldsPerRecord = 6;
constexpr std::size_t kRecordBytes = kFieldsPerRecord * 4;

// A name as part of a file name: path separators, characters Windows forbids in file
// names and control characters become '-', so the file always lands inside data.
std::string safe_name(const std::string& name) {
  std::string out = name;
  for (char& c : out) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass unchanged, which keeps UTF-8 letters whole. A null byte is caught by
    // the first test.
    if (u < 0x20 || u == 0x7f || std::strchr("/\\:*?\"<>|", c) != nullptr) c = '-';
  }
  return out;
}

// Writes the four little-endian bytes of `value` at `p`.
void write_float(char* p, float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, 4);
  // Lowest byte first, whatever the machine's own order: 1.0 has the bits 3f800000 and is written
  // as 00 00 80 3f.
  for (int i = 0; i < 4; ++i) p[i] = static_cast<char>((bits >> (8 * i)) & 0xffu);
}

float read_float(const char* p) {
  std::uint32_t bits = 0;
  for (int i = 0; i < 4; ++i)
    bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(p[i])) << (8 * i);
  float value;
  std::memcpy(&value, &bits, 4);
  return value;
}

}  // namespace

std::string partnership_name(const Session& session) {
  // Every scoring form other than pairs gets the letter b.
  const char* letter = session.scoring == Scoring::pairs ? "p" : "b";
  return safe_name(to_utf8(session.owner_name)) + "_" + safe_name(to_utf8(session.partner_name)) +
         "_" + letter + ".dat";
}

std::string partnership_name_of_bytes(const Session& session) {
  const char* letter = session.scoring == Scoring::pairs ? "p" : "b";
  return safe_name(session.owner_name) + "_" + safe_name(session.partner_name) + "_" + letter +
         ".dat";
}

std::string partnership_file_name(const Session& session) {
  return data_path(partnership_name(session));
}

void begin_page(PagePartnerships& page) {
  page.list.clear();
  page.current_index = 0;
  page.digest = kDigestBegin;
}

std::size_t load_partnership(const Session& session, Tallies& tallies) {
  PagePartnerships& page = tallies.page;
  std::string bare = partnership_name(session);
  std::string name = data_path(bare);
  // The current entry is tried first, which spares the search while boards of one partnership
  // follow each other. The empty test comes before the index is used, because begin_page leaves it
  // at 0 with no entry behind it.
  if (!page.list.empty() && page.list[page.current_index].path == name) return page.current_index;
  for (std::size_t i = 0; i < page.list.size(); ++i) {
    if (page.list[i].path == name) {
      page.current_index = i;
      return i;
    }
  }
  std::string of_bytes = partnership_name_of_bytes(session);
  PartnershipTallies fresh;
  fresh.path = std::move(name);
  // The byte-made name is compared here, before the next statement moves it away.
  if (of_bytes != bare) fresh.path_of_bytes = data_path(of_bytes);
  tallies.partnership_names.emplace(bare, std::move(of_bytes));
  fresh.owner_name = session.owner_name;
  fresh.partner_name = session.partner_name;
  fresh.record.partnership = bare;
  const auto committed = tallies.committed.find(bare);
  // Only an entry that starts from a committed table is marked as derived; another keeps its
  // initial table.
  if (committed != tallies.committed.end()) {
    fresh.tallies = committed->second;
    fresh.derived = true;
  }
  // The size before the push is the position the new entry will get.
  page.current_index = page.list.size();
  page.list.push_back(std::move(fresh));
  return page.current_index;
}

std::string tallies_to_bytes(const TallyTable& t) {
  std::string out(kPartnershipFileSize, '\0');
  // The plain copy needs both conditions: a big-endian machine would store the bytes reversed, and
  // a table of another size would not match the file. Otherwise the floats are written one at a
  // time.
  constexpr bool kSameImage =
      std::endian::native == std::endian::little && sizeof(TallyTable) == kPartnershipFileSize;
  if (kSameImage) {
    // The table in memory is already the file's byte image: six floats a record, no padding.
    std::memcpy(out.data(), t.data(), kPartnershipFileSize);
  } else {
    char* p = out.data();
    for (const Tally& r : t) {
      // This order must stay that of the fields in Tally, which tallies_from_bytes fills by
      // position.
      for (float v : {r.count, r.score_sum, r.count_1, r.score_sum_1, r.count_2, r.score_sum_2}) {
        write_float(p, v);
        p += 4;
      }
    }
  }
  return out;
}

TallyTable tallies_from_bytes(std::string_view bytes) {
  TallyTable t{};
  // Only whole records count: 50 bytes hold two records of 24, and the last 2 bytes are ignored.
  // Bytes past the end of the table are ignored as well.
  const std::size_t whole_records = std::min(bytes.size() / kRecordBytes, t.size());
  for (std::size_t n = 0; n < whole_records; ++n) {
    const char* p = bytes.data() + n * kRecordBytes;
    t[n] = Tally{read_float(p),      read_float(p + 4),  read_float(p + 8),
                 read_float(p + 12), read_float(p + 16), read_float(p + 20)};
  }
  return t;
}

bool read_tallies(const std::string& path, TallyTable& t) {
  std::ifstream f(fs_path(path), std::ios::binary);
  if (!f) return false;
  std::string bytes(kPartnershipFileSize, '\0');
  f.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A short file is cut to the bytes really read, so its missing part is not taken for stored
  // records.
  bytes.resize(static_cast<std::size_t>(f.gcount()));
  t = tallies_from_bytes(bytes);
  return true;
}
