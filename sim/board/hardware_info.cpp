/*
 * Answers lookups from one stored value: only the item and tag compared below find it, and any
 * other pair gets nothing.
 */
#include "sim/board/hardware_info.h"

#include "platform/system_page.h"

namespace {

constexpr u32 kAllPassed = 0x55555555;

std::optional<u32> memoryTestResults = kAllPassed;

} // namespace

void sim::setMemoryTestResults(std::optional<u32> results) { memoryTestResults = results; }

std::optional<u32> platform::findHardwareInfo(std::string_view item, std::string_view tag) {
    return item == "ItemVFE" && tag == "tag2vfe" ? memoryTestResults : std::nullopt;
}
