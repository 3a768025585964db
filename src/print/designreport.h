#pragma once
// The design report, drawn on any canvas of a printable area's size (an A4
// page at 300 units per inch, normally): the chapter of designchapter.h on as
// many pages as it needs, each under the report's title with a title block at
// its foot (what the sheet is, the box's designation, «Лист k из n»). Tables
// too long for a page go on under their header repeated; a table too wide for
// the page is set in a smaller font; each picture gets the height it wants
// for the page's width, or what is left of the page when that is still a
// useful height, else a page of its own. Font sizes are points; every other
// distance is device units. The caller starts each page after the first (a
// printer's newPage()) before drawing it.

#include "designchapter.h"
#include "platform/canvas.h"

namespace mirtal {

// How many pages a page of PW × PH units needs, at least 1.
int designReportPageCount(Canvas& canvas, int PW, int PH, const DesignReport& report);

// Page `page`, from 0; nothing for a page the report does not have.
void drawDesignReportPage(Canvas& canvas, int PW, int PH, const DesignReport& report, int page);

}  // namespace mirtal
