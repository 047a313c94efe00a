#include "infrastructure/sbus/debug_print.h"

#include "platform/os.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace {

constexpr int kLongestText = 76;

int tick() { return static_cast<int>(os_timer_get_system_tick()); }

void reportIfTooLong(const char* printer, std::string_view text) {
    if (text.size() >= kLongestText) {
        std::printf("t=%d : %s string too long\n", tick(), printer);
    }
}

} // namespace

void uart_value_printf(bool enable, const char* format, u32 value) {
    if (!enable) {
        return;
    }
    reportIfTooLong("uart_value_printf", format);
    std::array<char, sizeof "t=%d : " + kLongestText> line{};
    std::snprintf(line.data(), line.size(), "t=%%d : %.*s", kLongestText, format);
    std::printf(line.data(), tick(), value);
}

void uart_text_printf(bool enable, const char* text) {
    if (!enable) {
        return;
    }
    reportIfTooLong("uart_text_printf", text);
    std::printf("t=%d : %.*s", tick(), kLongestText, text);
}
