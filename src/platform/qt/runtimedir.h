#pragma once

namespace mirtal {

// Qt wants a private runtime folder and warns on every start without one; give
// it the folder it would fall back to anyway, so the warning stays away.
void ensureRuntimeDir();

// False when Qt would have no screen to show a window on (no X or Wayland
// display and no platform chosen by hand).
bool displayAvailable();

}  // namespace mirtal
