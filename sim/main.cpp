// The host's entry: reads the command line, powers the board and runs the process on it.

#include "main/hmi_main.h"
#include "sim/board/board.h"
#include "sim/board/file_root.h"
#include "sim/kernel/kernel.h"
#include "sim/kernel/process.h"

#include <CLI/CLI.hpp>

namespace {

constexpr int kUsageError = 2;

struct Options {
    bool headless = false;
    std::string root = sim::boardRoot();
};

void describeOptions(CLI::App& app, Options& options) {
    app.add_flag("--headless", options.headless,
                 "Open no window, run as fast as possible and exit at the end of the drive");
    app.add_option("--root", options.root, "The board's root folder (default: the build's own)")
        ->option_text("DIR")
        ->check(CLI::ExistingDirectory);
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return std::string("hmi: ") + error.what() +
               "\nUsage: hmi [--drive FILE] [--headless] [--link-log FILE] [--root DIR]\n";
    });
}

int run(const Options& options) {
    sim::setBoardRoot(options.root);
    sim::powerOnBoard();
    sim::startProcess(HmiMain);
    return sim::stopProcess();
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("The instrument cluster's HMI process on a simulated board.", "hmi");
    Options options;
    describeOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : kUsageError;
    }
    const int result = run(options);
    sim::halt();
    return result;
}
