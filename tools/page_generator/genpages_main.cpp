// kaartlens_genpages: writes synthetic session pages for tests, demos and benchmarks.
//
//   kaartlens_genpages [--seed N] [--pages N] [--boards N] FOLDER
//       writes N pages of a club (recurring partnerships) into FOLDER
//   kaartlens_genpages --page FILE [--seed N] [--boards N] [--kind toernooi|competitie]
//       [--scoring paren|butler] [--owner NAME] [--partner NAME] [--owner-seat N|O|Z|W]
//       [--event TEXT] [--club TEXT] [--club-number N] [--date DD-MM-YYYY] [--tables N] [--round N]
//       [--opponents NAME,NAME,...]
//       writes one page
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "tools/page_generator/page_plan.h"

namespace {

// Returns exit status 2 so that callers can write return usage(); a failed write ends with 1.
int usage() {
  std::cerr << "gebruik: kaartlens_genpages [--seed N] [--pages N] [--boards N] MAP\n"
               "         kaartlens_genpages --page BESTAND [--seed N] [--boards N]\n"
               "           [--kind toernooi|competitie] [--scoring paren|butler]\n"
               "           [--owner NAAM] [--partner NAAM] [--owner-seat N|O|Z|W]\n"
               "           [--event TEKST] [--club TEKST] [--club-number N] [--date DD-MM-JJJJ]\n"
               "           [--tables N] [--round N] [--opponents NAAM,NAAM,...]\n";
  return 2;
}

bool write_file(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path);  // text mode: the platform's line ends
  out << text;
  // A file that cannot be opened puts the stream in a failed state, which makes this false.
  return static_cast<bool>(out);
}

}  // namespace

// Gathers all options first and then takes one of two routes: a single page with --page, or a
// folder full of planned pages.
int main(int argc, char** argv) {
  std::map<std::string, std::string> opt;
  std::string folder;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a.rfind("--", 0) == 0) {
      // Each option takes the next argument as its value, so an option at the very end is an
      // error.
      if (i + 1 >= argc) return usage();
      opt[a.substr(2)] = argv[++i];
    } else if (folder.empty()) {
      folder = a;
    } else {
      return usage();
    }
  }
  // Text that is not a number becomes 0, not the fallback. That is how --boards x is turned down
  // by the check on boards below.
  auto number = [&opt](const char* key, long fallback) {
    auto it = opt.find(key);
    return it == opt.end() ? fallback : std::strtol(it->second.c_str(), nullptr, 10);
  };
  std::uint64_t seed = std::strtoull(opt.count("seed") ? opt["seed"].c_str() : "1", nullptr, 10);
  int boards = static_cast<int>(number("boards", 24));
  if (boards < 1) return usage();

  if (opt.count("page")) {
    genpage::PageOptions o;
    o.seed = seed;
    o.boards = boards;
    if (opt.count("kind"))
      o.kind = opt["kind"] == "competitie" ? genpage::PageKind::competition
                                           : genpage::PageKind::tournament;
    if (opt.count("scoring"))
      o.scoring = opt["scoring"] == "butler" ? genpage::Scoring::butler : genpage::Scoring::pairs;
    if (opt.count("owner")) o.owner = opt["owner"];
    if (opt.count("partner")) o.partner = opt["partner"];
    if (opt.count("owner-seat")) {
      std::string seats = "NOZW";
      std::size_t pos = seats.find(opt["owner-seat"]);
      // The length test is needed because find also accepts longer pieces such as NO, and an empty
      // text at position 0. The position is the seat number: Z gives 2.
      if (opt["owner-seat"].size() != 1 || pos == std::string::npos) return usage();
      o.owner_seat = static_cast<int>(pos);
    }
    if (opt.count("event")) o.event = opt["event"];
    if (opt.count("club")) o.club = opt["club"];
    // All three numbers must be read, in the order day, month, year.
    if (opt.count("date") &&
        std::sscanf(opt["date"].c_str(), "%d-%d-%d", &o.day, &o.month, &o.year) != 3)
      return usage();
    // The defaults in PageOptions serve as the fallback, so an absent option changes nothing.
    o.club_number = static_cast<int>(number("club-number", o.club_number));
    o.tables = static_cast<int>(number("tables", o.tables));
    o.boards_per_round = static_cast<int>(number("round", o.boards_per_round));
    if (opt.count("opponents")) {
      std::string list = opt["opponents"];
      std::size_t start = 0;
      // Empty names are dropped: a,,b gives a and b. At the last name comma becomes the list's
      // size, so start ends up one past it and the loop stops.
      while (start <= list.size()) {
        std::size_t comma = list.find(',', start);
        if (comma == std::string::npos) comma = list.size();
        if (comma > start) o.opponents.push_back(list.substr(start, comma - start));
        start = comma + 1;
      }
    }
    // A folder has no meaning next to --page, so giving both is an error.
    if (!folder.empty()) return usage();
    return write_file(opt["page"], genpage::generate_page(o)) ? 0 : 1;
  }

  if (folder.empty()) return usage();
  int pages = static_cast<int>(number("pages", 10));
  std::filesystem::create_directories(folder);
  // Stops at the first page that cannot be written; pages written before it stay in the folder.
  for (const genpage::PlannedPage& p : genpage::plan_pages(seed, pages, boards))
    if (!write_file(std::filesystem::path(folder) / p.file_name,
                    genpage::generate_page(p.options))) {
      std::cerr << "kan " << p.file_name << " niet schrijven\n";
      return 1;
    }
  return 0;
}
