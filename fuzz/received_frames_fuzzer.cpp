// Frames from the vehicle with any bytes, into the whole process: the link, the logic's handlers
// and charts, the views and the display. The process is started once, and every input sends a few
// frames, each followed by a pause. Afterwards the cluster must still answer and every render list
// must have been sound.
//
// An input is frames, each a byte that picks the frame among those the vehicle sends, a count and
// that many of its first bytes (the rest are 0), and a byte for the pause after it in steps of 2
// ms.

#include "fuzz/support/fuzz_board.h"
#include "fuzz/support/vehicle_frames.h"
#include "hmi_logic/core/signals/cluster_signals.h"
#include "hmi_logic/core/welcome_state.h"
#include "main/hmi_main.h"
#include "sim/board/display/display_controller.h"
#include "sim/kernel/process.h"
#include "sim/vehicle/vehicle.h"

#include "fuzz/support/input_reader.h"

namespace {

constexpr std::size_t kMostFrames = 8;
constexpr auto kPauseStep = 2ms;

sim::Vehicle* vehicle = nullptr;
std::vector<SbusFrameId> frames;

// Equipped, standing and with the ignition on, like the whole-process tests' vehicle.
constexpr sbus::SignalValue kStandingVehicle[] = {
    {Signal::u8IgnPosition, static_cast<u32>(IgnitionPosition::Run)},
    {Signal::u8WelcomeDataState, static_cast<u32>(WelcomeState::Driving)},
    {Signal::u8VOPSConfigAMFM, 1},
    {Signal::u8VOPSConfigNavigation, 1},
    {Signal::u8VOPSConfigEntertainment, 1},
    {Signal::u8VOPSConfigPhone, 1},
    {Signal::u8FuelIFEConfig, 1},
    {Signal::u8AverageSpeedConfig, 1},
    {Signal::u16TachGauge, 150},
    {Signal::sFuelLevel, 335},
    {Signal::sFuelLevelStatus, 1},
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::powerOnBoard();
    frames = fuzzing::vehicleFrames();
    vehicle = new sim::Vehicle;
    vehicle->respond(true);
    for (const sbus::SignalValue& entry : kStandingVehicle) {
        vehicle->store(entry.signal, entry.value);
    }
    sim::startProcess(HmiMain);
    if (!vehicle->boot()) {
        std::fputs("the cluster does not come up\n", stderr);
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    fuzzing::InputReader input({data, size});
    for (std::size_t count = 0; count < kMostFrames && !input.empty(); ++count) {
        const SbusFrameId id = frames[input.byte() % frames.size()];
        const std::size_t length = nw_sil_frame_length(id);
        std::vector<u8> bytes = input.bytes(std::min<std::size_t>(input.byte(), length));
        bytes.resize(length);
        if (!vehicle->frame(id, bytes)) {
            std::fprintf(stderr, "the cluster did not acknowledge frame 0x%04X\n", id);
            std::abort();
        }
        vehicle->wait(input.byte() * kPauseStep);
    }
    vehicle->clearReceived();
    if (sim::displayController().faultyLists() != 0) {
        std::fputs("a render list was faulty\n", stderr);
        std::abort();
    }
    return 0;
}
