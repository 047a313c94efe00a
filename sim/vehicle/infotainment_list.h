// The lists that the vehicle's infotainment unit sends to the cluster's list browser. Like the
// vehicle's own calls that do not wait, for threads of the simulated kernel, timers and answers.
#pragma once

#include "sim/vehicle/vehicle.h"

#include <span>

namespace sim {

enum class ListType { Phone = 1, PhoneNumbers = 2, Entertainment = 3 };
enum class NumberKind { Other = 0, Mobile = 1, Home = 2, Work = 3 };
enum class LastCall { None = 0, Received = 1, Dialled = 2, Missed = 3 };

struct ListEntry {
    std::string_view text;
    NumberKind kind = NumberKind::Other;
    LastCall lastCall = LastCall::None;
};

inline constexpr std::size_t kListEntriesPerFrame = 8;

// Does not wait. Of a longer list the frame carries the first entries and the count.
void postList(Vehicle& vehicle, ListType type, std::string_view heading,
              std::span<const ListEntry> entries);

} // namespace sim
