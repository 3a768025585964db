#pragma once

namespace mirtal {

// What the program tells Qt about itself before its first window opens: its
// name and its icon. Call it once the application object exists.
void setUpApplication();

}  // namespace mirtal
