/*
 * Runs one two-way transfer word by word: every received word also decides the next word to send.
 * After a dummy slot both sides send their count, data and checksum at the same time, then an
 * acknowledge for what they received. The transfer lasts as long as the longer message needs, and
 * the shorter side fills up with zeros. begin must be called before each transfer, and the two
 * status methods give the outcome once receive has returned Finished.
 */
#include "infrastructure/sbus/word_exchange.h"

#include <algorithm>

namespace sbus {
namespace {

constexpr u32 kWordSize = sizeof(u16);
// The count word and the checksum, which a message's count leaves out.
constexpr u32 kFramingSize = 2 * kWordSize;

constexpr u8 kAcknowledgeGood = 0x5A;
constexpr u8 kAcknowledgeBad = 0x5B;

} // namespace

void WordExchange::begin(const SbusLinkMessage* message) {
    mMessage = message;
    // Without a message the own count is 0, so zeros are sent and txStatus gives None.
    mOwnCount = message != nullptr ? (*message)[kCountWord] : u16{0};
    mPeerCount = 0;
    mDummySlotOver = false;
    mPosition = 0;
    mSum = 0;
    mPeerChecksum = 0;
    mNextWord = 0;
    mAcknowledged = false;
    mReceived[kCountWord] = 0;
}

WordExchange::Step WordExchange::receive(u16 word) {
    if (!mDummySlotOver) {
        mDummySlotOver = true;
        mNextWord = mOwnCount;
        return Step::Continue;
    }

    // Bytes since the dummy slot. With an own count of 4 and a peer count of 2, mLength is 8: the
    // peer's count arrives at 2, its data at 4, its checksum at 6 and a filler at 8, where the
    // acknowledge is prepared. The peer's acknowledge comes at 10 and ends the transfer.
    mPosition += kWordSize;
    if (mPosition == kWordSize) {
        // Sets mLength before the comparisons below, which is why begin need not reset it.
        takePeerCount(word);
    } else if (mPeerCount != 0) {
        takePeerWord(word);
    }

    if (mPosition > mLength) {
        mAcknowledged = lowByte(word) == kAcknowledgeGood;
        return Step::Finished;
    }
    if (mPosition == mLength) {
        mNextWord = acknowledgeWord();
        return Step::Acknowledge;
    }
    mNextWord = ownWord();
    return Step::Continue;
}

TransferStatus WordExchange::txStatus() const {
    if (mOwnCount == 0) {
        return TransferStatus::None;
    }
    return mAcknowledged ? TransferStatus::Good : TransferStatus::Bad;
}

TransferStatus WordExchange::rxStatus() const {
    if (mPeerCount == 0) {
        return TransferStatus::None;
    }
    // The sum covers the count word and the data, so a damaged count shows up here as well.
    return mPeerChecksum == mSum ? TransferStatus::Good : TransferStatus::Bad;
}

void WordExchange::takePeerCount(u16 word) {
    mReceived[kCountWord] = word;
    // The clamp bounds how many words takePeerWord stores, whatever count the peer sends.
    mPeerCount = std::min(word, kMaxPeerCount);
    // Leaving a clamped count out of the sum spoils the checksum.
    mSum = peerCountTooHigh() ? u16{0} : addToChecksum(0, word);
    mLength = std::max(mOwnCount, mPeerCount) + kFramingSize;
}

void WordExchange::takePeerWord(u16 word) {
    // Words after the checksum are filler while the own message is still going out, and neither
    // branch takes them.
    if (mPosition == mPeerCount + kFramingSize) {
        mPeerChecksum = word;
    } else if (mPosition <= mPeerCount + kWordSize) {
        // The first data word arrives at position 4 and goes to index 1, right behind the count.
        mReceived[mPosition / kWordSize - 1] = word;
        mSum = addToChecksum(mSum, word);
    }
}

u16 WordExchange::acknowledgeWord() const {
    switch (rxStatus()) {
    case TransferStatus::Good: return kAcknowledgeGood;
    case TransferStatus::Bad: return kAcknowledgeBad;
    default: return 0;
    }
}

u16 WordExchange::ownWord() const {
    // The framing size lets the message's own checksum word go out too: with a count of 4,
    // positions 2, 4 and 6 send words 1, 2 and 3, the last being the checksum.
    const bool inMessage = mMessage != nullptr && mPosition < mOwnCount + kFramingSize;
    return inMessage ? (*mMessage)[mPosition / kWordSize] : u16{0};
}

} // namespace sbus
