// Prints the frames and signals that the vehicle has asked to see. For the SBUS Apps Task only.
#pragma once

#include "infrastructure/sbus/frames.h"

// Takes in one of the five SBUS_PRINTF_* frames; false for any other frame.
bool uart_printf_select(SbusFrameId id, sbus::FrameBytes frame);

void uart_printf_tx_msg(SbusFrameId id, sbus::FrameBytes frame);
void uart_printf_rx_msg(SbusFrameId id, sbus::FrameBytes frame);
