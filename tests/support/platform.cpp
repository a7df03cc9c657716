/*
 * Converts texts, paths and environment settings between the form tests spell and the platform's
 * own; off Windows the text conversions return their input unchanged.
 */
#include "support/platform.h"

#include <cstdlib>

std::string on_disk(std::string_view text) {
  if (!kOnWindows) return std::string(text);
  std::string bytes;
  bytes.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  return bytes;
}

std::string from_disk(std::string_view bytes) {
  if (!kOnWindows) return std::string(bytes);
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    // Drops a CR only right before an LF: "a\r\r\nb" becomes "a\r\nb", and a CR at the end stays.
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    // Looks back in `bytes`, since the CR never reached `text`.
    if (c == '\n' && (i == 0 || bytes[i - 1] != '\r')) text += "<LF zonder CR>";
    text += c;
  }
  return text;
}

bool is_binary_file(std::string_view path_with_slash) {
  return path_with_slash.starts_with("data/") && path_with_slash.ends_with(".dat");
}

std::string printed_path(std::string_view folder, std::string_view name) {
  return std::string(folder) + (kOnWindows ? "\\" : "/") + std::string(name);
}

std::filesystem::path name_as_path(const std::string& name) {
  if (!kOnWindows) return std::filesystem::path(name);
  // The char8_t string makes the path read as UTF-8 instead of the active code page.
  return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

std::string path_as_name(const std::filesystem::path& path) {
  if (!kOnWindows) return path.generic_string();
  const std::u8string utf8 = path.generic_u8string();
  return std::string(utf8.begin(), utf8.end());
}

void set_environment(const char* name, const char* value) {
#ifdef _WIN32
  // An empty value removes the variable on Windows, so null and "" act alike here.
  _putenv_s(name, value ? value : "");
#else
  if (value) {
    setenv(name, value, 1);
  } else {
    unsetenv(name);
  }
#endif
}
