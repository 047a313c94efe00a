// The link's status lines on standard output, each with the system tick in front. Any thread may
// print. Whatever is longer than 75 characters is reported and cut to 76.
#pragma once

#include "platform/types.h"

// `format` is a literal with one conversion of an int.
void uart_value_printf(bool enable, const char* format, u32 value);

// The text is printed as it stands.
void uart_text_printf(bool enable, const char* text);

inline void uart_value_print(const char* format, u32 value) {
    uart_value_printf(true, format, value);
}
inline void uart_text_print(const char* text) { uart_text_printf(true, text); }
