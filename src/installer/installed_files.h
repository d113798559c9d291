#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace tavi::installer {

// The installer's own folder on the PC: the record of what the installations placed and, on
// Windows, the copy of setup.exe that the list of installed programs starts. None of the
// suite's programs reads it.
inline constexpr std::string_view kUninstallFolder = R"(C:\KivTanOr5\Uninstall)";
inline constexpr std::string_view kInstalledRecord = R"(C:\KivTanOr5\Uninstall\Installed.txt)";
inline constexpr std::string_view kInstalledSetup = R"(C:\KivTanOr5\Uninstall\setup.exe)";
// The suite's name in Windows' list of installed programs.
inline constexpr std::string_view kProgramEntryKey = "TaviSuite";

// What the installations placed on the PC and how an uninstall tells each file unchanged: the
// files with their fingerprints as placed, and the folders they created, in creation order.
// Files of the practitioner (settings, product selections, data) are never in it.
struct InstalledFiles {
  std::map<std::string, platform::FileFingerprint, std::less<>> files;
  std::vector<std::string> folders;

  void addFolder(std::string_view folder);
  friend bool operator==(const InstalledFiles&, const InstalledFiles&) = default;
};

// UTF-8 text, one line each, CR LF: a header with the format's version, then
// "F <size> <hash, 16 hex digits> <path>" and "D <path>".
std::string encodeInstalledFiles(const InstalledFiles& installed);
// Nothing for text that is not such a record, also when only one line is wrong: an uninstall
// removes nothing on the word of a record it cannot read whole.
std::optional<InstalledFiles> decodeInstalledFiles(std::string_view text);

// True for a path where the practitioner's own files live, which an uninstall never removes:
// the product selections (C:\KivTanOr5\PrepSwich) and the data (C:\TaviTherapy).
bool inPractitionersFolder(std::string_view path);

}  // namespace tavi::installer
