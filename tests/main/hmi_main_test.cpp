/*
 * Runs HmiMain as a simulated process and checks the power-on line, the mutex and the result, once
 * in normal operation and once without a mutex.
 */
#include "main/hmi_main.h"
#include "main/os_mutex.h"
#include "sim/board/port_block.h"
#include "sim/kernel/process.h"

#include <gtest/gtest.h>

namespace {

TEST(Entry, RaisesThePowerOnLineAndRunsUntilShutdown) {
    EXPECT_FALSE(sim::portBlock().powerOnLine());
    sim::startProcess(HmiMain);
    platform::sleepFor(1s);

    EXPECT_TRUE(sim::portBlock().powerOnLine());
    EXPECT_TRUE(HmiOsMutexLock() && HmiOsMutexUnlock() && HmiOsMutexDelete());
    EXPECT_FALSE(HmiOsMutexLock());
    EXPECT_FALSE(sim::processResult());
    EXPECT_EQ(sim::stopProcess(), 0);
}

TEST(Entry, FailsWithoutItsMutexAndLeavesTheLineHigh) {
    sim::startProcess(HmiMain);
    // Uses up the supply of mutexes before the process creates its own, so that its start fails.
    for (int taken = 0; taken < 32; ++taken) {
        os_mutex_create();
    }
    platform::sleepFor(1s);

    EXPECT_EQ(sim::processResult(), -1);
    EXPECT_TRUE(sim::portBlock().powerOnLine());
}

} // namespace
