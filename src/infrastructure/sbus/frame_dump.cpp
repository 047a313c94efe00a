#include "infrastructure/sbus/frame_dump.h"

#include "infrastructure/sbus/debug_print.h"
#include "infrastructure/sbus/signals.h"

#include <algorithm>
#include <cstdio>

namespace {

// The bits of a direction's control byte.
constexpr u32 kShowBytes = 0x01;
constexpr u32 kModeMask = 0x06;
constexpr u32 kFrameDumpOff = 0x38;
constexpr u32 kSignalDumpOn = 0x40;
constexpr u32 kFrameDumpOn = 0x80;

enum class Mode : u32 { Selected = 0, AllButSelected = 2, All = 4, None = 6 };

constexpr u16 kUnused = 0xFFFF;
using Selection = std::array<u16, 8>;
constexpr Selection kNothing{kUnused, kUnused, kUnused, kUnused,
                             kUnused, kUnused, kUnused, kUnused};

u32 uart_printf_rx_ctrl = kFrameDumpOn | kShowBytes;
u32 uart_printf_tx_ctrl = kFrameDumpOn | kShowBytes;
Selection uart_printf_rx_msg_selected = kNothing;
Selection uart_printf_tx_msg_selected = kNothing;
Selection uart_printf_rx_sig_selected = kNothing;
Selection uart_printf_tx_sig_selected = kNothing;

struct Direction {
    const u32& control;
    const Selection& frames;
    const Selection& signals;
    const char* frameFormat;
    const char* bytesLabel;
    const char* signalFormat;
};

constexpr Direction kReceived{.control = uart_printf_rx_ctrl,
                              .frames = uart_printf_rx_msg_selected,
                              .signals = uart_printf_rx_sig_selected,
                              .frameFormat = "RX: MSG_ID = 0x%X\n",
                              .bytesLabel = "RX_MSG: MsgData[]=",
                              .signalFormat = "RX: SigNum = %d : "};
constexpr Direction kSent{.control = uart_printf_tx_ctrl,
                          .frames = uart_printf_tx_msg_selected,
                          .signals = uart_printf_tx_sig_selected,
                          .frameFormat = "TX: MSG_ID = 0x%X\n",
                          .bytesLabel = "TX_MSG: MsgData[]=",
                          .signalFormat = "TX: SigNum = %d : "};

Selection readSelection(SbusFrameId id, sbus::FrameBytes frame) {
    const std::span<const Signal> signals = sbus::signalsOf(id);
    Selection selection{};
    for (std::size_t slot = 0; slot < selection.size(); ++slot) {
        selection[slot] = static_cast<u16>(nw_sil_read_signal(frame, signals[slot]));
    }
    return selection;
}

bool wantsFrame(const Direction& direction, SbusFrameId id) {
    if ((direction.control & (kFrameDumpOn | kFrameDumpOff)) != kFrameDumpOn) {
        return false;
    }
    const bool selected = std::count(direction.frames.begin(), direction.frames.end(), id) > 0;
    switch (Mode{direction.control & kModeMask}) {
    case Mode::Selected: return selected;
    case Mode::AllButSelected: return !selected;
    case Mode::All: return true;
    default: return false;
    }
}

void dumpFrame(const Direction& direction, SbusFrameId id, sbus::FrameBytes frame) {
    uart_value_print(direction.frameFormat, id);
    if ((direction.control & kShowBytes) == 0) {
        return;
    }
    std::fputs(direction.bytesLabel, stdout);
    for (const u8 byte : frame) {
        std::printf("0x%X,", byte);
    }
    std::putchar('\n');
}

void dumpSignals(const Direction& direction, SbusFrameId id, sbus::FrameBytes frame) {
    for (const u16 number : direction.signals) {
        if (number < sbus::kSignalCount && sbus::frameOf(Signal{number}) == id) {
            uart_value_print(direction.signalFormat, number);
            std::printf("value = 0x%X\n", nw_sil_read_signal(frame, Signal{number}));
        }
    }
}

void dump(const Direction& direction, SbusFrameId id, sbus::FrameBytes frame) {
    if (wantsFrame(direction, id)) {
        dumpFrame(direction, id, frame);
    }
    if ((direction.control & kSignalDumpOn) != 0) {
        dumpSignals(direction, id, frame);
    }
}

} // namespace

bool uart_printf_select(SbusFrameId id, sbus::FrameBytes frame) {
    switch (id) {
    case SBUS_PRINTF_ON_OFF_DATA:
        uart_printf_rx_ctrl = nw_sil_read_signal(frame, Signal::PrintfRxControl);
        uart_printf_tx_ctrl = nw_sil_read_signal(frame, Signal::PrintfTxControl);
        break;
    case SBUS_PRINTF_RX_MSG_SEL_DATA: uart_printf_rx_msg_selected = readSelection(id, frame); break;
    case SBUS_PRINTF_TX_MSG_SEL_DATA: uart_printf_tx_msg_selected = readSelection(id, frame); break;
    case SBUS_PRINTF_RX_SIG_SEL_DATA: uart_printf_rx_sig_selected = readSelection(id, frame); break;
    case SBUS_PRINTF_TX_SIG_SEL_DATA: uart_printf_tx_sig_selected = readSelection(id, frame); break;
    default: return false;
    }
    return true;
}

void uart_printf_tx_msg(SbusFrameId id, sbus::FrameBytes frame) { dump(kSent, id, frame); }

void uart_printf_rx_msg(SbusFrameId id, sbus::FrameBytes frame) { dump(kReceived, id, frame); }
