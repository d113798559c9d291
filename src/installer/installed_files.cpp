/*
 * Reads and writes the installation record. encodeInstalledFiles turns InstalledFiles into CR LF
 * text, and decodeInstalledFiles turns it back: it splits each line with field, checks numbers
 * with numberIn and paths with acceptablePath, and refuses the whole text on any bad line. Folders
 * go through addFolder, so a folder named twice in any letter case is kept once, at its first
 * place. inPractitionersFolder tells by path prefix which files lie below the practitioner's two
 * folders.
 */
#include "installer/installed_files.h"

#include <algorithm>
#include <charconv>

#include "platform/case_fold.h"

namespace tavi::installer {
namespace {

constexpr std::string_view kHeader = "Tavi installation record 1";

// Fills the 16 places from the right, one hex digit per four bits, so the result always has 16
// digits: 0x1f gives "000000000000001f".
std::string hex16(std::uint64_t value) {
  std::string text(16, '0');
  for (int i = 15; i >= 0; --i, value >>= 4)
    text[static_cast<std::size_t>(i)] = "0123456789abcdef"[value & 0xFU];
  return text;
}

template <typename Number>
std::optional<Number> numberIn(std::string_view text, int base) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // Text left after the number, as in "12x", is refused just like text that is no number.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The next field up to a blank; the rest stays in `line`.
std::string_view field(std::string_view& line) {
  const std::size_t blank = line.find(' ');
  const std::string_view head = line.substr(0, blank);
  // With no blank left, the whole rest is the field and line becomes empty; two blanks in a row
  // yield an empty field.
  line.remove_prefix(blank == std::string_view::npos ? line.size() : blank + 1);
  return head;
}

bool startsWithFolder(std::string_view path, std::string_view folder) {
  // Only paths below the folder count, not the folder itself: for C:\TaviTherapy,
  // "C:\TaviTherapy\a" is below, while "C:\TaviTherapy" and "C:\TaviTherapyX\a" are not.
  return path.size() > folder.size() && path[folder.size()] == '\\' &&
         platform::sameNameIgnoringCase(path.substr(0, folder.size()), folder);
}

// A path a record may name: on drive C: (or the desktop's drive), complete, one line.
bool acceptablePath(std::string_view path) {
  // Only the shape is looked at: the first character may be any character, and "C:\" alone is too
  // short.
  return path.size() > 3 && path[1] == ':' && path[2] == '\\' &&
         path.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

}  // namespace

void InstalledFiles::addFolder(std::string_view folder) {
  const bool known = std::any_of(folders.begin(), folders.end(), [&](const std::string& other) {
    return platform::sameNameIgnoringCase(other, folder);
  });
  if (!known) folders.emplace_back(folder);
}

std::string encodeInstalledFiles(const InstalledFiles& installed) {
  std::string text(kHeader);
  text += "\r\n";
  for (const std::string& folder : installed.folders)
    text.append("D ").append(folder) += "\r\n";
  // Files follow the folders, in the map's order of paths.
  for (const auto& [path, print] : installed.files) {
    text.append("F ").append(std::to_string(print.size)) += ' ';
    text.append(hex16(print.hash)) += ' ';
    text.append(path) += "\r\n";
  }
  return text;
}

std::optional<InstalledFiles> decodeInstalledFiles(std::string_view text) {
  InstalledFiles installed;
  bool headerSeen = false;
  while (!text.empty()) {
    const std::size_t end = text.find("\r\n");
    if (end == std::string_view::npos) return std::nullopt;  // cut short
    std::string_view line = text.substr(0, end);
    // The last line must also end with CR LF, or the record counts as cut short.
    text.remove_prefix(end + 2);
    if (!headerSeen) {
      if (line != kHeader) return std::nullopt;
      headerSeen = true;
      continue;
    }
    const std::string_view kind = field(line);
    if (kind == "D") {
      if (!acceptablePath(line)) return std::nullopt;
      installed.addFolder(line);
    } else if (kind == "F") {
      // The path is what remains after two fields, so it may itself contain blanks.
      const auto size = numberIn<std::uint64_t>(field(line), 10);
      const std::string_view hash = field(line);
      const auto value = hash.size() == 16 ? numberIn<std::uint64_t>(hash, 16) : std::nullopt;
      if (!size || !value || !acceptablePath(line)) return std::nullopt;
      // A path named twice keeps its last fingerprint.
      installed.files.insert_or_assign(std::string(line), platform::FileFingerprint{*size, *value});
    } else {
      return std::nullopt;
    }
  }
  // Empty text has no header and is refused.
  if (!headerSeen) return std::nullopt;
  return installed;
}

bool inPractitionersFolder(std::string_view path) {
  return startsWithFolder(path, R"(C:\KivTanOr5\PrepSwich)") ||
         startsWithFolder(path, R"(C:\TaviTherapy)");
}

}  // namespace tavi::installer
