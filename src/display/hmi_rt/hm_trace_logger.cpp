/*
 * Formats one time-stamped line per message, appends it to the log file and flushes it, with an
 * optional copy on standard error. One mutex guards the two shared text buffers, the output and
 * changes to the masks. Filtering happens before the call: the trace macros ask isEnabled(), which
 * reads the atomic masks without the lock, while log() itself does not filter. Modules are found
 * by a linear search of a fixed table, so an id without a row counts as disabled and its mask
 * cannot be changed.
 */
#include "display/hmi_rt/hm_trace_logger.h"

#include "display/hmi_rt/static_order.h"
#include "platform/mutex.h"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <ctime>
#include <mutex>

namespace {

constexpr u32 kAllLevels = kTraceError | kTraceWarning | kTraceInfo;

// Initialised at compile time, so it is ready before the logger's own constructor, which already
// logs.
constinit platform::Mutex lineMutex;

template <typename Predicate>
int findRow(std::span<const tTraceModuleConfig> modules, Predicate matches) {
    const auto row = std::find_if(modules.begin(), modules.end(), matches);
    return row != modules.end() ? static_cast<int>(row - modules.begin())
                                : cHmTraceLogger::kNoModule;
}

} // namespace

// Each level starts enabled and the sub-mask bits start at zero. The declared size must match the
// rows: a spare row would be zero-filled, and id 0 is TraceModule::Trace.
constinit std::array<tTraceModuleConfig, gTraceModuleConfigTableSize> gTraceModuleConfigTable{{
    {TraceModule::Thread, "RT_THREAD", kAllLevels},
    {TraceModule::Mutex, "RT_MUTEX", kAllLevels},
    {TraceModule::Trace, "TRACE", kAllLevels},
    {TraceModule::Main, "MAIN", kAllLevels},
}};

[[gnu::init_priority(static_order::kTraceLogger)]] cHmTraceLogger cHmTraceLogger::mSingleton;
cHmTraceLogger* const cHmTraceLogger::mpInstance = &mSingleton;

cHmTraceLogger::cHmTraceLogger() {
    const char* path = std::getenv("HMI_TRACE_FILE");
    // Append mode keeps what earlier runs wrote. If the file cannot be opened, mFile stays empty
    // and lines appear only when the echo is on.
    mFile.reset(std::fopen(path != nullptr ? path : kDefaultFile, "a"));
    log(TraceModule::Trace, kTraceInfo, "INFO ", "Log started");
}

// The watchdog and the thread-chain mutex are destroyed later and must find no file to write to.
cHmTraceLogger::~cHmTraceLogger() { mFile.reset(); }

bool cHmTraceLogger::isEnabled(TraceModule module, u32 levelBit) const {
    const int row = findModuleById(module);
    // The row test must come before the mask test, or kNoModule would index the table at -1.
    return mEnabled && row != kNoModule && (mModules[row].mask & levelBit) != 0;
}

void cHmTraceLogger::log(TraceModule module, u32 level, const char* levelText, const char* format,
                         ...) {
    const std::lock_guard lock(lineMutex);

    const platform::Duration time = platform::calendarTime();
    const auto seconds = static_cast<std::time_t>(time / 1s);
    std::tm local{};
    localtime_r(&seconds, &local);

    std::va_list arguments;
    va_start(arguments, format);
    // A message is cut at 511 characters, and the finished line is cut again because the prefix
    // needs room in a buffer of the same size.
    std::vsnprintf(mMessage.data(), mMessage.size(), format, arguments);
    va_end(arguments);

    // Module 100 prints as 000100. A level bit such as 0x80000000 exceeds kTraceSubMask and prints
    // as 0000, while a sub-mask value of 0x0010 prints as 0010.
    const int length = std::snprintf(
        mLine.data(), mLine.size(), "%02dh%02dm%02d.%03d: %04x %06d %s %04X: %s", local.tm_hour,
        local.tm_min, local.tm_sec, static_cast<int>(time % 1s / 1ms), platform::currentThread(),
        static_cast<int>(module), levelText, level <= kTraceSubMask ? level : 0, mMessage.data());
    if (length < 0) {
        return;
    }
    if (mFile) {
        std::fprintf(mFile.get(), "%s\n", mLine.data());
        std::fflush(mFile.get());
    }
    if (mEcho) {
        std::fprintf(stderr, "/%s\n", mLine.data());
    }
}

void cHmTraceLogger::assertFailed(const char* expression, const char* file, u32 line) {
    // Calling log() directly gets the assertion past the module masks and setEnabled(false).
    log(TraceModule::Trace, 0, "ASSERT", "%s:%d -- %s assertion failed", file,
        static_cast<int>(line), expression);
}

int cHmTraceLogger::findModuleById(TraceModule module) const {
    return findRow(mModules, [module](const auto& row) { return row.id == module; });
}

int cHmTraceLogger::findModuleByName(std::string_view name) const {
    return findRow(mModules, [name](const auto& row) { return row.name == name; });
}

bool cHmTraceLogger::setModuleMask(TraceModule module, u32 bits, bool on) {
    return changeMask(findModuleById(module), bits, on ? bits : 0);
}

bool cHmTraceLogger::setModuleMask(std::string_view name, u32 bits, bool on) {
    return changeMask(findModuleByName(name), bits, on ? bits : 0);
}

bool cHmTraceLogger::setModuleSubMask(TraceModule module, u16 subMask) {
    // Replaces the whole sub-mask and keeps the level bits: 0xE0000000 with sub-mask 0x0005
    // becomes 0xE0000005.
    return changeMask(findModuleById(module), kTraceSubMask, subMask);
}

bool cHmTraceLogger::setModuleSubMask(std::string_view name, u16 subMask) {
    return changeMask(findModuleByName(name), kTraceSubMask, subMask);
}

bool cHmTraceLogger::changeMask(int row, u32 clear, u32 set) {
    if (row == kNoModule) {
        return false;
    }
    const std::lock_guard lock(lineMutex);
    std::atomic<u32>& mask = mModules[row].mask;
    // The load and the store are separate atomic steps, so the lock is what keeps two changers
    // from losing each other's bits.
    mask = (mask & ~clear) | set;
    return true;
}
