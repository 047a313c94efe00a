// The trace log: time-stamped lines, filtered by module and level, and assertions that are recorded
// without stopping the process. Any thread may log; interrupt handlers may not.
#pragma once

#include "platform/files.h"
#include "platform/types.h"

#include <array>
#include <atomic>
#include <span>
#include <string_view>

// Only the modules in gTraceModuleConfigTable are written.
enum class TraceModule : u32 {
    Trace = 0,
    Thread = 100,
    Mutex = 101,
    ViewPlayer = 704,
    ViewAnimation = 705,
    GfxAnimation = 706,
    EngineMessage = 710,
    ValueAnimation = 713,
    Main = 100400,
};

// The level bits of a module's mask. Its low 16 bits are a sub-mask for the module's own use.
constexpr u32 kTraceError = 0x80000000;
constexpr u32 kTraceWarning = 0x40000000;
constexpr u32 kTraceInfo = 0x20000000;
constexpr u32 kTraceSubMask = 0x0000FFFF;

struct tTraceModuleConfig {
    TraceModule id;
    std::string_view name;
    std::atomic<u32> mask;
};

constexpr std::size_t gTraceModuleConfigTableSize = 4;
extern std::array<tTraceModuleConfig, gTraceModuleConfigTableSize> gTraceModuleConfigTable;

class cHmTraceLogger {
public:
    static constexpr int kNoModule = -1;
    static constexpr const char* kDefaultFile = "/tmp/debug.log";

    // Appends to the file that HMI_TRACE_FILE names, else to the default one.
    cHmTraceLogger();
    ~cHmTraceLogger();

    static cHmTraceLogger* getInstance() { return mpInstance; }

    bool isEnabled(TraceModule module, u32 levelBit) const;

    // Writes the line whether or not the module is enabled.
    [[gnu::format(printf, 5, 6)]] void log(TraceModule module, u32 level, const char* levelText,
                                           const char* format, ...);
    void assertFailed(const char* expression, const char* file, u32 line);

    // The row in the module table, or kNoModule.
    int findModuleById(TraceModule module) const;
    int findModuleByName(std::string_view name) const;

    // These return whether the module exists.
    bool setModuleMask(TraceModule module, u32 bits, bool on);
    bool setModuleMask(std::string_view name, u32 bits, bool on);
    bool setModuleSubMask(TraceModule module, u16 subMask);
    bool setModuleSubMask(std::string_view name, u16 subMask);

    void setEnabled(bool enabled) { mEnabled = enabled; }
    // Copies every line to standard error.
    void setEcho(bool echo) { mEcho = echo; }

private:
    static constexpr std::size_t kLineCapacity = 512;

    bool changeMask(int row, u32 clear, u32 set);

    static cHmTraceLogger mSingleton;
    static cHmTraceLogger* const mpInstance;

    platform::File mFile;
    std::array<char, kLineCapacity> mLine{};
    std::array<char, kLineCapacity> mMessage{};
    std::atomic<bool> mEnabled = true;
    std::atomic<bool> mEcho = false;
    std::span<tTraceModuleConfig> mModules = gTraceModuleConfigTable;
};

// The arguments are evaluated only when the line is written.
#define HM_TRACE(module, level, levelText, ...)                                                    \
    (cHmTraceLogger::getInstance()->isEnabled(module, level)                                       \
         ? cHmTraceLogger::getInstance()->log(module, level, levelText, __VA_ARGS__)               \
         : void())
#define HM_TRACE_ERROR(module, ...) HM_TRACE(module, kTraceError, "ERROR", __VA_ARGS__)
#define HM_TRACE_WARNING(module, ...) HM_TRACE(module, kTraceWarning, "WARNG", __VA_ARGS__)
#define HM_TRACE_INFO(module, ...) HM_TRACE(module, kTraceInfo, "INFO ", __VA_ARGS__)

#define HM_ASSERT(condition)                                                                       \
    ((condition) ? void()                                                                          \
                 : cHmTraceLogger::getInstance()->assertFailed(#condition, __FILE__, __LINE__))
