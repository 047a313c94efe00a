/*
 * Replies to each services command with a status word and a response code. The memory test results
 * are read once into a variable, which has to happen before the first command, or all four tests
 * show as failed. The ROM test reports from its own thread through a callback that fills two
 * atomics, and the status word shows its result only once the state is Finished. A later command
 * therefore fetches the outcome of a test that an earlier one started.
 */
#include "infrastructure/sbus/supplier_services.h"

#include "infrastructure/pelm/self_test/rom_test.h"
#include "infrastructure/sbus/debug_print.h"
#include "infrastructure/sbus/signals.h"
#include "infrastructure/sbus/transmit_path.h"
#include "platform/system_page.h"

#include <atomic>
#include <cstdio>

namespace sbus {
namespace {

constexpr u32 kStartRomTest = 0x85;
constexpr u32 kRomTestStarted = 0xAA;
constexpr u32 kRomTestNotStarted = 0x55;
constexpr int kRomTestPriority = 9;

constexpr u8 kMemoryTestPassed = 0x55;

// The status word has a "failed" bit for each test, and 16 places higher its "has run" bit.
constexpr u32 kMemoryTestBits = 0x00F;
constexpr u32 kRomTestBits = 0x1F0;
constexpr unsigned kFirstRomTestBit = 4;
constexpr unsigned kHasRunShift = 16;

// Finished is final. Running goes back to NotStarted only when the start fails.
enum class RomTestState { NotStarted, Running, Finished };

// One byte a test, the first in the lowest.
u32 sbus_apps_MemTestResult = 0;

// Shared with the test's thread.
std::atomic<RomTestState> rom_checksum_execution_status{RomTestState::NotStarted};
std::atomic<u32> sbus_apps_RomTestStatus{0};

void sbus_apps_RomTestCallback(u32 failedRegions) {
    std::printf("ROM test callback executed, %s (status==0x%x)\n",
                failedRegions == 0 ? "all tests passed!" : "test failed", failedRegions);
    // The result comes first, so that whoever sees Finished finds it.
    sbus_apps_RomTestStatus = failedRegions;
    rom_checksum_execution_status = RomTestState::Finished;
}

u32 statusWord() {
    // The memory tests count as run from the beginning, so their upper bits are always set.
    u32 status = kMemoryTestBits << kHasRunShift;
    for (unsigned test = 0; test < sizeof sbus_apps_MemTestResult; ++test) {
        // Anything but the pass code is a failure. With results of 0x55550055 the second byte is
        // wrong, so test 1 sets bit 1 and the word is 0x000F0002 before the ROM bits.
        if (static_cast<u8>(sbus_apps_MemTestResult >> (8 * test)) != kMemoryTestPassed) {
            status |= 1U << test;
        }
    }
    if (rom_checksum_execution_status == RomTestState::Finished) {
        status |= kRomTestBits << kHasRunShift;
        // The shift binds tighter than the mask. Failed regions 0x3 become 0x30, and regions
        // beyond the fifth are cut off so that they cannot reach other bits.
        status |= sbus_apps_RomTestStatus << kFirstRomTestBit & kRomTestBits;
    }
    return status;
}

// True only when this call started the test. A test that is running or finished is not started
// again, so its result stays.
bool startRomTestOnce() {
    if (rom_checksum_execution_status != RomTestState::NotStarted) {
        return false;
    }
    // Set beforehand, since the test may finish before its start returns.
    rom_checksum_execution_status = RomTestState::Running;
    switch (start_rom_test(kRomTestPriority, sbus_apps_RomTestCallback)) {
    case RomTestStart::Started: std::puts("ROM test starting"); return true;
    case RomTestStart::NoThread: std::puts("ROM test start failed: thread init"); break;
    case RomTestStart::NoCallback: std::puts("ROM test start failed: invalid callback"); break;
    }
    // Lets a later command try again after a failed start.
    rom_checksum_execution_status = RomTestState::NotStarted;
    return false;
}

} // namespace

void readMemoryTestResults() {
    sbus_apps_MemTestResult = platform::findHardwareInfo("ItemVFE", "tag2vfe").value_or(0);
    uart_value_print("sbus_apps_Main, memory test results = 0x%X\n", sbus_apps_MemTestResult);
}

void answerServicesCommand(FrameBytes request) {
    std::array<u8, kLongestSentFrame> reply{};
    // Taken before the command is carried out, so the reply to a start command shows the state
    // from before it.
    nw_sil_write_signal(reply, Signal::PelmServicesStatus, statusWord());

    // Any other command is returned unchanged as the response.
    u32 response = nw_sil_read_signal(request, Signal::PelmServicesCommand);
    if (response == kStartRomTest) {
        response = startRomTestOnce() ? kRomTestStarted : kRomTestNotStarted;
    }
    nw_sil_write_signal(reply, Signal::PelmServicesResponse, response);
    sbus_apps_SendLocked(SBUS_PELM_SERVICES_RESP, reply);
}

} // namespace sbus
