/*
 * Replays a buffered drawing onto the canvas once all its arithmetic has held, and supplies the
 * group lookups, size checks and shaft lines a diagram is built from. The speed chart tests the
 * group count first, then the number of calls, and only then sketches shafts and fans. Strokes and
 * the failure flag travel together in the Sketch, so a value out of range at any step turns into
 * the outcome drawOn returns, which diagramOutcomeText puts into words.
 */
#include "sketch.h"

#include "diagrams.h"
#include "platform/language.h"

namespace mirtal {

Int16 groupCount(const Design& design) { return static_cast<Int16>(design.groups.size()); }

// Groups count from 1; a d of 0 or past the last makes at() throw.
const DesignGroup& groupOf(const Design& design, int d) { return design.groups.at(static_cast<std::size_t>(d - 1)); }

bool groupCountDrawable(const Design& design)
{
    return !design.groups.empty() && design.groups.size() <= static_cast<std::size_t>(MaxGroups);
}

std::int64_t fanCallCount(const Design& design)
{
    // Per pair a dot and a two-call ray; from the second pair on, x - 1 dots
    // between neighbouring rays. A group without pairs ends the tree there.
    std::int64_t nodes = 1, calls = 0;
    for (const DesignGroup& group : design.groups) {
        const std::int64_t p = group.size, x = group.characteristic;
        if (p < 1)
            break;
        // For groups of 3 pairs with characteristic 1 and 2 pairs with characteristic 3: 9 calls
        // from one node, then 3 · (6 + 2) = 24 from three, 33 in all.
        calls += nodes * (3 * p + (x > 1 ? (p - 1) * (x - 1) : 0));
        if (calls > MaxFanCalls)
            return MaxFanCalls + 1;
        nodes *= p;  // at most calls / 3, so the next product stays small
    }
    return calls;
}

Int16 sketchShafts(Sketch& s, Int16 Left, Int16 Top, Int16 Height, Int16 Width, Int16 GroupCount)
{
    Checked16& n = s.n;
    s.penColor(Black);
    s.penWidth(3);
    // A Height of 240 with 4 groups gives 200 / 4 = 50. The division drops any remainder, which
    // widens the space below the last line; a GroupCount of 0 marks the sketch failed.
    const Int16 DY = n.div(n.sub(n.sub(Height, 30), 10), GroupCount);
    for (int i = 0; i <= GroupCount; ++i) {
        const Int16 y = n.add(n.add(Top, 30), n.mul(i, DY));
        s.line(n.add(Left, 10), y, n.sub(n.add(Left, Width), 10), y);
    }
    return DY;
}

DiagramOutcome Sketch::drawOn(Canvas& canvas) const
{
    // Tested before any stroke is replayed, so a failed drawing never appears in part.
    if (!n.ok()) {
        canvas.setPenColor(Black);
        canvas.setPenWidth(1);
        return why_;
    }
    for (const Stroke& s : strokes_) {
        switch (s.kind) {
        case Stroke::Kind::PenColor:
            canvas.setPenColor(static_cast<std::uint32_t>(s.a));
            break;
        case Stroke::Kind::PenWidth:
            canvas.setPenWidth(s.a);
            break;
        case Stroke::Kind::Line:
            // The narrowing loses nothing, since Sketch::line took these values as Int16.
            DrawLine(canvas, static_cast<Int16>(s.a), static_cast<Int16>(s.b), static_cast<Int16>(s.c),
                     static_cast<Int16>(s.d));
            break;
        case Stroke::Kind::Dot:
            canvas.ellipse(s.a, s.b, s.c, s.d);
            break;
        case Stroke::Kind::FontSize:
            canvas.setFontSize(s.a);
            break;
        case Stroke::Kind::TextOut:
            canvas.textOut(s.a, s.b, s.text);
            break;
        }
    }
    return DiagramOutcome::Drawn;
}

Text diagramOutcomeText(DiagramOutcome outcome)
{
    switch (outcome) {
    case DiagramOutcome::Drawn:
        break;
    case DiagramOutcome::GroupCountOutOfRange:
        return format(TR("Diagrams", "число групп не от 1 до %1"), intToText(MaxGroups));
    case DiagramOutcome::TooFewSpeeds:
        return TR("Diagrams", "меньше двух скоростей");
    case DiagramOutcome::NoSteps:
        return TR("Diagrams", "между входной и наименьшей частотой вращения нет ни одной ступени");
    case DiagramOutcome::TooManyRays:
        return format(TR("Diagrams", "структура требует больше %1 линий и точек"), intToText(MaxFanCalls));
    case DiagramOutcome::TooNarrow:
        return TR("Diagrams", "рисунок не шире 15 единиц");
    case DiagramOutcome::OutOfRange:
        return TR("Diagrams", "при таком размере координаты рисунка выходят за пределы от -32768 до 32767");
    }
    return Text();
}

}  // namespace mirtal
