/*
 * Writes each event of a silent installation or uninstall as one line of text to the log's output.
 * Each public method only chooses fixed wording and hands up to three pieces to line, which joins
 * them with a newline and writes them in one call, so each event reaches the output as one whole
 * line. Calls land in the order the installer makes them.
 */
#include "installer/installation_log.h"

#include <string>

namespace tavi::installer {

void InstallationLog::line(std::string_view head, std::string_view text, std::string_view tail) {
  std::string whole;
  // Room for head, text, tail and the closing newline, so the line is built without growing; for
  // example "Folder created: " with "C:\Tavi" and an empty tail becomes "Folder created:
  // C:\Tavi\n".
  whole.reserve(head.size() + text.size() + tail.size() + 1);
  whole.append(head).append(text).append(tail) += '\n';
  out_.write(whole);
}

void InstallationLog::started(std::string_view version) {
  line("Tavi setup ", version, ": silent installation");
}

void InstallationLog::resuming(std::string_view record) {
  line("Going on with an interrupted installation, as recorded in ", record);
}

void InstallationLog::installing(bool fullInstallation, texts::LanguageIndex language) {
  // The language goes in as its index number, so a full installation with index 2 logs "Full
  // installation, language 2".
  line(fullInstallation ? "Full installation" : "Upgrade", ", language ", std::to_string(language));
}

void InstallationLog::folderCreated(std::string_view folder) {
  line("Folder created: ", folder);
}

void InstallationLog::folderNotCreated(std::string_view folder) {
  line("Folder not created: ", folder);
}

void InstallationLog::fileCopied(std::string_view from, std::string_view to, bool replaced) {
  // The target comes first and the source in brackets, for example "File replaced: C:\Tavi\a.exe
  // (from a.exe)"; replaced picks the wording only.
  line(replaced ? "File replaced: " : "File copied: ", to, " (from " + std::string(from) + ")");
}

void InstallationLog::fileWritten(std::string_view path) {
  line("File written: ", path);
}

void InstallationLog::fileDeleted(std::string_view path) {
  line("File deleted: ", path);
}

void InstallationLog::fileMissing(std::string_view path, bool onMedium) {
  line(onMedium ? "Missing on the medium: " : "Missing: ", path);
}

void InstallationLog::message(std::string_view text) {
  line("Message: ", text);
}

void InstallationLog::error(std::string_view text) {
  line("Error: ", text);
}

void InstallationLog::notOpened(std::string_view target) {
  line("Not opened by a silent installation, open it by hand: ", target);
}

void InstallationLog::interruptedInstallationCompleted() {
  // An empty text with the default empty tail leaves the fixed sentence alone on its line.
  line("The interrupted installation is completed", "");
}

void InstallationLog::finished(bool installed, bool fullInstallation) {
  // A failed run logs "failed" whatever fullInstallation says; only a success tells installation
  // and upgrade apart.
  if (!installed) {
    line("Result: ", "failed");
  } else {
    line("Result: ", fullInstallation ? "installation completed" : "upgrade completed");
  }
}

void InstallationLog::uninstallStarted(std::string_view version) {
  line("Tavi setup ", version, ": uninstall");
}

void InstallationLog::uninstallingByRecord(std::string_view record) {
  line("Removing what the installations placed, as recorded in ", record);
}

void InstallationLog::uninstallingByPlan(std::string_view why) {
  // The caller's reason opens the line and the fixed remark follows it.
  line(why, "; removing only files identical to the installation medium's");
}

void InstallationLog::fileKept(std::string_view path, std::string_view why) {
  line("Kept: ", path, " (" + std::string(why) + ")");
}

void InstallationLog::fileNotDeleted(std::string_view path) {
  line("Not deleted: ", path);
}

void InstallationLog::folderRemoved(std::string_view folder) {
  line("Folder removed: ", folder);
}

void InstallationLog::folderKept(std::string_view folder) {
  line("Kept: ", folder, " (a folder that still holds files)");
}

void InstallationLog::programEntryRemoved(bool removed) {
  line(removed ? "Removed from" : "Could not be removed from", " the list of installed programs");
}

void InstallationLog::programEntryStored(bool stored) {
  line(stored ? "Entered in" : "Could not be entered in", " the list of installed programs");
}

void InstallationLog::uninstallFinished(bool complete) {
  line("Result: ", complete ? "uninstall completed" : "uninstall incomplete");
}

}  // namespace tavi::installer
