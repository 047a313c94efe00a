// A seeded soak of the whole process. Minute after simulated minute the vehicle sends random
// signals, in range and out of it, random texts and frames, presses buttons, turns the ignition,
// changes the language, spoils words on the link and upsets its transfers. The last seconds of each
// minute are quiet: the vehicle goes back to where it started, and the cluster must take every
// frame, the speedometer must follow its signal, and the trace log, the render lists and the
// display must be clean. At the end the heap and the video memory must be no larger than half-way
// through.
//
//     HMI_SOAK_MINUTES=480 HMI_SOAK_SEED=7 build/release/tests/soak_tests
//
// Without a seed the run picks one. A failure names the seed and the simulated time, and the same
// seed replays the same run exactly, since the kernel is deterministic: a shorter run is the start
// of a longer one. HMI_TRACE_FILE must name a file, as the trace log is read back.
#include "display/target/egl_frame.h"
#include "display/target/render_list.h"
#include "hmi_logic/core/signals/cluster_signals.h"
#include "sim/board/display/display_controller.h"
#include "sim/board/video_arena.h"
#include "sim/vehicle/text_signals.h"
#include "sim/vehicle/welcome_sequence.h"
#include "tests/soak/soak_health.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/cluster_test.h"

#include <algorithm>
#include <map>
#include <random>

namespace {

using platform::Duration;

constexpr auto kRound = 1min;
constexpr auto kQuietSpell = 10s;
constexpr auto kLongestPause = 400ms;
constexpr auto kLongestHold = 2500ms;
constexpr auto kRecovery = 3s;
constexpr u32 kFullScaleSpeed = 2500;
constexpr u32 kLastLanguage = 22;
constexpr u32 kHighestNoise = 2; // percent of the words
constexpr u32 kMostLinkFaults = 3;
constexpr auto kLongestTipHold = 3s;
constexpr int kDefaultMinutes = 3;
constexpr int kProgressEvery = 10; // minutes

// What may be added between the two measurements by caches that are still filling, such as the
// shaper's; a leak of a few bytes a frame soon passes it. In video memory, the pictures that the
// engine keeps change with what was shown last.
constexpr std::size_t kHeapAllowance = 256 << 10;
constexpr u64 kVideoAllowance = 4 << 20;

// Errors include a render list that overflowed and the engine's other complaints.
constexpr std::string_view kTraceFaults[] = {"assertion failed", " ERROR "};

enum class Action { Number, Text, Frame, Press, Ignition, Language, Noise, LinkFault };

// How often each happens, out of the sum.
constexpr std::pair<Action, double> kActionWeights[] = {
    {Action::Number, 40},  {Action::Text, 8},     {Action::Frame, 8}, {Action::Press, 25},
    {Action::Ignition, 4}, {Action::Language, 6}, {Action::Noise, 5}, {Action::LinkFault, 4},
};

// Code points for random texts: plain and accented Latin, Arabic, Chinese and control characters.
constexpr std::pair<char32_t, char32_t> kTextRanges[] = {
    {0x20, 0x7E}, {0xA0, 0x17F}, {0x600, 0x6FF}, {0x4E00, 0x9FFF}, {0x01, 0x1F},
};

std::optional<long long> fromEnvironment(const char* name) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return std::nullopt;
    }
    return std::strtoll(text, nullptr, 10);
}

void appendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | code >> 6);
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | code >> 12);
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

class Soak : public ClusterTest {
protected:
    struct Sample {
        std::size_t heap;
        u64 video;
        std::size_t allocations;
    };

    Soak() {
        for (const SbusFrameId id : sbus::allFrames()) {
            if (!sbus::isSentFrame(id)) {
                mFrames.push_back(id);
                for (const Signal signal : sbus::signalsOf(id)) {
                    (sbus::isText(signal) ? mTexts : mNumbers).push_back(signal);
                }
            }
        }
        std::vector<double> weights;
        for (const auto& [action, weight] : kActionWeights) {
            weights.push_back(weight);
        }
        mActions = {weights.begin(), weights.end()};
    }

    std::string where() const { return soak::position(mSeed); }

    u32 below(u32 bound) { return std::uniform_int_distribution<u32>(0, bound - 1)(mRandom); }
    u32 upTo(u32 highest) { return std::uniform_int_distribution<u32>(0, highest)(mRandom); }
    template <typename T>
    const T& oneOf(const std::vector<T>& choices) {
        return choices[below(static_cast<u32>(choices.size()))];
    }
    Duration someTime(Duration longest) {
        return std::uniform_int_distribution<Duration::rep>(0, longest.count())(mRandom) * 1ns;
    }

    // Mostly the small values that most signals use, but also their largest and anything between.
    u32 numberFor(Signal signal) {
        const u32 largest = sbus::maxValueOf(signal);
        switch (below(3)) {
        case 0: return upTo(std::min(largest, 15U));
        case 1: return largest;
        default: return upTo(largest);
        }
    }

    std::string randomText(Signal signal) {
        std::string text;
        const u32 length = upTo(static_cast<u32>(sim::textCapacity(signal)) + 4);
        for (u32 i = 0; i < length; ++i) {
            const auto& [first, last] = kTextRanges[below(std::size(kTextRanges))];
            appendUtf8(text, first + upTo(last - first));
        }
        return text;
    }

    // Bad acknowledges, abandoned transfers, or the vehicle's hold on the transfer line.
    void spoilLink() {
        sim::LinkPeer& link = vehicle.link();
        switch (below(3)) {
        case 0: link.faults().refusals += 1 + below(kMostLinkFaults); break;
        case 1: link.faults().stalls += 1 + below(kMostLinkFaults); break;
        default:
            link.setTipStuck(true);
            vehicle.wait(someTime(kLongestTipHold));
            link.setTipStuck(false);
            break;
        }
    }

    void act() {
        switch (kActionWeights[mActions(mRandom)].first) {
        case Action::Number: {
            const Signal signal = oneOf(mNumbers);
            vehicle.post(signal, numberFor(signal));
            break;
        }
        case Action::Text: {
            const Signal signal = oneOf(mTexts);
            vehicle.store(signal, randomText(signal));
            vehicle.post(sbus::frameOf(signal));
            break;
        }
        case Action::Frame: {
            const SbusFrameId id = oneOf(mFrames);
            std::vector<u8> bytes(nw_sil_frame_length(id));
            std::ranges::generate(bytes, [this] { return static_cast<u8>(below(256)); });
            vehicle.store(id, bytes);
            vehicle.post(id);
            break;
        }
        case Action::Press: {
            const Signal button = sim::buttonSignal(below(2) == 0 ? sim::Pad::Lh : sim::Pad::Rh,
                                                    static_cast<sim::Button>(below(5)));
            vehicle.post(button, 1);
            vehicle.wait(someTime(kLongestHold));
            vehicle.post(button, 0);
            break;
        }
        case Action::Ignition:
            if (below(2) == 0) {
                sim::toggleIgnition(vehicle);
            } else {
                vehicle.post(
                    {{Signal::u8IgnPosition, upTo(3)}, {Signal::u8WelcomeDataState, upTo(15)}});
            }
            break;
        case Action::Language:
            vehicle.post(Signal::u8StgLanguageStatus,
                         below(5) == 0 ? upTo(255) : upTo(kLastLanguage));
            break;
        case Action::Noise:
            mNoisy = !mNoisy;
            vehicle.noise(mNoisy ? 1 + below(kHighestNoise) : 0, static_cast<u32>(mRandom()));
            break;
        case Action::LinkFault: spoilLink(); break;
        }
    }

    // The vehicle goes back to the state it started in, and the cluster must take all of it.
    void calmDown() {
        mNoisy = false;
        vehicle.noise(0, 0);
        vehicle.link().faults() = {};
        for (const SbusFrameId id : mFrames) {
            if (vehicle.bytes(id) != mStart.at(id) && !vehicle.frame(id, mStart.at(id))) {
                ADD_FAILURE() << "the cluster no longer takes frame " << id << ", " << where();
                return;
            }
        }
        vehicle.wait(kRecovery);
    }

    void expectSpeedometerFollows() {
        for (int check = 0; check < 2; ++check) {
            const u32 speed = upTo(kFullScaleSpeed);
            if (!vehicle.set(Signal::u16SpeedGauge, speed)) {
                ADD_FAILURE() << "the cluster does not take the speed, " << where();
                return;
            }
            wait(kSettlingTime);
            EXPECT_EQ(shownValue("speedometer_gauge"), static_cast<i32>(speed))
                << "the speedometer stopped following its signal, " << where();
        }
    }

    void expectCleanRecords() {
        for (const std::string& line : mTrace.newLinesWith(kTraceFaults)) {
            ADD_FAILURE() << "the trace log says: " << line << "\n" << where();
        }
        EXPECT_LE(eglMaxListConsumed.load(), tEglRenderList::kCapacity)
            << "a render list overflowed, " << where();
        EXPECT_EQ(sim::displayController().faultyLists(), 0U)
            << "the controller met a faulty list, " << where();
    }

    Sample sample() const {
        return {soak::heapInUse(), sim::videoArena().bytesInUse(), gAllocationCount.load()};
    }

    void report(int minute, int minutes, const Sample& now, const Sample& before) {
        const sim::LinkPeer::Statistics& link = vehicle.link().statistics();
        std::printf("soak: %d min, heap %zu KiB, video memory %llu KiB, %zu allocations a minute, "
                    "%u transfers, %u damaged\n",
                    minute, now.heap >> 10, static_cast<unsigned long long>(now.video >> 10),
                    (now.allocations - before.allocations) / static_cast<std::size_t>(minutes),
                    link.transfers, link.damagedMessages);
        std::fflush(stdout);
    }

    void expectNoGrowth(const std::vector<Sample>& samples) const {
        if (samples.size() < 2) {
            return;
        }
        const Sample& halfway = samples[samples.size() / 2];
        const Sample& last = samples.back();
        EXPECT_LE(last.heap, halfway.heap + kHeapAllowance)
            << "the heap grew from " << halfway.heap << " to " << last.heap << " bytes, "
            << where();
        EXPECT_LE(last.video, halfway.video + kVideoAllowance)
            << "video memory grew from " << halfway.video << " to " << last.video << " bytes, "
            << where();
    }

    std::mt19937_64 mRandom;
    u64 mSeed = 0;
    soak::TraceWatch mTrace;
    std::vector<SbusFrameId> mFrames;
    std::vector<Signal> mNumbers;
    std::vector<Signal> mTexts;
    std::discrete_distribution<std::size_t> mActions;
    std::map<SbusFrameId, std::vector<u8>> mStart;
    bool mNoisy = false;
};

TEST_F(Soak, KeepsWorkingUnderRandomInput) {
    mSeed = static_cast<u64>(fromEnvironment("HMI_SOAK_SEED").value_or(std::random_device{}()));
    const int minutes =
        static_cast<int>(fromEnvironment("HMI_SOAK_MINUTES").value_or(kDefaultMinutes));
    mRandom.seed(mSeed);
    soak::reportFatalEndsOf(mSeed);
    std::printf("soak: seed %llu, %d simulated minutes; HMI_SOAK_SEED=%llu replays it\n",
                static_cast<unsigned long long>(mSeed), minutes,
                static_cast<unsigned long long>(mSeed));
    std::fflush(stdout);
    ASSERT_TRUE(mTrace.readable()) << "the trace log " << mTrace.path() << " cannot be read back";

    vehicle.respond(true);
    start();
    ASSERT_FALSE(HasFailure()) << where();
    for (const SbusFrameId id : mFrames) {
        mStart[id] = vehicle.bytes(id);
    }

    std::vector<Sample> samples;
    Sample lastReport = sample();
    int lastReportMinute = 0;
    for (int minute = 1; minute <= minutes && !HasFailure(); ++minute) {
        const Duration end = platform::now() + kRound;
        while (platform::now() < end - kQuietSpell) {
            act();
            vehicle.wait(someTime(kLongestPause));
        }
        calmDown();
        expectSpeedometerFollows();
        expectCleanRecords();
        forgetSent();
        vehicle.wait(end - platform::now());
        samples.push_back(sample());
        if (minute % kProgressEvery == 0 || minute == minutes) {
            report(minute, minute - lastReportMinute, samples.back(), lastReport);
            lastReport = samples.back();
            lastReportMinute = minute;
        }
    }
    expectNoGrowth(samples);
    if (HasFailure()) {
        std::printf("soak: replay with HMI_SOAK_SEED=%llu\n",
                    static_cast<unsigned long long>(mSeed));
    }
}

} // namespace
