/*
 * Feeds a client's values to the engine and has the results drawn. A send takes the interface slot
 * and then the engine slot, checks the connection, routes the value and, unless caching is on,
 * flushes if anything changed. Changes made while caching gather in a single flag until the next
 * flush. Once a poll finds the display gone, sending, flushing and opening fail until the
 * connection is closed.
 */
#include "display/engine/client.h"

#include "display/engine/device/locks.h"
#include "display/engine/display.h"
#include "display/engine/redraw.h"
#include "display/engine/routing.h"
#include "display/target/font/font_engine.h"

#include <atomic>
#include <cstdio>
#include <utility>

namespace {

constexpr i32 kOnlyConnection = 0;
constexpr i32 kFailure = -1;
constexpr int kRoutingsPerPoll = 50;

// One slot covers a whole call of the interface, the other the engine's work inside it.
enum class LockSlot : u8 { Engine = 0, Interface = 1 };

class SlotGuard {
public:
    explicit SlotGuard(LockSlot slot) : mSlot(static_cast<u32>(slot)) { gfxLock(mSlot); }
    ~SlotGuard() { gfxUnlock(mSlot); }
    SlotGuard(const SlotGuard&) = delete;
    SlotGuard& operator=(const SlotGuard&) = delete;

private:
    u32 mSlot;
};

// Atomic because clientLookupEventId reads it without taking a lock.
std::atomic<bool> clientConnected = false;
bool clientBreakLoop = false; // the display has gone, and only closing the connection is left
bool clientApiCaching = false;
bool clientApiNeedUpdate = false;
int routingsSincePoll = 0;

bool isConnected(i32 connection) { return connection == kOnlyConnection && clientConnected; }

// Turns away the ids of builtins too, which can be looked up but not sent to.
bool isAnimation(gfxAnimationId id) { return gfxFuncIndexName(id) != nullptr; }

// The steps below return false once the display has gone.

bool pollEngine() {
    routingsSincePoll = 0;
    clientBreakLoop = gfxPollEvents() < 0;
    return !clientBreakLoop;
}

bool flushPending() {
    // Without a pending change the flush succeeds at once, and neither draws nor polls.
    if (!std::exchange(clientApiNeedUpdate, false)) {
        return true;
    }
    gfxFlushOutput();
    return pollEngine();
}

bool route(gfxAnimationId id, gfxAnimationValue value) {
    clientApiNeedUpdate |= gfxRouteIndex(id, value);
    // Keeps events served during long texts and while caching. Counted from 0, a text of 120
    // characters and its closing 0 polls after the 50th and the 100th routing.
    return ++routingsSincePoll < kRoutingsPerPoll || pollEngine();
}

bool flushUnlessCaching() { return clientApiCaching || flushPending(); }

template <typename Work>
i32 withEngine(i32 connection, Work work) {
    // Both slots are taken in the same order throughout, since two calls taking them in opposite
    // orders could block each other.
    const SlotGuard call(LockSlot::Interface);
    if (!isConnected(connection) || clientBreakLoop) {
        return kFailure;
    }
    const SlotGuard engine(LockSlot::Engine);
    return work() ? 0 : kFailure;
}

} // namespace

i32 clientOpenConnection(std::span<const wchar_t* const> /*arguments*/) {
    const SlotGuard call(LockSlot::Interface);
    const SlotGuard engine(LockSlot::Engine);
    if (clientBreakLoop) {
        return kFailure;
    }
    if (!gfxOpenDisplay()) {
        // The engine's own reports go to the trace log, where nobody at a black panel would look.
        if (const char* fonts = FontEngineStartFailure(); *fonts != '\0') {
            std::fprintf(stderr, "hmi: %s, so nothing will be shown\n", fonts);
        } else {
            std::fputs("hmi: cannot open the display, so nothing will be shown\n", stderr);
        }
        return kFailure;
    }
    clientConnected = true;
    return kOnlyConnection;
}

i32 clientCloseConnection(i32 connection) {
    const SlotGuard call(LockSlot::Interface);
    if (!isConnected(connection)) {
        return kFailure;
    }
    const SlotGuard engine(LockSlot::Engine);
    flushPending();
    // The flags are reset after the flush, whose poll may still set clientBreakLoop. Left set, it
    // would block the next clientOpenConnection.
    clientConnected = false;
    clientApiCaching = false;
    clientBreakLoop = false;
    gfxCloseDisplay();
    return 0;
}

i32 clientSetCaching(i32 connection, bool on) {
    return withEngine(connection, [on] {
        // The new setting applies first, so switching caching off draws what has gathered, and
        // switching it on draws nothing.
        clientApiCaching = on;
        return flushUnlessCaching();
    });
}

i32 clientFlush(i32 connection) { return withEngine(connection, flushPending); }

gfxAnimationId clientLookupEventId(i32 connection, const wchar_t* name) {
    return isConnected(connection) && name != nullptr ? gfxLookupAnimation(name) : kNoIndex;
}

i32 clientSendIndexEvent(i32 connection, gfxAnimationId id, gfxAnimationValue value) {
    return withEngine(connection,
                      [=] { return isAnimation(id) && route(id, value) && flushUnlessCaching(); });
}

i32 clientSendIndexText(i32 connection, gfxAnimationId id, const wchar_t* text) {
    const std::wstring_view characters = text != nullptr ? text : L"";
    // The cast keeps values between 0 and 65535, so no character can arrive as kEchoRequest, which
    // is -1. A character above that range loses its upper bits: 0x1F600 arrives as 0xF600.
    const auto routeCharacter = [id](wchar_t c) { return route(id, static_cast<u16>(c)); };
    return withEngine(connection, [&] {
        // The flush waits for the closing 0, so a text causes one redraw at most here. Routing
        // stops early if the display goes.
        return isAnimation(id) && std::ranges::all_of(characters, routeCharacter) && route(id, 0) &&
               flushUnlessCaching();
    });
}

void clientSetReadTextLayout(u8 mode) {
    const SlotGuard call(LockSlot::Interface);
    gfxSetReadTextLayout(mode);
}
