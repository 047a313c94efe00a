// Drive files: what the vehicle does, one command a line. README.md lists the commands. Any thread
// may load one; it is played from a thread of the simulated kernel.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

class Vehicle;

// what() reads "FILE:LINE: what is wrong".
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes what the panel shows to a PNG file, or throws a std::runtime_error.
using CaptureFunction = std::function<void(const std::string& path)>;

class Drive {
public:
    // What the commands act on.
    struct Stage {
        Vehicle& vehicle;
        const CaptureFunction& capture;
    };
    using Action = std::function<void(const Stage&)>;

    // Both check every line and throw a DriveError for the first mistake. Nothing runs.
    static Drive load(const std::string& path);
    static Drive parse(std::string_view text, std::string name);

    // Runs the commands in a thread of the simulated kernel, and lets the cluster's last answers
    // arrive. Throws a DriveError at a command that could not be carried out.
    void play(Vehicle& vehicle, const CaptureFunction& capture = {}) const;

private:
    struct Step {
        std::size_t line;
        Action action;
    };

    [[nodiscard]] DriveError errorAt(std::size_t line, std::string_view reason) const;

    std::string mName;
    std::vector<Step> mSteps;
};

} // namespace sim
