/*
 * Takes an engineering test page from entry to exit. Entering sends the page's command, if it has
 * one, and draws it; later calls draw again when the live values differ from those last shown;
 * leaving ends the telltale test or sends the bias.
 */
#include "hmi_logic/features/engineering_test/test_pages.h"

#include "hmi_logic/core/commands.h"
#include "hmi_logic/features/engineering_test/economy_bias.h"
#include "hmi_logic/features/engineering_test/page_table.h"

namespace {

// One copy serves all pages, so a page must be drawn by EtmEnterPage before EtmShowPage can
// compare it with its own values.
etm::Values shownValues;

// Slots without an accessor stay 0 and so never count as a change.
etm::Values readValues(const etm::Page& page) {
    etm::Values values{};
    for (std::size_t index = 0; index < values.size(); ++index) {
        if (page.values[index] != nullptr) {
            values[index] = page.values[index]();
        }
    }
    return values;
}

void show(const etm::Page& page) {
    shownValues = readValues(page);
    tEtmPage record;
    copyText(record.line[0], page.title);
    page.write(record, page, shownValues);
    HmiViewEtmPageShow(record);
}

} // namespace

void EtmEnterPage(u8 page) {
    switch (page) {
    case kGaugeTestPage: HmiSendEtmGaugeTestCmd(); break;
    case kTelltaleTestPage: HmiSendEtmBulbCheckStartCmd(); break;
    case kEconomyBiasPage: showEconomyBias(); break;
    default: break;
    }
    if (const etm::Page* row = etm::findPage(page)) {
        show(*row);
    }
}

void EtmShowPage(u8 page) {
    const etm::Page* row = etm::findPage(page);
    if (row != nullptr && row->refreshes && readValues(*row) != shownValues) {
        show(*row);
    }
}

void EtmPageLeave(u8 page) {
    switch (page) {
    case kTelltaleTestPage: HmiSendEtmBulbCheckEndCmd(); break;
    case kEconomyBiasPage: HmiSendEtmAfeBiasCmd(economyBias()); break;
    default: break;
    }
}
