/*
 * Decides when the driver-assist page is built and which of the four builders does it. Show picks
 * the page from the active item and later data rebuilds that same page, until ItemChanged picks
 * again or Hide clears the view. While hidden, events other than Show are ignored.
 */
#include "hmi_logic/features/driver_assist/driver_assist_chart.h"

#include <optional>

#include "display/hmi_view/screens/das_view.h"
#include "hmi_logic/core/chart.h"
#include "hmi_logic/features/driver_assist/driver_assist_pages.h"

namespace {

std::optional<DisplayItem> shownPage; // none while hidden

void build(DisplayItem page) {
    switch (page) {
    case DisplayItem::Ncc: DasBuildNccPage(); break;
    case DisplayItem::Acc: DasBuildAccPage(); break;
    case DisplayItem::Asld: DasBuildAsldPage(); break;
    // Takes DisplayItem::Default and also values that the signal may hold beyond the enum.
    default: DasBuildDefaultPage(); break;
    }
}

// The choice is stored, so a new item in the signal does not change the builder until ItemChanged
// arrives.
void hmi_das_model_select_page() {
    shownPage = DasGetActiveDisplayItem();
    build(*shownPage);
}

void enterHidden() {
    shownPage.reset();
    HmiViewDasReset();
}

void shown(DriverAssistEvent event) {
    switch (event) {
    case DriverAssistEvent::Hide: enterHidden(); break;
    // The dereference relies on hmi_das_model_during_run, which calls shown() only while a page is
    // set.
    case DriverAssistEvent::DataReceived: build(*shownPage); break;
    case DriverAssistEvent::ItemChanged: hmi_das_model_select_page(); break;
    default: break;
    }
}

void hmi_das_model_during_run(DriverAssistEvent event) {
    if (shownPage) {
        shown(event);
    } else if (event == DriverAssistEvent::Show) {
        hmi_das_model_select_page();
    }
}

DriverAssistEvent hmi_das_model_current_event = DriverAssistEvent::None;
Chart<DriverAssistEvent> chart{hmi_das_model_current_event, enterHidden, hmi_das_model_during_run};

} // namespace

void hmi_das_model_reset_event() { chart.resetEvent(); }

void hmi_das_model_initialize() {
    chart.initialize();
    shownPage.reset();
}

void hmi_das_model_gateway() { chart.gateway(); }

void hmi_das_model_event(DriverAssistEvent event) { chart.broadcast(event); }
