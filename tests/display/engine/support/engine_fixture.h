// For tests of the graphics engine, which link it with a small design of their own.
#pragma once

#include "display/engine/client.h"
#include "display/engine/display.h"
#include "display/engine/redraw.h"
#include "display/engine/routing.h"
#include "tests/support/panel.h"
#include "tests/support/pictures.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

// All that has reached HmiGfxReportError.
extern std::vector<std::wstring> gEngineErrors;

class EngineFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(clientOpenConnection(), kConnection);
        clientSetCaching(kConnection, true);
        showAllLayers();
    }

    void TearDown() override {
        clientCloseConnection(kConnection);
        EXPECT_THAT(gEngineErrors, testing::IsEmpty());
        EXPECT_EQ(sim::displayController().faultyLists(), 0);
    }

    static void send(const std::wstring& name, gfxAnimationValue value) {
        ASSERT_EQ(clientSendIndexEvent(kConnection, idOf(name), value), 0) << name;
    }

    static void sendText(const std::wstring& name, const std::wstring& text) {
        ASSERT_EQ(clientSendIndexText(kConnection, idOf(name), text.c_str()), 0) << name;
    }

    static gfxAnimationId idOf(const std::wstring& name) {
        return clientLookupEventId(kConnection, name.c_str());
    }

    // The first object that the animation drives.
    static gfxDynamicObject& objectOf(const std::wstring& name) {
        const gfxLink& link = hmi_funcFIndexs[hmi_funcIndex[idOf(name)].firstLink];
        return hmi_dobjs[hmi_funcs[link.target].object];
    }

    // Errors that are taken do not fail the test.
    static std::vector<std::wstring> takeErrors() { return std::exchange(gEngineErrors, {}); }

    // The panel once the damage has been redrawn.
    static sim::Picture flushed(const sim::Box& area = kWholePanel) {
        clientFlush(kConnection);
        waitForPanel();
        return panelPicture(area);
    }

    // The panel once everything has been drawn anew.
    static sim::Picture redrawn(const sim::Box& area = kWholePanel) {
        gfxRedrawAll(gfxGetClipBounds());
        waitForPanel();
        return panelPicture(area);
    }

    static testing::AssertionResult damageCoversChanges() {
        const sim::Picture partial = flushed();
        return samePicture(partial, redrawn());
    }

    static constexpr i32 kConnection = 0;
    static constexpr sim::Box kWholePanel{0, 0, 1280, 422};
};
