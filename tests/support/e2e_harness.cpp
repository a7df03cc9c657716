#include "support/e2e_harness.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "run/version.h"
#include "support/platform.h"

#ifndef _WIN32
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

#ifdef KAARTLENS_BIN
constexpr const char* kDefaultBin = KAARTLENS_BIN;
#else
constexpr const char* kDefaultBin = "";
#endif

std::string quote(const fs::path& p) {
  return "\"" + fs::path(p).make_preferred().string() + "\"";
}

// The double-dummy analysis of the program run: off unless the test's environment sets
// KAARTLENS_DD, so that the runs give the outputs without it unless a test asks for it.
std::string double_dummy() {
  const char* value = std::getenv("KAARTLENS_DD");
  return value ? value : "0";
}

// The exit status of the program run in `work_folder` with the standard streams redirected
// (`in` empty: standard input closed); on POSIX systems started through the command `runner`
// (such as setpriv with its options) when one is given; `arguments` follow the program's name.
int run_program(const fs::path& work_folder, const fs::path& in, const fs::path& out,
                const fs::path& err, int seconds, const std::string& runner = "",
                const std::vector<std::string>& arguments = {}, const std::string& closed = "") {
  std::string program = quote(kaartlens_program());
  for (const std::string& a : arguments) program += " \"" + a + "\"";
#ifdef _WIN32
  // std::system runs "cmd.exe /c" with the command; cmd.exe strips the first and the last
  // quote of the whole line, so the line is wrapped in one more pair. The exit code of the
  // last command is the program's own.
  static_cast<void>(seconds);
  static_cast<void>(runner);
  static_cast<void>(closed);
  std::string cmd = "\"cd /d " + quote(work_folder) + " && set \"KAARTLENS_DD=" + double_dummy() +
                    "\" && " + program + " < " + quote(in) + " > " + quote(out) + " 2> " +
                    quote(err) + "\"";
  return std::system(cmd.c_str());
#else
  const auto stream = [&closed](char number, const std::string& redirection) {
    return closed.find(number) != std::string::npos ? std::string(1, number) + "<&-" : redirection;
  };
  const std::string input = in.empty() ? "<&-" : stream('0', "< " + quote(in));
  std::string cmd = "cd " + quote(work_folder) + " && KAARTLENS_DD=" + double_dummy() +
                    " exec timeout " + std::to_string(seconds) + " " + runner + program + " " +
                    input + " " + stream('1', "> " + quote(out)) + " " +
                    stream('2', "2> " + quote(err));
  int st = std::system(cmd.c_str());
  if (st != -1 && WIFEXITED(st)) return WEXITSTATUS(st);
  return -1;
#endif
}

}  // namespace

// Absolute, since the program runs in another folder (on Windows maybe on another drive:
// "/build/kaartlens.exe" is taken on the drive current now).
fs::path kaartlens_program() {
  const char* own = std::getenv("KAARTLENS_E2E_BIN");
  return fs::absolute(fs::path((own && *own) ? own : kDefaultBin)).make_preferred();
}

namespace {

// start_without_files, through the command `runner` when one is given, with the standard
// streams named in `closed` closed (run_program); a closed stream leaves no file to read.
E2eResult start(const WorkFolder& folder, const std::optional<std::string>& input, int seconds,
                const std::string& runner, const std::vector<std::string>& arguments = {},
                const std::string& closed = "") {
  // The streams live beside the working folder and are gone again after the run.
  const fs::path in = folder.root() / "stdin", out = folder.root() / "stdout",
                 err = folder.root() / "stderr";
  // Typed lines end as the console delivers them: CR LF on Windows.
  if (input || kOnWindows) write_file(in, on_disk(input.value_or("")));

  E2eResult r;
  r.status = run_program(folder.folder(), input || kOnWindows ? in : fs::path(), out, err, seconds,
                         runner, arguments, closed);
  std::error_code ec;
  const auto stream = [&](const fs::path& p) {
    return closed.empty() || fs::exists(p, ec) ? from_disk(read_file(p)) : std::string();
  };
  r.out = stream(out);
  r.err = stream(err);
  for (const fs::path& p : {in, out, err}) fs::remove(p, ec);
  return r;
}

// Adds the files of `folder` to `r`.
void read_back(const WorkFolder& folder, E2eResult& r) {
  for (auto& [name, bytes] : folder.files()) {
    r.files[name] = is_binary_file(name) ? bytes : from_disk(bytes);
    r.bytes[name] = std::move(bytes);
  }
}

}  // namespace

E2eResult start_without_files(const WorkFolder& folder, const std::optional<std::string>& input,
                              int seconds) {
  return start(folder, input, seconds, "");
}

#ifndef _WIN32
int start_with_streams_to(const WorkFolder& folder, const std::string& input, const fs::path& out,
                          const fs::path& err, int seconds) {
  const fs::path in = folder.root() / "stdin";
  write_file(in, input);
  const int status = run_program(folder.folder(), in, out, err, seconds);
  std::error_code ec;
  fs::remove(in, ec);
  return status;
}
#endif

E2eResult start_program(const WorkFolder& folder, const std::optional<std::string>& input,
                        int seconds) {
  E2eResult r = start_without_files(folder, input, seconds);
  read_back(folder, r);
  return r;
}

E2eResult start_program_with_arguments(const WorkFolder& folder,
                                       const std::vector<std::string>& arguments) {
  E2eResult r = start(folder, std::nullopt, 60, "", arguments);
  read_back(folder, r);
  return r;
}

#ifndef _WIN32
E2eResult start_with_closed_streams(const WorkFolder& folder, const std::string& input,
                                    const std::string& closed, int seconds) {
  E2eResult r = start(folder, input, seconds, "", {}, closed);
  read_back(folder, r);
  return r;
}

std::optional<E2eResult> start_program_unprivileged(const WorkFolder& folder,
                                                    const std::string& input,
                                                    const std::vector<std::string>& keep_owner) {
  if (geteuid() != 0) {
    if (!keep_owner.empty()) return std::nullopt;
    return start_program(folder, input);
  }
  const passwd* account = getpwnam("nobody");
  if (!account || std::system("command -v setpriv > /dev/null") != 0) return std::nullopt;
  // The working folder and all in it become nobody's; its parents stay open to all.
  for (const fs::path& p : {folder.root() / "a", folder.root() / "a" / "b"})
    fs::permissions(p, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  if (chown(folder.folder().c_str(), account->pw_uid, account->pw_gid) != 0) return std::nullopt;
  for (const auto& e : fs::recursive_directory_iterator(folder.folder()))
    if (lchown(e.path().c_str(), account->pw_uid, account->pw_gid) != 0) return std::nullopt;
  for (const std::string& rel : keep_owner)
    if (lchown(folder.path(rel).c_str(), 0, 0) != 0) return std::nullopt;
  const std::string runner = "setpriv --reuid=" + std::to_string(account->pw_uid) +
                             " --regid=" + std::to_string(account->pw_gid) + " --clear-groups ";
  // Nobody must be able to load the program at all (a root folder of 0700, as in some
  // chroots, stops its libraries): the loader lists them without running it.
  const std::string load = runner + "env LD_TRACE_LOADED_OBJECTS=1 " +
                           quote(kaartlens_program().string()) + " > /dev/null 2>&1";
  if (std::system(load.c_str()) != 0) return std::nullopt;
  E2eResult r = start(folder, input, 60, runner);
  read_back(folder, r);
  return r;
}
#endif

E2eResult run_kaartlens(const std::map<std::string, std::string>& files, const std::string& input) {
  WorkFolder folder;
  folder.write(files);
  return start_program(folder, input);
}

std::string error_tail(int code) {
  return "\nError(" + std::to_string(code) + ")" + kErrorEnd;
}

std::string menu_screen() {
  return "Kaartlens - versie " KAARTLENS_VERSION " - d.d. " KAARTLENS_VERSION_DATE
         "\n"
         "----------------------------------------------\n"
         "\n"
         "Conversie van de in Kwintaal gespeelde spellen naar het standaard PBN (Portable "
         "Bridge Notation) format,\n"
         "met een telling van aantallen en scores per type handen en per speler.\n"
         "\n"
         "NB - Keuzes voor selecties die je wilt zien en voor maxima die het.\n"
         "programma moet hanteren kun je instellen in het bestand 'Init_Kaartlens.csv'.\n"
         "\n"
         "Voer in : \n"
         "- de bestandsnaam\n"
         "- B (batch) of  [Enter] (geen invoer) voor verwerking van alle beschikbare "
         "bestanden in de folder,\n"
         "  en het aanmaken van een cijfermatig overzicht van alle gespeelde spellen.\n"
         "- L (list)  voor een overzicht van alle selecties die worden gemaakt\n"
         "- E voor einde \n"
         "\n"
         "\n"
         "Invoer : ";
}

std::string batch_summary(int files, int boards, bool double_dummy, int empty_totals_minimum) {
  std::string heading = "\n\n" + std::to_string(files) + (files == 1 ? " bestand" : " bestanden") +
                        " succesvol geconverteerd - " + std::to_string(boards) + " spellen.\n";
  return heading +
         "\n"
         "In de folder output: \n"
         "- Overzichten per toernooi/sessie bestanden -> '<event_datum>.txt'.\n"
         "- Spellen in PBN formaat per toernooi/sessie in de bestanden -> '<event_datum>.pbn'.\n"
         "- Cijfermatig overzicht van spellen en scores en de frequentie van bijzonderheden -> "
         "'overzicht.txt'.\n" +
         (empty_totals_minimum
              ? "  Geen enkel partnership heeft " + std::to_string(empty_totals_minimum) +
                    (empty_totals_minimum == 1 ? " spel" : " spellen") +
                    " of meer; in overzicht.txt staat hoe je dat verandert.\n"
              : "") +
         "- Overzicht van alle gesignaleerde bijzonderheden per spel met naam sessie en "
         "spelnummer -> 'details.txt' en 'details.csv'.\n"
         "- Overzicht om te bekijken in de browser, met grafieken en de spellen achter elke "
         "telling -> 'overzicht.html'.\n" +
         (double_dummy
              ? "- Dubbeldummy-analyse per spel (slagen, par, uitkomst) -> 'dubbeldummy.csv'.\n"
              : "") +
         "\n";
}
