// Breaks messages into the lines of their fields and checks that they can be shown.
#pragma once

#include "display/target/font/text_meter.h"
#include "tools/text_compiler/catalogue.h"

namespace texts {

// As many as the message's field has; an unused line is a single space.
using Lines = std::vector<std::wstring>;

struct TypesetMessage {
    std::string key;
    bool shared = false;
    ByLanguage<Lines> lines{};
};

class Typesetter {
public:
    // Measures with the linked fonts of the board root; throws when they cannot be opened.
    Typesetter();

    // A language without a text of its own gets its parent's, or else the English one.
    TypesetMessage set(const Message& message, Errors& errors);

private:
    TextMeter mDefaultFont{kLinkedFontPath};
    TextMeter mTaiwaneseFont{kTaiwaneseLinkedFontPath};
};

} // namespace texts
