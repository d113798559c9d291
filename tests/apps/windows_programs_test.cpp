// The Windows programs as built: their version information, and "setup.exe /SILENT" started as
// a separate process. The installation goes onto the real drive C:, so it runs only in the
// throwaway Wine session of the tests (wine-session), never on a Windows of its own.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "command_line/program_version.h"
#include "forms/scripted_desktop.h"
#include "frontends/win32/box_answerer.h"
#include "installer/installer.h"
#include "platform/platform.h"
#include "platform/utf8_path.h"
#include "support/test_drive.h"
#include "tools/demo_medium.h"

namespace tavi::apps::testing {
namespace {

namespace fs = std::filesystem;
using Tree = std::map<std::string, std::string>;

// The build gives the programs' paths as the build machine sees them; under Wine "/" is Z:.
std::wstring programPath(std::string path) {
  // Turns every forward slash into a backslash, so "/build/bin/setup.exe" becomes
  // "\build\bin\setup.exe".
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  // A path from the build machine's root now starts with a backslash and gets the Z: drive, giving
  // "Z:\build\bin\setup.exe". "C:/x" becomes "C:\x" and keeps its drive.
  if (path.starts_with("\\")) path = "Z:" + path;
  return platform::pathFromUtf8(path).wstring();
}

bool underWine() {
  // Wine's ntdll exports wine_get_version and Windows' does not, so a non-null address means a
  // Wine session.
  return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

std::wstring versionValue(const std::wstring& program, const wchar_t* name) {
  DWORD ignored = 0;
  // An empty string stands for every failure: no version resource (size 0), a failed read, or a
  // missing or empty value.
  const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &ignored);
  if (size == 0) return {};
  std::vector<char> info(size);
  if (!GetFileVersionInfoW(program.c_str(), 0, size, info.data())) return {};
  void* value = nullptr;
  UINT length = 0;
  // Only the string table under the key 040904B0 is read; a value stored under another key reads
  // as empty.
  const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
  if (!VerQueryValueW(info.data(), key.c_str(), &value, &length) || length == 0) return {};
  // The value points into info, so it is copied into the returned wstring before the buffer is
  // freed.
  return static_cast<const wchar_t*>(value);
}

TEST(WindowsPrograms, CarryTheProjectVersion) {
  const std::string version(command_line::kProgramVersion);
  const std::wstring expected(version.begin(), version.end());
  // Both programs must carry the version in both ProductVersion and FileVersion; SCOPED_TRACE
  // names the program in any failure.
  for (const char* program : {TAVI_SETTING_PROGRAM, TAVI_SETUP_PROGRAM}) {
    SCOPED_TRACE(program);
    EXPECT_EQ(versionValue(programPath(program), L"ProductVersion"), expected);
    EXPECT_EQ(versionValue(programPath(program), L"FileVersion"), expected);
  }
}

std::string contentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The files below each folder, by their path relative to the drive.
Tree treeOf(const fs::path& drive, std::initializer_list<const char*> folders) {
  Tree tree;
  for (const char* folder : folders) {
    if (!fs::exists(drive / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(drive / folder)) {
      if (!entry.is_regular_file()) continue;
      // The uninstall's record names the desktop of its run; the test below checks it.
      if (fs::relative(entry.path(), drive).native().starts_with(LR"(KivTanOr5\Uninstall\)")) {
        continue;
      }
      // Keys are UTF-8 paths relative to the drive, such as "KivTanOr5\dLangv.dat". The same file
      // on the test drive and on C: therefore gets the same key, and the map keeps them sorted for
      // comparison.
      tree[platform::utf8FromPath(fs::relative(entry.path(), drive))] = contentOf(entry);
    }
  }
  return tree;
}

// With `output`, the program's standard output and error go to that file.
int runAndWait(const std::wstring& commandLine, const fs::path& folder,
               const fs::path& output = {}) {
  std::wstring line = commandLine;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  HANDLE outputFile = INVALID_HANDLE_VALUE;
  if (!output.empty()) {
    // The file handle is inheritable, and handles are inherited only when output is given, so the
    // child's standard output and error land in the file.
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    outputFile = CreateFileW(output.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                             CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = outputFile;
    startup.hStdError = outputFile;
  }
  PROCESS_INFORMATION process{};
  const BOOL started =
      CreateProcessW(nullptr, line.data(), nullptr, nullptr, output.empty() ? FALSE : TRUE, 0,
                     nullptr, folder.wstring().c_str(), &startup, &process);
  if (outputFile != INVALID_HANDLE_VALUE) CloseHandle(outputFile);
  // -1 marks a program that could not be started; every caller here expects 0.
  if (!started) return -1;
  // Waits at most 300000 ms, five minutes. A program still running after that reports STILL_ACTIVE
  // as its exit code, which fails the callers' check for 0.
  WaitForSingleObject(process.hProcess, 300000);
  DWORD exitCode = 0;
  GetExitCodeProcess(process.hProcess, &exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(exitCode);
}

TEST(WindowsPrograms, SilentSetupLeavesTheTreeOfTheWindowAndItsLog) {
  if (!underWine()) GTEST_SKIP() << "installs onto drive C:; runs only in a Wine session";
  // The window's installation on a test drive, the person picking German.
  tavi::testing::TestDriveOptions fresh;
  fresh.withSettingsFolders = false;
  tavi::testing::TestDrive shown(fresh);
  // The medium goes in a sibling folder named after the test drive plus "-m" (".../abc" gives
  // ".../abc-m"), outside the folders compared later.
  const fs::path medium = shown.root().parent_path() / (shown.root().filename().string() + "-m");
  tools::writeDemoMedium(medium, {});
  platform::PlatformOptions options;
  options.driveC = shown.root();
  options.currentFolder = medium;
  options.desktopFolder = R"(C:\Users\Tester\Desktop)";
  // Nothing of the test drive's run goes into the list of installed programs.
  options.programFile = std::string();
  platform::Platform platform(options);
  forms::ScriptedDesktop person;
  installer::Installer setup(platform, person);
  setup.start();
  ASSERT_TRUE(setup.app.choose(setup.Form1->Language, texts::kGerman));
  ASSERT_TRUE(setup.app.terminated());

  const fs::path log = medium / "setup.log";
  // The silent run gets German as /LANG=2, the same as texts::kGerman chosen above. It runs in the
  // medium folder and logs into setup.log there.
  const int exitCode = runAndWait(L"\"" + programPath(TAVI_SETUP_PROGRAM) +
                                      L"\" /SILENT /LANG=2 /LOG=\"" + log.wstring() + L"\"",
                                  medium);
  // The log is read before the medium folder that holds it is removed; its text is printed if the
  // exit-code check fails.
  const std::string logText = contentOf(log);
  fs::remove_all(medium);

  EXPECT_EQ(exitCode, 0) << logText;
  const fs::path driveC = L"C:\\";
  const auto folders = {"KivTanOr5", "WinLUD", "TaviTherapy", "Nev_Tool Data"};
  // Every file under the four folders must match in relative path and bytes between the window's
  // test drive and the real C:, apart from the uninstall records that treeOf skips.
  EXPECT_EQ(treeOf(shown.root(), folders), treeOf(driveC, folders));
  // The same desktop files: the registry's desktop folder in both runs.
  const fs::path desktop = platform::pathFromUtf8(platform::Platform().desktopFolder());
  const fs::path shownDesktop = platform.nativePath(platform.desktopFolder());
  std::vector<std::string> onDesktop;
  std::vector<std::string> onShownDesktop;
  for (const auto& entry : fs::directory_iterator(desktop))
    onDesktop.push_back(platform::utf8FromPath(entry.path().filename()));
  for (const auto& entry : fs::directory_iterator(shownDesktop))
    onShownDesktop.push_back(platform::utf8FromPath(entry.path().filename()));
  // Only sorted names are compared, since directory iteration order is unspecified.
  std::sort(onDesktop.begin(), onDesktop.end());
  std::sort(onShownDesktop.begin(), onShownDesktop.end());
  EXPECT_EQ(onDesktop, onShownDesktop);
  EXPECT_NE(logText.find("Message: Installation ist fertig."), std::string::npos);
  EXPECT_NE(logText.find("Result: installation completed"), std::string::npos);
}

constexpr wchar_t kEntry[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\TaviSuite";

std::string entryText(const wchar_t* name) {
  // A value longer than the 1024-character buffer makes RegGetValueW fail and is reported as
  // "(none)", like a missing one.
  wchar_t value[1024] = {};
  DWORD size = sizeof value;
  if (RegGetValueW(HKEY_CURRENT_USER, kEntry, name, RRF_RT_REG_SZ, nullptr, value, &size) !=
      ERROR_SUCCESS) {
    return "(none)";
  }
  return platform::utf8FromPath(fs::path(value));
}

std::optional<DWORD> entryNumber(const wchar_t* name) {
  DWORD value = 0;
  DWORD size = sizeof value;
  if (RegGetValueW(HKEY_CURRENT_USER, kEntry, name, RRF_RT_REG_DWORD, nullptr, &value, &size) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  return value;
}

bool entryExists() {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kEntry, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

TEST(WindowsPrograms, SetupIsInTheListOfInstalledProgramsAndWinesUninstallerRemovesIt) {
  if (!underWine()) GTEST_SKIP() << "installs onto drive C:; runs only in a Wine session";
  const fs::path medium = fs::temp_directory_path() / "tavi-uninstall-medium";
  fs::remove_all(medium);
  tools::writeDemoMedium(medium, {});
  // Installs in English (/LANG=1), so the uninstaller's boxes below are matched against English
  // texts.
  ASSERT_EQ(runAndWait(L"\"" + programPath(TAVI_SETUP_PROGRAM) + L"\" /SILENT /LANG=1", medium), 0);
  fs::remove_all(medium);

  // The values that the list and deployment tools read.
  const std::string setup = R"(C:\KivTanOr5\Uninstall\setup.exe)";
  EXPECT_TRUE(fs::exists(platform::pathFromUtf8(setup)));
  EXPECT_EQ(entryText(L"DisplayName"), "Tavi");
  EXPECT_EQ(entryText(L"DisplayVersion"), std::string(command_line::kProgramVersion));
  EXPECT_EQ(entryText(L"Publisher"), "Tavi");
  EXPECT_EQ(entryText(L"InstallLocation"), R"(C:\KivTanOr5)");
  EXPECT_EQ(entryText(L"DisplayIcon"), setup);
  EXPECT_EQ(entryText(L"UninstallString"), "\"" + setup + "\" /UNINSTALL");
  EXPECT_EQ(entryText(L"QuietUninstallString"), "\"" + setup + "\" /UNINSTALL /SILENT");
  // A missing EstimatedSize counts as 0 here and fails the check.
  EXPECT_GT(entryNumber(L"EstimatedSize").value_or(0), 0u);
  EXPECT_EQ(entryNumber(L"NoModify"), 1u);
  EXPECT_EQ(entryNumber(L"NoRepair"), 1u);

  // Wine's own tool lists it...
  const fs::path listed = fs::temp_directory_path() / "tavi-uninstaller-list.txt";
  // The listing reaches a file through runAndWait's redirection. The entry appears there as its
  // key name and display name joined by "|||".
  EXPECT_EQ(runAndWait(L"uninstaller.exe --list", fs::temp_directory_path(), listed), 0);
  const std::string list = contentOf(listed);
  fs::remove(listed);
  EXPECT_NE(list.find("TaviSuite|||Tavi"), std::string::npos) << list;

  // ...and runs it: the question answered Yes, the closing box OK.
  frontends::win32::testing::BoxAnswerer person(
      {IDYES, IDOK}, frontends::win32::testing::BoxAnswerer::kOtherProcesses);
  EXPECT_EQ(runAndWait(L"uninstaller.exe --remove TaviSuite", fs::temp_directory_path()), 0);
  // boxes[0] and boxes[1] are read only after both boxes have appeared within five seconds.
  ASSERT_TRUE(person.waitFor(2, std::chrono::seconds(5)));
  const auto boxes = person.boxes();
  EXPECT_NE(boxes[0].text.find("Remove the Tavi programs from this computer?"), std::string::npos)
      << boxes[0].text;
  EXPECT_NE(boxes[1].text.find("The Tavi programs have been removed."), std::string::npos)
      << boxes[1].text;
  // The uninstall must remove its registry entry, the Uninstall folder and C:\WinLUD, yet keep the
  // language file dLangv.dat.
  EXPECT_FALSE(entryExists());
  EXPECT_EQ(runAndWait(L"uninstaller.exe --list", fs::temp_directory_path(), listed), 0);
  EXPECT_EQ(contentOf(listed).find("TaviSuite"), std::string::npos) << contentOf(listed);
  fs::remove(listed);
  EXPECT_FALSE(fs::exists(LR"(C:\KivTanOr5\Uninstall)"));
  EXPECT_FALSE(fs::exists(LR"(C:\WinLUD)"));
  EXPECT_TRUE(fs::exists(LR"(C:\KivTanOr5\dLangv.dat)"));
}

}  // namespace
}  // namespace tavi::apps::testing
