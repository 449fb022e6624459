/*
 * Turns the screen count, the console's screen and an optional request into the audience screen's
 * index, or -1.
 */
#include "ui/audience/ScreenChoice.h"

namespace jurex {

int ChooseAudienceScreen(int screenCount, int consoleScreen, std::optional<int> asked) {
  if (asked && *asked >= 0 && *asked < screenCount && *asked != consoleScreen) return *asked;
  for (int screen = 0; screen < screenCount; ++screen)
    if (screen != consoleScreen) return screen;
  return -1;
}

}  // namespace jurex
