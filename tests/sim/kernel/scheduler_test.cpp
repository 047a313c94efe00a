/*
 * Pins down the order in which the simulated kernel runs threads, hands over mutexes and wakes
 * sleepers. A test spawns rivals from its own thread, then sleeps, blocks or spins to let them
 * run, and compares the recorded order. Clock readings are compared exactly, because time is
 * simulated.
 */
#include "platform/mutex.h"
#include "sim/kernel/kernel.h"

#include <gmock/gmock.h>

#include <mutex>

namespace {

using testing::ElementsAre;

using Events = std::vector<std::string>;

TEST(Scheduler, RunsByPriorityThenInOrderOfArrival) {
    Events events;
    const auto spawnNoting = [&](const char* name, int priority) {
        sim::spawn(name, priority, [&events, name] { events.push_back(name); });
    };
    spawnNoting("low", 5);
    spawnNoting("first equal", 10);
    spawnNoting("second equal", 10);
    spawnNoting("urgent", 20);
    events.push_back("creator");
    // Only the urgent thread ran inside spawn(); the others get their turn while the creator
    // sleeps.
    platform::sleepFor(1ms);

    EXPECT_THAT(events, ElementsAre("urgent", "creator", "first equal", "second equal", "low"));
}

TEST(Scheduler, ThreadsDueAtOneInstantRunByPriority) {
    std::vector<int> order;
    for (const int priority : {11, 30, 20}) {
        sim::spawn("sleeper", priority, [&order, priority] {
            platform::sleepFor(1h);
            order.push_back(priority);
        });
    }
    // All three outrank the creator, so each reached its own sleep during spawn(). The creator
    // wakes at the same instant but runs last, when the order is complete.
    platform::sleepFor(1h);

    EXPECT_THAT(order, ElementsAre(30, 20, 11));
    EXPECT_EQ(platform::now(), 1h);
}

TEST(Scheduler, MutexGoesToTheMostUrgentWaiter) {
    platform::Mutex mutex;
    std::vector<int> order;
    mutex.lock();
    for (const int priority : {11, 30, 20}) {
        sim::spawn("waiter", priority, [&, priority] {
            const std::lock_guard lock(mutex);
            order.push_back(priority);
        });
    }
    EXPECT_EQ(mutex.lock(), EDEADLK);
    EXPECT_TRUE(order.empty());
    // The waiters outrank the owner, so all three take their turn before unlock() returns.
    mutex.unlock();

    EXPECT_THAT(order, ElementsAre(30, 20, 11));
    EXPECT_EQ(mutex.unlock(), EPERM);
}

TEST(Scheduler, ConditionWakesItsWaiterOrTimesOut) {
    platform::Mutex mutex;
    platform::Condition condition;
    sim::spawn("signaller", 5, [&] {
        platform::sleepFor(3ms);
        const std::lock_guard lock(mutex);
        condition.signal();
    });
    const std::lock_guard lock(mutex);

    EXPECT_EQ(condition.waitUntil(mutex, 10ms), 0);
    EXPECT_EQ(platform::now(), 3ms);
    // The limit is a point in time, not a length: this wait starts at 3 ms and ends at 20 ms, not
    // 23 ms.
    EXPECT_EQ(condition.waitUntil(mutex, 20ms), ETIMEDOUT);
    EXPECT_EQ(platform::now(), 20ms);
    EXPECT_EQ(mutex.owner(), platform::currentThread());
}

TEST(Scheduler, SpinningYieldsOnlyToMoreUrgentThreads) {
    Events events;
    sim::spawn("equal", 10, [&] { events.push_back("equal"); });
    sim::spawn("urgent", 20, [&] {
        platform::sleepFor(1us);
        events.push_back("urgent");
    });
    platform::spinFor(2us);

    EXPECT_THAT(events, ElementsAre("urgent"));
    EXPECT_EQ(platform::now(), 2us);
    // Lets the equal thread finish while the vector it refers to still exists.
    platform::sleepFor(1ms);
}

TEST(Scheduler, PulseTimerKeepsItsBeatWhileTheOwnerIsDelayed) {
    platform::PulseTimer timer;
    EXPECT_FALSE(timer.wait());
    timer.start(8ms);
    platform::sleepFor(3ms);
    // The beat counts from start(), so it falls at 8 ms, not at 3 + 8 = 11 ms.
    EXPECT_TRUE(timer.wait());
    EXPECT_EQ(platform::now(), 8ms);
}

// Threads of equal and of different priorities contend for a mutex, with sleeps that collide.
Events contend() {
    Events events;
    platform::Mutex mutex;
    std::vector<platform::ThreadId> threads;
    const platform::Duration start = platform::now();
    for (int worker = 0; worker < 6; ++worker) {
        threads.push_back(sim::spawn("worker", 8 + worker / 2, [&, worker] {
            for (int round = 0; round < 200; ++round) {
                // Worker 2 in round 3 sleeps 6 % 5 = 1 ms; workers 0 and 5 never pause here, so
                // wake-ups often coincide.
                platform::sleepFor((worker * round % 5) * 1ms);
                const std::lock_guard lock(mutex);
                platform::sleepFor(round % 2 * 1ms);
                // Times are relative to the start, since the second run begins at a later clock
                // reading.
                events.push_back(std::to_string(worker) + " at " +
                                 std::to_string((platform::now() - start) / 1ms));
            }
        }));
    }
    for (const platform::ThreadId thread : threads) {
        platform::joinThread(thread);
    }
    return events;
}

TEST(Scheduler, TwoRunsGiveTheSameOrderOfEvents) {
    const Events first = contend();
    EXPECT_EQ(first.size(), 1200U);
    EXPECT_EQ(contend(), first);
}

void lockInOppositeOrders() {
    platform::Mutex first;
    platform::Mutex second;
    first.lock();
    sim::spawn("rival", 20, [&] {
        second.lock();
        first.lock();
    });
    second.lock();
}

TEST(SchedulerDeathTest, DeadlockNamesTheBlockedThreads) {
    // The rival outranks the host, so it holds the second mutex and waits for the first before the
    // host asks for the second. The death test runs this in a child process, whose exit leaves
    // this one alone.
    EXPECT_EXIT(lockInOppositeOrders(), testing::ExitedWithCode(1),
                "deadlock.*\n.*\"host\" waits for a mutex\n.*\"rival\" waits for a mutex");
}

} // namespace
