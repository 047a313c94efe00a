// The queue of the SBUS Apps Task. Any thread may post to it.
#pragma once

#include "infrastructure/sbus/queue_message.h"
#include "platform/os.h"

enum class SbusAppsMessageType : u32 {
    Transmit = 0,
    FatalError = 1,
    LinkError = 2,
    PowerOnStateRequest = 3,
    PartNumberRequest = 4,
    ServicesCommand = 5,
    DebugPrintSelection = 6,
    ReceivedFrameCopy = 7,
    TxReady = 8,
};

using SbusAppsQueueMsg = sbus::QueueMessage<SbusAppsMessageType>;

// Set by sbus_apps_StartTask before anything can post.
inline OsId sbus_apps_QueueID = kOsInvalidId;

namespace sbus {

// Prints the line when the message did not fit.
bool postToAppsTask(const SbusAppsQueueMsg& message, const char* failureLine);

} // namespace sbus
