// A paragraph, the text between explicit breaks, gets as few lines as it needs. Among the ways to
// break it into that many, the one with the narrowest widest line wins, which looks best centred.
// Paragraphs are a few words long, so every way is tried.

#include "tools/text_compiler/typesetter.h"

#include "tools/text_compiler/utf8.h"

#include <climits>
#include <map>
#include <stdexcept>

namespace texts {

namespace {

// A text field cuts a text that comes closer than this to its width.
constexpr int kFieldMargin = 2;
// As the largest int it loses each comparison for the narrowest line, so a failed attempt needs no
// separate flag.
constexpr int kDoesNotFit = INT_MAX;

constexpr std::wstring_view kAbsent = L" ";
constexpr std::wstring_view kDefaultSample = L"888";
// Includes the percent sign, so that "%%" is found as one conversion. Flags and widths are not
// listed and thus become part of the conversion, as in "%3d".
constexpr std::wstring_view kConversionEnds = L"%diuxXcs";

constexpr wchar_t kFirstIdeograph = 0x2E80;
constexpr std::wstring_view kNeverStartsLine = L"，。、：；！？）」";

// A view into the text that was searched, which must outlive it.
struct Conversion {
    std::size_t start;
    std::wstring_view text;
};

std::vector<Conversion> conversionsOf(std::wstring_view text) {
    std::vector<Conversion> conversions;
    for (std::size_t start = text.find(L'%'); start != text.npos;) {
        // A percent sign without an end character takes the rest of the text. "Speed %3d %%" gives
        // "%3d" at 6 and "%%" at 10.
        const std::size_t last =
            std::min(text.find_first_of(kConversionEnds, start + 1), text.size() - 1);
        conversions.push_back({start, text.substr(start, last + 1 - start)});
        start = text.find(L'%', last + 1);
    }
    return conversions;
}

// A percent sign takes no argument, so a language may move it: Turkish puts it before the number.
std::vector<Conversion> argumentsOf(std::wstring_view text) {
    std::vector<Conversion> conversions = conversionsOf(text);
    std::erase_if(conversions, [](const Conversion& found) { return found.text == L"%%"; });
    return conversions;
}

// The order and the spelling both count, as the same arguments are formatted with either text:
// "%d" does not match "%3d".
bool sameConversions(std::wstring_view first, std::wstring_view second) {
    return std::ranges::equal(argumentsOf(first), argumentsOf(second), {}, &Conversion::text,
                              &Conversion::text);
}

// Needs a position from 1 to the last character, as it looks at both sides of the break.
bool mayBreakBefore(std::wstring_view text, std::size_t position) {
    const wchar_t before = text[position - 1];
    const wchar_t after = text[position];
    if (after == L' ' || kNeverStartsLine.find(after) != std::wstring_view::npos) {
        return false;
    }
    // No line may come out empty, and a minus sign is no hyphen.
    const bool afterWord =
        position >= 2 && text[position - 2] != L' ' && text[position - 2] != L'\n';
    // "re-use" may break after its hyphen, but "at -5" not between the minus sign and the 5,
    // because a space precedes the sign. Likewise there is no break after a second space in a row.
    if (before == L' ' || before == L'-') {
        return afterWord;
    }
    // Ideographs are written without spaces, so a break is allowed wherever one stands on either
    // side.
    return before >= kFirstIdeograph || after >= kFirstIdeograph;
}

// One message in one language.
class Layout {
public:
    // Keeps references to the message and the font and a view of the text, so all three must
    // outlive the layout.
    Layout(const Message& message, std::wstring_view text, TextMeter& font)
        : mMessage(message), mField(message.field), mText(text), mFont(font) {}

    // Throws what is wrong.
    Lines lines() {
        Lines lines;
        // The start may equal the size, so an empty text, or a break at the very end, still gives
        // a paragraph, which becomes a blank line.
        for (std::size_t start = 0; start <= mText.size();) {
            const std::size_t end = std::min(mText.find(L'\n', start), mText.size());
            std::ranges::copy(breakParagraph(start, end), std::back_inserter(lines));
            start = end + 1;
        }
        const int spare = mField.lines - static_cast<int>(lines.size());
        if (spare < 0) {
            throw std::runtime_error("needs " + std::to_string(lines.size()) + " lines; " + room());
        }
        // A short text without breaks of its own stands in the middle of the field, or just above.
        if (mText.find(L'\n') == std::wstring_view::npos && mField.lines > 2) {
            lines.insert(lines.begin(), (spare - (mField.lines + 1) % 2) / 2,
                         std::wstring(kAbsent));
        }
        // Every language ends up with exactly the field's line count, which the table relies on
        // when it stores the versions line by line.
        lines.resize(mField.lines, std::wstring(kAbsent));
        return lines;
    }

private:
    struct Broken {
        int widest = kDoesNotFit;
        Lines lines{};
    };

    Lines breakParagraph(std::size_t start, std::size_t end) {
        if (start == end) {
            return {std::wstring(kAbsent)};
        }
        // Counts upwards, so the first count that works is the smallest. Each paragraph may try
        // all lines of the field; lines() checks the sum.
        for (int count = 1; count <= mField.lines; ++count) {
            if (Broken broken = breakInto(count, start, end); broken.widest != kDoesNotFit) {
                return broken.lines;
            }
        }
        const std::wstring text = withSamples(start, end);
        // Nothing fitted, so the error gives the size of the whole paragraph on one line, margin
        // included, next to what the field offers.
        throw std::runtime_error("\"" + narrow(text) + "\" is " +
                                 std::to_string(mFont.width(text, mField.size) + kFieldMargin) +
                                 " pixels and " + std::to_string(text.size()) + " characters; " +
                                 room());
    }

    // Tries each place for the first break and leaves the rest to a call with one line less. If
    // the candidates are 30 + 80 and 70 + 40 pixels, the first sets the best to 80, the second
    // improves it to 70 and is returned.
    Broken breakInto(int count, std::size_t start, std::size_t end) {
        if (count == 1) {
            return {width(start, end), {std::wstring(mText.substr(start, end - start))}};
        }
        Broken best;
        for (std::size_t next = start + 1; next < end; ++next) {
            if (!mayBreakBefore(mText, next)) {
                continue;
            }
            // The space at a break belongs to neither line. After a hyphen or an ideograph nothing
            // is dropped.
            const std::size_t lineEnd = mText[next - 1] == L' ' ? next - 1 : next;
            const int lineWidth = width(start, lineEnd);
            // Later breaks only lengthen the first line, so none can beat the best any more.
            // Before a solution is found the best is kDoesNotFit, so a first line that is too wide
            // ends the search too.
            if (lineWidth >= best.widest) {
                break;
            }
            Broken rest = breakInto(count - 1, next, end);
            rest.widest = std::max(rest.widest, lineWidth);
            // A rest that does not fit has the largest width and is refused here. On a tie the
            // earlier break stays.
            if (rest.widest < best.widest) {
                rest.lines.emplace(rest.lines.begin(), mText.substr(start, lineEnd - start));
                best = std::move(rest);
            }
        }
        return best;
    }

    // Remembers the width of each stretch, because the recursion asks for the same ones
    // repeatedly. The entry starts as kDoesNotFit and stays so when there are too many characters.
    int width(std::size_t start, std::size_t end) {
        const auto [known, added] = mWidths.try_emplace({start, end}, kDoesNotFit);
        if (added) {
            const std::wstring text = withSamples(start, end);
            // Both the text with its samples and the format itself must keep to the character
            // limit; a format such as "%3d" can be longer than its value.
            if (std::max(text.size(), end - start) <= static_cast<std::size_t>(mField.characters)) {
                // In a field of 100 pixels, a text of 98 fits with its margin and one of 99 does
                // not.
                const int pixels = mFont.width(text, mField.size) + kFieldMargin;
                known->second = pixels <= mField.width ? pixels : kDoesNotFit;
            }
        }
        return known->second;
    }

    // A stretch of the text as it looks with its widest values.
    std::wstring withSamples(std::size_t start, std::size_t end) const {
        std::wstring text;
        std::size_t valueCount = 0;
        // Goes through the conversions of the whole text, so that a later line gets its own
        // samples. With "%d of %d" and the samples 12 and 345, the stretch "of %d" becomes "of
        // 345": the first conversion is counted but not shown.
        for (const auto& [position, conversion] : conversionsOf(mText)) {
            std::wstring_view shown = L"%";
            if (conversion != L"%%") {
                shown = valueCount < mMessage.samples.size() ? mMessage.samples[valueCount]
                                                             : kDefaultSample;
                ++valueCount;
            }
            if (position >= start && position < end) {
                text.append(mText.substr(start, position - start)).append(shown);
                // Continues after the conversion, but not beyond the stretch, as the length of the
                // last piece would otherwise wrap around.
                start = std::min(position + conversion.size(), end);
            }
        }
        return text.append(mText.substr(start, end - start));
    }

    std::string room() const {
        return std::string(mField.name) + " has " + std::to_string(mField.lines) + " line(s) of " +
               std::to_string(mField.width) + " pixels and " + std::to_string(mField.characters) +
               " characters";
    }

    const Message& mMessage;
    const design::Field& mField;
    std::wstring_view mText;
    TextMeter& mFont;
    std::map<std::pair<std::size_t, std::size_t>, int> mWidths;
};

void checkCharacters(std::wstring_view text, TextMeter& font) {
    for (const wchar_t character : text) {
        // A line break is never drawn, so no font needs to have it. The limit of 16 bits comes
        // from the text table, which stores a high and a low byte.
        if (character != L'\n' && (character > UINT16_MAX || !font.covers(character))) {
            throw std::runtime_error("the fonts lack \"" + narrow({&character, 1}) + "\"");
        }
    }
}

void checkValueLine(const Lines& lines, int valueLine) {
    for (std::size_t index = 0; valueLine != 0 && index < lines.size(); ++index) {
        // Blank lines that were put above the text count as lines here. A "%%" is bound to the
        // line as well, since conversionsOf() returns it too.
        if (static_cast<int>(index) + 1 != valueLine && !conversionsOf(lines[index]).empty()) {
            throw std::runtime_error("the value belongs on line " + std::to_string(valueLine));
        }
    }
}

} // namespace

Typesetter::Typesetter() {
    if (!mDefaultFont.isOpen() || !mTaiwaneseFont.isOpen()) {
        throw std::runtime_error("the linked fonts cannot be opened");
    }
}

TypesetMessage Typesetter::set(const Message& message, Errors& errors) {
    TypesetMessage result{.key = message.key, .shared = message.shared};
    for (std::size_t language = 0; language < kLocales.size(); ++language) {
        const std::optional<std::wstring>& text = message.texts[language];
        const std::optional<Language> parent = kLocales[language].parent;
        Lines& lines = result.lines[language];
        // Starts with the lines of the parent, or of English without one, and keeps them if the
        // language has no text. This works because parents come earlier in kLocales and are
        // already set.
        lines = result.lines[static_cast<std::size_t>(parent.value_or(Language::EnglishUk))];
        TextMeter& font = static_cast<Language>(language) == Language::ChineseTraditional
                              ? mTaiwaneseFont
                              : mDefaultFont;
        try {
            if (text) {
                checkCharacters(*text, font);
                if (!sameConversions(*text, *message.texts.front())) {
                    throw std::runtime_error("its conversions differ from the English format's");
                }
                lines = Layout(message, *text, font).lines();
            } else if (message.shared) {
                // The lines are the English ones, but this language may be drawn with the other
                // font, so that font must have the characters too.
                checkCharacters(*message.texts.front(), font);
            }
            // A variant that took over its parent's lines is also checked, because its value line
            // may differ. A language that lacks its text has already been reported and is left
            // out.
            if (text || (parent && message.texts[static_cast<std::size_t>(*parent)])) {
                checkValueLine(lines, message.valueLine[language]);
            }
        } catch (const std::runtime_error& error) {
            // Caught for each language, so a mistake in one does not keep the others from being
            // set and checked.
            errors.push_back(describe(message, language, error.what()));
        }
    }
    return result;
}

} // namespace texts
