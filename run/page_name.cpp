#include "run/page_name.h"

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <system_error>

#include "base/platform.h"
#include "base/strings.h"

namespace {

bool exists(const std::string& name) {
  std::error_code ignored;
  return std::filesystem::exists(fs_path(name), ignored);
}

bool is_folder(const std::string& name) {
  std::error_code ignored;
  return std::filesystem::is_directory(fs_path(name), ignored);
}

bool same_file(const std::string& a, const std::string& b) {
  std::error_code ignored;
  return std::filesystem::equivalent(fs_path(a), fs_path(b), ignored);
}

std::string lower_case(std::string text) {
  to_lower_ascii(text);
  return text;
}

bool ends_in_txt(const std::string& name) {
  return name.size() >= 4 && lower_case(name.substr(name.size() - 4)) == ".txt";
}

// The folder's file whose name equals `name` case-insensitively (ASCII), or "".
std::string folder_file_like(const std::string& name) {
  const std::string sought = lower_case(name);
  std::error_code ec;
  std::filesystem::directory_iterator it(fs_path("."), ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const std::string candidate = text_of_file_name(it->path().filename());
    if (lower_case(candidate) == sought && exists(candidate)) return candidate;
  }
  return "";
}

// The file that `name` names by the rules of find_page_file, or "".
std::string find_one(const std::string& name) {
  const std::string lower = lower_case(name);
  if (exists(name)) return lower != name && exists(lower) && same_file(name, lower) ? lower : name;
  if (exists(lower)) return lower;
  return folder_file_like(name);
}

// The name as the distance compares it.
std::string compared(const std::string& name) {
  std::string text = lower_case(name);
  if (ends_in_txt(text)) text.resize(text.size() - 4);
  return text;
}

}  // namespace

std::string find_page_file(const std::string& typed) {
  if (typed.empty()) return "";
  const std::string found = find_one(typed);
  if (ends_in_txt(typed) || (!found.empty() && !is_folder(found))) return found;
  // Beside the folder voorbeeld, "voorbeeld" means voorbeeld.txt; a folder alone is found, and
  // reading it stops with the reason.
  const std::string page = find_one(typed + ".txt");
  return page.empty() ? found : page;
}

std::size_t edit_distance(const std::string& a, const std::string& b) {
  // One row of the table at a time: row[j] is the distance between the first i characters
  // of a and the first j of b.
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), std::size_t{0});
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::vector<std::string> closest_page_names(const std::string& typed,
                                            const std::vector<std::string>& pages,
                                            std::size_t count) {
  const std::string sought = compared(typed);
  std::vector<std::pair<std::size_t, std::size_t>> ranked;  // distance, index in pages
  for (std::size_t i = 0; i < pages.size(); ++i)
    ranked.emplace_back(edit_distance(sought, compared(pages[i])), i);
  std::stable_sort(ranked.begin(), ranked.end());
  std::vector<std::string> names;
  for (std::size_t k = 0; k < ranked.size() && k < count; ++k)
    names.push_back(pages[ranked[k].second]);
  return names;
}
