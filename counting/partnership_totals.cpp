#include "counting/partnership_totals.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "base/fatal.h"
#include "base/files.h"
#include "base/listing.h"
#include "base/output_file.h"
#include "base/platform.h"
#include "base/strings.h"
#include "counting/data_folder.h"
#include "counting/partnership_file.h"
#include "counting/stops.h"

namespace {

// The partnership files in data, in listing order: each file's bare name, and the name by
// which the list and the blocks show it. A file that this run counted into is shown by the
// name made from the pages' own bytes (partnership_names), so that the names show as the pages
// wrote them: on Windows the listing alone cannot tell whether the file René_... came from a
// page in UTF-8 or from one in Windows-1252. Any other file keeps the listing's name.
struct ListedFile {
  std::string file, shown;
};
std::vector<ListedFile> partnership_files(const Tallies& tallies) {
  std::map<std::filesystem::path, std::string> own;
  for (const auto& [file, shown] : tallies.partnership_names) own.emplace(fs_path(file), shown);
  std::vector<ListedFile> files;
  for (std::string& name : list_files(kDataFolder, ".dat")) {
    const auto found = own.find(fs_path(name));
    std::string shown = found != own.end() ? found->second : name;
    files.push_back({std::move(name), std::move(shown)});
  }
  std::sort(files.begin(), files.end(), [](const ListedFile& a, const ListedFile& b) {
    return listing_order(a.shown, b.shown);
  });
  return files;
}

// Writes the list file afresh with the shown names of the partnership files, one per line;
// stops with 40 when it cannot be written whole.
void write_name_list(const std::string& list, const std::vector<ListedFile>& files) {
  FileStream fb;
  open_output(fb, list);
  for (const ListedFile& f : files) fb << f.shown << '\n';
  close_output(fb, list);
}

// The path of the file listed as `shown`: by that name where it names the file (always, but
// for a name made from bytes that are not UTF-8 on a platform whose file names are bytes).
std::string path_of(const std::string& shown, const std::vector<ListedFile>& files, std::size_t i) {
  const std::string path = data_path(shown);
  if (i >= files.size() || fs_path(path) == fs_path(data_path(files[i].file))) return path;
  return data_path(files[i].file);
}

void trim_white_space_right(std::string& s) {
  while (!s.empty() && is_c_space(s.back())) s.pop_back();
}

// name1_name2_x.dat: the text before the first '_' and the text between the first and the
// second '_'. A missing separator leaves the rest of the name.
void names_from_file_name(const std::string& name, Session& session) {
  const std::size_t first = name.find('_');
  session.owner_name = name.substr(0, first);
  if (first == std::string::npos) {
    session.partner_name.clear();
    return;
  }
  const std::size_t second = name.find('_', first + 1);
  session.partner_name =
      name.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

// The letter before ".dat" gives the scoring form: p for pairs, b for butler.
void scoring_from_path(const std::string& path_name, Session& session) {
  const char letter = path_name.size() >= 5 ? path_name[path_name.size() - 5] : '\0';
  if (letter == 'p') {
    session.scoring = Scoring::pairs;
  } else if (letter == 'b') {
    session.scoring = Scoring::butler;
  } else {
    fatal(CountingStop::totals_scoring_unknown, Location{.file = path_name});
  }
}

}  // namespace

void PartnershipTotals::for_each(const std::function<void(const PartnershipTotal&)>& each) {
  std::vector<ListedFile> files;
  if (!listed_) {
    const std::string list = list_path();
    files = partnership_files(tallies_);
    write_name_list(list, files);
    names_ = read_list(list);
    listed_ = true;
  }
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (i == read_.size()) {
      std::string name = names_[i];
      trim_white_space_right(name);
      PartnershipTotal total;
      total.path = path_of(name, files, i);
      names_from_file_name(name, total.names);
      scoring_from_path(total.path, total.names);
      if (!read_tallies(total.path, total.table)) {
        const int error = errno;  // the failed open is the last call read_tallies made
        console_ << strprintf("Bestand %s niet gevonden\n", total.path.c_str());
        stop_at_file(stop_code(CountingStop::totals_file_missing), total.path, error);
      }
      read_.push_back(std::move(total));
    }
    each(read_[i]);
  }
}
