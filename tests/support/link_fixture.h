// The link with the vehicle at one end and, in place of the HMI logic, only the logic's queue.
#pragma once

#include "infrastructure/sbus/apps_task.h"
#include "infrastructure/sbus/logic_queue.h"
#include "sim/vehicle/vehicle.h"

#include <gmock/gmock.h>

class LinkTest : public testing::Test {
protected:
    // In the order of the process's entry.
    static void startLink(sim::Duration logicStartUpTime = {}) {
        sbus_apps_StartTask();
        platform::sleepFor(logicStartUpTime);
        const OsId neverStarted = os_task_create(
            kOsTaskStackSize, kOsTaskPriority, [] {}, 0);
        ulHmiLogicQueueID = os_message_queue_create(kHmiLogicQueueName, neverStarted, kOsQueueDepth,
                                                    kOsQueueWordSize);
        sbus_apps_StartLink();
    }

    // Lets the start message get across as well, and the vehicle send every frame.
    void bringLinkUp() {
        startLink();
        vehicle.postInitialState();
        ASSERT_TRUE(vehicle.flush());
        vehicle.wait(1ms);
        takeLogicFrames();
    }

    // Both in the words of the link log.
    static std::vector<std::string> takeLogicFrames() {
        std::vector<std::string> lines;
        for (HmiLogicQueueMsg message; os_message_queue_get(ulHmiLogicQueueID, &message);) {
            EXPECT_EQ(message.type, HmiLogicMessageType::ReceivedFrame);
            const sbus::FrameBytes bytes = message.frame();
            lines.push_back(sim::Frame{message.frameId(), {bytes.begin(), bytes.end()}}.describe());
        }
        return lines;
    }

    std::vector<std::string> takeVehicleFrames() {
        std::vector<std::string> lines;
        for (const sim::Frame& frame : vehicle.received()) {
            lines.push_back(frame.describe());
        }
        vehicle.clearReceived();
        return lines;
    }

    // What the link prints while `action` runs and until it has gone quiet.
    template <typename Action>
    std::string printedBy(Action action) {
        testing::internal::CaptureStdout();
        action();
        vehicle.settle();
        return testing::internal::GetCapturedStdout();
    }

    sim::Vehicle vehicle;
};
