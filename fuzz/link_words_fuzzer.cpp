// Words on the link, as the vehicle's end could send them: messages of any length, with a checksum
// that fits or not. Only the link runs, with the logic's queue at its top, as in the link's tests.
// After every input a proper frame must still get through.
//
// An input is messages, each a byte and then words: the byte's low six bits are the number of
// words less one, and its top bit seals them with the right checksum.

#include "fuzz/support/fuzz_board.h"
#include "fuzz/support/vehicle_frames.h"
#include "infrastructure/sbus/apps_task.h"
#include "infrastructure/sbus/logic_queue.h"
#include "sim/vehicle/vehicle.h"

#include "fuzz/support/input_reader.h"

namespace {

constexpr u8 kSealed = 0x80;
constexpr u8 kWordCount = 0x3F;
constexpr std::size_t kMostMessages = 16;

sim::Vehicle* vehicle = nullptr;

void takeLogicFrames() {
    for (HmiLogicQueueMsg message; os_message_queue_get(ulHmiLogicQueueID, &message);) {
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::powerOnBoard();
    vehicle = new sim::Vehicle;
    sbus_apps_StartTask();
    const OsId neverStarted = os_task_create(
        kOsTaskStackSize, kOsTaskPriority, [] {}, 0);
    ulHmiLogicQueueID =
        os_message_queue_create(kHmiLogicQueueName, neverStarted, kOsQueueDepth, kOsQueueWordSize);
    sbus_apps_StartLink();
    vehicle->postInitialState();
    if (!vehicle->flush()) {
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    fuzzing::InputReader input({data, size});
    for (std::size_t count = 0; count < kMostMessages && !input.empty(); ++count) {
        const u8 kind = input.byte();
        sim::Message words((kind & kWordCount) + 1U);
        for (u16& word : words) {
            word = input.word();
        }
        vehicle->link().sendMessage((kind & kSealed) != 0 ? sim::sealMessage(words) : words);
    }
    vehicle->settle();
    takeLogicFrames();

    if (!vehicle->set(Signal::u8compass_value, vehicle->value(Signal::u8compass_value) ^ 1)) {
        std::fputs("the link no longer carries frames\n", stderr);
        std::abort();
    }
    takeLogicFrames();
    vehicle->clearReceived();
    return 0;
}
