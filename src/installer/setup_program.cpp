/*
 * Decides at start-up what setup does without its window. runWithoutWindow parses the command
 * line, opens the log of a silent command, and answers mistakes, help, the version and silent
 * runs; it returns nothing when the window is to open. runUninstallWithBoxes parses the same
 * arguments again and takes only a valid non-silent uninstall, for which runWithoutWindow returns
 * nothing.
 */
#include "installer/setup_program.h"

#include <optional>

#include "installer/installation_log.h"
#include "installer/setup_command_line.h"
#include "installer/silent_installation.h"
#include "installer/uninstall_program.h"
#include "platform/log_file.h"
#include "platform/utf8_path.h"

namespace tavi::installer {

std::optional<int> runWithoutWindow(std::span<const std::string> arguments,
                                    command_line::SwitchStyle style, platform::Platform& platform,
                                    command_line::ProgramOutput& output) {
  const SetupCommand command =
      parseSetupCommand(command_line::withoutProgramName(arguments), style);
  std::optional<platform::LogFile> logFile;
  // The log is opened before the mistake is looked at, so a silent command can write its mistake
  // there; a log that cannot be opened ends with exit code 2 and no word at all.
  if (command.silent && !command.logFile.empty()) {
    logFile.emplace(platform::pathFromUtf8(command.logFile));
    if (!logFile->isOpen()) return kCommandLineMistake;
  }
  const LogOutput log(logFile ? &*logFile : nullptr);

  // A mistake outranks help and the version: "/? /LANG=9" reports the language.
  if (!command.mistake.empty()) {
    if (command.silent) {
      InstallationLog(log).error(command.mistake);
    } else {
      output.complain(command.mistake + "\n\n" + setupUsage(style));
    }
    return kCommandLineMistake;
  }
  if (command.help) {
    output.inform(setupUsage(style));
    return 0;
  }
  if (command.version) {
    output.inform(command_line::versionText("setup"));
    return 0;
  }
  if (command.silent && command.uninstall) return uninstallSilently(platform, log);
  if (command.silent) return installSilently(platform, command.language, log);
  // Also reached by a non-silent uninstall, which runUninstallWithBoxes takes.
  return std::nullopt;
}

std::optional<int> runUninstallWithBoxes(std::span<const std::string> arguments,
                                         command_line::SwitchStyle style,
                                         platform::Platform& platform,
                                         forms::DesktopServices& desktop) {
  const SetupCommand command =
      parseSetupCommand(command_line::withoutProgramName(arguments), style);
  // Mistakes were already answered by runWithoutWindow, so they give nothing here.
  if (!command.uninstall || command.silent || !command.mistake.empty()) return std::nullopt;
  std::optional<platform::LogFile> logFile;
  if (!command.logFile.empty()) {
    logFile.emplace(platform::pathFromUtf8(command.logFile));
    if (!logFile->isOpen()) {
      desktop.showError("Cannot write the log " + command.logFile);
      return kCommandLineMistake;
    }
  }
  return uninstallWithBoxes(platform, desktop, logFile ? &*logFile : nullptr);
}

}  // namespace tavi::installer
