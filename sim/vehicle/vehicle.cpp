/*
 * Holds the current bytes of the frames that go to the cluster and exchanges frames with it over
 * mLink. The store methods only change bytes, posting hands whole frames to the link, and set,
 * frame and ramp then flush, which waits for the acknowledgements. In the other direction,
 * onDelivery records the cluster's frames, runs their answers and wakes whoever is waiting.
 * Delayed work is queued by after and run by runDueActions.
 */
#include "sim/vehicle/vehicle.h"

#include "sim/vehicle/responses/responses.h"
#include "sim/vehicle/text_signals.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace sim {
namespace {

constexpr Duration kRampStep = 20ms;
constexpr Duration kQuietTime = 50ms;
constexpr Duration kLongestSettling = 1s;

void sleepUntil(Duration time) {
    if (time > platform::now()) {
        platform::sleepFor(time - platform::now());
    }
}

} // namespace

Signal buttonSignal(Pad pad, Button button) {
    const Signal up = pad == Pad::Lh ? Signal::u8LHButtonUp : Signal::u8RHButtonUp;
    // The enum's values are offsets from the up button, so their order must match the order of the
    // signals.
    return sbus::signalAfter(up, static_cast<std::size_t>(button));
}

Vehicle::Vehicle() {
    for (const SbusFrameId id : sbus::allFrames()) {
        // Sent is meant from the cluster's side: those frames come in through onDelivery, and the
        // vehicle keeps no bytes for them.
        if (!sbus::isSentFrame(id)) {
            mFrames[id].resize(nw_sil_frame_length(id));
            sbus::writeFrameDefault(id, mFrames[id]);
        }
    }
    addResponses(*this);
}

bool Vehicle::set(Values values) {
    post(values);
    return flush();
}

bool Vehicle::set(Signal signal, std::string_view text) {
    store(signal, text);
    post(sbus::frameOf(signal));
    return flush();
}

bool Vehicle::frame(SbusFrameId id, const std::vector<u8>& bytes) {
    if (!store(id, bytes)) {
        return false;
    }
    post(id);
    return flush();
}

bool Vehicle::ramp(const std::vector<sbus::SignalValue>& targets, Duration duration) {
    const Duration start = platform::now();
    std::vector<sbus::SignalValue> origins = targets;
    for (sbus::SignalValue& origin : origins) {
        origin.value = value(origin.signal);
    }
    std::vector<sbus::SignalValue> step = origins;
    // The end is left out, so that the exact targets are posted after the loop. A ramp of 50 ms
    // posts at 20 and 40 ms and then the targets at 50 ms; one of 20 ms or less posts only the
    // targets.
    for (Duration elapsed = kRampStep; elapsed < duration; elapsed += kRampStep) {
        // Counted from the start, so the time spent in flush does not add up over the steps.
        sleepUntil(start + elapsed);
        const double done = std::chrono::duration<double>(elapsed) / duration;
        for (std::size_t index = 0; index < step.size(); ++index) {
            step[index].value = static_cast<u32>(
                std::llround(std::lerp(origins[index].value, targets[index].value, done)));
        }
        postAll(step);
        if (!flush()) {
            return false;
        }
    }
    sleepUntil(start + duration);
    postAll(targets);
    return flush();
}

bool Vehicle::press(Pad pad, Button button, Duration duration) {
    if (!set(buttonSignal(pad, button), 1)) {
        return false;
    }
    wait(duration);
    return set(buttonSignal(pad, button), 0);
}

bool Vehicle::boot() {
    // Taken before anything is sent, so the time that flush uses is part of the wait for the
    // cluster.
    const Duration deadline = platform::now() + kPatience;
    postInitialState();
    return flush() && mDelivered.waitUntil([this] { return mClusterUp; }, deadline);
}

void Vehicle::wait(Duration duration) { sleepUntil(platform::now() + duration); }

void Vehicle::postInitialState() {
    // Has to come first, because post holds these frames back until it is set.
    mBooted = true;
    for (const SbusFrameId id : sbus::kInitialStateFrames) {
        post(id);
    }
}

bool Vehicle::flush() {
    // The goal is fixed on entry, so frames handed in later do not prolong the wait. The patience
    // starts afresh with each progress, and a long queue fails only when it stalls.
    for (const u64 last = mLink.handedIn(); mLink.acknowledged() < last;) {
        const u64 before = mLink.acknowledged();
        const auto progressed = [&] { return mLink.acknowledged() > before; };
        if (!mDelivered.waitUntil(progressed, platform::now() + kPatience)) {
            return false;
        }
    }
    return true;
}

void Vehicle::settle() {
    const Duration end = platform::now() + kLongestSettling;
    // Each wake-up starts a new quiet time, up to the overall limit.
    while (platform::now() < end && mDelivered.wait(std::min(platform::now() + kQuietTime, end))) {
    }
}

void Vehicle::store(Signal signal, u32 value) {
    const SbusFrameId id = sbus::frameOf(signal);
    nw_sil_write_signal(mFrames.at(id), signal, value);
    // When the signal is a string type, its texts are encoded again from the remembered UTF-8,
    // since their old bytes no longer fit the type.
    for (const auto& [textSignal, text] : mTexts) {
        if (stringTypeOf(textSignal) == signal) {
            writeText(mFrames.at(id), textSignal, text);
        }
    }
}

void Vehicle::store(Signal signal, std::string_view text) {
    writeText(mFrames.at(sbus::frameOf(signal)), signal, text);
    mTexts[signal] = text;
}

bool Vehicle::store(SbusFrameId id, const std::vector<u8>& bytes) {
    if (!mFrames.contains(id) || bytes.size() != mFrames[id].size()) {
        return false;
    }
    mFrames[id] = bytes;
    // The raw bytes replace these texts; a remembered one would otherwise come back with the next
    // change of its string type.
    std::erase_if(mTexts, [id](const auto& text) { return sbus::frameOf(text.first) == id; });
    return true;
}

void Vehicle::post(SbusFrameId id) {
    // Before the boot, a change to an initial-state frame is only stored, and goes out with
    // postInitialState.
    if (mBooted || std::ranges::count(sbus::kInitialStateFrames, id) == 0) {
        mLink.send({.id = id, .bytes = mFrames.at(id)});
    }
}

void Vehicle::postAll(std::span<const sbus::SignalValue> values) {
    std::vector<SbusFrameId> touched;
    for (const sbus::SignalValue& entry : values) {
        store(entry.signal, entry.value);
        // Each frame is sent once, after all values are stored: three signals in two frames make
        // two sends.
        if (std::ranges::count(touched, sbus::frameOf(entry.signal)) == 0) {
            touched.push_back(sbus::frameOf(entry.signal));
        }
    }
    for (const SbusFrameId id : touched) {
        post(id);
    }
}

u32 Vehicle::value(Signal signal) const {
    return nw_sil_read_signal(mFrames.at(sbus::frameOf(signal)), signal);
}

void Vehicle::answer(SbusFrameId command, Answer answer) {
    mAnswers.emplace(command, std::move(answer));
}

void Vehicle::after(Duration delay, std::function<void()> action) {
    mActions.emplace(platform::now() + delay, std::move(action));
    // The earliest action may be an older one, so the timer follows the front of the queue.
    mActionTimer.startAt(mActions.begin()->first);
}

std::vector<u32> Vehicle::received(Signal signal) const {
    std::vector<u32> values;
    for (const Frame& frame : mReceived) {
        if (frame.id == sbus::frameOf(signal)) {
            values.push_back(frame.value(signal));
        }
    }
    return values;
}

std::optional<Frame> Vehicle::awaitFrame(SbusFrameId id, Duration timeout) {
    // Only frames that arrive from now on count. An index stays valid when the list grows, and it
    // resumes where the last check stopped.
    std::size_t next = mReceived.size();
    const auto arrived = [&] {
        while (next < mReceived.size() && mReceived[next].id != id) {
            ++next;
        }
        return next < mReceived.size();
    };
    if (!mDelivered.waitUntil(arrived, platform::now() + timeout)) {
        return std::nullopt;
    }
    return mReceived[next];
}

void Vehicle::onDelivery(const Frame& frame) {
    if (mLog != nullptr) {
        *mLog << frame.time / 1ms << ' ' << frame.describe() << '\n' << std::flush;
    }
    if (sbus::isSentFrame(frame.id)) {
        // Recorded before the answers run, because calibrateTyres looks up the latest command
        // through received.
        mReceived.push_back(frame);
        if (frame.id == SBUS_INIT_DATA && frame.value(Signal::InitData) == sbus::kInitClusterUp) {
            mClusterUp = true;
        }
        for (auto [at, end] = mAnswers.equal_range(frame.id); mResponding && at != end; ++at) {
            at->second(frame);
        }
    }
    mDelivered.wakeAll();
}

void Vehicle::runDueActions() {
    while (!mActions.empty() && mActions.begin()->first <= platform::now()) {
        // Taken out of the queue before it runs, so an action may itself call after.
        mActions.extract(mActions.begin()).mapped()();
    }
    if (!mActions.empty()) {
        mActionTimer.startAt(mActions.begin()->first);
    }
}

} // namespace sim
