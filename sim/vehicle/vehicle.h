// The vehicle at the other end of the link, as drive files, tests and the keyboard work it. It
// keeps the current bytes of every frame that it sends, and a record of what the cluster has sent.
//
// The calls that wait are for threads of the simulated kernel. All others may also be used from a
// timer's callback and from an answer. Texts are UTF-8.
#pragma once

#include "sim/vehicle/link_peer.h"

#include <iosfwd>
#include <map>
#include <string_view>

namespace sim {

enum class Pad { Lh, Rh };
enum class Button { Up, Down, Left, Right, Ok };

// The signal that is 1 while the button is held.
Signal buttonSignal(Pad pad, Button button);

class Vehicle {
public:
    using Values = std::initializer_list<sbus::SignalValue>;
    using Answer = std::function<void(const Frame& command)>;

    // How long the calls that wait put up with a cluster that does not react.
    static constexpr Duration kPatience = 10s;

    Vehicle();

    // The commands of a drive file. Each waits until its frames are acknowledged, and returns false
    // when they never are. Until boot(), the initial-state frames are only stored.
    bool set(Signal signal, u32 value) { return set({{signal, value}}); }
    bool set(Values values);
    bool set(Signal signal, std::string_view text);
    bool frame(SbusFrameId id, const std::vector<u8>& bytes);
    bool ramp(Signal signal, u32 target, Duration duration) {
        return ramp({{signal, target}}, duration);
    }
    bool ramp(const std::vector<sbus::SignalValue>& targets, Duration duration);
    bool press(Pad pad, Button button, Duration duration = 100ms);
    // False when the cluster does not report that it is up.
    bool boot();
    void wait(Duration duration);
    void respond(bool on) { mResponding = on; }
    void noise(u32 percent, u32 seed) { mLink.setNoise(percent, seed); }

    [[nodiscard]] bool responds() const { return mResponding; }
    [[nodiscard]] bool hasBooted() const { return mBooted; }

    // The first half of boot(), without waiting.
    void postInitialState();
    // Waits until all that has been posted is acknowledged.
    bool flush();
    // Waits until no frame has crossed the link for a while, a second at most.
    void settle();

    // Without waiting: store() changes a frame, post() also sends it as it is now, once for all of
    // its signals among the values.
    void store(Signal signal, u32 value);
    void store(Signal signal, std::string_view text);
    // False when the frame is not the vehicle's or the bytes are not its length.
    bool store(SbusFrameId id, const std::vector<u8>& bytes);
    void post(SbusFrameId id);
    void post(Signal signal, u32 value) { post({{signal, value}}); }
    void post(Values values) { postAll(values); }
    [[nodiscard]] u32 value(Signal signal) const;
    [[nodiscard]] const std::vector<u8>& bytes(SbusFrameId id) const { return mFrames.at(id); }

    // While respond() is on, every answer to a frame is called when that frame arrives.
    void answer(SbusFrameId command, Answer answer);
    // For answers that take time.
    void after(Duration delay, std::function<void()> action);

    // The frames from the cluster, oldest first, and the values that one signal had in them.
    [[nodiscard]] const std::vector<Frame>& received() const { return mReceived; }
    [[nodiscard]] std::vector<u32> received(Signal signal) const;
    void clearReceived() { mReceived.clear(); }
    // The next frame with this id to arrive.
    std::optional<Frame> awaitFrame(SbusFrameId id, Duration timeout = 1s);

    // Writes a line for every frame that is delivered. The stream must outlive the vehicle.
    void logTo(std::ostream& log) { mLog = &log; }
    LinkPeer& link() { return mLink; }

private:
    void postAll(std::span<const sbus::SignalValue> values);
    void onDelivery(const Frame& frame);
    void runDueActions();

    std::map<SbusFrameId, std::vector<u8>> mFrames;
    // Kept so that a text can be encoded again when its string type changes.
    std::map<Signal, std::string> mTexts;
    bool mBooted = false;
    bool mClusterUp = false;

    bool mResponding = false;
    std::multimap<SbusFrameId, Answer> mAnswers;
    std::multimap<Duration, std::function<void()>> mActions;
    Timer mActionTimer{[this] { runDueActions(); }};

    std::vector<Frame> mReceived;
    std::ostream* mLog = nullptr;
    WaitQueue mDelivered{"a frame on the link"};
    LinkPeer mLink{[this](const Frame& frame) { onDelivery(frame); }};
};

} // namespace sim
