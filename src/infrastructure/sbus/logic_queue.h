// The HMI logic's queue. The logic creates and reads it; the link and the view layer post to it.
#pragma once

#include "infrastructure/sbus/queue_message.h"
#include "platform/logic_queue_name.h"
#include "platform/os.h"

#include <atomic>

using HmiLogicQueueMsg = sbus::QueueMessage<HmiLogicMessageType>;

static_assert(sizeof(HmiLogicQueueMsg) == kOsMaxMessageSize);

// The invalid id until HmiLogicTaskStart has created the queue.
inline std::atomic<OsId> ulHmiLogicQueueID{kOsInvalidId};
