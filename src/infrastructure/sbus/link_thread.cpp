/*
 * Creates a FIFO-scheduled thread at the given priority and prints its id, or the failure line;
 * the caller gets no result, so a failure shows only in that output.
 */
#include "infrastructure/sbus/link_thread.h"

#include "infrastructure/sbus/debug_print.h"

namespace sbus {

void startLinkThread(const LinkThread& thread, int priority, platform::ThreadId& id) {
    const platform::ThreadAttributes attributes{
        .name = thread.name, .priority = priority, .policy = platform::SchedulingPolicy::Fifo};
    if (platform::createThread(id, attributes, thread.entry) == 0) {
        uart_value_print(thread.successFormat, static_cast<u32>(id));
    } else {
        uart_text_print(thread.failureLine);
    }
}

} // namespace sbus
