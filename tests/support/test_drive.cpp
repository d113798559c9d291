/*
 * Implements the TestDrive helpers. Each drive is a fresh, randomly named folder under the
 * system's temporary folder, holding a drive_c folder that serves as C:, and the Platform under
 * test is built on the same native folders. Every helper first maps a Windows path to a native one
 * through native(), then works on the files with std::filesystem and streams. Problems are
 * reported with ADD_FAILURE, so the test fails but goes on. Write permission is added back before
 * anything is removed, and the destructor removes the whole random folder.
 */
#include "support/test_drive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

#include "platform/utf8_path.h"

namespace tavi::testing {

namespace fs = std::filesystem;

namespace {

// <temp>/tavi-test-<random>/drive_c, so that what Wine would keep beside drive_c is private too.
fs::path makeUniqueDrive() {
  std::random_device random;
  const fs::path temp = fs::temp_directory_path();
  // create_directory returns false when the folder already exists, so a name already taken draws a
  // new tag, up to 100 times before giving up.
  for (int attempt = 0; attempt < 100; ++attempt) {
    // Two draws are combined into the 64-bit tag, which is printed as 16 hex digits.
    const std::uint64_t tag = (static_cast<std::uint64_t>(random()) << 32) ^ random();
    char name[32];
    std::snprintf(name, sizeof name, "tavi-test-%016llx", static_cast<unsigned long long>(tag));
    const fs::path folder = temp / name;
    if (fs::create_directory(folder)) {
      fs::create_directory(folder / "drive_c");
      return folder / "drive_c";
    }
  }
  throw std::runtime_error("cannot create a temporary drive in " + temp.string());
}

fs::path chosenCurrentFolder(const fs::path& drive, const TestDriveOptions& options) {
  // Without a medium, relative paths lead to a folder that does not exist.
  return options.currentFolder.empty() ? drive.parent_path() / "medium" : options.currentFolder;
}

// Copies the options that the platform takes. withSettingsFolders is used by TestDrive itself, and
// the current folder arrives already chosen.
platform::PlatformOptions platformOptions(const fs::path& drive, const fs::path& currentFolder,
                                          const TestDriveOptions& options) {
  platform::PlatformOptions result;
  result.driveC = drive;
  result.currentFolder = currentFolder;
  result.codePage = options.codePage;
  result.desktopFolder = options.desktopFolder;
  result.today = options.today;
  result.programFile = options.programFile;
  result.writeFailsHalfway = options.writeFailsHalfway;
  result.atWriteStep = options.atWriteStep;
  return result;
}

bool isSeparator(char c) {
  return c == '\\' || c == '/';
}

bool isOnDriveC(std::string_view windowsPath) {
  // Only the drive letter C, in either case, followed by a colon counts. "C:" with nothing after
  // it maps to the drive's root.
  return windowsPath.size() >= 2 && (windowsPath[0] == 'C' || windowsPath[0] == 'c') &&
         windowsPath[1] == ':';
}

fs::path appendNames(fs::path base, std::string_view names) {
  // Splits on both separators and skips empty names, so "\KivTanOr5\\PrepSwich\" appends just
  // KivTanOr5 and PrepSwich.
  std::size_t start = 0;
  while (start < names.size()) {
    std::size_t end = start;
    while (end < names.size() && !isSeparator(names[end]))
      ++end;
    if (end > start) base /= platform::pathFromUtf8(names.substr(start, end - start));
    // start jumps past the separator. Once end has reached the size, start goes beyond it and the
    // loop ends.
    start = end + 1;
  }
  return base;
}

void makeWritable(const fs::path& path) {
  std::error_code error;
  // Errors are ignored here, so a failure shows up later as a failed removal.
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, error);
}

}  // namespace

// The members are initialised in their declaration order, which this list relies on: the current
// folder and the platform both need root_ first.
TestDrive::TestDrive(TestDriveOptions options)
    : root_(makeUniqueDrive()),
      currentFolder_(chosenCurrentFolder(root_, options)),
      platform_(platformOptions(root_, currentFolder_, options)) {
  // The folders are made through the drive helpers, not the platform, so a test can start without
  // them by switching the option off.
  if (options.withSettingsFolders) makeFolder(R"(C:\KivTanOr5\PrepSwich)");
  // A desktop path off drive C, or an empty one, is passed on, but no folder is made for it.
  if (isOnDriveC(options.desktopFolder)) makeFolder(options.desktopFolder);
}

TestDrive::~TestDrive() {
  // Takes the parent of drive_c, so the medium folder and anything else beside the drive is
  // removed too.
  const fs::path folder = root_.parent_path();
  std::error_code error;
  // Read-only files could not be deleted on Windows.
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    makeWritable(entry->path());
  }
  // The error_code overloads keep the destructor from throwing, and a failed removal leaves the
  // folder behind without notice.
  fs::remove_all(folder, error);
}

fs::path TestDrive::native(std::string_view windowsPath) const {
  if (isOnDriveC(windowsPath)) return appendNames(root_, windowsPath.substr(2));
  // A relative path has no leading separator and no colon anywhere. Paths on C: were handled
  // above, so other drives and rooted paths fall through to the failure.
  const bool relative = !windowsPath.empty() && !isSeparator(windowsPath[0]) &&
                        windowsPath.find(':') == std::string_view::npos;
  if (relative) return appendNames(currentFolder_, windowsPath);
  ADD_FAILURE() << "not a path on the test drive: " << windowsPath;
  // The returned path lies under the drive, so the calling helper keeps working inside it after
  // the failure has been recorded.
  return root_ / "not-on-the-test-drive";
}

void TestDrive::write(std::string_view windowsPath, std::string_view bytes) const {
  const fs::path path = native(windowsPath);
  std::error_code error;
  // Errors here are left to show through the stream's state below.
  fs::create_directories(path.parent_path(), error);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes, so a failed flush is caught by the check that follows.
  file.close();
  if (!file) ADD_FAILURE() << "cannot write " << windowsPath;
}

std::string TestDrive::read(std::string_view windowsPath) const {
  std::ifstream file(native(windowsPath), std::ios::binary);
  if (!file) {
    ADD_FAILURE() << "cannot read " << windowsPath;
    return {};
  }
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool TestDrive::exists(std::string_view windowsPath) const {
  std::error_code error;
  return fs::exists(native(windowsPath), error);
}

void TestDrive::makeFolder(std::string_view windowsPath) const {
  std::error_code error;
  fs::create_directories(native(windowsPath), error);
  if (error) ADD_FAILURE() << "cannot create " << windowsPath << ": " << error.message();
}

void TestDrive::remove(std::string_view windowsPath) const {
  const fs::path path = native(windowsPath);
  std::error_code error;
  for (fs::recursive_directory_iterator entry(path, error), end; !error && entry != end;
       entry.increment(error)) {
    makeWritable(entry->path());
  }
  // The iterator does not visit path itself, so it is made writable separately. For a file path,
  // the loop stops at once with an error.
  makeWritable(path);
  fs::remove_all(path, error);
  if (error) ADD_FAILURE() << "cannot remove " << windowsPath << ": " << error.message();
}

void TestDrive::setReadOnly(std::string_view windowsPath, bool readOnly) const {
  // Setting read-only removes all three write bits, while clearing it gives back only the owner's.
  constexpr auto kWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  std::error_code error;
  if (readOnly) {
    fs::permissions(native(windowsPath), kWrite, fs::perm_options::remove, error);
  } else {
    fs::permissions(native(windowsPath), fs::perms::owner_write, fs::perm_options::add, error);
  }
  if (error) ADD_FAILURE() << "cannot change " << windowsPath << ": " << error.message();
}

std::vector<std::string> TestDrive::filesIn(std::string_view windowsFolder) const {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(native(windowsFolder), error), end; !error && entry != end;
       entry.increment(error)) {
    // The error-code form skips entries that cannot be examined instead of throwing.
    if (entry->is_regular_file(error))
      names.push_back(platform::utf8FromPath(entry->path().filename()));
  }
  // Sorted so that results compare equal whatever order the directory gives.
  std::sort(names.begin(), names.end());
  return names;
}

std::map<std::string, std::string> TestDrive::contents() const {
  std::map<std::string, std::string> result;
  // Unlike the other helpers, this iterator throws on errors.
  for (const auto& entry : fs::recursive_directory_iterator(root_)) {
    // generic_string uses '/' on every platform, so the keys read the same on Windows and POSIX.
    const std::string name = entry.path().lexically_relative(root_).generic_string();
    if (entry.is_regular_file()) {
      std::ifstream file(entry.path(), std::ios::binary);
      result[name] = {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    } else {
      // Any entry that is not a regular file gets "/" appended and empty content, which keeps
      // empty folders visible.
      result[name + "/"] = {};
    }
  }
  return result;
}

}  // namespace tavi::testing
