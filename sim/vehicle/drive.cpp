/*
 * Turns the text of a drive file into steps and plays them in order. Parsing finishes before the
 * first step runs, and a step keeps its line number, so a mistake found in either phase is
 * reported with file and line.
 */
#include "sim/vehicle/drive.h"

#include "sim/vehicle/drive_commands.h"
#include "sim/vehicle/vehicle.h"

#include <fstream>

namespace sim {

Drive Drive::load(const std::string& path) {
    std::ifstream file(path);
    std::string text;
    for (std::string line; std::getline(file, line);) {
        text += line + '\n';
    }
    // Reading to the end sets eof, even for an empty file. A file that did not open never gets
    // there.
    if (!file.eof()) {
        throw DriveError(path + ": cannot read the file");
    }
    return parse(text, path);
}

Drive Drive::parse(std::string_view text, std::string name) {
    Drive drive;
    drive.mName = std::move(name);
    for (std::size_t line = 1; !text.empty(); ++line) {
        // The last line may lack its newline: for "a\nb" the first round removes two characters
        // and the second clamps to the one left.
        const std::size_t end = std::min(text.find('\n'), text.size());
        try {
            // Blank and comment lines give an empty action and no step, but still count as lines.
            if (Action action = parseDriveCommand(text.substr(0, end))) {
                drive.mSteps.push_back({line, std::move(action)});
            }
        } catch (const CommandError& error) {
            throw drive.errorAt(line, error.what());
        }
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return drive;
}

void Drive::play(Vehicle& vehicle, const CaptureFunction& capture) const {
    for (const Step& step : mSteps) {
        try {
            step.action({vehicle, capture});
        } catch (const std::runtime_error& error) {
            throw errorAt(step.line, error.what());
        }
    }
    vehicle.settle();
}

DriveError Drive::errorAt(std::size_t line, std::string_view reason) const {
    return DriveError{mName + ':' + std::to_string(line) + ": " + std::string(reason)};
}

} // namespace sim
