#pragma once
// The form's tabbed notebook has the form's client area, and each of its
// pages the form's page size inside it; Qt's tab bar is thinner than the
// form's, so Qt alone would hand the pages whatever the notebook leaves.

#include <QSize>

class QTabWidget;

namespace mirtal {

// Lays the notebook's pages out at `page`, centred in the room the style
// gives them, the frame taking what is left around them, and fixes the
// notebook at `client`.
void fitNotebookPages(QTabWidget& notebook, QSize page, QSize client);

}  // namespace mirtal
