#pragma once

#include <string>
#include <vector>

#include "installer/installation_log.h"
#include "installer/installed_files.h"
#include "platform/platform.h"

namespace tavi::installer {

// What an uninstall left, for its closing message.
struct UninstallOutcome {
  // Folders that still hold files, and files changed since they were placed.
  std::vector<std::string> kept;
  // Files and folders that should have gone but could not be removed.
  std::vector<std::string> notRemoved;
  bool complete() const { return notRemoved.empty(); }
};

// Removes what the installations placed and is unchanged since, then the empty folders they
// created and the suite's entry in the list of installed programs. The practitioner's
// settings, product selections and data are never touched, nor any file changed or added
// since. Without a record of the installations (made before there was one, or unreadable) it
// goes by the installation plan and removes only what equals the medium's file.
class Uninstallation {
 public:
  Uninstallation(platform::Platform& platform, InstallationLog* log)
      : platform_(platform), log_(log) {}

  UninstallOutcome run();

 private:
  // Nothing when there is no record or it cannot be read whole.
  std::optional<InstalledFiles> record();
  void removeRecorded(const InstalledFiles& installed);
  void removeByPlan();
  // Removes the file when its content is the fingerprint's; else it is kept.
  void removeIfUnchanged(const std::string& path, const platform::FileFingerprint& placed);
  void removeFolders();

  platform::Platform& platform_;
  InstallationLog* log_;
  std::vector<std::string> folders_;
  UninstallOutcome outcome_;
};

// The closing message in the language: what was removed, what was kept, what could not go.
std::string uninstallMessage(const UninstallOutcome& outcome, texts::LanguageIndex language);

}  // namespace tavi::installer
