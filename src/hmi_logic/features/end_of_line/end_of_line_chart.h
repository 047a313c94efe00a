// The chart of the end-of-line test, whose pictures replace the whole display. Logic task only.
#pragma once

#include "platform/types.h"

enum class EolEvent : i32 {
    None = -1,
    Start = 2,
    Leave = 5,
};

void hmi_eol_model_reset_event();
void hmi_eol_model_initialize();
void hmi_eol_model_gateway();
void hmi_eol_model_event(EolEvent event);
void hmi_eol_model_picture_event(u8 picture);

// Fills the display with one colour.
void hmi_eol_model_event_1(u8 red, u8 green, u8 blue);

// Shifts a calibration picture.
void hmi_eol_model_event_4(i8 x, i8 y);

// Allocates the test layer unless it exists; returns whether it does.
bool HmiEol_CreateLayer();
