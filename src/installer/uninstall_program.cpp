/*
 * Runs the uninstall either silently or with a question and a closing box. Both read the suite's
 * language through suiteLanguage before the Uninstallation runs, log its start, its message and
 * its result, and map a complete outcome to exit code 0 and anything else to 1.
 */
#include "installer/uninstall_program.h"

#include "command_line/program_version.h"
#include "installer/uninstallation.h"
#include "platform/io_error.h"
#include "store/settings_files.h"
#include "texts/program_messages_table.h"

namespace tavi::installer {

texts::LanguageIndex suiteLanguage(platform::Platform& platform) {
  const store::SettingsFiles files(platform);
  try {
    if (files.FlagExists(texts::kLanguageFile)) {
      const texts::LanguageIndex language = files.ReadIntFile(texts::kLanguageFile);
      // A number in the file that is no known language falls back to English as well.
      if (texts::isKnownLanguage(language)) return language;
    }
  } catch (const platform::IoError&) {
    // A language file that cannot be read: English, as for a silent installation.
  }
  return texts::kEnglish;
}

int uninstallSilently(platform::Platform& platform, LogOutput log) {
  InstallationLog lines(log);
  lines.uninstallStarted(command_line::kProgramVersion);
  const texts::LanguageIndex language = suiteLanguage(platform);
  const UninstallOutcome outcome = Uninstallation(platform, &lines).run();
  lines.message(uninstallMessage(outcome, language));
  lines.uninstallFinished(outcome.complete());
  return outcome.complete() ? 0 : 1;
}

int uninstallWithBoxes(platform::Platform& platform, forms::DesktopServices& desktop,
                       LogOutput log) {
  const texts::LanguageIndex language = suiteLanguage(platform);
  // Declining ends the run before the log gets any line.
  if (!desktop.confirm(texts::programMessage(texts::kConfirmUninstall, language))) return 1;
  InstallationLog lines(log);
  lines.uninstallStarted(command_line::kProgramVersion);
  const UninstallOutcome outcome = Uninstallation(platform, &lines).run();
  const std::string message = uninstallMessage(outcome, language);
  // The same message goes to the log and into the box.
  lines.message(message);
  lines.uninstallFinished(outcome.complete());
  desktop.showMessage(message);
  return outcome.complete() ? 0 : 1;
}

}  // namespace tavi::installer
