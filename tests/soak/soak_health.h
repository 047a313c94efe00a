// What the soak watches besides the cluster's answers: the heap, the trace log, and the last words
// of a process that a crash or a sanitizer ends before a test can fail. For the host's main thread.
#pragma once

#include "platform/types.h"

#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace soak {

// "seed 7, at 12 min 3.456 s simulated"
std::string position(u64 seed);

// From now on a crash or a sanitizer's report also prints the position, on standard error.
void reportFatalEndsOf(u64 seed);

// Bytes that the heap has handed out and not yet taken back.
std::size_t heapInUse();

// The lines that the process adds to its trace log, which HMI_TRACE_FILE names.
class TraceWatch {
public:
    TraceWatch();

    // False when the log is not a file that can be read back, such as /dev/null.
    [[nodiscard]] bool readable() const { return mReadable; }
    [[nodiscard]] const std::string& path() const { return mPath; }

    // The lines that arrived since the last call and hold any of the words.
    std::vector<std::string> newLinesWith(std::span<const std::string_view> words);

private:
    std::string mPath;
    std::ifstream mFile;
    std::streamoff mRead = 0;
    bool mReadable = false;
};

} // namespace soak
