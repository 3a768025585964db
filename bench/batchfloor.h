#pragma once
// The floor of the batch: for each completing design only what its answer
// cannot be made without. That is the arithmetic of the design (the step
// search, the reduction split, the exp/log pair of every ratio, the rounding
// of every tooth sum tried, the speed series) and the answer's bytes, written
// with std::to_chars and plain copies. It starts from what the request's texts
// mean, read off a real run beforehand (the two speeds, the ratio, the groups
// of the structure), so it parses nothing; and it writes the answer the batch
// writes, byte for byte, which floorMatchesBatch checks.

#include "calc/calcstate.h"

#include <optional>
#include <string>
#include <vector>

namespace mirtal::bench {

struct FloorDesign {
    std::string editIn, editMin;  // as the answer quotes them
    Extended nIn = 0, nMin = 0, Fi = 0;
    Int16 speedCount = 0;
    Int16 groupCount = 0;
    GroupArray groupSize, groupChar;
};

// The designs of batch request lines (those of batchLines), each read off a
// run of its request; a line that is not one of a completing design has none.
std::vector<FloorDesign> floorDesigns(const std::vector<std::string>& lines);

// Appends the batch's answer line to the design, new line included.
void appendFloorAnswer(const FloorDesign& design, std::string& out);
// The arithmetic alone: what the answer's numbers are, nothing written.
// Returns a number made of them all, for the caller to keep.
long long floorArithmetic(const FloorDesign& design);

// The first line where the floor's answers and the batch's differ, or none.
struct FloorMismatch {
    std::size_t line = 0;  // from 1
    std::string floor, batch;
};
std::optional<FloorMismatch> floorMismatch(const std::vector<FloorDesign>& designs, const std::string& batchOutput);

}  // namespace mirtal::bench
