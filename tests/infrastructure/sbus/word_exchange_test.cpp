// Pins the wire format to known words, so that the driver and the vehicle cannot be wrong alike.

#include "infrastructure/sbus/word_exchange.h"

#include <gmock/gmock.h>

namespace {

using sbus::TransferStatus;
using sbus::WordExchange;
using testing::ElementsAre;

// Returns what the cluster sends after its dummy word; the peer's last word must end the transfer.
std::vector<u16> exchangeWith(WordExchange& exchange, const std::vector<u16>& peerWords) {
    std::vector<u16> sent;
    // The first step takes the word that crosses with the dummy word; its value does not matter.
    // After that each word is fetched before its counterpart is received, as both cross in the
    // same exchange.
    WordExchange::Step step = exchange.receive(0xDEAD);
    for (const u16 word : peerWords) {
        EXPECT_EQ(step == WordExchange::Step::Acknowledge, sent.size() + 1 == peerWords.size());
        sent.push_back(exchange.nextWord());
        step = exchange.receive(word);
    }
    EXPECT_EQ(step, WordExchange::Step::Finished);
    return sent;
}

TEST(WordExchange, SendsAFrameAsCountHeaderPayloadAndChecksum) {
    SbusLinkMessage message{};
    sbus::buildMessage(SBUS_INIT_DATA, std::array<u8, 1>{0xAA}, message);
    WordExchange exchange;
    exchange.begin(&message);

    // The count 4 covers two header bytes and the payload, padded from one byte to two. The
    // checksum is the sum of all bytes: 0x04 + 0x01 + 0x01 + 0xAA = 0xB0. The peer's 0x5A accepts
    // the message.
    EXPECT_THAT(exchangeWith(exchange, {0, 0, 0, 0, 0x5A}),
                ElementsAre(4, 0x0101, 0xAA00, 0xB0, 0));
    EXPECT_EQ(exchange.txStatus(), TransferStatus::Good);
    EXPECT_EQ(exchange.rxStatus(), TransferStatus::None);
}

TEST(WordExchange, PadsItsMessageToTheLongerOneOfThePeer) {
    WordExchange exchange;
    exchange.begin(&sbus::kStartMessage);

    // The cluster's checksum 9 goes out in its usual place, and zeros follow until the peer's
    // longer message ends. Each side then answers for what it received: 0x5A accepts, 0x5B
    // refuses.
    EXPECT_THAT(exchangeWith(exchange, {10, 0x0201, 0x0102, 0x0304, 0x0506, 0x0708, 0x31, 0x5B}),
                ElementsAre(4, 0x0300, 0x0101, 9, 0, 0, 0, 0x5A));
    EXPECT_EQ(exchange.txStatus(), TransferStatus::Bad);
    EXPECT_EQ(exchange.rxStatus(), TransferStatus::Good);
}

TEST(WordExchange, RefusesABadChecksumAndAnImpossibleCount) {
    WordExchange exchange;
    exchange.begin(nullptr);
    // The correct checksum would be 0x18.
    EXPECT_THAT(exchangeWith(exchange, {4, 0x020D, 0x0500, 0x19, 0}),
                ElementsAre(0, 0, 0, 0, 0x5B));
    EXPECT_EQ(exchange.txStatus(), TransferStatus::None);

    // The checksum 0x01FE fits the two 0xFF bytes, so the count alone causes the refusal. Reading
    // stops at a limit: 402 words follow the count, then the checksum at index 403 and the
    // acknowledge.
    std::vector<u16> endless(405);
    endless[0] = 0xFFFF;
    endless[403] = 0x01FE;
    exchange.begin(nullptr);
    EXPECT_EQ(exchangeWith(exchange, endless).back(), 0x5B);
    EXPECT_TRUE(exchange.peerCountTooHigh());
}

} // namespace
