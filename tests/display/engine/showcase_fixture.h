// Runs the showcase design on the panel, through the client interface and with caching on.
#pragma once

#include "display/engine/client.h"
#include "display/engine/display.h"
#include "display/engine/redraw.h"
#include "tests/display/engine/engine_reports.h"
#include "tests/display/engine/showcase/showcase.h"
#include "tests/support/panel.h"
#include "tests/support/pictures.h"

#include <gmock/gmock.h>

// Each test gets a connection of its own: SetUp() opens it, and the helpers that use mConnection
// work only after that. TearDown() closes it and then fails the test if the controller counted a
// faulty list or the engine reported anything.
class ShowcaseTest : public testing::Test {
protected:
    void SetUp() override { open(); }

    void TearDown() override {
        clientCloseConnection(mConnection);
        EXPECT_EQ(sim::displayController().faultyLists(), 0U);
        EXPECT_THAT(gEngineReports, testing::IsEmpty());
    }

    // A failed assertion only leaves open() early; googletest then skips the test body but still
    // runs TearDown().
    void open() {
        mConnection = clientOpenConnection();
        ASSERT_EQ(mConnection, 0);
        clientSetCaching(mConnection, true);
        showAllLayers();
    }

    gfxAnimationId idOf(const wchar_t* name) const {
        return clientLookupEventId(mConnection, name);
    }

    void send(const wchar_t* name, gfxAnimationValue value) const {
        EXPECT_EQ(clientSendIndexEvent(mConnection, idOf(name), value), 0) << name;
    }

    void sendText(const wchar_t* name, const wchar_t* text) const {
        EXPECT_EQ(clientSendIndexText(mConnection, idOf(name), text), 0) << name;
    }

    void fillEverything() const {
        send(L"pointer", 1650);
        send(L"speed", 165);
        send(L"cards", 2);
        send(L"inner_cards", 1);
        send(L"slide", 100);
        send(L"status", 12);
        sendText(L"left_text", L"At the left");
        sendText(L"centred_text", L"In the middle");
        send(L"bar_width", 130);
        send(L"runner", 95);
    }

    // The wait has to stand between flush and picture, or the picture could miss what was just
    // drawn.
    sim::Picture flushed() const {
        EXPECT_EQ(clientFlush(mConnection), 0);
        waitForPanel();
        return panelPicture();
    }

    // Draws the whole clip area whatever the damage, so a difference from flushed() betrays a
    // changed pixel that the damage missed.
    static sim::Picture fullyRedrawn() {
        gfxRedrawAll(gfxGetClipBounds());
        waitForPanel();
        return panelPicture();
    }

    // It is -1 until open() has run, which insists on 0.
    i32 mConnection = -1;
};
