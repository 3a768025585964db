// Any bytes as a design file: reading ends with a design or a reason, never
// a crash or a hang; a design read back from its own text is the same
// design, every text of it fits the window's edits and its synthesis
// settings are usable. Any JSON the reader accepts reads back the same from
// what the writer makes of it.
//
// Input: the bytes of the file.

#include "invariant.h"

#include "calc/designfile.h"
#include "platform/json.h"

using namespace mirtal;
using mirtal::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = mirtal::fuzz::bytesOf(data, size);

    json::ParseError parseError;
    if (const std::optional<json::Value> value = json::parse(bytes, parseError)) {
        json::ParseError again;
        const std::optional<json::Value> reread = json::parse(json::write(*value), again);
        require(reread.has_value(), "what the writer makes of a value reads back");
        require(*reread == *value, "a value reads back unchanged");
    } else {
        require(parseError.line >= 1 && parseError.column >= 1, "a refusal says where");
    }

    const auto design = parseDesignFile(bytes);
    if (!design) {
        require(!designFileErrorText(design.why()).empty(), "a refused file has a reason");
        return 0;
    }
    const RunRequest& inputs = design->inputs;
    for (const std::optional<Text>& text : {std::optional(inputs.in), std::optional(inputs.min), inputs.speeds,
                                            inputs.ratio, inputs.decomposition, inputs.variant})
        require(!text || text->size() <= MaxDesignTextLength, "every text fits an edit");
    require(!synthesisSettingsProblem(design->synthesis), "the settings of a read design are usable");
    const auto reread = parseDesignFile(designFileText(*design));
    require(reread && *reread == *design, "a design reads back from its own text unchanged");
    return 0;
}
