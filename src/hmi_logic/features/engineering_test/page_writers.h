// The writers that the table of engineering test pages refers to. Logic task only.
#pragma once

#include "hmi_logic/features/engineering_test/page_table.h"

namespace etm {

using WriterFunction = std::remove_pointer_t<Writer>;

// Line 2 is the page's format, filled with its values. Where a page has status texts, its values
// are a reading and the status of that.
WriterFunction numbers, tenths, temperature;

// The pages that are unlike any other, by what they show.
WriterFunction introduction, telltaleTest;
WriterFunction allNumbers, partNumber, romLevel, imageNumbers;
WriterFunction checkedLevel, manufacturingDate, optionBlocks;
WriterFunction senderInputs, senderPercentages, senderSamples;
WriterFunction compass, chimes, dimmingStep, dimmingLevels, pdsInput, washerInput;

// The first of the three pages of imageNumbers, and of optionBlocks.
inline constexpr u8 kFirstImagePage = 8;
inline constexpr u8 kFirstOptionsPage = 13;

} // namespace etm
