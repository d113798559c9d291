#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "installer/installed_files.h"
#include "installer/setup_lists.h"
#include "installer/silent_installation.h"
#include "installer/uninstall_program.h"
#include "installer_run.h"
#include "texts/program_messages_table.h"

namespace tavi::installer::testing {
namespace {

using Lines = std::vector<std::string>;

Lines linesOf(const std::string& text) {
  Lines lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

bool holds(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool startsWithFolder(const std::string& path, std::string_view folder) {
  return path.starts_with(std::string(folder) + "\\");
}

// The practitioner's files after an installation: the settings it wrote, the product
// selections and the data. An uninstall leaves exactly these and what was there before.
bool practitionersFile(const std::string& path) {
  std::vector<std::string> settings = expandNames(kDefaultSettingNames);
  for (const std::string& name : expandNames(kGlobalSettingNames))
    settings.push_back(name);
  settings.emplace_back(texts::kLanguageFileName);
  const bool setting = std::any_of(settings.begin(), settings.end(), [&](const std::string& name) {
    return path == std::string(store::kSettingsFolder) + "\\" + name;
  });
  return setting || startsWithFolder(path, R"(C:\KivTanOr5\PrepSwich)") ||
         startsWithFolder(path, R"(C:\TaviTherapy)");
}

struct Result {
  int exitCode = -1;
  Lines log;
};

Result install(InstallerRun& run) {
  std::ostringstream log;
  Result result;
  result.exitCode = installSilently(run.drive.platform(), texts::kGerman, &log);
  result.log = linesOf(log.str());
  return result;
}

Result uninstall(InstallerRun& run) {
  std::ostringstream log;
  Result result;
  result.exitCode = uninstallSilently(run.drive.platform(), &log);
  result.log = linesOf(log.str());
  return result;
}

// A full installation with the driver step, so that every kind of file is placed.
Scenario withDriverStep() {
  Scenario scenario;
  scenario.universeInstalledBefore = false;
  return scenario;
}

TEST(Uninstall, LeavesOnlyTheSettingsTheDataAndWhatWasThereBefore) {
  struct Case {
    const char* name;
    int installations;
  };
  for (const Case c : {Case{"one installation", 1}, Case{"an installation and an upgrade", 2}}) {
    SCOPED_TRACE(c.name);
    InstallerRun run(withDriverStep());
    run.prepare();
    const FileTree before = installedTree(run.drive);
    for (int i = 0; i < c.installations; ++i)
      ASSERT_EQ(install(run).exitCode, 0);
    const FileTree installed = installedTree(run.drive);
    ASSERT_TRUE(run.drive.exists(std::string(kInstalledRecord)));

    const Result result = uninstall(run);

    EXPECT_EQ(result.exitCode, 0);
    FileTree expected = before;
    for (const auto& [path, content] : installed) {
      if (practitionersFile(path)) expected[path] = content;
    }
    EXPECT_TRUE(sameTree(expected, installedTree(run.drive)));
    // Folders it created and emptied went; the settings' folder holds the settings.
    EXPECT_FALSE(run.drive.exists(R"(C:\WinLUD)"));
    EXPECT_FALSE(run.drive.exists(std::string(kUninstallFolder)));
    EXPECT_TRUE(holds(result.log, R"(Kept: C:\KivTanOr5 (the practitioner's settings and data))"));
    EXPECT_TRUE(holds(result.log, R"(File deleted: C:\Users\Tester\Desktop\Tavi Scan.lnk)"));
    EXPECT_EQ(result.log.back(), "Result: uninstall completed");
  }
}

TEST(Uninstall, KeepsWhatChangedOrWasAddedSinceAndSaysSo) {
  InstallerRun run(withDriverStep());
  run.prepare();
  ASSERT_EQ(install(run).exitCode, 0);
  const std::string changed = R"(C:\KivTanOr5\PicWlud\zakl.jpg)";
  const std::string added = R"(C:\KivTanOr5\PicWlud\my picture.jpg)";
  ASSERT_TRUE(run.drive.exists(changed));
  run.drive.write(changed, "drawn over by the practitioner");
  run.drive.write(added, "the practitioner's own");

  const Result result = uninstall(run);

  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(run.drive.read(changed), "drawn over by the practitioner");
  EXPECT_EQ(run.drive.read(added), "the practitioner's own");
  EXPECT_TRUE(holds(result.log, "Kept: " + changed + " (changed since the installation)"));
  EXPECT_TRUE(holds(result.log, R"(Kept: C:\KivTanOr5\PicWlud (a folder that still holds files))"));
  EXPECT_FALSE(run.drive.exists(R"(C:\KivTanOr5\PicWlud\0uNULA.jpg)"));
  const auto message = std::find_if(result.log.begin(), result.log.end(), [](const std::string& l) {
    return l.starts_with("Message: ");
  });
  ASSERT_NE(message, result.log.end());
  EXPECT_EQ(*message,
            "Message: " + std::string(texts::programMessage(texts::kUninstalled, texts::kGerman)));
  EXPECT_TRUE(holds(result.log, changed));
  EXPECT_TRUE(holds(result.log, R"(C:\KivTanOr5\PicWlud)"));
}

TEST(Uninstall, WithoutARecordRemovesOnlyWhatEqualsTheMediumsFile) {
  struct Case {
    const char* name;
    std::optional<std::string> record;  // none: no record at all
    const char* logged;
  };
  const Case cases[] = {
      {"an installation older than the record", std::nullopt, "No record of the installations"},
      {"a record cut short", "Tavi installation record 1\r\nF 12 00000000", "cannot be read"},
      {"a record that is not ours", "MZ\x90", "cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InstallerRun run(withDriverStep());
    run.prepare();
    ASSERT_EQ(install(run).exitCode, 0);
    run.drive.remove(std::string(kInstalledRecord));
    if (c.record) run.drive.write(std::string(kInstalledRecord), *c.record);
    const std::string changed = R"(C:\WinLUD\MultiG\NevT GENER2.lnk)";
    run.drive.write(changed, "another target");

    const Result result = uninstall(run);

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(std::any_of(result.log.begin(), result.log.end(), [&](const std::string& line) {
      return line.find(c.logged) != std::string::npos;
    }));
    EXPECT_EQ(run.drive.read(changed), "another target");
    EXPECT_FALSE(run.drive.exists(R"(C:\KivTanOr5\PicWlud\zakl.jpg)"));
    EXPECT_FALSE(run.drive.exists(R"(C:\Users\Tester\Desktop\Tavi Scan.lnk)"));
    EXPECT_TRUE(run.drive.exists(R"(C:\KivTanOr5\datA.dat)"));
    EXPECT_FALSE(run.drive.exists(std::string(kInstalledRecord)));
  }
}

TEST(Uninstall, WithoutRecordOrMediumKeepsEverything) {
  InstallerRun run(withDriverStep());
  run.prepare();
  ASSERT_EQ(install(run).exitCode, 0);
  run.drive.remove(std::string(kInstalledRecord));
  const FileTree installed = installedTree(run.drive);
  // The uninstall started from elsewhere than the medium: nothing to compare with.
  tavi::testing::TestDriveOptions options;
  options.currentFolder = run.drive.root().parent_path() / "nowhere";
  platform::PlatformOptions elsewhere;
  elsewhere.driveC = run.drive.root();
  elsewhere.currentFolder = options.currentFolder;
  elsewhere.desktopFolder = std::string(kDesktop);
  elsewhere.programFile = std::string();
  platform::Platform platform(elsewhere);
  std::ostringstream log;

  EXPECT_EQ(uninstallSilently(platform, &log), 0);

  EXPECT_TRUE(sameTree(installed, installedTree(run.drive)));
  EXPECT_NE(log.str().find("(not on the medium to compare with)"), std::string::npos);
}

TEST(Uninstall, NeverRemovesThePractitionersFilesWhateverTheRecordSays) {
  InstallerRun run(withDriverStep());
  run.prepare();
  ASSERT_EQ(install(run).exitCode, 0);
  // A record that names data and product selections with their very fingerprints.
  InstalledFiles forged;
  for (const char* path : {R"(C:\TaviTherapy\LudrinNevT.txt)", R"(C:\KivTanOr5\PrepSwich\x.dat)"}) {
    if (!run.drive.exists(path)) run.drive.write(path, "");
    forged.files.emplace(path, *run.drive.platform().fingerprint(path));
  }
  run.drive.write(std::string(kInstalledRecord), encodeInstalledFiles(forged));

  EXPECT_EQ(uninstall(run).exitCode, 0);

  EXPECT_TRUE(run.drive.exists(R"(C:\TaviTherapy\LudrinNevT.txt)"));
  EXPECT_TRUE(run.drive.exists(R"(C:\KivTanOr5\PrepSwich\x.dat)"));
}

TEST(Uninstall, AFileThatCannotBeDeletedIsNamedAndFailsTheRun) {
  InstallerRun run(withDriverStep());
  run.prepare();
  ASSERT_EQ(install(run).exitCode, 0);
  const std::string stuck = R"(C:\KivTanOr5\PicWlud\zakl.jpg)";
  run.drive.setReadOnly(stuck);

  const Result result = uninstall(run);

  EXPECT_EQ(result.exitCode, 1);
  EXPECT_TRUE(run.drive.exists(stuck));
  EXPECT_TRUE(holds(result.log, "Not deleted: " + stuck));
  EXPECT_EQ(result.log.back(), "Result: uninstall incomplete");
  run.drive.setReadOnly(stuck, false);
}

TEST(Uninstall, WithBoxesAsksInTheSuitesLanguageFirst) {
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "yes" : "no");
    InstallerRun run(withDriverStep());
    run.prepare();
    ASSERT_EQ(install(run).exitCode, 0);
    forms::ScriptedDesktop person;
    person.answer({yes});

    const int exitCode = uninstallWithBoxes(run.drive.platform(), person);

    EXPECT_EQ(exitCode, yes ? 0 : 1);
    ASSERT_EQ(person.confirmations().size(), 1u);
    EXPECT_EQ(person.confirmations()[0],
              texts::programMessage(texts::kConfirmUninstall, texts::kGerman));
    EXPECT_EQ(run.drive.exists(R"(C:\WinLUD)"), !yes);
    ASSERT_EQ(person.messages().size(), yes ? 1u : 0u);
    if (yes) {
      EXPECT_TRUE(person.messages()[0].starts_with(
          texts::programMessage(texts::kUninstalled, texts::kGerman)));
    }
  }
}

TEST(InstalledRecord, ReadsBackWhatItWritesAndRefusesAnythingElse) {
  InstalledFiles installed;
  installed.addFolder(R"(C:\WinLUD)");
  installed.addFolder(R"(C:\winlud)");  // the same folder to Windows
  installed.files.emplace(R"(C:\WinLUD\Tavi Therapy.exe)",
                          platform::FileFingerprint{400000000, 0x0123456789abcdefULL});
  installed.files.emplace(R"(C:\Users\Tester\Desktop\Tavi Scan.lnk)",
                          platform::FileFingerprint{0, 0});
  const std::string text = encodeInstalledFiles(installed);
  ASSERT_EQ(installed.folders.size(), 1u);
  EXPECT_EQ(decodeInstalledFiles(text), installed);

  for (const std::string& bad : {
           std::string(),
           std::string("Tavi installation record 2\r\n"),
           text.substr(0, text.size() - 1),
           std::string("Tavi installation record 1\r\nF 1 0123 C:\\a\r\n"),
           std::string("Tavi installation record 1\r\nF x 0123456789abcdef C:\\a\r\n"),
           std::string("Tavi installation record 1\r\nF 1 0123456789abcdef a\\b\r\n"),
           std::string("Tavi installation record 1\r\nD \r\n"),
           std::string("Tavi installation record 1\r\nX C:\\a\r\n"),
       }) {
    EXPECT_EQ(decodeInstalledFiles(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace tavi::installer::testing
