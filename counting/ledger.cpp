#include "counting/ledger.h"

#include <cerrno>

#include "base/platform.h"
#include "counting/batch_ledger.h"
#include "counting/data_folder.h"
#include "counting/partnership_file.h"
#include "counting/stored_files.h"

namespace {

// Whether a line of an earlier version of the ledger holds this page for this partnership.
bool in_earlier_lines(const LedgerContents& contents, const PageRecord& page) {
  for (const auto& [partnership, digest] : contents.earlier_lines)
    if (partnership == page.partnership && digest == page.digest) return true;
  return false;
}

// The outcome of a merge that changed the session's record.
PageOutcome outcome_of(const SessionMerge& m) {
  if (m.earlier.empty()) return PageOutcome::counted;
  return m.newer_kept ? PageOutcome::older_save : PageOutcome::replaced;
}

// The records of the page in the ledger: one append in a single-file run, synced (a new
// ledger's name with its folder); a batch adds them to its staged ledger.
void append_records(Ledger& ledger, FileSystem& files, const std::string& text) {
  if (ledger.batch) {
    ledger.staged += text;
    return;
  }
  check(files.append(ledger_path(), text), FileStop::stored_not_writable, ledger_path());
  ledger.contents.ends_mid_line = false;
  check(files.sync(ledger_path()), FileStop::output_not_synced, ledger_path());
  if (!ledger.exists)
    check(files.sync_folder(kDataFolder), FileStop::output_not_synced, kDataFolder);
  ledger.exists = true;
}

// Single-file run: the partnership files follow the ledger; one that disagrees with it is
// rebuilt, and one under the name of an earlier version goes once its file under today's name
// is in place.
void replace_partnership_files(const PagePartnerships& page, const std::vector<TallyTable>& tables,
                               FileSystem& files) {
  bool replaced = false;
  for (std::size_t i = 0; i < page.list.size(); ++i) {
    const PartnershipTallies& p = page.list[i];
    const std::string bytes = tallies_to_bytes(tables[i]);
    if (!p.file_read || p.read_by_bytes || p.file != bytes) {
      replace_stored(files, p.path, bytes, true);
      replaced = true;
    }
    if (p.read_by_bytes)
      check(files.remove(p.path_of_bytes), FileStop::output_not_removed, p.path_of_bytes);
  }
  if (replaced) check(files.sync_folder(kDataFolder), FileStop::output_not_synced, kDataFolder);
}

// Merges the page's record of the partnership `p` into the ledger's contents: sets `commit`,
// adds what the ledger is to get to `text` and returns the partnership's table afterwards.
TallyTable commit_partnership(PartnershipTallies& p, Ledger& ledger,
                              const CommittedTables& committed, PartnershipCommit& commit,
                              std::string& text) {
  const PageRecord& record = p.record;
  SessionMerge merge = merge_page(ledger.contents, record);
  if (!merge.earlier.empty())
    commit.earlier_page = ledger.contents.records[merge.earlier.back()].page;
  if (!merge.changed || (!ledger.batch && in_earlier_lines(ledger.contents, record))) {
    commit.outcome = merge.newer_kept ? PageOutcome::older_save : PageOutcome::as_counted;
    return committed.at(record.partnership);
  }
  // A file that the ledger knows nothing of is taken over as the partnership's base.
  if (p.file_read && !ledger.contents.knows(record.partnership)) {
    text += base_text(record.partnership, p.file);
    ledger.contents.bases[record.partnership] = p.file;
  }
  text += record_text(merge.record);
  commit.outcome = outcome_of(merge);
  apply_merge(ledger.contents, std::move(merge));
  // A new session is the last record: its boards go on top of the table as the page counted
  // them. Any other table is made anew from the ledger's records.
  return commit.outcome == PageOutcome::counted
             ? p.tallies
             : table_from_ledger(ledger.contents, record.partnership);
}

}  // namespace

void read_ledger(Ledger& ledger, FileSystem& files) {
  finish_interrupted_batch(files);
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
      if (!p.file_read && !p.path_of_bytes.empty())
        p.file_read = p.read_by_bytes = read_stored(files, p.path_of_bytes, p.file);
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

std::vector<PartnershipCommit> commit_page(Tallies& tallies, Ledger& ledger, FileSystem& files,
                                           const std::string& page_name, std::int64_t saved) {
  derive_partnerships(tallies, ledger, files);
  PagePartnerships& page = tallies.page;
  std::vector<PartnershipCommit> commits;
  for (const PartnershipTallies& p : page.list)
    commits.push_back({p.owner_name, p.partner_name, PageOutcome::counted, ""});
  if (!ledger.batch && ledger.contents.unfinished_batch()) {
    for (PartnershipCommit& c : commits) c.outcome = PageOutcome::unfinished_batch;
    return commits;
  }
  const std::string digest = digest_text(page.digest);
  std::string text = ledger.contents.ends_mid_line ? "\n" : "";
  const std::size_t empty = text.size();
  std::vector<TallyTable> tables;
  for (std::size_t i = 0; i < page.list.size(); ++i) {
    PartnershipTallies& p = page.list[i];
    p.record.page = page_name;
    p.record.digest = digest;
    for (LedgerBoard& b : p.record.boards) b.saved = ledger.batch ? saved : 0;
    tables.push_back(commit_partnership(p, ledger, tallies.committed, commits[i], text));
  }
  // The commit: the records in one append.
  if (text.size() > empty) append_records(ledger, files, text);
  for (std::size_t i = 0; i < page.list.size(); ++i)
    tallies.committed[page.list[i].record.partnership] = tables[i];
  if (!ledger.batch) replace_partnership_files(page, tables, files);
  return commits;
}

void close_ledger(FileSystem& files) {
  check(files.close(ledger_path()), FileStop::stored_not_writable, ledger_path());
}
