#include "base/listing.h"

#include <algorithm>
#include <system_error>

#include "base/platform.h"

namespace {

char hoofdletter(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool eindigt_op(const std::string& naam, std::string_view extensie) {
  if (naam.size() < extensie.size()) return false;
  std::string_view staart(naam.data() + naam.size() - extensie.size(), extensie.size());
  for (std::size_t i = 0; i < extensie.size(); ++i)
    if (hoofdletter(staart[i]) != hoofdletter(extensie[i])) return false;
  return true;
}

}  // namespace

bool lijst_volgorde(const std::string& a, const std::string& b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    auto x = static_cast<unsigned char>(hoofdletter(a[i]));
    auto y = static_cast<unsigned char>(hoofdletter(b[i]));
    if (x != y) return x < y;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

std::vector<std::string> lijst_bestanden(std::string_view map, std::string_view extensie) {
  std::vector<std::string> namen;
  std::error_code ec;
  std::filesystem::directory_iterator it(pad_van(map), ec), einde;
  for (; !ec && it != einde; it.increment(ec)) {
    std::error_code ec2;
    if (!it->is_regular_file(ec2)) continue;
    std::string naam = bestandsnaam_als_tekst(it->path().filename());
    if (eindigt_op(naam, extensie)) namen.push_back(std::move(naam));
  }
  std::sort(namen.begin(), namen.end(), lijst_volgorde);
  return namen;
}
