// On Linux the package manager installs and removes tavi-setup; it has no list entry of its
// own in the Wine prefix and nothing of it lies on drive C:.
#include "platform/platform.h"

namespace tavi::platform {

std::string Platform::programFile() const {
  return options_.programFile.value_or(std::string());
}

bool Platform::registerProgram(const ProgramEntry&) {
  return true;
}

bool Platform::unregisterProgram(std::string_view) {
  return true;
}

bool Platform::moveRunningProgramAside() {
  return true;
}

}  // namespace tavi::platform
