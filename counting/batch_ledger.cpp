#include "counting/batch_ledger.h"

#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "base/listing.h"
#include "base/output_file.h"
#include "base/paths.h"
#include "base/platform.h"
#include "counting/data_folder.h"
#include "counting/line_fields.h"
#include "counting/partnership_file.h"
#include "counting/stored_files.h"

namespace {

constexpr const char* kKeptName = "vorige";
constexpr const char* kStagingName = "vorige.tmp";
constexpr const char* kMarkerName = "volgt";
constexpr std::string_view kReplaceKept = "vervang";
constexpr std::string_view kLeaveKept = "behoud";

std::string kept_folder() {
  return data_path(kKeptName);
}
std::string staging_folder() {
  return data_path(kStagingName);
}
std::string marker_path() {
  return join_path(staging_folder(), kMarkerName);
}

// The checksum of a ledger's text with CR LF read as LF, as it was built in memory.
std::string ledger_checksum(std::string_view text) {
  std::string lf;
  lf.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] != '\r' || i + 1 >= text.size() || text[i + 1] != '\n') lf += text[i];
  return checksum(lf);
}

// What "volgt" says: the checksum of the ledger that the batch puts in place, whether
// data/vorige is to be replaced, and the names it is to hold.
struct Marker {
  std::string ledger;
  bool replace_kept = false;
  std::vector<std::string> names;
};

std::string marker_text(const Marker& m) {
  std::string text =
      m.ledger + '\n' + std::string(m.replace_kept ? kReplaceKept : kLeaveKept) + '\n';
  for (const std::string& name : m.names) text += name + '\n';
  return text;
}

// The marker of `text`; none when it is not whole.
std::optional<Marker> read_marker(std::string_view text) {
  if (text.empty() || text.back() != '\n') return std::nullopt;
  text.remove_suffix(1);
  const std::vector<std::string_view> lines = split(text, '\n');
  if (lines.size() < 2 || (lines[1] != kReplaceKept && lines[1] != kLeaveKept)) return std::nullopt;
  Marker m{std::string(lines[0]), lines[1] == kReplaceKept, {}};
  for (std::size_t i = 2; i < lines.size(); ++i) m.names.emplace_back(lines[i]);
  return m;
}

bool is_folder(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_directory(fs_path(path), ignored);
}

void remove_file(FileSystem& files, const std::string& path) {
  check(files.remove(path), FileStop::output_not_removed, path);
}

// data/vorige.tmp and what it holds go, "volgt" first.
void remove_staging(FileSystem& files) {
  std::error_code ignored;
  if (std::filesystem::exists(fs_path(marker_path()), ignored)) remove_file(files, marker_path());
  for (const std::string& name : list_files(staging_folder(), ""))
    remove_file(files, join_path(staging_folder(), name));
  remove_file(files, staging_folder());
  check(files.sync_folder(kDataFolder), FileStop::output_not_synced, kDataFolder);
}

// Step 3: the partnership files from their tables, data/vorige from data/vorige.tmp. The
// partnership files are not synced: they follow from the ledger, and one that a power cut
// spoils is rebuilt from it at its next load (and kept in data/vorige as the ledger makes it).
void finish_batch(FileSystem& files, const CommittedTables& tables, const Marker& marker) {
  std::set<std::filesystem::path> own;
  for (const auto& [name, table] : tables) {
    replace_stored(files, data_path(name), tallies_to_bytes(table), false);
    own.insert(fs_path(data_path(name)));
  }
  for (const std::string& name : list_files(kDataFolder, ".dat"))
    if (own.count(fs_path(data_path(name))) == 0) remove_file(files, data_path(name));
  check(files.sync_folder(kDataFolder), FileStop::output_not_synced, kDataFolder);
  if (marker.replace_kept) {
    const std::string kept = kept_folder();
    check(files.make_folder(kept), FileStop::output_not_opened, kept);
    std::set<std::filesystem::path> names;
    for (const std::string& name : marker.names) {
      names.insert(fs_path(join_path(kept, name)));
      const std::string staged = join_path(staging_folder(), name);
      std::error_code ignored;
      if (!std::filesystem::exists(fs_path(staged), ignored)) continue;  // moved already
      check(files.put_in_place(staged, join_path(kept, name)), FileStop::output_not_in_place,
            join_path(kept, name));
    }
    std::vector<std::string> old = list_files(kept, ".dat");
    old.push_back(kLedgerName);
    for (const std::string& name : old) {
      const std::string path = join_path(kept, name);
      if (names.count(fs_path(path)) == 0) remove_file(files, path);
    }
    check(files.sync_folder(kept), FileStop::output_not_synced, kept);
  }
  remove_staging(files);
}

// The tables of every partnership that `contents` knows.
CommittedTables tables_of(const LedgerContents& contents) {
  CommittedTables tables;
  for (const PageRecord& r : contents.records)
    if (tables.count(r.partnership) == 0)
      tables[r.partnership] = table_from_ledger(contents, r.partnership);
  for (const auto& [name, bytes] : contents.bases)
    if (tables.count(name) == 0) tables[name] = table_from_ledger(contents, name);
  return tables;
}

// Step 1: what the batch replaces, in data/vorige.tmp with its marker, all on the disk: one
// generation, unless there is none or the ledger is of an unfinished batch of an earlier
// version, whose data/vorige still holds what came before it. `ledger` is the checksum of the
// new ledger. Returns the marker.
Marker stage_replaced(const StoredGeneration& before, const std::string& ledger,
                      FileSystem& files) {
  const LedgerContents& replaced = before.contents;
  Marker marker{ledger, false, {}};
  marker.replace_kept =
      (before.ledger_there || !before.dat.empty()) && !replaced.unfinished_batch();
  const std::string staging = staging_folder();
  check(files.make_folder(staging), FileStop::output_not_opened, staging);
  std::vector<std::string> copies;
  const auto copy = [&](const std::string& name, std::string_view bytes) {
    copies.push_back(join_path(staging, name));
    marker.names.push_back(name);
    check(files.write(copies.back(), bytes, false), FileStop::output_incomplete, copies.back());
  };
  if (marker.replace_kept) {
    // A partnership file that the ledger knows is kept as the ledger makes it, which it is
    // unless a power cut spoilt it; any other as it is.
    std::map<std::filesystem::path, std::string> known;
    for (const auto& [name, table] : tables_of(replaced))
      known.emplace(fs_path(data_path(name)), tallies_to_bytes(table));
    for (const auto& [name, bytes] : before.dat) {
      const auto found = known.find(fs_path(data_path(name)));
      copy(name, found != known.end() ? found->second : bytes);
    }
    if (before.ledger_there) copy(kLedgerName, before.ledger);
  }
  copies.push_back(marker_path());
  check(files.write(marker_path(), marker_text(marker), false), FileStop::output_incomplete,
        marker_path());
  for (const std::string& c : copies) check(files.sync(c), FileStop::output_not_synced, c);
  check(files.sync_folder(staging), FileStop::output_not_synced, staging);
  check(files.sync_folder(kDataFolder), FileStop::output_not_synced, kDataFolder);
  return marker;
}

}  // namespace

void finish_interrupted_batch(FileSystem& files) {
  if (!is_folder(staging_folder())) return;
  std::string text, ledger;
  std::optional<Marker> marker;
  if (read_stored(files, marker_path(), text)) marker = read_marker(text);
  const bool ledger_there = read_stored(files, ledger_path(), ledger);
  if (marker && ledger_there && marker->ledger == ledger_checksum(ledger)) {
    finish_batch(files, tables_of(parse_ledger(ledger)), *marker);
  } else {
    remove_staging(files);
  }
}

int begin_batch_counting(Ledger& ledger, Tallies& tallies, FileSystem& files,
                         const std::vector<std::string>& pages) {
  finish_interrupted_batch(files);
  StoredGeneration& before = ledger.replaced;
  before = StoredGeneration{};
  before.ledger_there = read_stored(files, ledger_path(), before.ledger);
  before.contents = parse_ledger(before.ledger);
  for (const std::string& name : list_files(kDataFolder, ".dat")) {
    std::string bytes;
    read_stored(files, data_path(name), bytes);
    before.dat.emplace_back(name, std::move(bytes));
  }
  ledger.contents = LedgerContents{};
  ledger.contents.batch_begun = true;
  ledger.staged = std::string(kBatchBegun);
  ledger.exists = ledger.batch = true;
  tallies.committed.clear();

  const std::set<std::string> in_folder(pages.begin(), pages.end());
  int gone = 0;
  for (const std::string& page : before.contents.pages) gone += in_folder.count(page) == 0 ? 1 : 0;
  return gone;
}

void end_batch_counting(Ledger& ledger, const Tallies& tallies, FileSystem& files) {
  const std::string text = ledger.staged + std::string(kBatchDone);
  // Built in memory with LF line ends: its checksum as ledger_checksum reads the file back.
  const Marker marker = stage_replaced(ledger.replaced, checksum(text), files);
  // 2. The commit: the new ledger in place.
  const std::string temporary = temporary_path(ledger_path());
  check(files.write(temporary, text, true), FileStop::output_incomplete, temporary);
  check(files.sync(temporary), FileStop::output_not_synced, temporary);
  check(files.put_in_place(temporary, ledger_path()), FileStop::output_not_in_place, ledger_path());
  check(files.sync_folder(kDataFolder), FileStop::output_not_synced, kDataFolder);
  ledger.contents.batch_done = true;
  // 3.
  finish_batch(files, tallies.committed, marker);
}
