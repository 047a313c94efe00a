/*
 * Reads one line of a drive file piece by piece, with mRest holding what is still unread. Every
 * read goes through atEnd first, which drops leading blanks, so a token starts at the front of
 * mRest. Numbers are read as words and then converted. Mistakes are thrown as CommandError, mostly
 * with the caller's name for the missing or wrong piece.
 */
#include "sim/vehicle/drive_line.h"

#include <charconv>

namespace sim {
namespace {

// The carriage return counts as a blank, so files with CRLF line ends read the same.
constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kWordEnds = " \t\r#";
constexpr int kDecimal = 10;
constexpr int kHexadecimal = 16;

} // namespace

bool DriveLine::atEnd() {
    // With nothing but blanks left the search gives npos, and the minimum then removes them all.
    mRest.remove_prefix(std::min(mRest.find_first_not_of(kBlanks), mRest.size()));
    return mRest.empty() || mRest.starts_with('#');
}

void DriveLine::expectEnd() {
    if (!atEnd()) {
        // The name can stay empty because atEnd has just ruled out a missing word.
        throw CommandError("unexpected " + inQuotes(word("")) + " after the command");
    }
}

std::string_view DriveLine::word(std::string_view what) {
    if (atEnd()) {
        throw CommandError(std::string(what) + " is missing");
    }
    // Never empty, since atEnd excluded a blank or '#' in front. A '#' also ends a word: "20#fast"
    // gives "20" and a comment.
    const std::string_view found = mRest.substr(0, mRest.find_first_of(kWordEnds));
    mRest.remove_prefix(found.size());
    return found;
}

bool DriveLine::skip(std::string_view keyword) {
    // Compares the whole next word, so "without" does not pass for "with". Without a match the
    // word stays unread.
    const bool found = !atEnd() && mRest.substr(0, mRest.find_first_of(kWordEnds)) == keyword;
    if (found) {
        mRest.remove_prefix(keyword.size());
    }
    return found;
}

i64 DriveLine::number(std::string_view what, i64 min, i64 max) {
    return numberInBase(kDecimal, what, min, max);
}

i64 DriveLine::hexNumber(std::string_view what, i64 max) {
    return numberInBase(kHexadecimal, what, 0, max);
}

i64 DriveLine::numberInBase(int base, std::string_view what, i64 min, i64 max) {
    const std::string_view text = word(what);
    // The prefix selects base 16 even where decimal is expected, so "0x1F" is 31. It is cut off
    // because from_chars does not accept it.
    const bool prefixed = text.starts_with("0x") || text.starts_with("0X");
    const std::string digits(text.substr(prefixed ? 2 : 0));
    const char* const end = digits.data() + digits.size();
    i64 value = 0;
    const auto result = std::from_chars(digits.data(), end, value, prefixed ? kHexadecimal : base);
    // Also catches a number with a tail, such as "12ab", and a bare "0x". One too large for i64 is
    // consumed to its end and falls through to the range error below.
    if (result.ec == std::errc::invalid_argument || result.ptr != end) {
        const char* const kind = base == kHexadecimal ? "a hexadecimal number" : "a number";
        throw CommandError(std::string(what) + " must be " + kind + ", not " + inQuotes(text));
    }
    if (result.ec != std::errc{} || value < min || value > max) {
        throw CommandError(std::string(what) + " must be from " + std::to_string(min) + " to " +
                           std::to_string(max) + ", not " + inQuotes(text));
    }
    return value;
}

std::string DriveLine::quotedText(std::string_view what) {
    if (atEnd() || !mRest.starts_with('"')) {
        throw CommandError(std::string(what) + " must be a text in double quotes");
    }
    std::string text;
    for (std::size_t at = 1; at < mRest.size(); ++at) {
        if (mRest[at] == '"') {
            mRest.remove_prefix(at + 1);
            return text;
        }
        // A backslash makes the next character literal, which is how a quote gets into the text:
        // a\"b gives a"b. There are no other escapes, so \n is just n.
        if (mRest[at] == '\\' && at + 1 < mRest.size()) {
            ++at;
        }
        text += mRest[at];
    }
    throw CommandError("the closing quote is missing");
}

std::string DriveLine::wordOrQuotedText(std::string_view what) {
    // A bare word stops at a blank or '#', so a file name containing either needs the quotes.
    return !atEnd() && mRest.starts_with('"') ? quotedText(what) : std::string(word(what));
}

} // namespace sim
