#include "counting/partnership_file.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <set>
#include <utility>

#include "base/files.h"
#include "base/listing.h"
#include "base/output_file.h"
#include "base/paths.h"
#include "base/platform.h"
#include "base/stops.h"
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
    if (u < 0x20 || u == 0x7f || std::strchr("/\\:*?\"<>|", c) != nullptr) c = '-';
  }
  return out;
}

// Writes the four little-endian bytes of `value` at `p`.
void write_float(char* p, float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, 4);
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

// Stops with `stop` at `path` unless the operation `done` succeeded; errno tells why.
void check(bool done, FileStop stop, const std::string& path) {
  if (!done) stop_at_file(stop_code(stop), path, errno);
}

// Reads the stored file `path` into `content`: true when read, false when it is not there (nor
// a folder for it);
// one that is there and cannot be read stops with 40 at it.
bool read_stored(FileSystem& files, const std::string& path, std::string& content) {
  if (files.read(path, content)) return true;
  const int error = errno;
  content.clear();
  if (error == ENOENT || error == ENOTDIR) return false;
  stop_at_file(stop_code(FileStop::stored_not_readable), path, error);
}

// Writes `bytes` beside `target` and puts them in its place; `sync` puts them on the disk
// first. A failure removes the temporary and stops with 40.
void replace_stored(FileSystem& files, const std::string& target, std::string_view bytes,
                    bool sync) {
  const std::string temporary = temporary_path(target);
  const auto fail = [&](FileStop stop, const std::string& path) {
    const int error = errno;
    files.remove(temporary);
    stop_at_file(stop_code(stop), path, error);
  };
  if (!files.write(temporary, bytes, false)) fail(FileStop::output_incomplete, temporary);
  if (sync && !files.sync(temporary)) fail(FileStop::output_not_synced, temporary);
  if (!files.put_in_place(temporary, target)) fail(FileStop::output_not_in_place, target);
}

// The first earlier record of the page's session for this partnership, or null; `match` tells
// how it compares (SessionMatch::same_session wins over as_counted when there are several).
const PageRecord* earlier_version(const LedgerContents& contents, const PageRecord& page,
                                  SessionMatch& match) {
  const PageRecord* found = nullptr;
  match = SessionMatch::other;
  for (const PageRecord& r : contents.records) {
    if (!r.stands || r.partnership != page.partnership) continue;
    const SessionMatch m = compare_sessions(page, r);
    if (m == SessionMatch::other) continue;
    if (!found || (m == SessionMatch::same_session && match != SessionMatch::same_session)) {
      found = &r;
      match = m;
    }
  }
  return found;
}

// Whether a line of an earlier version of the ledger holds this page for this partnership.
bool in_earlier_lines(const LedgerContents& contents, const PageRecord& page) {
  for (const auto& [partnership, digest] : contents.earlier_lines)
    if (partnership == page.partnership && digest == page.digest) return true;
  return false;
}

}  // namespace

std::string partnership_name(const Session& session) {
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
  tallies.partnership_names.insert(bare);
  std::string name = data_path(bare);
  if (!page.list.empty() && page.list[page.current_index].path == name) return page.current_index;
  for (std::size_t i = 0; i < page.list.size(); ++i) {
    if (page.list[i].path == name) {
      page.current_index = i;
      return i;
    }
  }
  PartnershipTallies fresh;
  fresh.path = std::move(name);
  fresh.owner_name = session.owner_name;
  fresh.partner_name = session.partner_name;
  fresh.record.partnership = bare;
  const auto committed = tallies.committed.find(bare);
  if (committed != tallies.committed.end()) {
    fresh.tallies = committed->second;
    fresh.derived = true;
  }
  page.current_index = page.list.size();
  page.list.push_back(std::move(fresh));
  return page.current_index;
}

void read_ledger(Ledger& ledger, FileSystem& files) {
  std::string text;
  ledger.exists = read_stored(files, ledger_path(), text);
  ledger.contents = parse_ledger(text);
  ledger.batch = false;
  // Whether it can take the page's record, learnt before anything is changed.
  if (ledger.exists)
    check(files.open_to_append(ledger_path()), FileStop::stored_not_writable, ledger_path());
}

TallyTable table_from_ledger(const LedgerContents& contents, const std::string& partnership) {
  const auto base = contents.bases.find(partnership);
  TallyTable table = base == contents.bases.end() ? TallyTable{} : tallies_from_bytes(base->second);
  for (const PageRecord& r : contents.records)
    if (r.stands && r.partnership == partnership) add_record_to(table, r);
  return table;
}

void derive_partnerships(Tallies& tallies, const Ledger& ledger, FileSystem& files) {
  for (PartnershipTallies& p : tallies.page.list) {
    if (p.derived) continue;
    const std::string& bare = p.record.partnership;
    TallyTable base{};
    if (!ledger.batch) {
      p.file_read = read_stored(files, p.path, p.file);
      if (ledger.contents.knows(bare)) {
        base = table_from_ledger(ledger.contents, bare);
      } else if (p.file_read) {
        base = tallies_from_bytes(p.file);
      }
    }
    tallies.committed[bare] = base;
    p.tallies = base;
    add_record_to(p.tallies, p.record);
    p.derived = true;
  }
}

void commit_page(Tallies& tallies, Ledger& ledger, FileSystem& files,
                 const std::string& page_name) {
  derive_partnerships(tallies, ledger, files);
  PagePartnerships& page = tallies.page;
  if (!ledger.batch && ledger.contents.unfinished_batch()) {
    for (PartnershipTallies& p : page.list) p.outcome = PageOutcome::unfinished_batch;
    return;
  }
  const std::string digest = digest_text(page.digest);
  std::string text = ledger.contents.ends_mid_line ? "\n" : "";
  const std::size_t empty = text.size();
  std::vector<TallyTable> tables;
  for (PartnershipTallies& p : page.list) {
    PageRecord& record = p.record;
    record.page = page_name;
    record.digest = digest;
    SessionMatch match = SessionMatch::other;
    const PageRecord* earlier = earlier_version(ledger.contents, record, match);
    if (earlier) p.earlier_page = earlier->page;
    if (match == SessionMatch::as_counted ||
        (!ledger.batch && in_earlier_lines(ledger.contents, record))) {
      p.outcome = PageOutcome::as_counted;
      tables.push_back(tallies.committed.at(record.partnership));
      continue;
    }
    // A file that the ledger knows nothing of is taken over as the partnership's base.
    if (p.file_read && !ledger.contents.knows(record.partnership)) {
      text += base_text(record.partnership, p.file);
      ledger.contents.bases[record.partnership] = p.file;
    }
    text += record_text(record);
    p.outcome = match == SessionMatch::same_session ? PageOutcome::replaced : PageOutcome::counted;
    add_record(ledger.contents, record);
    tables.push_back(p.outcome == PageOutcome::replaced
                         ? table_from_ledger(ledger.contents, record.partnership)
                         : p.tallies);
  }
  // The commit: the records in one append. A new ledger's name is synced with its folder.
  if (text.size() > empty) {
    check(files.append(ledger_path(), text), FileStop::stored_not_writable, ledger_path());
    ledger.contents.ends_mid_line = false;
    if (!ledger.batch) {
      check(files.sync(ledger_path()), FileStop::output_not_synced, ledger_path());
      if (!ledger.exists)
        check(files.sync_folder(kDataFolder), FileStop::output_not_synced, kDataFolder);
    }
    ledger.exists = true;
  }
  // The partnership files follow the ledger; one that disagrees with it is rebuilt. A batch
  // keeps its tables and writes the files once, at its end.
  bool replaced = false;
  for (std::size_t i = 0; i < page.list.size(); ++i) {
    PartnershipTallies& p = page.list[i];
    tallies.committed[p.record.partnership] = tables[i];
    if (ledger.batch) continue;
    const std::string bytes = tallies_to_bytes(tables[i]);
    if (!p.file_read || p.file != bytes) {
      replace_stored(files, p.path, bytes, true);
      replaced = true;
    }
  }
  if (replaced) check(files.sync_folder(kDataFolder), FileStop::output_not_synced, kDataFolder);
}

int begin_batch_counting(Ledger& ledger, Tallies& tallies, FileSystem& files,
                         const std::vector<std::string>& pages) {
  std::string text;
  const bool ledger_there = read_stored(files, ledger_path(), text);
  const LedgerContents before = parse_ledger(text);
  const std::vector<std::string> names = list_files(kDataFolder, ".dat");
  std::vector<std::string> contents(names.size());
  for (std::size_t i = 0; i < names.size(); ++i)
    read_stored(files, data_path(names[i]), contents[i]);

  // One generation of what the batch replaces, unless the ledger is of a batch that did not
  // finish: data/vorige then still holds what came before that one.
  if ((ledger_there || !names.empty()) && !before.unfinished_batch()) {
    const std::string kept = data_path("vorige");
    check(files.make_folder(kept), FileStop::output_not_opened, kept);
    std::vector<std::string> old = list_files(kept, ".dat");
    old.push_back(kLedgerName);
    for (const std::string& name : old) {
      const std::string path = join_path(kept, name);
      check(files.remove(path), FileStop::output_not_removed, path);
    }
    std::vector<std::string> copies;
    for (std::size_t i = 0; i < names.size(); ++i) copies.push_back(join_path(kept, names[i]));
    if (ledger_there) copies.push_back(join_path(kept, kLedgerName));
    for (std::size_t i = 0; i < copies.size(); ++i) {
      const std::string& bytes = i < names.size() ? contents[i] : text;
      check(files.write(copies[i], bytes, false), FileStop::output_incomplete, copies[i]);
    }
    // On the disk before the partnership files go.
    for (const std::string& copy : copies)
      check(files.sync(copy), FileStop::output_not_synced, copy);
    check(files.sync_folder(kept), FileStop::output_not_synced, kept);
  }
  // From here on the ledger says that a batch is under way, until it ends with "batch klaar";
  // that line is on the disk before anything of the batch.
  const std::string temporary = temporary_path(ledger_path());
  check(files.write(temporary, kBatchBegun, true), FileStop::output_incomplete, temporary);
  check(files.sync(temporary), FileStop::output_not_synced, temporary);
  check(files.put_in_place(temporary, ledger_path()), FileStop::output_not_in_place, ledger_path());
  check(files.sync_folder(kDataFolder), FileStop::output_not_synced, kDataFolder);
  for (const std::string& name : names)
    check(files.remove(data_path(name)), FileStop::output_not_removed, data_path(name));

  ledger.contents = LedgerContents{};
  ledger.contents.batch_begun = true;
  ledger.exists = ledger.batch = true;
  tallies.committed.clear();

  const std::set<std::string> in_folder(pages.begin(), pages.end());
  int gone = 0;
  for (const std::string& page : before.pages) gone += in_folder.count(page) == 0 ? 1 : 0;
  return gone;
}

void end_batch_counting(const Tallies& tallies, FileSystem& files) {
  // The partnership files, each written once. They are not synced: they follow from the
  // ledger, and one that a power cut spoilt is rebuilt from it at its next load.
  for (const auto& [name, table] : tallies.committed)
    replace_stored(files, data_path(name), tallies_to_bytes(table), false);
  // The ledger on the disk, then the line that says the batch is done, on the disk too.
  check(files.sync(ledger_path()), FileStop::output_not_synced, ledger_path());
  check(files.append(ledger_path(), kBatchDone), FileStop::stored_not_writable, ledger_path());
  check(files.sync(ledger_path()), FileStop::output_not_synced, ledger_path());
  close_ledger(files);
}

void close_ledger(FileSystem& files) {
  check(files.close(ledger_path()), FileStop::stored_not_writable, ledger_path());
}

std::string tallies_to_bytes(const TallyTable& t) {
  std::string out(kPartnershipFileSize, '\0');
  constexpr bool kSameImage =
      std::endian::native == std::endian::little && sizeof(TallyTable) == kPartnershipFileSize;
  if (kSameImage) {
    // The table in memory is already the file's byte image: six floats a record, no padding.
    std::memcpy(out.data(), t.data(), kPartnershipFileSize);
  } else {
    char* p = out.data();
    for (const Tally& r : t) {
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
  bytes.resize(static_cast<std::size_t>(f.gcount()));
  t = tallies_from_bytes(bytes);
  return true;
}
