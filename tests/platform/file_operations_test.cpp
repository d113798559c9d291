/*
 * Checks the file operations of Platform against a TestDrive. Each test puts files and folders on
 * a fresh temporary drive C: with the drive's own helpers, calls one Platform method with Windows
 * paths, and then inspects the result through the helpers again. Paths are looked up regardless of
 * letter case throughout. Failing reads and writes must throw IoError, whose message joins the
 * action, the path as given and the failure text, while copy, delete and folder calls answer false
 * instead. In table-driven cases, SCOPED_TRACE makes a failing row name its path.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/io_error.h"
#include "platform/platform.h"
#include "support/test_drive.h"

namespace {

namespace failure = tavi::platform::failure;
using tavi::platform::IoAction;
using tavi::platform::IoCause;
using tavi::platform::IoError;
using tavi::testing::TestDrive;

// The IoError that running the call throws, or none.
template <typename Call>
std::optional<IoError> errorOf(Call call) {
  // Only IoError is caught, so any other exception fails the test as an error. A call that throws
  // nothing yields nullopt, which the callers' ASSERT_TRUE turns into a failure.
  try {
    call();
  } catch (const IoError& error) {
    return error;
  }
  return std::nullopt;
}

TEST(IoErrorMessage, NamesTheActionTheFileAndTheFailure) {
  // The message is built as "Cannot <action> <path>: <failure>", with the path kept exactly as
  // passed.
  const IoError error(IoAction::kRead, R"(C:\KivTanOr5\datLimit.dat)", IoCause::kFileEmpty);
  EXPECT_STREQ(error.what(), R"(Cannot read C:\KivTanOr5\datLimit.dat: the file is empty)");
  EXPECT_EQ(error.action(), IoAction::kRead);
  EXPECT_EQ(error.cause(), IoCause::kFileEmpty);
  EXPECT_EQ(error.path(), R"(C:\KivTanOr5\datLimit.dat)");
  EXPECT_EQ(error.failure(), "the file is empty");
}

TEST(FileKind, FilesAndFoldersAreToldApart) {
  TestDrive drive;
  drive.write(R"(C:\KivTanOr5\datC.dat)", "");
  struct Case {
    const char* path;
    bool file;
    bool folder;
  };
  // A trailing backslash still names the folder. A missing file, a missing folder and a path that
  // goes through a file are neither file nor folder.
  const Case cases[] = {
      {R"(C:\KivTanOr5\datC.dat)", true, false},
      {R"(C:\KivTanOr5)", false, true},
      {R"(C:\KivTanOr5\PrepSwich\)", false, true},
      {R"(C:\KivTanOr5\datLimit.dat)", false, false},
      {R"(C:\NoSuchFolder\datC.dat)", false, false},
      {R"(C:\KivTanOr5\datC.dat\inside.dat)", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(drive.platform().fileExists(c.path), c.file);
    EXPECT_EQ(drive.platform().folderExists(c.path), c.folder);
  }
}

// One listing of a folder answers as a fileExists for each name would: letter case aside,
// files only.
TEST(FolderListing, FindsWhatFileExistsFinds) {
  TestDrive drive;
  const std::string folder = R"(C:\KivTanOr5\PrepSwich\)";
  drive.write(folder + "DopButt1.dat", "");
  drive.write(folder + "DOPBUTT2.DAT", "bytes");
  drive.makeFolder(folder + "DopButt3.dat");
  // The listing is taken once, before the cases, so its answers and those of fileExists are
  // checked against the same state of the folder.
  const auto files = drive.platform().filesIn(folder);
  struct Case {
    const char* name;
    bool found;
  };
  // DOPBUTT2.DAT is found as DopButt2.dat and DopButt1.dat as dopbutt1.DAT. A folder named like a
  // file is not listed, and a name that is only a prefix of a file's name does not match.
  for (const Case& c :
       {Case{"DopButt1.dat", true}, Case{"dopbutt1.DAT", true}, Case{"DopButt2.dat", true},
        Case{"DopButt3.dat", false}, Case{"DopButt4.dat", false}, Case{"DopButt1.da", false}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(files.contains(c.name), c.found);
    EXPECT_EQ(drive.platform().fileExists(folder + c.name), c.found);
  }
  // A missing folder gives a listing without the name rather than an error.
  EXPECT_FALSE(drive.platform().filesIn(R"(C:\KivTanOr5\NoSuchFolder)").contains("DopButt1.dat"));
}

TEST(ReadFile, ReturnsEveryByteOfTheFile) {
  TestDrive drive;
  // The length is given because the first byte is zero. The bytes also hold 0x1A and a CR LF pair,
  // which a text-mode read could alter or stop at.
  const std::string bytes("\x00\x1A\r\n\xFF text\r", 10);
  drive.write(R"(C:\KivTanOr5\datC.dat)", bytes);
  drive.write(R"(C:\KivTanOr5\empty.dat)", "");
  EXPECT_EQ(drive.platform().readFile(R"(C:\KivTanOr5\datC.dat)"), bytes);
  // An empty file reads as an empty string, not as a failure.
  EXPECT_EQ(drive.platform().readFile(R"(C:\KivTanOr5\empty.dat)"), "");
}

TEST(ReadFile, FailureNamesTheFileAsGivenAndTheCause) {
  TestDrive drive;
  drive.write(R"(C:\KivTanOr5\datC.dat)", "x");
  struct Case {
    const char* path;
    const char* failure;
  };
  // A path through the file datC.dat counts as a missing folder. The lower-case folder path is
  // still found, so its failure is kIsFolder.
  const Case cases[] = {
      {R"(C:\KivTanOr5\datLimit.dat)", failure::kFileMissing},
      {R"(C:\NoSuchFolder\datLimit.dat)", failure::kFolderMissing},
      {R"(C:\KivTanOr5\datC.dat\datLimit.dat)", failure::kFolderMissing},
      {R"(c:\kivtanor5\prepswich)", failure::kIsFolder},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const auto error = errorOf([&] { drive.platform().readFile(c.path); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->action(), IoAction::kRead);
    // path() and the message keep the path as the caller wrote it, lower case included, not the
    // spelling found on disk.
    EXPECT_EQ(error->path(), c.path);
    EXPECT_EQ(error->failure(), c.failure);
    EXPECT_EQ(error->what(), "Cannot read " + std::string(c.path) + ": " + c.failure);
  }
}

TEST(WriteFile, CreatesOrTruncatesTheFile) {
  TestDrive drive;
  auto& platform = drive.platform();
  // The first content is longer than the later ones, so a tail left by a write that did not
  // truncate would show in the next read.
  platform.writeFile(R"(C:\KivTanOr5\datC.dat)", "a much longer first content");
  EXPECT_EQ(drive.read(R"(C:\KivTanOr5\datC.dat)"), "a much longer first content");
  // Two bytes starting with zero check that the write stops neither at nor before a NUL.
  platform.writeFile(R"(C:\KivTanOr5\datC.dat)", std::string("\x00\x01", 2));
  EXPECT_EQ(drive.read(R"(C:\KivTanOr5\datC.dat)"), std::string("\x00\x01", 2));
  platform.writeFile(R"(C:\KivTanOr5\datC.dat)", "");
  EXPECT_EQ(drive.read(R"(C:\KivTanOr5\datC.dat)"), "");
}

TEST(WriteFile, FailureThrowsAndLeavesTheDriveAsItWas) {
  TestDrive drive;
  drive.write(R"(C:\KivTanOr5\locked.dat)", "kept");
  drive.setReadOnly(R"(C:\KivTanOr5\locked.dat)");
  struct Case {
    const char* path;
    const char* failure;
  };
  // One row per cause: a missing folder, a folder in place of the file, and a read-only file.
  const Case cases[] = {
      {R"(C:\NoSuchFolder\datC.dat)", failure::kFolderMissing},
      {R"(C:\KivTanOr5\PrepSwich)", failure::kIsFolder},
      {R"(C:\KivTanOr5\locked.dat)", failure::kAccessDenied},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const auto error = errorOf([&] { drive.platform().writeFile(c.path, "new"); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->what(), "Cannot write " + std::string(c.path) + ": " + c.failure);
  }
  // A failed write made no parent folder, did not replace the folder and kept the read-only file's
  // bytes.
  EXPECT_FALSE(drive.exists(R"(C:\NoSuchFolder)"));
  EXPECT_TRUE(drive.platform().folderExists(R"(C:\KivTanOr5\PrepSwich)"));
  EXPECT_EQ(drive.read(R"(C:\KivTanOr5\locked.dat)"), "kept");
}

TEST(CopyFile, ReplacesTheTarget) {
  TestDrive drive;
  drive.write(R"(C:\Medium\GlobalSetPrep.dll)", "new");
  drive.write(R"(C:\KivTanOr5\GlobalSetPrep.dll)", "old and longer");
  // The source is named in lower case and found anyway. The target's longer old content must be
  // replaced whole, with no tail left.
  EXPECT_TRUE(drive.platform().copyFile(R"(c:\medium\globalsetprep.dll)",
                                        R"(C:\KivTanOr5\GlobalSetPrep.dll)"));
  // This copy creates a target that does not exist yet.
  EXPECT_TRUE(drive.platform().copyFile(R"(C:\Medium\GlobalSetPrep.dll)",
                                        R"(C:\KivTanOr5\PrepSwich\Copy.dll)"));
  EXPECT_EQ(drive.read(R"(C:\KivTanOr5\GlobalSetPrep.dll)"), "new");
  EXPECT_EQ(drive.read(R"(C:\KivTanOr5\PrepSwich\Copy.dll)"), "new");
  EXPECT_EQ(drive.read(R"(C:\Medium\GlobalSetPrep.dll)"), "new");
}

// As CopyFile does on Windows: the copy of a file from a read-only medium is read-only too.
// A CD gives read-only files; settings copied from it must stay saveable. A read-only copy left
// by an earlier installation is replaced like any other.
TEST(CopyFile, CopiesAreWritableWhateverTheSourceAndTargetAttributes) {
  TestDrive drive;
  drive.write(R"(C:\Medium\Data\datLimit.dat)", "medium");
  drive.setReadOnly(R"(C:\Medium\Data\datLimit.dat)");
  drive.write(R"(C:\KivTanOr5\datC.dat)", "old");
  drive.setReadOnly(R"(C:\KivTanOr5\datC.dat)");
  auto& platform = drive.platform();
  // The first copy creates a new target from a read-only source, and the second overwrites a
  // target that is itself read-only.
  ASSERT_TRUE(platform.copyFile(R"(C:\Medium\Data\datLimit.dat)", R"(C:\KivTanOr5\datLimit.dat)"));
  ASSERT_TRUE(platform.copyFile(R"(C:\Medium\Data\datLimit.dat)", R"(C:\KivTanOr5\datC.dat)"));
  EXPECT_EQ(drive.read(R"(C:\KivTanOr5\datC.dat)"), "medium");
  // This write succeeds only if the copy did not keep the source's read-only state.
  EXPECT_NO_THROW(platform.writeFile(R"(C:\KivTanOr5\datLimit.dat)", "new"));
  EXPECT_EQ(drive.read(R"(C:\KivTanOr5\datLimit.dat)"), "new");
  // deleteFile answers false for read-only files, as DeleteFile.DeletesFilesOnly checks, so true
  // here shows that the overwritten target lost its read-only state too.
  EXPECT_TRUE(platform.deleteFile(R"(C:\KivTanOr5\datC.dat)"));
}

TEST(CopyFile, FailureReturnsFalseAndKeepsTheTarget) {
  TestDrive drive;
  drive.write(R"(C:\Medium\source.dat)", "source");
  struct Case {
    const char* from;
    const char* to;
  };
  // The rows are a missing source, a folder as source, a missing target folder, a folder as
  // target, and the source itself named in other letter case as the target.
  const Case cases[] = {
      {R"(C:\Medium\missing.dat)", R"(C:\KivTanOr5\target.dat)"},
      {R"(C:\Medium)", R"(C:\KivTanOr5\target.dat)"},
      {R"(C:\Medium\source.dat)", R"(C:\NoSuchFolder\target.dat)"},
      {R"(C:\Medium\source.dat)", R"(C:\KivTanOr5\PrepSwich)"},
      {R"(C:\Medium\source.dat)", R"(C:\MEDIUM\SOURCE.DAT)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    EXPECT_FALSE(drive.platform().copyFile(c.from, c.to));
  }
  // No row may leave a partial target behind, and the source's bytes and the target folder must
  // survive.
  EXPECT_FALSE(drive.exists(R"(C:\KivTanOr5\target.dat)"));
  EXPECT_EQ(drive.read(R"(C:\Medium\source.dat)"), "source");
  EXPECT_TRUE(drive.platform().folderExists(R"(C:\KivTanOr5\PrepSwich)"));
}

TEST(DeleteFile, DeletesFilesOnly) {
  TestDrive drive;
  drive.write(R"(C:\KivTanOr5\PrepSwich\DopButt211.dat)", "");
  drive.write(R"(C:\KivTanOr5\locked.dat)", "");
  drive.setReadOnly(R"(C:\KivTanOr5\locked.dat)");
  auto& platform = drive.platform();
  // The path differs from the file's in letter case and still deletes it.
  EXPECT_TRUE(platform.deleteFile(R"(C:\KIVTANOR5\PREPSWICH\dopbutt211.DAT)"));
  EXPECT_FALSE(drive.exists(R"(C:\KivTanOr5\PrepSwich\DopButt211.dat)"));
  // A second delete of the same file answers false.
  EXPECT_FALSE(platform.deleteFile(R"(C:\KivTanOr5\PrepSwich\DopButt211.dat)"));
  EXPECT_FALSE(platform.deleteFile(R"(C:\KivTanOr5\PrepSwich)"));
  EXPECT_TRUE(drive.exists(R"(C:\KivTanOr5\PrepSwich)"));
  EXPECT_FALSE(platform.deleteFile(R"(C:\KivTanOr5\locked.dat)"));
  EXPECT_TRUE(drive.exists(R"(C:\KivTanOr5\locked.dat)"));
}

TEST(RemoveFolder, RemovesEmptyFoldersOnly) {
  TestDrive drive;
  drive.makeFolder(R"(C:\WinLUD\MultiG)");
  drive.write(R"(C:\KivTanOr5\PrepSwich\DopButt211.dat)", "");
  auto& platform = drive.platform();
  EXPECT_FALSE(platform.removeFolder(R"(C:\WinLUD)"));  // holds MultiG
  // The lower-case path removes MultiG, after which C:\WinLUD is empty and can be removed.
  EXPECT_TRUE(platform.removeFolder(R"(c:\winlud\multig)"));
  EXPECT_TRUE(platform.removeFolder(R"(C:\WinLUD)"));
  EXPECT_FALSE(drive.exists(R"(C:\WinLUD)"));
  // A folder already removed gives false.
  EXPECT_FALSE(platform.removeFolder(R"(C:\WinLUD)"));
  // PrepSwich holds a file, so it stays. A file's path is not a folder and is not removed either.
  EXPECT_FALSE(platform.removeFolder(R"(C:\KivTanOr5\PrepSwich)"));
  EXPECT_FALSE(platform.removeFolder(R"(C:\KivTanOr5\PrepSwich\DopButt211.dat)"));
  EXPECT_TRUE(drive.exists(R"(C:\KivTanOr5\PrepSwich\DopButt211.dat)"));
}

TEST(Fingerprint, TellsAnyChangedByteAndTheSizeAndNothingElse) {
  TestDrive drive;
  auto& platform = drive.platform();
  // Longer than one piece read, and not a whole number of words.
  std::string content(3 * 1024 * 1024 + 5, '\0');
  // The bytes follow i * 7 % 251, which repeats every 251 bytes, so the data at 0 and at 1 MiB
  // differ. For example, byte 3 is 21 and byte 40 is 29.
  for (std::size_t i = 0; i < content.size(); ++i)
    content[i] = static_cast<char>(i * 7 % 251);
  drive.write(R"(C:\WinLUD\a.exe)", content);
  drive.write(R"(C:\WinLUD\copy.exe)", content);
  const auto original = platform.fingerprint(R"(C:\WinLUD\a.exe)");
  ASSERT_TRUE(original.has_value());
  EXPECT_EQ(original->size, content.size());
  // An identical file, reached under another name with other letter case, gives an equal
  // fingerprint, so the path plays no part in it.
  EXPECT_EQ(platform.fingerprint(R"(C:\winlud\COPY.exe)"), original);

  // The changed bytes are the first byte, the first of the second 8-byte word, both sides of the 1
  // MiB mark, and the last byte, which lies in the 5-byte tail.
  for (const std::size_t at : {std::size_t{0}, std::size_t{8}, std::size_t{1024 * 1024 - 1},
                               std::size_t{1024 * 1024}, content.size() - 1}) {
    SCOPED_TRACE(at);
    std::string changed = content;
    // XOR with 1 flips the lowest bit, so the size stays the same and only the hash can show the
    // change.
    changed[at] = static_cast<char>(changed[at] ^ 1);
    drive.write(R"(C:\WinLUD\copy.exe)", changed);
    EXPECT_NE(platform.fingerprint(R"(C:\WinLUD\copy.exe)"), original);
  }
  // A zero byte more at the end changes the size, and the hash too.
  drive.write(R"(C:\WinLUD\copy.exe)", content + '\0');
  const auto longer = platform.fingerprint(R"(C:\WinLUD\copy.exe)");
  ASSERT_TRUE(longer.has_value());
  // Only the hashes are compared, which shows that the added byte changes the hash itself and not
  // just the size.
  EXPECT_NE(longer->hash, original->hash);

  // A missing file and a folder both give no fingerprint.
  EXPECT_EQ(platform.fingerprint(R"(C:\WinLUD\missing.exe)"), std::nullopt);
  EXPECT_EQ(platform.fingerprint(R"(C:\WinLUD)"), std::nullopt);
}

TEST(CreateFolder, CreatesOneLevelOnly) {
  tavi::testing::TestDriveOptions options;
  // Without the settings folders, the drive starts with no C:\KivTanOr5, so the first create has
  // something to make.
  options.withSettingsFolders = false;
  TestDrive drive(options);
  auto& platform = drive.platform();
  EXPECT_TRUE(platform.createFolder(R"(C:\KivTanOr5)"));
  EXPECT_TRUE(drive.exists(R"(C:\KivTanOr5)"));
  // Creating it again, in other letter case, fails because it already exists.
  EXPECT_FALSE(platform.createFolder(R"(c:\kivtanor5)"));
  // C:\WinLUD is missing, so its subfolder is not made and the parent is not created either.
  EXPECT_FALSE(platform.createFolder(R"(C:\WinLUD\Data)"));
  EXPECT_FALSE(drive.exists(R"(C:\WinLUD)"));
}

}  // namespace
