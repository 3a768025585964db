#pragma once
// Tables as CSV the way a spreadsheet set to Russian reads it: fields split by
// ";" (the comma is the decimal comma), lines ended by CR LF.

#include "controls.h"
#include "text.h"

#include <vector>

namespace mirtal {

// The field as it stands, or in double quotes (each inner quote doubled) when
// it holds ";", a quote or a line break.
Text csvField(const Text& text);

// The fields of one line, quoted where they must be, with the line end.
Text csvLine(const std::vector<Text>& fields);

// Rows `firstRow` onwards of the table, every column; a row whose every cell
// is empty is left out.
Text csvRows(const StringTable& table, int firstRow = 0);

}  // namespace mirtal
