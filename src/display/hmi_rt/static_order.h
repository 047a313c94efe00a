// The order in which static objects that depend on each other are constructed, whatever the link
// order. Objects without a rank, the screens' among them, come after all of these; destruction runs
// backwards. The rank goes on the definition:
//
//     [[gnu::init_priority(static_order::kCacheMutex)]] cHM_Mutex gCacheMutex("GfxCache");
#pragma once

namespace static_order {

constexpr int kThreadChainMutex = 1000;
constexpr int kWatchdog = 1001;
constexpr int kTraceLogger = 1002;
constexpr int kCacheMutex = 1003;

} // namespace static_order
