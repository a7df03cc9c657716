#include "support/platform.h"

#include <cstdlib>

std::string op_schijf(std::string_view tekst) {
  if (!kOpWindows) return std::string(tekst);
  std::string bytes;
  bytes.reserve(tekst.size() + tekst.size() / 16);
  for (char c : tekst) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  return bytes;
}

std::string van_schijf(std::string_view bytes) {
  if (!kOpWindows) return std::string(bytes);
  std::string tekst;
  tekst.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    if (c == '\n' && (i == 0 || bytes[i - 1] != '\r')) tekst += "<LF zonder CR>";
    tekst += c;
  }
  return tekst;
}

bool is_binair_bestand(std::string_view pad_met_slash) {
  return pad_met_slash.starts_with("data/") && pad_met_slash.ends_with(".dat");
}

std::string gevonden_paginanaam(std::string_view getypt_klein, std::string_view op_schijf_als) {
  return std::string(kOpWindows ? getypt_klein : op_schijf_als);
}

std::string gedrukt_pad(std::string_view map, std::string_view naam) {
  return std::string(map) + (kOpWindows ? "\\" : "/") + std::string(naam);
}

std::filesystem::path naam_als_pad(const std::string& naam) {
  if (!kOpWindows) return std::filesystem::path(naam);
  return std::filesystem::path(std::u8string(naam.begin(), naam.end()));
}

std::string pad_als_naam(const std::filesystem::path& pad) {
  if (!kOpWindows) return pad.generic_string();
  const std::u8string utf8 = pad.generic_u8string();
  return std::string(utf8.begin(), utf8.end());
}

void zet_omgeving(const char* naam, const char* waarde) {
#ifdef _WIN32
  _putenv_s(naam, waarde ? waarde : "");
#else
  if (waarde) {
    setenv(naam, waarde, 1);
  } else {
    unsetenv(naam);
  }
#endif
}
