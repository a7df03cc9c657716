#include "base/listing.h"

#include <algorithm>
#include <system_error>

#ifdef _WIN32
#include "base/windows_api.h"
#endif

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

std::string bestandsnaam_als_tekst(const std::filesystem::path& naam) {
#ifdef _WIN32
  // path::string() gives UTF-8 here, while a stream opened by a narrow name reads it in the
  // ANSI code page: a name with an accent would not be found again.
  const std::wstring breed = naam.wstring();
  if (breed.empty()) return "";
  const int lengte = static_cast<int>(breed.size());
  int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, breed.data(), lengte, nullptr, 0,
                              nullptr, nullptr);
  std::string tekst(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
  if (n > 0)
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, breed.data(), lengte, tekst.data(), n,
                        nullptr, nullptr);
  return tekst;
#else
  return naam.string();
#endif
}

std::vector<std::string> lijst_bestanden(const std::filesystem::path& map,
                                         std::string_view extensie) {
  std::vector<std::string> namen;
  std::error_code ec;
  std::filesystem::directory_iterator it(map, ec), einde;
  for (; !ec && it != einde; it.increment(ec)) {
    std::error_code ec2;
    if (!it->is_regular_file(ec2)) continue;
    std::string naam = bestandsnaam_als_tekst(it->path().filename());
    if (eindigt_op(naam, extensie)) namen.push_back(std::move(naam));
  }
  std::sort(namen.begin(), namen.end(), lijst_volgorde);
  return namen;
}
