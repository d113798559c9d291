#include "installer/uninstallation.h"

#include <algorithm>
#include <variant>

#include "installer/installation_plan.h"
#include "installer/setup_lists.h"
#include "platform/case_fold.h"
#include "platform/io_error.h"
#include "store/settings_paths.h"
#include "texts/message_values.h"
#include "texts/program_messages_table.h"

namespace tavi::installer {
namespace {

std::string inFolder(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty()) path += '\\';
  path += name;
  return path;
}

// The settings' folder and the folders of the product selections and the data stay, empty
// or not: the suite's programs expect them.
bool keptFolder(std::string_view folder) {
  for (std::string_view kept :
       {store::kSettingsFolder, std::string_view(R"(C:\KivTanOr5\PrepSwich)"),
        std::string_view(R"(C:\TaviTherapy)")}) {
    if (platform::sameNameIgnoringCase(folder, kept)) return true;
  }
  return false;
}

std::size_t depthOf(std::string_view path) {
  return static_cast<std::size_t>(std::count(path.begin(), path.end(), '\\'));
}

// Every file the installation plan may have placed outside the practitioner's settings, with
// the file it was copied from, and every folder the plan creates.
class PlannedFiles {
 public:
  explicit PlannedFiles(std::string desktop) : desktop_(std::move(desktop)) {
    for (const Step& step : kInstallationPlan) {
      if (!placesSettings(step)) std::visit(*this, step.action);
    }
  }

  struct Copy {
    std::string from;
    std::string to;
  };
  std::vector<Copy> copies;
  std::vector<std::string> folders;

  void operator()(const CreateFolders& step) {
    for (std::string_view folder : step.folders)
      folders.emplace_back(folder);
  }
  void operator()(const CopyFolders& step) {
    for (const FolderCopy& folder : step.folders) {
      for (const std::string& name : expandNames(folder.names))
        add(onMedium(inFolder(folder.from, name)), onPc(inFolder(folder.to, name)));
    }
  }
  void operator()(const CopyFiles& step) {
    for (const FileCopy& copied : step.files)
      add(copied.from, copied.to);
  }
  void operator()(const PlaceDesktopShortcuts& step) {
    for (const DesktopShortcut& shortcut : step.shortcuts)
      add(onMedium(shortcut.source), onDesktop(shortcut.name));
  }
  void operator()(const PlaceDesktopManuals& step) {
    // Whichever language the installation had: each variant is removed only when it is the
    // medium's own.
    for (std::string_view manual : step.manuals) {
      for (std::string_view variant : {".pdf", " DE.pdf", " EN.pdf"}) {
        const std::string name = std::string(manual) + std::string(variant);
        add(onMedium(name), onDesktop(name));
      }
    }
  }
  void operator()(const PlaceGeneratorManual& step) {
    add(step.czech.from, step.czech.to);
    add(step.english.from, step.english.to);
  }
  // What a run removes or writes of its own is not a copy that a medium can vouch for.
  void operator()(const RemoveFiles&) {}
  void operator()(const StoreLanguage&) {}
  void operator()(const SetFlag&) {}

 private:
  void add(const FileAt& from, const FileAt& to) {
    // A copy of a file on the PC vouches for nothing: that file may have changed as well.
    if (from.place != Place::Medium) return;
    const std::string source = resolved(from);
    const std::string target = resolved(to);
    if (!source.empty() && !target.empty()) copies.push_back({source, target});
  }
  std::string resolved(const FileAt& file) const {
    if (file.place != Place::Desktop) return std::string(file.path);
    return desktop_.empty() ? std::string() : desktop_ + "\\" + std::string(file.path);
  }

  std::string desktop_;
};

}  // namespace

UninstallOutcome Uninstallation::run() {
  if (const auto installed = record()) {
    if (log_ != nullptr) log_->uninstallingByRecord(kInstalledRecord);
    removeRecorded(*installed);
  } else {
    removeByPlan();
  }
  const bool entryRemoved = platform_.unregisterProgram(kProgramEntryKey);
  // Only Windows has such a list; the Linux build's package is removed by the package manager.
  if (log_ != nullptr && !platform_.programFile().empty()) log_->programEntryRemoved(entryRemoved);
  if (!entryRemoved)
    outcome_.notRemoved.emplace_back("HKCU\\...\\Uninstall\\" + std::string(kProgramEntryKey));

  if (platform_.fileExists(kInstalledRecord)) {
    if (platform_.deleteFile(kInstalledRecord)) {
      if (log_ != nullptr) log_->fileDeleted(kInstalledRecord);
    } else {
      outcome_.notRemoved.emplace_back(kInstalledRecord);
      if (log_ != nullptr) log_->fileNotDeleted(kInstalledRecord);
    }
  }
  // The copy of setup.exe that runs this uninstall goes last, as its folder is to go too.
  if (platform::sameNameIgnoringCase(platform_.programFile(), kInstalledSetup)) {
    if (platform_.moveRunningProgramAside()) {
      if (log_ != nullptr) log_->fileDeleted(kInstalledSetup);
    } else {
      outcome_.notRemoved.emplace_back(kInstalledSetup);
      if (log_ != nullptr) log_->fileNotDeleted(kInstalledSetup);
    }
  }
  folders_.emplace_back(kUninstallFolder);
  removeFolders();
  return outcome_;
}

std::optional<InstalledFiles> Uninstallation::record() {
  if (!platform_.fileExists(kInstalledRecord)) {
    if (log_ != nullptr) log_->uninstallingByPlan("No record of the installations");
    return std::nullopt;
  }
  try {
    if (auto installed = decodeInstalledFiles(platform_.readFile(kInstalledRecord))) {
      return installed;
    }
  } catch (const platform::IoError&) {
    // Not readable: no record.
  }
  if (log_ != nullptr) {
    log_->uninstallingByPlan("The record " + std::string(kInstalledRecord) + " cannot be read");
  }
  return std::nullopt;
}

void Uninstallation::removeRecorded(const InstalledFiles& installed) {
  for (const auto& [path, placed] : installed.files) {
    // Never on the word of a record: the practitioner's files stay whatever it says.
    if (inPractitionersFolder(path)) continue;
    if (platform::sameNameIgnoringCase(path, platform_.programFile())) continue;
    removeIfUnchanged(path, placed);
  }
  folders_ = installed.folders;
}

void Uninstallation::removeByPlan() {
  const PlannedFiles planned(platform_.desktopFolder());
  for (const PlannedFiles::Copy& copy : planned.copies) {
    if (inPractitionersFolder(copy.to) || !platform_.fileExists(copy.to)) continue;
    const auto source = platform_.fingerprint(copy.from);
    if (!source) {
      outcome_.kept.push_back(copy.to);
      if (log_ != nullptr) log_->fileKept(copy.to, "not on the medium to compare with");
      continue;
    }
    removeIfUnchanged(copy.to, *source);
  }
  folders_ = planned.folders;
}

void Uninstallation::removeIfUnchanged(const std::string& path,
                                       const platform::FileFingerprint& placed) {
  if (!platform_.fileExists(path)) return;
  if (platform_.fingerprint(path) != placed) {
    outcome_.kept.push_back(path);
    if (log_ != nullptr) log_->fileKept(path, "changed since the installation");
    return;
  }
  if (platform_.deleteFile(path)) {
    if (log_ != nullptr) log_->fileDeleted(path);
  } else {
    outcome_.notRemoved.push_back(path);
    if (log_ != nullptr) log_->fileNotDeleted(path);
  }
}

void Uninstallation::removeFolders() {
  // Deepest first, so that a parent is empty once its own folders are gone.
  std::stable_sort(
      folders_.begin(), folders_.end(),
      [](const std::string& a, const std::string& b) { return depthOf(a) > depthOf(b); });
  std::vector<std::string> done;
  for (const std::string& folder : folders_) {
    const bool seen = std::any_of(done.begin(), done.end(), [&](const std::string& other) {
      return platform::sameNameIgnoringCase(other, folder);
    });
    if (seen || !platform_.folderExists(folder)) continue;
    done.push_back(folder);
    if (keptFolder(folder)) {
      outcome_.kept.push_back(folder);
      if (log_ != nullptr) log_->fileKept(folder, "the practitioner's settings and data");
      continue;
    }
    if (platform_.removeFolder(folder)) {
      if (log_ != nullptr) log_->folderRemoved(folder);
    } else {
      outcome_.kept.push_back(folder);
      if (log_ != nullptr) log_->folderKept(folder);
    }
  }
}

std::string uninstallMessage(const UninstallOutcome& outcome, texts::LanguageIndex language) {
  // A box lists so many lines and then says how many more the log names.
  constexpr std::size_t kListed = 12;
  std::string text(texts::programMessage(texts::kUninstalled, language));
  const auto list = [&](texts::MessageNumber head, const std::vector<std::string>& items) {
    if (items.empty()) return;
    text.append("\n\n").append(texts::programMessage(head, language));
    for (std::size_t i = 0; i < items.size() && i < kListed; ++i)
      text.append("\n").append(items[i]);
    if (items.size() > kListed) {
      text.append("\n").append(
          texts::withValues(texts::programMessage(texts::kMoreNotListed, language),
                            {std::to_string(items.size() - kListed)}));
    }
  };
  list(texts::kNotRemoved, outcome.notRemoved);
  list(texts::kKeptOnUninstall, outcome.kept);
  return text;
}

}  // namespace tavi::installer
