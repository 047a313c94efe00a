// Tells the vehicle the software part numbers. For the SBUS Apps Task only.
#pragma once

namespace sbus {

// Reads the three files and prints what they hold.
void preparePartNumberReply();

void sendPartNumbers();

} // namespace sbus
