// The seat-belt and tyre-pressure pages without their headlines, for the warning popups and the
// menu. Each takes 256 by 124 pixels around `centre`, and its animations' names start with
// `prefix`.
#pragma once

#include "tools/design_compiler/builder.h"

namespace design {

void seatBeltPlan(Group page, const std::string& prefix, Point centre);
void tyrePressurePlan(Group page, const std::string& prefix, Point centre);

} // namespace design
