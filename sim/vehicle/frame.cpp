/*
 * Prints a frame as one line of text, telling the sender from the identifier alone.
 */
#include "sim/vehicle/frame.h"

#include <iomanip>
#include <sstream>

namespace sim {

std::string Frame::describe() const {
    std::ostringstream line;
    line << (sbus::isSentFrame(id) ? "hmi" : "vehicle") << " 0x" << std::hex << std::uppercase
         << std::setfill('0') << std::setw(4) << unsigned{id};
    for (const u8 byte : bytes) {
        // The width lasts for one number only, unlike the base and the fill, so each byte sets it
        // again.
        line << ' ' << std::setw(2) << unsigned{byte};
    }
    return line.str();
}

} // namespace sim
