// Runs the design that the test is linked with on the panel, through the client interface and with
// caching on. Whatever the engine reports fails the test.
#pragma once

#include "display/engine/client.h"
#include "display/engine/display.h"
#include "display/engine/redraw.h"
#include "display/engine/routing.h"
#include "tests/display/engine/support/engine_errors.h"
#include "tests/support/panel.h"
#include "tests/support/pictures.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

class EngineFixture : public testing::Test {
protected:
    void SetUp() override { open(); }

    void TearDown() override {
        clientCloseConnection(kConnection);
        EXPECT_THAT(gEngineErrors, testing::IsEmpty());
        EXPECT_EQ(sim::displayController().faultyLists(), 0);
    }

    static void open() {
        ASSERT_EQ(clientOpenConnection(), kConnection);
        clientSetCaching(kConnection, true);
        showAllLayers();
    }

    static void send(const wchar_t* name, gfxAnimationValue value) {
        ASSERT_EQ(clientSendIndexEvent(kConnection, idOf(name), value), 0) << name;
    }

    static void sendText(const wchar_t* name, const wchar_t* text) {
        ASSERT_EQ(clientSendIndexText(kConnection, idOf(name), text), 0) << name;
    }

    static gfxAnimationId idOf(const wchar_t* name) {
        return clientLookupEventId(kConnection, name);
    }

    // The first object that the animation drives.
    static gfxDynamicObject& objectOf(const wchar_t* name) {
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
