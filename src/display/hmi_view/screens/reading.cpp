/*
 * Turns a fuel economy and its status into text; the number counts only when it is valid.
 */
#include "display/hmi_view/screens/reading.h"

ValueText economyText(u32 tenths, ValueStatus status) {
    ValueText text{};
    switch (status) {
    case ValueStatus::Valid: formatTenths(text, tenths); break;
    case ValueStatus::Dashes: copyText(text, L"--.-"); break;
    default: copyText(text, kAbsentLine); break;
    }
    return text;
}
