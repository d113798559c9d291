/*
 * Runs the installation plan's steps. runStage walks kInstallationPlan in order and passes each
 * step of the asked stage to runPlanned, which runs it through runStep; runStep calls TForm1's
 * folder and file methods for each kind of action. Each file a step handles, placed or skipped,
 * moves the progress bar one step, as fileCount counts.
 */
#include <string>
#include <variant>

#include "installer/installation_plan.h"
#include "installer/setup_window.h"

namespace tavi::installer {

void TForm1::RegisterClick() {
  runStage(Stage::Register);
}

void TForm1::runStage(Stage stage) {
  for (const Step& step : kInstallationPlan) {
    if (step.stage == stage) runPlanned(step);
  }
}

void TForm1::runPlanned(const Step& step) {
  // recording_ is off only while a step that places settings runs and is set back afterwards, so
  // each step starts with it on.
  recording_ = !placesSettings(step);
  runStep(step.action);
  recording_ = true;
}

void TForm1::runStep(const StepAction& action) {
  struct Runner {
    TForm1& form;

    void operator()(const CreateFolders& step) const {
      for (std::string_view folder : step.folders)
        form.createMissingFolder(folder);
    }
    void operator()(const CopyFolders& step) const {
      for (const FolderCopy& folder : step.folders)
        form.copyAll(folder);
    }
    void operator()(const CopyFiles& step) const {
      for (const FileCopy& copied : step.files)
        form.copy(copied);
    }
    void operator()(const RemoveFiles& step) const {
      for (const FileAt& file : step.files)
        form.remove(file);
    }
    void operator()(const StoreLanguage&) const { form.storeLanguageFile(); }
    void operator()(const PlaceDesktopShortcuts& step) const {
      for (const DesktopShortcut& shortcut : step.shortcuts) {
        // A shortcut with no program named is always placed; otherwise only when that program is
        // there. A skipped one still moves the progress bar, so it stays in step with fileCount.
        if (shortcut.program.empty() || form.platform_.fileExists(shortcut.program)) {
          form.copy(onMedium(shortcut.source), onDesktop(shortcut.name));
        } else {
          form.skipFile();
        }
      }
    }
    void operator()(const PlaceDesktopManuals& step) const {
      for (std::string_view manual : step.manuals) {
        // A language index below zero has no manual; any unknown index above four reads
        // English.
        if (form.Languagem < 0) {
          form.skipFile();
          continue;
        }
        std::string name(manual);
        // Manual "M": German with "M DE.pdf" present copies "M DE.pdf"; German without it, or any
        // language but Czech, copies "M EN.pdf"; Czech copies "M.pdf".
        if (form.Languagem == texts::kGerman && form.platform_.fileExists(name + " DE.pdf")) {
          name += " DE";
        } else if (form.Languagem != texts::kCzech) {
          name += " EN";
        }
        name += ".pdf";
        form.copy(onMedium(name), onDesktop(name));
      }
    }
    void operator()(const PlaceGeneratorManual& step) const {
      // One copy either way, the one file fileCount gives this step.
      form.copy(form.Languagem == texts::kCzech ? step.czech : step.english);
    }
    void operator()(const SetFlag& step) const {
      // The flag is handled like a placed file: its folder is swept, the flag set, recorded,
      // logged as written and counted once.
      form.sweepFolderOf(step.flag);
      form.files_.SetFlag(step.flag);
      form.placed(std::string(step.flag));
      if (form.log_ != nullptr) form.log_->fileWritten(step.flag);
      form.fileDone(step.flag);
    }
  };
  std::visit(Runner{*this}, action);
}

}  // namespace tavi::installer
