#include "reports/totals.h"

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
#include "base/paths.h"
#include "base/platform.h"
#include "base/strings.h"
#include "counting/catalogue.h"
#include "counting/partnership_file.h"
#include "counting/tallies.h"
#include "page/session.h"
#include "reports/html_report.h"
#include "reports/overview.h"

namespace {

// The bare names of the partnership files in data, in listing order. A file that this run
// counted into is named by the text its name was made from, so that the list and the blocks
// show the names as the pages wrote them: on Windows the listing alone cannot tell whether
// the file René_... came from a page in UTF-8 or from one in Windows-1252. Any other file
// keeps the listing's name.
std::vector<std::string> partnership_files(const Tallies& tallies) {
  std::map<std::filesystem::path, std::string> own;
  for (const std::string& name : tallies.partnership_names) own.emplace(fs_path(name), name);
  std::vector<std::string> names = list_files("data", ".dat");
  for (std::string& name : names) {
    const auto found = own.find(fs_path(name));
    if (found != own.end()) name = found->second;
  }
  std::sort(names.begin(), names.end(), listing_order);
  return names;
}

// Writes data/dir.lst afresh with the bare names of the partnership files, one per line; stops
// with 40 when it cannot be written whole.
void write_name_list(const std::string& list, const Tallies& tallies) {
  std::ofstream fb;
  open_output(fb, list);
  for (const std::string& name : partnership_files(tallies)) fb << name << '\n';
  close_output(fb, list);
}

void trim_white_space_right(std::string& s) {
  while (!s.empty() && is_c_space(s.back())) s.pop_back();
}

// naam_1_naam_2_x.dat: the text before the first '_' and the text between the first and
// the second '_'. A missing separator leaves the rest of the name.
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
    fatal(Stop::totals_scoring_unknown, Location{.file = path_name});
  }
}

}  // namespace

std::string overview_path() {
  return join_path("output", "overzicht.txt");
}

void write_partnership_totals(std::ostream& con, std::ofstream& fh, Session& session,
                              const Catalogue& cat, Tallies& tallies, HtmlReport* html) {
  open_output(fh, overview_path());

  const std::string list = join_path("data", "dir.lst");
  write_name_list(list, tallies);
  for (std::string name : read_list(list)) {
    trim_white_space_right(name);
    names_from_file_name(name, session);
    const std::string file = join_path("data", name);
    scoring_from_path(file, session);
    if (!read_tallies(file, tallies.session)) {
      const int error = errno;  // the failed open is the last call read_tallies made
      con << strprintf("Bestand %s niet gevonden\n", file.c_str());
      stop_at_file(Stop::totals_file_missing, file, error);
    }
    if (tallies.session[0].count >= static_cast<float>(cat.minimum_partnership)) {
      write_overview_block(fh, tallies.session, cat, session);
      fh.flush();  // blocks already written survive a later stop
      if (html) html->partnership(file, tallies.session, cat, session);
    }
  }
}
