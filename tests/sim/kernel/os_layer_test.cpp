/*
 * Tests the task, queue, event and timer calls of the OS layer against the simulated kernel. The
 * tests create tasks mainly as owners for queues and timers, and wait for the tasks' events
 * themselves. Exact times can be expected because they are compared with the simulated clock.
 */
#include "platform/os.h"
#include "sim/kernel/kernel.h"
#include "sim/kernel/process.h"

#include <gtest/gtest.h>

namespace {

// The words fill up what the header leaves of the largest message allowed.
struct Message {
    OsMessageHeader header;
    std::array<u32, (kOsMaxMessageSize - sizeof(OsMessageHeader)) / sizeof(u32)> words;
};

OsId createTask(OsTaskEntry entry = [] {}) {
    return os_task_create(kOsTaskStackSize, kOsTaskPriority, entry, 0);
}

TEST(OsLayer, QueueKeepsOrderAndRefusesWhatItCannotHold) {
    const OsId task = createTask();
    const OsId queue = os_message_queue_create("Q", task, kOsQueueDepth, kOsQueueWordSize);
    EXPECT_EQ(os_message_queue_link("Q"), queue);
    EXPECT_EQ(os_message_queue_link("other"), kOsInvalidId);

    Message message{};
    const auto fullLength = static_cast<u32>(message.words.size());
    message.header.wordCount = fullLength + 1;
    EXPECT_FALSE(os_message_queue_send(queue, &message));
    message.header.wordCount = fullLength;
    EXPECT_FALSE(os_message_queue_send(kOsInvalidId, &message));

    u32 sent = 0;
    // Sends until the queue refuses. The last word carries the message's number, 0 to 767, and
    // sent ends as the count.
    for (; os_message_queue_send(queue, &message); message.words.back() = ++sent) {
    }
    EXPECT_EQ(sent, 768U);
    EXPECT_EQ(os_event_wait(task), kOsQueueEvent);

    // Going round the ring twice shows that it wraps.
    for (u32 expected = 0; expected < 2 * 768; ++expected) {
        ASSERT_TRUE(os_message_queue_get(queue, &message));
        ASSERT_EQ(message.words.back(), expected);
        // Each message read makes room for one more, so the queue is full again after every round.
        message.words.back() = sent++;
        ASSERT_TRUE(os_message_queue_send(queue, &message));
    }
}

TEST(OsLayer, TimersSetTheirBitsOnTicksUntilCancelled) {
    const OsId task = createTask();
    const OsId periodic = os_timer_create(task);
    const OsId oneShot = os_timer_create(task);
    // Starts the timers between two ticks; they still expire on whole ticks, at 50 ms and not
    // 50.3.
    platform::sleepFor(300us);
    os_timer_start_periodic(periodic, 50, 0b010);
    os_timer_start_one_shot(oneShot, 20, 0b100);
    // Replaces the start above, so no event comes at tick 20. At tick 100 both timers fire and
    // their bits arrive together.
    os_timer_start_one_shot(oneShot, 100, 0b100);

    EXPECT_EQ(os_event_wait(task), 0b010U);
    EXPECT_EQ(platform::now(), 50ms);
    EXPECT_EQ(os_event_wait(task), 0b110U);
    EXPECT_EQ(os_timer_get_system_tick(), 100U);

    os_timer_cancel(periodic);
    os_timer_start_one_shot(oneShot, os_get_system_tick_frequency(), 0b1000);
    EXPECT_EQ(os_event_wait(task), 0b1000U);
    EXPECT_EQ(platform::now(), 1100ms);
}

platform::Duration taskBegan;

TEST(OsLayer, TasksWaitForOsStart) {
    sim::startProcess([] {
        // Room for one object, which the task below uses up, so the later createTask() fails.
        const OsConfig config{.maxObjects = 1};
        os_init("test", nullptr, kOsTaskPriority, &config, 0, 0);
        os_task_start(createTask([] { taskBegan = platform::now(); }));
        platform::sleepFor(5ms);
        os_start();
        return 7;
    });
    platform::sleepFor(1s);

    EXPECT_EQ(taskBegan, 5ms);
    EXPECT_EQ(createTask(), kOsInvalidId);
    // The entry function has returned by now, but its 7 is handed over only when the process is
    // stopped.
    EXPECT_FALSE(sim::processResult());
    EXPECT_EQ(sim::stopProcess(), 7);
}

} // namespace
