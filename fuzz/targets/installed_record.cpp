// The installer's record of what the installations placed, read by every installation and by
// the uninstall, which removes files on its word: whatever stands in the file must be refused
// whole or taken exactly.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "installer/installed_files.h"
#include "support/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<tavi::installer::InstalledFiles> installed =
      tavi::installer::decodeInstalledFiles(text);
  if (!installed) return 0;

  // What is taken survives its own record, and names only complete paths of one line.
  FUZZ_CHECK(tavi::installer::decodeInstalledFiles(
                 tavi::installer::encodeInstalledFiles(*installed)) == installed);
  for (const auto& [path, print] : installed->files) {
    FUZZ_CHECK(path.size() > 3 && path[1] == ':' && path[2] == '\\');
    FUZZ_CHECK(path.find('\n') == std::string_view::npos);
  }
  return 0;
}
