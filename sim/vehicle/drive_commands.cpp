/*
 * Parses one line of a drive file into an action to be run later. The first word picks a parser
 * from kCommands, which reads its arguments from the DriveLine from left to right, so the order of
 * the reads is the command's syntax. Mistakes in the text are thrown while parsing; what depends
 * on the running cluster is thrown by the action. Actions own copies of their arguments, because
 * the line is gone by the time they run.
 */
#include "sim/vehicle/drive_commands.h"

#include "sim/vehicle/signal_names.h"
#include "sim/vehicle/text_signals.h"
#include "sim/vehicle/vehicle.h"

#include <limits>

namespace sim {
namespace {

using Action = Drive::Action;
using Stage = Drive::Stage;

// Equals 86,400,000 ms, the upper limit for the times of wait, press and ramp.
constexpr std::chrono::milliseconds kLongestDuration = std::chrono::hours(24);
constexpr i64 kWholePercent = 100;

template <typename Value>
struct Choice {
    std::string_view word;
    Value value;
};

// Gathers the known words while it searches, so a miss can list them: an unknown pad is answered
// with "lh, rh". Callers that pass a braced list must name Value, which cannot be deduced from
// braces.
template <typename Value, std::size_t Count>
Value choose(DriveLine& line, std::string_view what, const Choice<Value> (&choices)[Count]) {
    const std::string_view word = line.word(what);
    std::string known;
    for (const Choice<Value>& choice : choices) {
        if (choice.word == word) {
            return choice.value;
        }
        known += (known.empty() ? "" : ", ") + std::string(choice.word);
    }
    throw CommandError(std::string(what) + " must be one of " + known + ", not " + inQuotes(word));
}

std::chrono::milliseconds duration(DriveLine& line) {
    return std::chrono::milliseconds(
        line.number("the time in milliseconds", 0, kLongestDuration.count()));
}

Signal vehicleSignal(DriveLine& line) {
    const std::string_view name = line.word("the signal's name");
    const auto signal = signalNamed(name);
    if (!signal) {
        throw CommandError("there is no signal " + inQuotes(name));
    }
    // A drive plays the vehicle's side of the link, so signals in frames that the cluster sends
    // are refused.
    if (sbus::isSentFrame(sbus::frameOf(*signal))) {
        throw CommandError(inQuotes(name) + " is sent by the cluster, not by the vehicle");
    }
    return *signal;
}

u32 signalValue(DriveLine& line, Signal signal) {
    // The lower limit of 0 turns negative numbers away before the cast to unsigned.
    return static_cast<u32>(line.number("the value", 0, sbus::maxValueOf(signal)));
}

// Turns the vehicle's false into an exception, to which Drive::play adds the line.
void requireAcknowledged(bool acknowledged) {
    if (!acknowledged) {
        throw CommandError("the cluster does not acknowledge the frame");
    }
}

Action parseSetText(DriveLine& line, Signal signal) {
    const std::string text = line.quotedText("the value");
    const auto length = textLength(text);
    if (!length) {
        throw CommandError("the text is not UTF-8");
    }
    // Compared by textLength, not by text.size(), which counts bytes.
    if (*length > textCapacity(signal)) {
        throw CommandError("the signal holds at most " + std::to_string(textCapacity(signal)) +
                           " characters");
    }
    return [=](const Stage& stage) { requireAcknowledged(stage.vehicle.set(signal, text)); };
}

Action parseSet(DriveLine& line) {
    const Signal signal = vehicleSignal(line);
    // The signal decides how its value is written, quoted text or a number, and is therefore read
    // first.
    if (sbus::isText(signal)) {
        return parseSetText(line, signal);
    }
    const u32 value = signalValue(line, signal);
    return [=](const Stage& stage) { requireAcknowledged(stage.vehicle.set(signal, value)); };
}

Action parseFrame(DriveLine& line) {
    // The limit of 65535 comes before the cast, so a longer id is an error and is not cut to a
    // valid one.
    const auto id =
        static_cast<SbusFrameId>(line.hexNumber("the frame id", std::numeric_limits<u16>::max()));
    const std::size_t length = nw_sil_frame_length(id);
    // A length of 0 is taken as an id without a frame.
    if (length == 0 || sbus::isSentFrame(id)) {
        throw CommandError("the vehicle sends no frame with this id");
    }
    std::vector<u8> bytes;
    // Takes bytes up to the end of the line or a comment and counts them afterwards, so that the
    // message can give both lengths, such as 8 and 7.
    while (!line.atEnd()) {
        bytes.push_back(static_cast<u8>(line.hexNumber("a byte", std::numeric_limits<u8>::max())));
    }
    if (bytes.size() != length) {
        throw CommandError("the frame's length is " + std::to_string(length) + ", not " +
                           std::to_string(bytes.size()));
    }
    return [=](const Stage& stage) { requireAcknowledged(stage.vehicle.frame(id, bytes)); };
}

sbus::SignalValue rampTarget(DriveLine& line) {
    const Signal signal = vehicleSignal(line);
    if (sbus::isText(signal)) {
        throw CommandError("a text cannot be ramped");
    }
    return {signal, signalValue(line, signal)};
}

// The time follows the first target and holds for all: with signals A and B, "ramp A 100 2000 with
// B 5" moves both within 2000 ms.
Action parseRamp(DriveLine& line) {
    std::vector targets{rampTarget(line)};
    const auto time = duration(line);
    // Any other word stays unread and is reported by expectEnd, for instance a misspelt "with".
    while (line.skip("with")) {
        targets.push_back(rampTarget(line));
    }
    return [=](const Stage& stage) { requireAcknowledged(stage.vehicle.ramp(targets, time)); };
}

// Written as pad, button and time held, as in "press lh ok 200".
Action parsePress(DriveLine& line) {
    const Pad pad = choose<Pad>(line, "the pad", {{"lh", Pad::Lh}, {"rh", Pad::Rh}});
    const Button button = choose<Button>(line, "the button",
                                         {{"up", Button::Up},
                                          {"down", Button::Down},
                                          {"left", Button::Left},
                                          {"right", Button::Right},
                                          {"ok", Button::Ok}});
    const auto time = duration(line);
    return [=](const Stage& stage) { requireAcknowledged(stage.vehicle.press(pad, button, time)); };
}

// Takes no arguments; expectEnd rejects whatever follows the word.
Action parseBoot(DriveLine& /*line*/) {
    return [](const Stage& stage) {
        if (!stage.vehicle.boot()) {
            throw CommandError("the cluster did not report that it is up");
        }
    };
}

Action parseWait(DriveLine& line) {
    // The capture is initialised while parsing, so a bad time is found before the drive starts.
    return [time = duration(line)](const Stage& stage) { stage.vehicle.wait(time); };
}

Action parseCapture(DriveLine& line) {
    return [path = line.wordOrQuotedText("the file name")](const Stage& stage) {
        // Can be checked only at play time, since Drive::play may be called without a capture
        // function.
        if (!stage.capture) {
            throw CommandError("there is no panel to capture");
        }
        stage.capture(path);
    };
}

Action parseRespond(DriveLine& line) {
    const bool on = choose<bool>(line, "the switch", {{"on", true}, {"off", false}});
    return [=](const Stage& stage) { stage.vehicle.respond(on); };
}

Action parseNoise(DriveLine& line) {
    const auto percent = static_cast<u32>(line.number("the percentage", 0, kWholePercent));
    // Takes the full range of a u32, up to 4294967295, which the i64 from number holds without
    // loss.
    const auto seed = static_cast<u32>(line.number("the seed", 0, std::numeric_limits<u32>::max()));
    return [=](const Stage& stage) { stage.vehicle.noise(percent, seed); };
}

// Serves both the lookup and the list of known commands in the error message, so a new command
// needs its parser and one entry here.
constexpr Choice<Action (*)(DriveLine&)> kCommands[] = {
    {"set", parseSet},         {"frame", parseFrame},     {"ramp", parseRamp},
    {"press", parsePress},     {"boot", parseBoot},       {"wait", parseWait},
    {"capture", parseCapture}, {"respond", parseRespond}, {"noise", parseNoise},
};

} // namespace

Action parseDriveCommand(std::string_view text) {
    DriveLine line(text);
    if (line.atEnd()) {
        return {};
    }
    // The chosen parser gets the same line, already past the command's word.
    Action action = choose(line, "the command", kCommands)(line);
    // Done here once for all commands, so a parser need not look for surplus words itself.
    line.expectEnd();
    return action;
}

} // namespace sim
