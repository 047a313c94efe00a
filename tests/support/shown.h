// What the design shows now, by the names of its animations. A name that the design lacks fails the
// test.
#pragma once

#include "platform/types.h"

#include <string>
#include <string_view>
#include <vector>

// The value last sent to the animation, as a number or as the deck's enum.
i32 shownValue(std::string_view name);

template <typename Enum>
Enum shownCard(std::string_view name) {
    return static_cast<Enum>(shownValue(name));
}

// Whether any object that the animation drives is on a card in view and not faded out.
bool isShown(std::string_view name);

// The text of the field with this name; empty while the field is not shown.
std::wstring shownText(std::string_view name);

// Every text field that is shown and not blank, in the order of the design.
std::vector<std::wstring> shownTexts();
