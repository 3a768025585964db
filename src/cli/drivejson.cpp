/*
 * Each function adds one key and its whole value to the JSON object the caller has open in the
 * shared writer, closing every array and object it opens itself. Keys go out in alphabetical
 * order, and Extended values are narrowed to double.
 */
#include "drivejson.h"

#include "calc/drivetext.h"

namespace mirtal::cli {

void writeCoincident(JsonWriter& w, const Synthesis& s)
{
    w.key("coincident");
    w.beginArray();
    for (const int number : s.coincident) {
        w.beginObject();
        w.key("actual");
        w.beginArray();
        // Speed numbers count from 1 and the vector from 0, so number 6 reads speeds[5]; a number
        // below 1 would index out of range.
        for (const Extended actual : s.speeds[static_cast<std::size_t>(number - 1)].actuals)
            w.value(static_cast<double>(actual));
        w.endArray();
        w.key("number").value(number);
        w.endObject();
    }
    w.endArray();
}

void writeDrive(JsonWriter& w, const Synthesis& s)
{
    w.key("drive");
    if (!s.built()) {
        w.null();
        return;
    }
    w.beginObject();
    w.key("belt");
    if (s.belt) {
        w.beginObject();
        w.key("d1").value(s.belt->d1);
        w.key("d2").value(s.belt->d2);
        w.key("ratio").value(static_cast<double>(s.belt->ratio()));
        w.key("slip").value(static_cast<double>(s.belt->slip));
        w.endObject();
    } else {
        w.null();
    }
    w.key("motor_power").value(static_cast<double>(s.motorPower));
    w.key("motor_speeds");
    w.beginArray();
    // The lower speed goes first and the input speed stands as the higher one: 1460 and 2920 give
    // [1460, 2920], a one-speed motor just [2920].
    if (s.twoSpeed)
        w.value(static_cast<double>(s.twoSpeed->low));
    w.value(static_cast<double>(s.inputSpeed));
    w.endArray();
    w.endObject();
}

void writeFormula(JsonWriter& w, const Synthesis& s)
{
    w.key("formula");
    if (s.built())
        w.value(synthesisFormulaText(s));
    else
        w.null();
}

}  // namespace mirtal::cli
