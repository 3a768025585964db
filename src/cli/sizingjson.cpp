/*
 * Writes a sizing straight to the writer as one object, with the groups, their pairs and the
 * shafts nested in it. Each object has the same keys whatever was computed, so a reader can rely
 * on its shape and has to look only for null.
 */
#include "sizingjson.h"

#include <cmath>

namespace mirtal::cli {

namespace {

// JSON has no infinity or NaN: a value without a number is null.
void number(JsonWriter& w, Extended value)
{
    if (std::isfinite(value))
        w.value(static_cast<double>(value));
    else
        w.null();
}

// An unknown figure is null even when its field holds a finite number, since a leftover zero would
// read as a real size.
void numberIf(JsonWriter& w, bool known, Extended value) { known ? number(w, value) : w.null(); }

void writePair(JsonWriter& w, const SizedPair& p, bool sized)
{
    w.beginObject();
    // In byte order digits come before letters, so d2 stands ahead of da1; a new key has to go to
    // its sorted place.
    w.key("d1");
    numberIf(w, sized, p.d1);
    w.key("d2");
    numberIf(w, sized, p.d2);
    w.key("da1");
    numberIf(w, sized, p.da1);
    w.key("da2");
    numberIf(w, sized, p.da2);
    w.key("m_bending");
    number(w, p.bendingModule);
    w.key("m_contact");
    number(w, p.contactModule);
    w.key("torque");
    number(w, p.torque);
    w.key("z1").value(p.z1);
    w.key("z2").value(p.z2);
    w.endObject();
}

void writeGroup(JsonWriter& w, const SizedGroup& g)
{
    // One flag decides for the group and is handed to its pairs. The modules and torques of the
    // pairs are written without it, so they can still be read when the geometry is null.
    const bool sized = g.sized();
    w.beginObject();
    w.key("centre_distance");
    numberIf(w, sized, g.centreDistance);
    w.key("module");
    numberIf(w, sized, g.module);
    w.key("pairs");
    w.beginArray();
    for (const SizedPair& p : g.pairs)
        writePair(w, p, sized);
    w.endArray();
    w.key("shafts").value(g.shafts);
    w.key("sum").value(g.sum);
    w.key("width");
    // Written in its own type; numberIf() would turn it into an Extended first.
    sized ? w.value(g.width) : w.null();
    w.endObject();
}

void writeShaft(JsonWriter& w, const SizedShaft& s)
{
    w.beginObject();
    w.key("diameter");
    number(w, s.diameter);
    w.key("name").value(s.name);
    w.key("power");
    number(w, s.power);
    w.key("speeds");
    w.beginArray();
    for (const Extended n : s.speeds)
        number(w, n);
    w.endArray();
    w.key("torque");
    number(w, s.torque);
    w.key("torque_speed");
    number(w, s.torqueSpeed);
    w.endObject();
}

}  // namespace

void writeSizingJson(JsonWriter& w, const Sizing& sizing)
{
    // The keys in the order of their bytes, as QJsonObject keeps them.
    const bool computed = !sizing.shafts.empty();
    // Having no shafts is taken as nothing computed.
    w.beginObject();
    w.key("design_speed");
    numberIf(w, computed, sizing.designSpeed);
    w.key("groups");
    w.beginArray();
    for (const SizedGroup& g : sizing.groups)
        writeGroup(w, g);
    w.endArray();
    w.key("message").value(sizing.message);
    w.key("shafts");
    w.beginArray();
    for (const SizedShaft& s : sizing.shafts)
        writeShaft(w, s);
    w.endArray();
    w.key("total_centre_distance");
    // Shafts may be computed while a group could not be sized. The total is null then, though the
    // design speed is still a number.
    numberIf(w, computed && sizing.sized(), sizing.totalCentreDistance);
    w.key("warnings");
    w.beginArray();
    for (const Text& warning : sizing.warnings)
        w.value(warning);
    w.endArray();
    w.endObject();
}

}  // namespace mirtal::cli
