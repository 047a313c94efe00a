// The commands of a drive file: how each is written and what it does. Any thread may parse a
// command; its action runs where the drive is played.
#pragma once

#include "sim/vehicle/drive.h"
#include "sim/vehicle/drive_line.h"

namespace sim {

// Empty for a line without a command. Throws a CommandError for a mistake, and so does the action
// when it cannot be carried out.
Drive::Action parseDriveCommand(std::string_view text);

} // namespace sim
