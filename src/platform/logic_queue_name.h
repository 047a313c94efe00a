// The name and the message types of the HMI logic's queue, for the vehicle link and the view layer,
// which both post to it and do not know each other.
#pragma once

#include "platform/types.h"

constexpr const char* kHmiLogicQueueName = "HMI Logic Task Q";

enum class HmiLogicMessageType : u32 {
    StartupGo = 0,
    ReceivedFrame = 1,
    WelcomeMark = 2,
};
