#pragma once

#include "forms/desktop_services.h"
#include "installer/installation_log.h"
#include "platform/platform.h"
#include "texts/language.h"

namespace tavi::installer {

// The suite's language as its language file on the PC says, else English.
texts::LanguageIndex suiteLanguage(platform::Platform& platform);

// Uninstalls without a question or a box, logging every file removed or kept to `log`. Exit
// code 0 when everything that should go is gone, 1 when something could not be removed; the
// log names it.
int uninstallSilently(platform::Platform& platform, LogOutput log);

// Asks first, in the suite's language, then uninstalls and shows what was kept. Exit codes as
// above; 1 also when the person says no.
int uninstallWithBoxes(platform::Platform& platform, forms::DesktopServices& desktop,
                       LogOutput log = nullptr);

}  // namespace tavi::installer
