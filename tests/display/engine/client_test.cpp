/*
 * Tests the client calls by which a program sends values and texts to the engine. Nothing is drawn
 * until a flush while caching is on, and each change is drawn at once when it is off. The fixture
 * has already connected, so a test can send straight away.
 */
#include "sim/board/file_root.h"
#include "tests/display/engine/support/engine_fixture.h"
#include "tests/support/temporary_folder.h"

namespace {

using Client = EngineFixture;

// Waits first, so that lists still on their way to the panel are counted.
u64 listsRun() {
    waitForPanel();
    return sim::displayController().listsRun();
}

TEST_F(Client, DrawsAtTheFlushOrAtOnceAndOnlyTheLayersThatChanged) {
    const u64 start = listsRun();
    send(L"pointer", 100);
    send(L"popup", 1);
    EXPECT_EQ(listsRun(), start);
    clientFlush(kConnection);
    // The two changes lie on different layers, hence two lists. Sending 100 again changes nothing
    // and adds none.
    EXPECT_EQ(listsRun(), start + 2);
    send(L"pointer", 100);
    clientFlush(kConnection);
    EXPECT_EQ(listsRun(), start + 2);

    send(L"pointer", 200);
    clientSetCaching(kConnection, false);
    // Switching caching off also draws the value that was still pending.
    EXPECT_EQ(listsRun(), start + 3);
    send(L"pointer", 300);
    EXPECT_EQ(listsRun(), start + 4);
    sendText(L"left_text", L"one frame for all of this");
    EXPECT_EQ(listsRun(), start + 5);
}

TEST_F(Client, RefusesBadConnectionsAndIds) {
    const gfxAnimationId pointer = idOf(L"pointer");
    EXPECT_EQ(idOf(L"no such name"), -1);
    EXPECT_GT(idOf(L"gfxQuit"), pointer);
    // The built-in can be looked up, but a client may not trigger it.
    EXPECT_EQ(clientSendIndexEvent(kConnection, idOf(L"gfxQuit"), 0), -1);
    EXPECT_EQ(clientSendIndexText(kConnection, -1, L"text"), -1);
    EXPECT_EQ(clientSendIndexText(kConnection, idOf(L"left_text"), nullptr), 0);
    EXPECT_EQ(clientSendIndexEvent(-1, pointer, 1), -1);
    EXPECT_EQ(clientLookupEventId(1, L"pointer"), -1);

    clientCloseConnection(kConnection);
    EXPECT_EQ(clientSendIndexEvent(kConnection, pointer, 1), -1);
    EXPECT_EQ(clientFlush(kConnection), -1);
}

TEST_F(Client, NoticesAQuitWithinFiftyValuesAndCanConnectAgain) {
    send(L"pointer", 900);
    const sim::Picture before = flushed();
    send(L"quit", 1);
    EXPECT_EQ(clientFlush(kConnection), -1);
    EXPECT_EQ(clientSetCaching(kConnection, true), -1);

    clientCloseConnection(kConnection);
    open();
    EXPECT_TRUE(samePicture(flushed(), before));

    send(L"quit", 2);
    // Starts at 1 because the quit itself was accepted. With 48 more the count is 49, and the
    // fiftieth value is refused. The limit of 100 ends the loop if the quit goes unnoticed.
    int accepted = 1;
    while (accepted < 100 && clientSendIndexEvent(kConnection, idOf(L"pointer"), 0) == 0) {
        ++accepted;
    }
    EXPECT_EQ(accepted, 49);
}

// A plain test without the fixture, since the fixture would have connected before the root is
// replaced.
TEST(ClientWithoutFonts, FailsToConnectAndSaysSo) {
    const TemporaryFolder emptyRoot;
    sim::setBoardRoot(emptyRoot.path());
    testing::internal::CaptureStderr();
    const i32 connection = clientOpenConnection();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "hmi: /fonts/LinkedFont.ltt cannot be opened, so nothing will be shown\n");
    EXPECT_EQ(connection, -1);
    EXPECT_THAT(gEngineErrors, testing::Contains(L"GL display device open failed!"));
    EXPECT_EQ(clientFlush(0), -1);
    // A failed attempt must leave nothing behind that lets a later one succeed without fonts.
    EXPECT_EQ(clientOpenConnection(), -1);
}

} // namespace
