#pragma once
// The strength sizing as the "sizing" object of an answer.

#include "calc/sizing.h"

#include "jsonwriter.h"

namespace mirtal::cli {

// {design_speed, groups [{centre_distance, module, pairs [{d1, d2, da1, da2,
// m_bending, m_contact, torque, z1, z2}], shafts, sum, width}], message,
// shafts [{diameter, name, power, speeds, torque, torque_speed}], warnings,
// total_centre_distance}. What was not sized is null: every figure when the
// input or the settings were refused, a group's geometry when it could not be
// sized, and then the total.
void writeSizingJson(JsonWriter& writer, const Sizing& sizing);

}  // namespace mirtal::cli
