/*
 * Keeps the record the uninstall works from. installedBefore loads what earlier installations
 * placed, and placed adds each file this run places, with its fingerprint. storeInstalledRecord
 * copies setup into the uninstall folder and writes the record; when that copy is there,
 * registerProgram adds the suite to the list of installed programs with its uninstall commands and
 * size.
 */
#include <numeric>

#include "command_line/program_version.h"
#include "installer/setup_window.h"
#include "platform/case_fold.h"
#include "platform/io_error.h"
#include "platform/utf8_path.h"
#include "store/settings_paths.h"

namespace tavi::installer {
namespace {

std::string quoted(const std::string& path) {
  return "\"" + path + "\"";
}

}  // namespace

InstalledFiles TForm1::installedBefore() const {
  // Missing, unreadable or malformed records all give an empty record.
  if (!platform_.fileExists(kInstalledRecord)) return {};
  try {
    if (auto installed = decodeInstalledFiles(platform_.readFile(kInstalledRecord))) {
      return *installed;
    }
  } catch (const platform::IoError&) {
    // Unreadable: what this run places is recorded anew, the rest is left to the plan.
  }
  return {};
}

void TForm1::placed(const std::string& path) {
  if (!recording_ || inPractitionersFolder(path)) return;
  // A file whose fingerprint cannot be taken is left out of the record.
  if (const auto print = platform_.fingerprint(path)) placed_.files.insert_or_assign(path, *print);
}

void TForm1::storeInstalledRecord() {
  createMissingFolder(kUninstallFolder);
  // The list of installed programs starts this copy; the medium may be gone by then.
  const std::string self = platform_.programFile();
  // No copy is made when setup already runs from that place, compared without regard to case.
  if (!self.empty() && !platform::sameNameIgnoringCase(self, kInstalledSetup)) {
    sweepFolderOf(kInstalledSetup);
    if (platform_.copyFile(self, kInstalledSetup)) {
      placed(std::string(kInstalledSetup));
      if (log_ != nullptr) log_->fileCopied(self, kInstalledSetup, false);
    }
  }
  sweepFolderOf(kInstalledRecord);
  // Written after the copy, so the copy of setup is in the record.
  platform_.writeFile(kInstalledRecord, encodeInstalledFiles(placed_));
  if (log_ != nullptr) log_->fileWritten(kInstalledRecord);
  if (!self.empty() && platform_.fileExists(kInstalledSetup)) registerProgram();
}

void TForm1::registerProgram() {
  const auto native = [this](std::string_view path) {
    return platform::utf8FromPath(platform_.nativePath(path));
  };
  // The sum of the recorded files' sizes, including the copy of setup when it was placed.
  const std::uint64_t bytes =
      std::accumulate(placed_.files.begin(), placed_.files.end(), std::uint64_t{0},
                      [](std::uint64_t sum, const auto& file) { return sum + file.second.size; });
  platform::ProgramEntry entry;
  entry.key = kProgramEntryKey;
  entry.displayName = "Tavi";
  entry.displayVersion = command_line::kProgramVersion;
  entry.publisher = "Tavi";
  entry.installLocation = native(store::kSettingsFolder);
  entry.displayIcon = native(kInstalledSetup);
  // The quotes keep a path with blanks as one argument.
  entry.uninstallString = quoted(native(kInstalledSetup)) + " /UNINSTALL";
  entry.quietUninstallString = entry.uninstallString + " /SILENT";
  // Rounded up to whole KB: 1025 bytes give (1025 + 1023) / 1024 = 2, and an empty record gives 0.
  entry.estimatedSizeKb = static_cast<std::uint32_t>((bytes + 1023) / 1024);
  const bool stored = platform_.registerProgram(entry);
  if (log_ != nullptr) log_->programEntryStored(stored);
}

}  // namespace tavi::installer
