/*
 * Draws the stored fault codes, three to a sub-page below a heading. The caller gets the count
 * from EtmGetNumberOfContinuousDTCs, learns from faultSubPages how far it can turn, and passes
 * count and sub-page to EtmShowDtcPage. The table holds references to the signals, so codes and
 * statuses are read at the moment of drawing, while the count stays the one the caller passed.
 */
#include "hmi_logic/features/engineering_test/fault_codes.h"

#include <algorithm>

#include "display/hmi_view/screens/etm_view.h"
#include "hmi_logic/core/signals/engineering_test_signals.h"

namespace {

struct FaultCode {
    const u32& code;
    const u8& status;
};

constexpr std::array<FaultCode, 16> kFaultCodes{{
    {u32EtmContinuousDTC1, u8EtmContinuousDTC1Status},
    {u32EtmContinuousDTC2, u8EtmContinuousDTC2Status},
    {u32EtmContinuousDTC3, u8EtmContinuousDTC3Status},
    {u32EtmContinuousDTC4, u8EtmContinuousDTC4Status},
    {u32EtmContinuousDTC5, u8EtmContinuousDTC5Status},
    {u32EtmContinuousDTC6, u8EtmContinuousDTC6Status},
    {u32EtmContinuousDTC7, u8EtmContinuousDTC7Status},
    {u32EtmContinuousDTC8, u8EtmContinuousDTC8Status},
    {u32EtmContinuousDTC9, u8EtmContinuousDTC9Status},
    {u32EtmContinuousDTC10, u8EtmContinuousDTC10Status},
    {u32EtmContinuousDTC11, u8EtmContinuousDTC11Status},
    {u32EtmContinuousDTC12, u8EtmContinuousDTC12Status},
    {u32EtmContinuousDTC13, u8EtmContinuousDTC13Status},
    {u32EtmContinuousDTC14, u8EtmContinuousDTC14Status},
    {u32EtmContinuousDTC15, u8EtmContinuousDTC15Status},
    {u32EtmContinuousDTC16, u8EtmContinuousDTC16Status},
}};

constexpr u8 kCodesPerSubPage = 3;
constexpr u32 kCodeMask = 0xFFFFFF;

// By status, from 1: the fault is current, is in the history, or both.
constexpr std::array kFormats{
    L"%06lX                  X",
    L"%06lX        X         ",
    L"%06lX        X        X",
};

// A status of 0 or a code of 0 leaves the line unwritten. Statuses 1 to 3 pick their format, and
// higher ones are treated as 3, which keeps the index inside the table.
void writeCode(Line& line, const FaultCode& fault) {
    if (fault.status != 0 && fault.code != 0) {
        const std::size_t status = std::min<std::size_t>(fault.status, kFormats.size());
        // Keeps the low 24 bits, which fill the six digits exactly: 0x01123456 is written as
        // 123456. More digits would push the marks out of their columns.
        formatText(line, kFormats[status - 1], fault.code & kCodeMask);
    }
}

} // namespace

u8 EtmGetNumberOfContinuousDTCs() {
    return std::min<u8>(u8EtmNumberOfContinuousDTCs, kFaultCodes.size());
}

u8 faultSubPages(u8 count) {
    // Rounds up: 7 codes need 3 sub-pages, 6 need 2, and none need 0.
    return static_cast<u8>((count + kCodesPerSubPage - 1) / kCodesPerSubPage);
}

void EtmShowDtcPage(u8 count, u8 subPage) {
    tEtmPage page;
    copyText(page.line[0], L"DTC           HIST  CURR");
    if (count == 0) {
        copyText(page.line[1], L"NONE");
    }
    for (std::size_t row = 0; row < kCodesPerSubPage; ++row) {
        // Sub-page 2 starts at index 3. With 16 codes, sub-page 6 covers indexes 15 to 17, of
        // which only 15 is drawn.
        const std::size_t index = (subPage - 1) * kCodesPerSubPage + row;
        if (index < count && index < kFaultCodes.size()) {
            writeCode(page.line[1 + row], kFaultCodes[index]);
        }
    }
    HmiViewEtmPageShow(page);
}
