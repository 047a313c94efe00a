// The words of one transfer, without any hardware. Both sides send in every slot: first a dummy
// word, then their messages, then zeros until the longer message has ended, and in the last slot
// their acknowledge of what they received. The driver calls this with interrupts masked.
#pragma once

#include "infrastructure/sbus/link_message.h"

namespace sbus {

// Of the message sent: acknowledged or not. Of the message received: its checksum.
enum class TransferStatus { None = 0, Good = 1, Bad = 2 };

class WordExchange {
public:
    enum class Step {
        Continue,    // send nextWord()
        Acknowledge, // release the TIP line, then send nextWord()
        Finished,
    };

    // A higher count can only be a damaged word.
    static constexpr u16 kMaxPeerCount = 804;

    // `message` is null for a transfer that only receives, and must last until the transfer ends.
    void begin(const SbusLinkMessage* message);

    // Takes the word received in the slot that has just ended.
    Step receive(u16 word);

    [[nodiscard]] u16 nextWord() const { return mNextWord; }
    [[nodiscard]] bool peerCountTooHigh() const { return mReceived[kCountWord] > kMaxPeerCount; }

    // Until the transfer has finished, a message that is being sent counts as not acknowledged.
    [[nodiscard]] TransferStatus txStatus() const;
    [[nodiscard]] TransferStatus rxStatus() const;

    // The peer's message from its count word on, without the checksum.
    [[nodiscard]] std::span<const u16> received() const { return mReceived; }

private:
    void takePeerCount(u16 word);
    void takePeerWord(u16 word);
    [[nodiscard]] u16 acknowledgeWord() const;
    [[nodiscard]] u16 ownWord() const;

    const SbusLinkMessage* mMessage = nullptr;
    u16 mOwnCount = 0;
    u16 mPeerCount = 0;
    bool mDummySlotOver = false;
    // Bytes exchanged since the dummy slot, and their number before the acknowledge.
    u32 mPosition = 0;
    u32 mLength = 0;
    u16 mSum = 0;
    u16 mPeerChecksum = 0;
    u16 mNextWord = 0;
    bool mAcknowledged = false;
    std::array<u16, 1 + kMaxPeerCount / sizeof(u16)> mReceived{};
};

} // namespace sbus
