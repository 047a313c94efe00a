// Takes one line of a drive file apart, word by word. Every mistake is thrown as a CommandError. It
// keeps no state beyond the line, so any thread may use it.
#pragma once

#include "platform/types.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace sim {

// Says what is wrong with a command, without saying where it stands.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// In each call, `what` names the expected argument for the error message.
class DriveLine {
public:
    explicit DriveLine(std::string_view line) : mRest(line) {}

    // Whether nothing but blanks and a comment is left.
    bool atEnd();
    void expectEnd();

    // Takes the next word only if it is this one.
    bool skip(std::string_view keyword);
    std::string_view word(std::string_view what);
    // Decimal, or hexadecimal after 0x.
    i64 number(std::string_view what, i64 min, i64 max);
    // Hexadecimal, with or without 0x.
    i64 hexNumber(std::string_view what, i64 max);
    // In double quotes, where a backslash takes the next character as it stands.
    std::string quotedText(std::string_view what);
    std::string wordOrQuotedText(std::string_view what);

private:
    i64 numberInBase(int base, std::string_view what, i64 min, i64 max);

    std::string_view mRest;
};

inline std::string inQuotes(std::string_view text) { return '\'' + std::string(text) + '\''; }

} // namespace sim
