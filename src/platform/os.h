// The OS abstraction layer: tasks, message queues, event bits, mutexes and tick timers, all named
// by ids. Tasks and plain threads may call it; interrupt handlers may not. A call with an id that
// names nothing fails and changes nothing.
#pragma once

#include "platform/types.h"

using OsId = u32;
constexpr OsId kOsInvalidId = 0xFFFF;

// Every message starts with its type and the number of 32-bit words that follow.
struct OsMessageHeader {
    u32 type;
    u32 wordCount;
};
constexpr std::size_t kOsMaxMessageSize = 504;

// A task's event bits: its queue holds messages; the timers use the bits above.
constexpr u32 kOsQueueEvent = 1U << 0;

// What the process passes for each of its tasks and queues.
constexpr u32 kOsTaskStackSize = 0x7FFF;
constexpr int kOsTaskPriority = 12;
constexpr u32 kOsQueueDepth = 0x300;
constexpr u32 kOsQueueWordSize = 4;

struct OsConfig {
    u32 maxObjects;
    u32 processNumber;
    u32 processCount;
};

using OsInitHook = u32 (*)(u32);
using OsTaskEntry = void (*)();

// Tasks that are started between os_init and os_start wait for os_start, which returns only when
// the system shuts down.
bool os_init(const char* processName, OsInitHook hook, int priority, const OsConfig* config,
             u32 flags, u32 reserved);
void os_start();

OsId os_task_create(u32 stackSize, int priority, OsTaskEntry entry, u32 flags);
bool os_task_name_set(OsId task, const char* name);
bool os_task_start(OsId task);

// Blocks until the task has event bits, then returns and clears them.
u32 os_event_wait(OsId task);

OsId os_message_queue_create(const char* name, OsId ownerTask, u32 depth, u32 wordSize);
OsId os_message_queue_link(const char* name);

// Copies the message, whose header gives its length, and sets kOsQueueEvent of the queue's owner.
// False when the queue is full or the message is longer than kOsMaxMessageSize.
bool os_message_queue_send(OsId queue, const void* message);

// Moves the oldest message into a buffer of kOsMaxMessageSize bytes; false when there is none.
bool os_message_queue_get(OsId queue, void* buffer);

OsId os_mutex_create();
bool os_mutex_lock(OsId mutex);
bool os_mutex_unlock(OsId mutex);
bool os_mutex_delete(OsId mutex);

// An expiry sets the mask in the owner's event bits. Starting a running timer restarts it.
OsId os_timer_create(OsId ownerTask);
bool os_timer_start_periodic(OsId timer, u32 ticks, u32 eventMask);
bool os_timer_start_one_shot(OsId timer, u32 ticks, u32 eventMask);
bool os_timer_cancel(OsId timer);

u32 os_get_system_tick_frequency();
u32 os_timer_get_system_tick();
