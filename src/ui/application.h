#pragma once

class QIcon;

namespace mirtal {

// An icon of the program's resources (a BMP file with alpha), read by Qt's
// own reader: no image format plugin is loaded to find out what it holds.
QIcon resourceIcon(const char* path);

// What the program tells Qt about itself before its first window opens: its
// name and its icon. Call it once the application object exists and the
// language is set.
void setUpApplication();

}  // namespace mirtal
