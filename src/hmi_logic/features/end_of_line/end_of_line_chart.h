// The chart of the end-of-line test, whose pictures replace the whole display. Logic task only.
#pragma once

#include "platform/types.h"

enum class EolEvent : i32 {
    None = -1,
    Picture = 0,
    Colour = 1,
    Start = 2,
    CalibrationPicture = 3,
    Position = 4,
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
