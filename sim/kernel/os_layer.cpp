/*
 * Builds the OS layer's tasks, queues, mutexes and timers on the simulated kernel, each kind in a
 * table whose index is the id that callers hold. Queues and timers reach their owner task by
 * posting event bits, which os_event_wait collects and clears together. After os_init, started
 * tasks are held in front of their entry until os_start lets them go; os_start itself then blocks
 * until the shutdown is requested. The shared state needs no lock, because threads of the kernel
 * take turns and switch only inside kernel calls.
 */
#include "sim/kernel/os_layer.h"

#include "platform/mutex.h"
#include "platform/os.h"
#include "sim/kernel/kernel.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

// An id is an index into the table of its kind; ids are not reused.
template <typename Object>
class ObjectTable {
public:
    template <typename... Arguments>
    OsId create(Arguments&&... arguments) {
        // Removed objects still count towards the limit, as their slots stay in the table.
        if (mObjects.size() >= mLimit) {
            return kOsInvalidId;
        }
        mObjects.push_back(std::make_unique<Object>(std::forward<Arguments>(arguments)...));
        return size() - 1;
    }

    // Null for an id that was never given out and for one whose object has been removed.
    Object* find(OsId id) const { return id < size() ? mObjects[id].get() : nullptr; }
    void remove(OsId id) { mObjects[id].reset(); }
    OsId size() const { return static_cast<OsId>(mObjects.size()); }
    // The cap keeps every id below kOsInvalidId, so that no real object can get that value as its
    // id.
    void setLimit(u32 limit) { mLimit = std::min(limit, kOsInvalidId); }

private:
    // Held by pointer so that objects stay where they are as the table grows; queues and timers
    // keep references to their tasks.
    std::vector<std::unique_ptr<Object>> mObjects;
    u32 mLimit = kOsInvalidId;
};

struct Task {
    Task(OsTaskEntry taskEntry, int taskPriority) : entry(taskEntry), priority(taskPriority) {}

    // Bits gather until the task collects them, so the same bit posted twice before that arrives
    // once. They are set before the wake-up, which may switch to the task at once.
    void post(u32 bits) {
        events |= bits;
        eventPosted.wakeAll();
    }

    OsTaskEntry entry;
    int priority;
    std::string name = "task";
    bool started = false;
    u32 events = 0;
    sim::WaitQueue eventPosted{"a task event"};
};

// A ring buffer: the waiting messages begin at oldest and fill count slots, wrapping at the end.
// With 4 slots, oldest 3 and count 2, they are in slots 3 and 0.
struct Queue {
    using Slot = std::array<std::byte, kOsMaxMessageSize>;

    Queue(const char* queueName, Task& ownerTask, u32 depth)
        : name(queueName), owner(ownerTask), slots(depth) {}

    std::string name;
    Task& owner;
    std::vector<Slot> slots;
    std::size_t oldest = 0;
    std::size_t count = 0;
};

class TickTimer {
public:
    explicit TickTimer(Task& owner) : mOwner(owner) {}

    // Like a real tick timer it expires on a tick, at the earliest on the next one.
    void start(u32 ticks, u32 eventMask, bool periodic) {
        const sim::Duration interval = std::max(ticks, 1U) * sim::kTickPeriod;
        mEventMask = eventMask;
        mPeriod = periodic ? interval : sim::Duration::zero();
        // Counts from the last tick, not from now: started at 5.4 ms with 3 ticks, it expires at 8
        // ms. Zero ticks are treated as 1.
        mTimer.startAt(platform::now() / sim::kTickPeriod * sim::kTickPeriod + interval);
    }

    void cancel() { mTimer.cancel(); }

private:
    void expire() {
        if (mPeriod != sim::Duration::zero()) {
            // The callback runs at the expiry, which lies on a tick, so the following periods stay
            // on ticks too.
            mTimer.startAfter(mPeriod);
        }
        // In a timer callback the wake-up only makes the task ready; it runs once the scheduler
        // picks it.
        mOwner.post(mEventMask);
    }

    Task& mOwner;
    u32 mEventMask = 0;
    sim::Duration mPeriod{};
    sim::Timer mTimer{[this] { expire(); }};
};

struct OsLayer {
    ObjectTable<Task> tasks;
    ObjectTable<Queue> queues;
    ObjectTable<platform::Mutex> mutexes;
    ObjectTable<TickTimer> timers;
    // Set only by os_init, so a task started without that call is not held back.
    bool tasksHeld = false;
    bool shutDown = false;
    sim::WaitQueue tasksReleased{"os_start"};
    sim::WaitQueue shutDownRequested{"the system's shutdown"};
};

OsLayer& os() {
    // Never destroyed: at exit the tasks are frozen inside it.
    static OsLayer& layer = *new OsLayer;
    return layer;
}

u64 messageSize(const void* message) {
    OsMessageHeader header{};
    std::memcpy(&header, message, sizeof header);
    // Widened before the multiplication, so that a large word count cannot wrap round to a small
    // size and pass the check in os_message_queue_send.
    return sizeof header + u64{header.wordCount} * sizeof(u32);
}

bool startTimer(OsId id, u32 ticks, u32 eventMask, bool periodic) {
    TickTimer* timer = os().timers.find(id);
    if (timer != nullptr) {
        timer->start(ticks, eventMask, periodic);
    }
    return timer != nullptr;
}

} // namespace

bool os_init(const char* /*processName*/, OsInitHook /*hook*/, int /*priority*/,
             const OsConfig* config, u32 /*flags*/, u32 /*reserved*/) {
    if (config == nullptr) {
        return false;
    }
    os().tasks.setLimit(config->maxObjects);
    os().queues.setLimit(config->maxObjects);
    os().mutexes.setLimit(config->maxObjects);
    os().timers.setLimit(config->maxObjects);
    os().tasksHeld = true;
    return true;
}

void os_start() {
    // Cleared before the wake-up, because a released task may run at once and tests this flag
    // again.
    os().tasksHeld = false;
    os().tasksReleased.wakeAll();
    os().shutDownRequested.waitUntil([] { return os().shutDown; });
}

void sim::shutDownOsLayer() {
    os().shutDown = true;
    os().shutDownRequested.wakeAll();
}

OsId os_task_create(u32 /*stackSize*/, int priority, OsTaskEntry entry, u32 /*flags*/) {
    return entry != nullptr ? os().tasks.create(entry, priority) : kOsInvalidId;
}

bool os_task_name_set(OsId task, const char* name) {
    Task* found = os().tasks.find(task);
    if (found != nullptr) {
        found->name = name;
    }
    return found != nullptr;
}

bool os_task_start(OsId task) {
    Task* found = os().tasks.find(task);
    // The exchange marks the task as started while it tests for an earlier start, so an entry runs
    // at most once.
    if (found == nullptr || std::exchange(found->started, true)) {
        return false;
    }
    // The thread gets a copy of the name as it is now; a name set later does not reach it.
    sim::spawn(found->name, found->priority, [entry = found->entry] {
        os().tasksReleased.waitUntil([] { return !os().tasksHeld; });
        entry();
    });
    return true;
}

u32 os_event_wait(OsId task) {
    Task* found = os().tasks.find(task);
    if (found == nullptr) {
        return 0;
    }
    found->eventPosted.waitUntil([found] { return found->events != 0; });
    // Hands over all the bits at once: after posts of 0x1 and 0x4 it returns 0x5 and leaves 0, so
    // the next call waits for a new post.
    return std::exchange(found->events, 0);
}

OsId os_message_queue_create(const char* name, OsId ownerTask, u32 depth, u32 /*wordSize*/) {
    Task* owner = os().tasks.find(ownerTask);
    return owner != nullptr ? os().queues.create(name, *owner, depth) : kOsInvalidId;
}

OsId os_message_queue_link(const char* name) {
    for (OsId id = 0; id < os().queues.size(); ++id) {
        // Queues are never removed, so every id below size() has an object. Among queues of equal
        // name the one created first wins.
        if (os().queues.find(id)->name == name) {
            return id;
        }
    }
    return kOsInvalidId;
}

bool os_message_queue_send(OsId queue, const void* message) {
    Queue* found = os().queues.find(queue);
    const u64 size = messageSize(message);
    // A queue of depth 0 counts as full here, which also keeps the modulo below from dividing by
    // zero.
    if (found == nullptr || found->count == found->slots.size() || size > kOsMaxMessageSize) {
        return false;
    }
    // The old count is the distance from the oldest message to the first free slot: with 4 slots,
    // oldest 3 and count 2, the message goes to slot (3 + 2) % 4 = 1.
    Queue::Slot& slot = found->slots[(found->oldest + found->count++) % found->slots.size()];
    std::memcpy(slot.data(), message, size);
    // Comes last, since the owner may run before this returns and must find the message stored and
    // counted.
    found->owner.post(kOsQueueEvent);
    return true;
}

bool os_message_queue_get(OsId queue, void* buffer) {
    Queue* found = os().queues.find(queue);
    if (found == nullptr || found->count == 0) {
        return false;
    }
    const Queue::Slot& slot = found->slots[found->oldest];
    // The length comes from the stored header, so the buffer must have room for the message, up to
    // kOsMaxMessageSize bytes.
    std::memcpy(buffer, slot.data(), messageSize(slot.data()));
    found->oldest = (found->oldest + 1) % found->slots.size();
    --found->count;
    return true;
}

OsId os_mutex_create() { return os().mutexes.create(); }

bool os_mutex_lock(OsId mutex) {
    platform::Mutex* found = os().mutexes.find(mutex);
    return found != nullptr && found->lock() == 0;
}

bool os_mutex_unlock(OsId mutex) {
    platform::Mutex* found = os().mutexes.find(mutex);
    return found != nullptr && found->unlock() == 0;
}

bool os_mutex_delete(OsId mutex) {
    platform::Mutex* found = os().mutexes.find(mutex);
    // A mutex that is still locked is kept, unless the kernel has been halted.
    if (found == nullptr || found->destroy() != 0) {
        return false;
    }
    os().mutexes.remove(mutex);
    return true;
}

OsId os_timer_create(OsId ownerTask) {
    Task* owner = os().tasks.find(ownerTask);
    return owner != nullptr ? os().timers.create(*owner) : kOsInvalidId;
}

bool os_timer_start_periodic(OsId timer, u32 ticks, u32 eventMask) {
    return startTimer(timer, ticks, eventMask, true);
}

bool os_timer_start_one_shot(OsId timer, u32 ticks, u32 eventMask) {
    return startTimer(timer, ticks, eventMask, false);
}

bool os_timer_cancel(OsId timer) {
    TickTimer* found = os().timers.find(timer);
    if (found != nullptr) {
        found->cancel();
    }
    return found != nullptr;
}

u32 os_get_system_tick_frequency() { return static_cast<u32>(1s / sim::kTickPeriod); }

// The cast keeps the low 32 bits, so with ticks of 1 ms the count starts again from 0 after about
// 49.7 days.
u32 os_timer_get_system_tick() { return static_cast<u32>(platform::now() / sim::kTickPeriod); }
