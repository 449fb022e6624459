/*
 * Maps a dialog template id to its template. All four templates are built on the first call as
 * function-local statics, and each later call returns a pointer to the same object.
 */
#include "res/DialogTemplate.h"

#include "res/TemplateFactories.h"

namespace jurex {

const DialogTemplate* FindDialogTemplate(int id) {
  static const DialogTemplate about = templates::MakeAboutTemplate();
  static const DialogTemplate mainWindow = templates::MakeMainWindowTemplate();
  static const DialogTemplate splash = templates::MakeSplashTemplate();
  static const DialogTemplate startupOptions = templates::MakeStartupOptionsTemplate();
  switch (id) {
    case IDD_ABOUTBOX:
      return &about;
    case IDD_JUREX_DIALOG:
      return &mainWindow;
    case IDD_SPLASH:
      return &splash;
    case IDD_STARTUP_OPTIONS:
      return &startupOptions;
    // Any other id has no template.
    default:
      return nullptr;
  }
}

}  // namespace jurex
