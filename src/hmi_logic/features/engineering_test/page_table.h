// How the engineering test pages are described. Logic task only.
#pragma once

#include <algorithm>
#include <limits>

#include "display/hmi_view/screens/etm_view.h"
#include "platform/types.h"

// The accessor of a signal global, whose values beyond `Limit` show as the limit.
template <const auto& Global, u32 Limit = std::numeric_limits<u32>::max()>
u32 EtmGet() {
    return std::min<u32>(Global, Limit);
}

namespace etm {

inline constexpr std::size_t kMostValues = 6;

using Accessor = u32 (*)();
using Values = std::array<u32, kMostValues>;

struct Page;

// Fills in a page that so far has its title and three blank lines.
using Writer = void (*)(tEtmPage& out, const Page& page, const Values& values);

struct Page {
    std::size_t number;
    const wchar_t* title;
    Writer write;
    std::array<Accessor, kMostValues> values{}; // what `write` is given
    const wchar_t* format = nullptr;
    // What stands in for a value whose status is 1, 2 or 3.
    std::array<const wchar_t*, 3> statusTexts{};
    bool refreshes = true; // when one of the values changes
};

// Null for the fault codes and the economy bias, which have state of their own.
const Page* findPage(u8 number);

} // namespace etm
