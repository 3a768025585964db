#pragma once
// What every labelled drawing promises, checked on what reached the canvas:
// no text over another, no line through a text. Worked by sampling the lines
// point by point, independently of how the drawings place their texts.

#include "recordingcanvas.h"

#include <string>
#include <vector>

namespace mirtal {

// A line through a text's inside (its edges and a unit inside them excluded).
bool crossesText(const RecordedLine& line, const RecordedText& text);

// How far the segment comes to the box, 0 when it meets it.
double distanceToBox(int x1, int y1, int x2, int y2, int left, int top, int width, int height);

// One message per text another overlaps and per line through a text.
std::vector<std::string> drawingFaults(const RecordingCanvas& canvas);

}  // namespace mirtal
