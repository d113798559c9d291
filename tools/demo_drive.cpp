/*
 * Sets up a demo drive and installs onto it. It writes the demo medium in the given language and
 * makes the desktop folder. It then runs the installer on a Platform pointed at the drive's C: and
 * medium folders with a scripted desktop, and returns the messages and errors that desktop
 * collected.
 */
#include "tools/demo_drive.h"

#include "forms/scripted_desktop.h"
#include "installer/installer.h"
#include "platform/platform.h"
#include "tools/demo_medium.h"

namespace tavi::tools {

DemoInstallation installDemoDrive(const DemoDrive& drive, int language) {
  writeDemoMedium(drive.medium(), {.language = language});
  std::filesystem::create_directories(drive.desktop());

  platform::PlatformOptions options;
  options.driveC = drive.driveC();
  options.currentFolder = drive.medium();
  options.desktopFolder = DemoDrive::kDesktopPath;
  // A demo or test drive: nothing goes into the list of installed programs.
  options.programFile = std::string();
  platform::Platform platform(options);
  forms::ScriptedDesktop desktop;
  installer::Installer setup(platform, desktop);
  setup.start();
  return {desktop.messages(), desktop.errors()};
}

}  // namespace tavi::tools
