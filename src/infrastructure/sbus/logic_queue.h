// The HMI logic's queue. The logic creates and reads it; the link and the view layer post to it.
#pragma once

#include "infrastructure/sbus/queue_message.h"
#include "platform/os.h"

#include <atomic>

enum class HmiLogicMessageType : u32 {
    StartupGo = 0,
    ReceivedFrame = 1,
    WelcomeMark = 2,
};

using HmiLogicQueueMsg = sbus::QueueMessage<HmiLogicMessageType>;

static_assert(sizeof(HmiLogicQueueMsg) == kOsMaxMessageSize);

constexpr const char* kHmiLogicQueueName = "HMI Logic Task Q";

// The invalid id until HmiLogicTaskStart has created the queue.
inline std::atomic<OsId> ulHmiLogicQueueID{kOsInvalidId};
