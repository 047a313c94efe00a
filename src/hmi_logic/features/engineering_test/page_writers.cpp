#include "hmi_logic/features/engineering_test/page_writers.h"

#include <string_view>

#include "hmi_logic/core/part_numbers.h"
#include "hmi_logic/core/signals/engineering_test_signals.h"

namespace etm {
namespace {

constexpr const wchar_t* kNoPartNumber = L"-------------";

// Such as "AB12-CDE". What cannot be printed shows as a space or a tilde.
Line shortNumber(const std::array<u8, 7>& characters, TextView separator = L"-") {
    // The separator goes in before the character at index 4, which gives four characters, the
    // separator and three more.
    constexpr std::size_t kPrefixLength = 4;
    Line text{};
    for (std::size_t index = 0; index < characters.size(); ++index) {
        if (index == kPrefixLength) {
            appendText(text, separator);
        }
        // A byte of 0 becomes a space and one of 0xFF a tilde, so each of the seven bytes keeps
        // its place in the text.
        appendText(text, WideText<1>{std::clamp<wchar_t>(characters[index], L' ', L'~')});
    }
    return text;
}

std::array<u8, 7> partCharacters() {
    return {u8EtmPartNumberPrefixChar0, u8EtmPartNumberPrefixChar1, u8EtmPartNumberPrefixChar2,
            u8EtmPartNumberPrefixChar3, u8EtmPartNumberSuffixChar0, u8EtmPartNumberSuffixChar1,
            u8EtmPartNumberSuffixChar2};
}

Line coreNumber() {
    return shortNumber({u8EtmCoreNumberPrefixChar0, u8EtmCoreNumberPrefixChar1,
                        u8EtmCoreNumberPrefixChar2, u8EtmCoreNumberPrefixChar3,
                        u8EtmCoreNumberSuffixChar0, u8EtmCoreNumberSuffixChar1,
                        u8EtmCoreNumberSuffixChar2});
}

Line softwareNumber() {
    return shortNumber({u8EtmSwNumberPrefixChar0, u8EtmSwNumberPrefixChar1,
                        u8EtmSwNumberPrefixChar2, u8EtmSwNumberPrefixChar3,
                        u8EtmSwNumberSuffixChar0, u8EtmSwNumberSuffixChar1,
                        u8EtmSwNumberSuffixChar2});
}

// Widens through u8, because a plain char may be signed: byte 0xE9 has to become 0x00E9 and not a
// negative number. Unlike shortNumber, it does not replace unprintable characters.
void appendBytes(Line& line, std::string_view bytes) {
    for (const char byte : bytes) {
        appendText(line, WideText<1>{static_cast<u8>(byte)});
    }
}

// The null test has to come first, since a string_view cannot be made from a null pointer.
void appendPartNumber(Line& line, const char* number, TextView ifAbsent) {
    if (number != nullptr) {
        appendBytes(line, number);
    } else {
        appendText(line, ifAbsent);
    }
}

// The second image's software part number, shortened to its prefix and suffix.
Line calibrationLine() {
    // Characters 0 to 4 and 12 to 22 are kept and those from 5 to 11 dropped, so a number of 23
    // characters comes out as 16.
    constexpr std::size_t kPrefixLength = 5;
    constexpr std::size_t kSuffixStart = 12;
    constexpr std::size_t kSuffixLength = 11;

    Line line{L"Cal#1: "};
    // The index counts from zero. This is the image that imageNumbers heads with IFS2.
    const char* const text = HmiGetSwPartNumber(1);
    if (text == nullptr) {
        appendText(line, kNoPartNumber);
        return line;
    }
    const std::string_view number = text;
    appendBytes(line, number.substr(0, kPrefixLength));
    // substr throws when its start lies beyond the end, hence the min: for a number of 8
    // characters the start becomes 8 and the suffix is empty.
    appendBytes(line, number.substr(std::min(kSuffixStart, number.size()), kSuffixLength));
    return line;
}

// Spreads the eight bytes of one block over two lines, four on each. subspan does not check its
// range, so u8EtmVopsConfig must reach to the end of the block; the highest one asked for is block
// 6, which ends at byte 56.
void optionBlock(Line& first, Line& second, std::size_t block) {
    constexpr std::size_t kBlockBytes = 8;
    const auto bytes = std::span(u8EtmVopsConfig).subspan(block * kBlockBytes, kBlockBytes);
    formatText(first, L"DE0%lu - %02lX %02lX %02lX %02lX", block, bytes[0], bytes[1], bytes[2],
               bytes[3]);
    formatText(second, L"               %02lX %02lX %02lX %02lX", bytes[4], bytes[5], bytes[6],
               bytes[7]);
}

// Returns whether the status has taken the reading's place.
bool writeStatus(tEtmPage& out, const Page& page, u32 status) {
    // The texts must fill the array from the front, because their count serves as the highest
    // index below; a gap would let a null pointer be picked.
    const auto texts = static_cast<u32>(std::ranges::count_if(
        page.statusTexts, [](const wchar_t* text) { return text != nullptr; }));
    // A page without texts has no status. Its second value is then an ordinary number, which the
    // writer `numbers` goes on to print.
    if (status == 0 || texts == 0) {
        return false;
    }
    // A status beyond the last text shows that last one: with two texts, status 3 gives the
    // second.
    copyText(out.line[1], page.statusTexts[std::min(status, texts) - 1]);
    return true;
}

bool hasSenderB() { return u8EtmFuelSenderBStatus != 0; }

// Grounded or open.
const wchar_t* sense(u32 input) { return input == 0 ? L"SENSE G" : L"SENSE O"; }

} // namespace

// Passes the first three values whatever the page, so a format used here can show no more than
// three.
void numbers(tEtmPage& out, const Page& page, const Values& values) {
    if (!writeStatus(out, page, values[1])) {
        formatText(out.line[1], page.format, values[0], values[1], values[2]);
    }
}

// A reading of 123 is passed as 12 and 3, and one of 5 as 0 and 5, so the format needs two numbers
// with the decimal point between them.
void tenths(tEtmPage& out, const Page& page, const Values& values) {
    if (!writeStatus(out, page, values[1])) {
        formatText(out.line[1], page.format, values[0] / 10, values[0] % 10);
    }
}

void temperature(tEtmPage& out, const Page& page, const Values& values) {
    constexpr i32 kLowestDegrees = -60;
    if (!writeStatus(out, page, values[1])) {
        // The reading counts up from -60, so 0 is -60 degrees and 85 is 25. The cast comes before
        // the addition because a sum with a u32 would be unsigned, and a reading of 10 would give
        // a huge number in place of -50.
        formatText(out.line[1], page.format, kLowestDegrees + static_cast<i32>(values[0]));
    }
}

void introduction(tEtmPage& out, const Page&, const Values&) {
    copyText(out.line[1], L"Test Mode");
    copyText(out.line[2], L"Use Up/Down");
    copyText(out.line[3], L"to scroll screens");
}

void telltaleTest(tEtmPage& out, const Page&, const Values&) {
    copyText(out.line[1], L"COLOR TEST");
    out.pattern = true;
}

// Uses all four lines, so the title gives way to the part number.
void allNumbers(tEtmPage& out, const Page&, const Values&) {
    formatText(out.line[0], L"PartNo: %ls", shortNumber(partCharacters()));
    formatText(out.line[1], L"Core:   %ls", coreNumber());
    out.line[2] = calibrationLine();
    formatText(out.line[3], L"S/W: %ls", softwareNumber());
}

void partNumber(tEtmPage& out, const Page&, const Values&) {
    formatText(out.line[1], L"  %ls", shortNumber(partCharacters(), L" - "));
}

void romLevel(tEtmPage& out, const Page& page, const Values& values) {
    checkedLevel(out, page, values);
    out.line[2] = softwareNumber();
}

// The second value is the result of a check here, not a status that replaces the reading: 0 adds
// FAIL behind the level.
void checkedLevel(tEtmPage& out, const Page& page, const Values& values) {
    formatText(out.line[1], page.format, values[0]);
    if (values[1] == 0) {
        appendText(out.line[1], L" FAIL");
    }
}

void imageNumbers(tEtmPage& out, const Page& page, const Values&) {
    // Page 8 gives image 0, shown as IFS1, and page 10 gives image 2, shown as IFS3. The
    // subtraction is unsigned, so a page below 8 must not use this writer.
    const std::size_t image = page.number - kFirstImagePage;
    formatText(out.line[0], L"IFS%lX $", image + 1);
    appendPartNumber(out.line[0], HmiGetRomPartNumber(image), L"----");
    out.line[1] = {};
    appendPartNumber(out.line[1], HmiGetSwPartNumber(image), kNoPartNumber);
}

void manufacturingDate(tEtmPage& out, const Page&, const Values&) {
    formatText(out.line[0], L"Man Date: %04lX", u16EtmManufDate);
    copyText(out.line[1], L"B&A Config Bytes:");
    // Block 0 is shown here, which is why optionBlocks starts at block 1.
    optionBlock(out.line[2], out.line[3], 0);
}

void optionBlocks(tEtmPage& out, const Page& page, const Values&) {
    // Two blocks to a page: page 13 shows blocks 1 and 2, page 14 blocks 3 and 4, page 15 blocks 5
    // and 6.
    const std::size_t block = 1 + 2 * (page.number - kFirstOptionsPage);
    optionBlock(out.line[0], out.line[1], block);
    optionBlock(out.line[2], out.line[3], block + 1);
}

void senderInputs(tEtmPage& out, const Page& page, const Values& values) {
    formatText(out.line[1], page.format, L"A", values[0]);
    if (hasSenderB()) {
        formatText(out.line[2], page.format, L"B", values[1]);
    }
}

void senderPercentages(tEtmPage& out, const Page&, const Values& values) {
    constexpr u32 kHighest = 1023;
    copyText(out.line[1], L"% STATUS");
    // B's percentage is read here and not taken from the values, and is held to 1023 to fit its
    // four digits. The shorter format leaves it unused.
    formatText(out.line[2], hasSenderB() ? L"A %04lu B %04lu" : L"A %04lu", values[0],
               EtmGet<u16EtmFuelFilteredPctStatusB, kHighest>());
}

// Uses all six values: the first three are samples of A, the last three of B.
void senderSamples(tEtmPage& out, const Page&, const Values& values) {
    formatText(out.line[1], L"A %04lu %04lu %04lu", values[0], values[1], values[2]);
    if (hasSenderB()) {
        formatText(out.line[2], L"B %04lu %04lu %04lu", values[3], values[4], values[5]);
    }
}

void compass(tEtmPage& out, const Page&, const Values& values) {
    constexpr std::array kPoints{L"N", L"NE", L"E", L"SE", L"S", L"SW", L"W", L"NW"};
    // The direction counts in eighths of a turn from north, so 3 is SE. The bound protects the
    // lookup below; a value of 8 or more, or a status other than 0, shows dashes.
    const bool known = values[1] == 0 && values[0] < kPoints.size();
    appendText(out.line[0], known ? kPoints[values[0]] : L"--");
}

void chimes(tEtmPage& out, const Page&, const Values& values) {
    formatText(out.line[1], L"SOUNDED 1 %02lu", values[0]);
    // Repeats the title, so that each of the two counts stands under a heading.
    out.line[2] = out.line[0];
    formatText(out.line[3], L"SOUNDED 2 %02lu", values[1]);
}

void dimmingStep(tEtmPage& out, const Page&, const Values& values) {
    constexpr std::array kDayOrNight{L"0", L"N", L"D"};
    // Values above 2 are taken as 2 and show D, which keeps the index inside the array.
    const std::size_t time = std::min<std::size_t>(values[0], kDayOrNight.size() - 1);
    formatText(out.line[1], L"%ls %02lu", kDayOrNight[time], values[1]);
}

void dimmingLevels(tEtmPage& out, const Page&, const Values& values) {
    formatText(out.line[0], L"Dim G. Ring: %4lu", values[0]);
    formatText(out.line[1], L"Dim Display: %4lu", values[1]);
}

void pdsInput(tEtmPage& out, const Page&, const Values& values) {
    copyText(out.line[1], sense(values[0]));
}

void washerInput(tEtmPage& out, const Page&, const Values& values) {
    copyText(out.line[1], L"IN");
    copyText(out.line[2], sense(values[0]));
}

} // namespace etm
