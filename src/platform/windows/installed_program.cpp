// The suite's entry in the current user's list of installed programs (Settings > Apps, winget,
// Intune read these values), and the installer's own file, which its uninstall must remove.
#include <windows.h>

#include <string>

#include "platform/platform.h"
#include "platform/windows/wide_text.h"

namespace tavi::platform {
namespace {

using windows::widen;

constexpr wchar_t kUninstallList[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

std::wstring runningProgram() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    // A full buffer may have cut the name: the documented sign is length == size.
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

class RegistryKey {
 public:
  explicit RegistryKey(const std::wstring& name) {
    if (RegCreateKeyExW(HKEY_CURRENT_USER, name.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_SET_VALUE, nullptr, &key_, nullptr) != ERROR_SUCCESS) {
      key_ = nullptr;
    }
  }
  ~RegistryKey() {
    if (key_ != nullptr) RegCloseKey(key_);
  }
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;

  bool open() const { return key_ != nullptr; }
  bool set(const wchar_t* name, std::string_view value) const {
    const std::wstring wide = widen(value);
    // The size counts the terminating null, as the documentation asks for REG_SZ.
    const auto bytes = static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(key_, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(wide.c_str()),
                          bytes) == ERROR_SUCCESS;
  }
  bool set(const wchar_t* name, DWORD value) const {
    return RegSetValueExW(key_, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                          sizeof value) == ERROR_SUCCESS;
  }

 private:
  HKEY key_ = nullptr;
};

}  // namespace

std::string Platform::programFile() const {
  if (options_.programFile) return *options_.programFile;
  const std::wstring path = runningProgram();
  return path.empty() ? std::string() : windowsPath(std::filesystem::path(path));
}

bool Platform::registerProgram(const ProgramEntry& entry) {
  if (entry.key.empty()) return false;
  const RegistryKey key(kUninstallList + widen(entry.key));
  if (!key.open()) return false;
  bool stored = key.set(L"DisplayName", entry.displayName);
  stored = key.set(L"DisplayVersion", entry.displayVersion) && stored;
  stored = key.set(L"Publisher", entry.publisher) && stored;
  stored = key.set(L"InstallLocation", entry.installLocation) && stored;
  stored = key.set(L"DisplayIcon", entry.displayIcon) && stored;
  stored = key.set(L"UninstallString", entry.uninstallString) && stored;
  stored = key.set(L"QuietUninstallString", entry.quietUninstallString) && stored;
  stored = key.set(L"EstimatedSize", static_cast<DWORD>(entry.estimatedSizeKb)) && stored;
  stored = key.set(L"NoModify", DWORD{1}) && stored;
  stored = key.set(L"NoRepair", DWORD{1}) && stored;
  return stored;
}

bool Platform::unregisterProgram(std::string_view key) {
  if (key.empty()) return false;
  const std::wstring name = kUninstallList + widen(key);
  const LSTATUS status = RegDeleteKeyW(HKEY_CURRENT_USER, name.c_str());
  return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

bool Platform::moveRunningProgramAside() {
  const std::wstring self = runningProgram();
  if (self.empty()) return false;
  std::wstring temporary(MAX_PATH + 1, L'\0');
  const DWORD length = GetTempPathW(static_cast<DWORD>(temporary.size()), temporary.data());
  if (length == 0 || length > temporary.size()) return false;
  temporary.resize(length);
  const std::wstring aside =
      temporary + L"tavi-setup-removed-" + std::to_wstring(GetCurrentProcessId()) + L".exe";
  // A running program's file may be renamed, but not deleted, and not moved to another
  // volume: without MOVEFILE_COPY_ALLOWED the move fails rather than leave a copy.
  if (MoveFileExW(self.c_str(), aside.c_str(), MOVEFILE_REPLACE_EXISTING) == 0) return false;
  // Only an administrator may schedule the deletion; otherwise the temporary folder's own
  // clean-up takes it.
  MoveFileExW(aside.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
  return true;
}

}  // namespace tavi::platform
