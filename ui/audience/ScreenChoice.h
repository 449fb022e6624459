#pragma once
// Which screen the audience window fills. Free of Qt: screens are numbered as
// QGuiApplication::screens() lists them.
#include <optional>

namespace jurex {

// The screen to fill, or -1 for an ordinary window beside the console:
//   - the screen asked for (--audience-screen=N, or the operator's choice) while it exists and is
//     not the console's own, whose window it would cover;
//   - otherwise the first screen that is not the console's;
//   - otherwise none.
int ChooseAudienceScreen(int screenCount, int consoleScreen, std::optional<int> asked);

}  // namespace jurex
