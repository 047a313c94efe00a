/*
 * Carries out test commands that put pictures or plain colours on a separate test layer, and
 * answers over the bus whether they worked. The public functions store a command's arguments in
 * state and then broadcast an event, whose handler reads them back. Commands that show something
 * go through enterMode, which tidies up after the previous mode and switches the layer on or off.
 */
#include "hmi_logic/features/end_of_line/end_of_line_chart.h"

#include "hmi_logic/core/chart.h"
#include "hmi_logic/features/end_of_line/test_layer.h"
#include "infrastructure/sbus/send.h"

namespace {

// Position means that a calibration picture is up, the one mode in which the layer may be moved.
enum class Mode : u8 { Exit, Picture, Colour, Position };
enum class Response : u8 { Done = 1, NotSupported = 3 };

// The mode, and the arguments of the last command.
struct State {
    Mode mode = Mode::Exit;
    EolScreen screen = EolScreen::Red;
    u8 red = 0;
    u8 green = 0;
    u8 blue = 0;
    i8 x = 0;
    i8 y = 0;
};

State state;

void HmiEol_SendStatus(bool done) {
    sbus::send(Signal::EolResponse,
               static_cast<u32>(done ? Response::Done : Response::NotSupported));
}

// The offsets go back first, while the layer is still on, or they would shift a later picture.
void enterMode(Mode mode) {
    if (state.mode == Mode::Position) {
        HmiEol_SetLayerPosition(0, 0);
    }
    HmiEol_SetActiveMode(mode == Mode::Exit ? EolDisplay::Normal : EolDisplay::TestLayer);
    state.mode = mode;
}

void showScreen(Mode mode) {
    enterMode(mode);
    // The check comes first, so HmiEol_ShowScreen is never given a screen that is not supported.
    // Either failure is answered with NotSupported.
    HmiEol_SendStatus(HmiEol_IsScreenSupported(state.screen) && HmiEol_ShowScreen(state.screen));
}

void showColour() {
    enterMode(Mode::Colour);
    HmiEol_SendStatus(HmiEol_FillColor(state.red, state.green, state.blue));
}

void moveCalibrationPicture() {
    // Outside Position mode the command is dropped without an answer, since offsets would shift a
    // picture not meant to move.
    if (state.mode == Mode::Position) {
        HmiEol_SetLayerPosition(state.x, state.y);
        HmiEol_SendStatus(true);
    }
}

void hmi_eol_model_during_run(EolEvent event) {
    switch (event) {
    case EolEvent::Picture: showScreen(Mode::Picture); break;
    case EolEvent::CalibrationPicture: showScreen(Mode::Position); break;
    case EolEvent::Colour: showColour(); break;
    case EolEvent::Position: moveCalibrationPicture(); break;
    // Leaving puts the normal display back and sends no response.
    case EolEvent::Leave: enterMode(Mode::Exit); break;
    default: break;
    }
}

// Declared early because the chart takes it as an argument while its body uses the chart.
void enterRunning();

EolEvent hmi_eol_model_current_event = EolEvent::None;
Chart<EolEvent> chart{hmi_eol_model_current_event, enterRunning, hmi_eol_model_during_run};

void enterRunning() {
    if (!HmiEol_CreateLayer()) {
        // Without the layer there is nothing to draw on, so the chart is told to keep waiting.
        chart.keepWaiting();
    }
}

} // namespace

void hmi_eol_model_reset_event() { chart.resetEvent(); }

void hmi_eol_model_initialize() {
    chart.initialize();
    state = {};
}

void hmi_eol_model_gateway() { chart.gateway(); }

void hmi_eol_model_event(EolEvent event) { chart.broadcast(event); }

void hmi_eol_model_picture_event(u8 picture) {
    // Stored before the broadcast, because the event itself carries no arguments.
    state.screen = EolScreen{picture};
    // Only these two pictures lead to Position mode and so accept offsets.
    const bool calibration = state.screen == EolScreen::TachometerCalibration ||
                             state.screen == EolScreen::SpeedometerCalibration;
    chart.broadcast(calibration ? EolEvent::CalibrationPicture : EolEvent::Picture);
}

void hmi_eol_model_event_1(u8 red, u8 green, u8 blue) {
    state.red = red;
    state.green = green;
    state.blue = blue;
    chart.broadcast(EolEvent::Colour);
}

// The offsets are stored in every mode but reach the layer only in Position mode. They replace the
// previous ones rather than adding to them: 3 and then 5 leaves the layer at 5.
void hmi_eol_model_event_4(i8 x, i8 y) {
    state.x = x;
    state.y = y;
    chart.broadcast(EolEvent::Position);
}
