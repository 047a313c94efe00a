// Answers the vehicle's supplier-services commands with the results of the memory test and the ROM
// self-test, and starts the latter on request. For the SBUS Apps Task only.
#pragma once

#include "infrastructure/sbus/frames.h"

namespace sbus {

// The boot code has left them in the system page. When it has not, all four count as failed.
void readMemoryTestResults();

void answerServicesCommand(FrameBytes request);

} // namespace sbus
