#include "tests/soak/soak_health.h"

#include "display/hmi_rt/hm_trace_logger.h"
#include "platform/clock.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define HMI_SOAK_SANITIZED
// The runtime has it, though GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes(); // NOLINT
#else
#include <malloc.h>
#endif

namespace soak {

namespace {

u64 reportedSeed = 0;

int writePosition(std::span<char> text, u64 seed) {
    const auto time = std::chrono::duration_cast<std::chrono::milliseconds>(platform::now());
    return std::snprintf(text.data(), text.size(), "seed %llu, at %lld min %lld.%03lld s simulated",
                         static_cast<unsigned long long>(seed), static_cast<long long>(time / 1min),
                         static_cast<long long>(time % 1min / 1s),
                         static_cast<long long>(time % 1s / 1ms));
}

// Without the heap, which may be what broke.
void sayLastWords() {
    static std::array<char, 128> text{};
    constexpr std::string_view kOpening = "soak: ended with ";
    kOpening.copy(text.data(), kOpening.size());
    const std::span<char> rest = std::span(text).subspan(kOpening.size());
    const int length =
        std::clamp(writePosition(rest, reportedSeed), 0, static_cast<int>(rest.size()) - 2);
    rest[static_cast<std::size_t>(length)] = '\n';
    [[maybe_unused]] const ssize_t written =
        write(STDERR_FILENO, text.data(), kOpening.size() + static_cast<std::size_t>(length) + 1);
}

#ifndef HMI_SOAK_SANITIZED
void onFatalSignal(int signal) {
    sayLastWords();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif

} // namespace

std::string position(u64 seed) {
    std::array<char, 96> text{};
    writePosition(text, seed);
    return text.data();
}

void reportFatalEndsOf(u64 seed) {
    reportedSeed = seed;
#ifdef HMI_SOAK_SANITIZED
    // The sanitizers handle the fatal signals themselves and call this before they end the process.
    __sanitizer_set_death_callback(sayLastWords);
#else
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        std::signal(signal, onFatalSignal);
    }
#endif
}

std::size_t heapInUse() {
#ifdef HMI_SOAK_SANITIZED
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

TraceWatch::TraceWatch() {
    const char* path = std::getenv("HMI_TRACE_FILE");
    mPath = path != nullptr ? path : cHmTraceLogger::kDefaultFile;
    std::error_code error;
    mReadable = std::filesystem::is_regular_file(mPath, error);
    if (mReadable) {
        mFile.open(mPath);
        mFile.seekg(0, std::ios::end);
        mRead = mFile.tellg();
    }
}

std::vector<std::string> TraceWatch::newLinesWith(std::span<const std::string_view> words) {
    std::vector<std::string> found;
    if (!mReadable) {
        return found;
    }
    mFile.clear();
    mFile.seekg(mRead);
    std::string line;
    // A line that the process is still writing is left for the next call.
    while (std::getline(mFile, line) && !mFile.eof()) {
        mRead = mFile.tellg();
        const auto holds = [&line](std::string_view word) {
            return line.find(word) != std::string::npos;
        };
        if (std::ranges::any_of(words, holds)) {
            found.push_back(line);
        }
    }
    return found;
}

} // namespace soak

#ifdef HMI_SOAK_SANITIZED
// The undefined-behaviour sanitizer calls no death callback, but this before each of its reports.
extern "C" void __ubsan_on_report() { soak::sayLastWords(); } // NOLINT
#endif
