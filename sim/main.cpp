// The host's entry: reads the command line, powers the board and runs the process on it.

#include "main/hmi_main.h"
#include "sim/board/board.h"
#include "sim/board/file_root.h"
#include "sim/kernel/kernel.h"
#include "sim/kernel/process.h"
#include "sim/panel/panel_window.h"
#include "sim/panel/png_file.h"
#include "sim/vehicle/drive.h"
#include "sim/vehicle/keyboard.h"
#include "sim/vehicle/vehicle.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>

namespace {

constexpr int kDriveFailed = 1;
constexpr int kNoWindow = 1;
constexpr int kLogIncomplete = 1;
// Also the result for a drive file that does not load and a link log that does not open, both
// found before the board has power.
constexpr int kUsageError = 2;

struct Options {
    std::string drive;
    bool headless = false;
    std::string linkLog;
    std::string root = sim::boardRoot();
};

void describeOptions(CLI::App& app, Options& options) {
    app.add_option("--drive", options.drive, "Play this drive file")->option_text("FILE");
    app.add_flag("--headless", options.headless,
                 "Open no window, run as fast as possible and exit at the end of the drive");
    app.add_option("--link-log", options.linkLog,
                   "Write a line for each frame that crosses the link")
        ->option_text("FILE");
    app.add_option("--root", options.root, "The board's root folder (default: the build's own)")
        ->option_text("DIR")
        ->check(CLI::ExistingDirectory);
    app.footer(sim::kKeyboardHelp);
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return std::string("hmi: ") + error.what() +
               "\nUsage: hmi [--drive FILE] [--headless] [--link-log FILE] [--root DIR]\n";
    });
}

void reportUnwritable(const std::string& path) { std::cerr << path << ": cannot write the file\n"; }

// With a window this is the body of a simulated thread, away from the handler in main, so a
// DriveError is turned into a message and a result here.
int play(const sim::Drive& drive, sim::Vehicle& vehicle) {
    try {
        drive.play(vehicle, sim::capturePanel);
    } catch (const sim::DriveError& error) {
        std::cerr << error.what() << '\n';
        return kDriveFailed;
    }
    return 0;
}

int run(const Options& options) {
    sim::Drive drive;
    try {
        // Checked in full before anything starts. Without a file the drive has no steps, and
        // playing it just lets the vehicle settle.
        drive = options.drive.empty() ? sim::Drive() : sim::Drive::load(options.drive);
    } catch (const sim::DriveError& error) {
        std::cerr << error.what() << '\n';
        return kUsageError;
    }

    // Declared before the vehicle, which is given a reference to it, so that the log is destroyed
    // after the vehicle.
    std::ofstream linkLog;
    sim::Vehicle vehicle;
    if (!options.linkLog.empty()) {
        linkLog.open(options.linkLog);
        if (!linkLog) {
            reportUnwritable(options.linkLog);
            return kUsageError;
        }
        vehicle.logTo(linkLog);
    }

    std::optional<sim::PanelWindow> window;
    try {
        if (options.headless) {
            // Must come before the board and the process start, because host threads inherit the
            // setting from the thread that creates them. One core is enough, as a single simulated
            // thread runs at a time.
            sim::keepToOneCore();
        } else {
            window.emplace();
        }
    } catch (const std::runtime_error& error) {
        std::cerr << "hmi: " << error.what() << "; --headless runs without one\n";
        return kNoWindow;
    }

    sim::setBoardRoot(options.root);
    sim::powerOnBoard();
    sim::startProcess(HmiMain);
    int driveResult = 0;
    if (window) {
        // The window needs this thread, and stays up after a drive that went well.
        sim::spawn("drive", platform::kLowestPriority, [&] { driveResult = play(drive, vehicle); });
        window->run(
            [&](std::string_view key, bool pressed) { sim::handleKey(vehicle, key, pressed); },
            [&] { return driveResult == 0 && !sim::processResult(); });
    } else {
        // Without a window this thread plays the drive itself, and the run ends when the last step
        // has settled.
        driveResult = play(drive, vehicle);
    }
    const int processResult = sim::stopProcess();
    // The stream remembers a failed write from any point of the run. Without --link-log it was
    // never opened and still counts as good.
    if (!linkLog) {
        reportUnwritable(options.linkLog);
        return kLogIncomplete;
    }
    // The process's own failure wins: 3 from the process and 1 from the drive give 3.
    return processResult != 0 ? processResult : driveResult;
}

int runCommandLine(int argc, char** argv) {
    CLI::App app("The instrument cluster's HMI process on a simulated board.", "hmi");
    Options options;
    describeOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, and CLI11 returns 0 for it. Its various
        // codes for real mistakes all become 2.
        return app.exit(error) == 0 ? 0 : kUsageError;
    }
    return run(options);
}

} // namespace

int main(int argc, char** argv) {
    // Stays the result when an exception ends the run; the halt below is reached either way.
    int result = EXIT_FAILURE;
    try {
        result = runCommandLine(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "hmi: " << error.what() << '\n';
    }
    sim::halt();
    return result;
}
