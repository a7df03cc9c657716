/*
 * Lists a folder's regular files by extension in a fixed order, and finds the spelling under which
 * a name stands in the current folder. Both go through text_of_file_name, so names are compared as
 * the program's text. Folder errors are not reported: the listing just ends early or stays empty.
 */
#include "base/listing.h"

#include <algorithm>
#include <system_error>

#include "base/platform.h"

namespace {

// Changes ASCII letters only, whatever the locale; other bytes compare as they are.
char capital(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool ends_with_text(const std::string& name, std::string_view extension) {
  if (name.size() < extension.size()) return false;
  std::string_view tail(name.data() + name.size() - extension.size(), extension.size());
  for (std::size_t i = 0; i < extension.size(); ++i)
    if (capital(tail[i]) != capital(extension[i])) return false;
  return true;
}

}  // namespace

// "a.txt" comes before "B.txt", and "ab" before "abc". Names that differ only in case fall back to
// their bytes, "A" before "a", so the order never depends on how the folder was read.
bool listing_order(const std::string& a, const std::string& b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    auto x = static_cast<unsigned char>(capital(a[i]));
    auto y = static_cast<unsigned char>(capital(b[i]));
    if (x != y) return x < y;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

std::vector<std::string> list_files(std::string_view folder, std::string_view extension) {
  std::vector<std::string> names;
  std::error_code ec;
  std::filesystem::directory_iterator it(fs_path(folder), ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    // A separate error code, so an entry that cannot be examined is skipped without ending the
    // loop.
    std::error_code ec2;
    if (!it->is_regular_file(ec2)) continue;
    std::string name = text_of_file_name(it->path().filename());
    if (ends_with_text(name, extension)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end(), listing_order);
  return names;
}

std::string name_in_folder(const std::string& name) {
  std::error_code ec;
  std::vector<std::filesystem::path> entries;
  for (std::filesystem::directory_iterator it(fs_path("."), ec), end; !ec && it != end;
       it.increment(ec)) {
    if (text_of_file_name(it->path().filename()) == name) return name;
    entries.push_back(it->path());
  }
  // Another spelling of the name that opens the same file (another case on Windows).
  for (const std::filesystem::path& entry : entries) {
    std::error_code ignored;
    if (std::filesystem::equivalent(fs_path(name), entry, ignored))
      return text_of_file_name(entry.filename());
  }
  // Nothing matched, as when the file does not exist: the name goes back unchanged.
  return name;
}
