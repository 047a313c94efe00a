// The cluster opens every transfer by pulling TIP low, of its own accord or because the vehicle has
// toggled RTS. The vehicle pulls TIP too, and each time the cluster has loaded a word it shifts one
// word each way and toggles RTR. It lets go of TIP a word's time after the last slot, by when the
// cluster is listening for that, or when the cluster has fallen silent.

#include "sim/vehicle/link_peer.h"

#include "sim/board/link_interrupts.h"
#include "sim/board/port_block.h"
#include "sim/board/serial_port.h"

namespace sim {
namespace {

using Line = ExternalInterrupts::Line;

// A request that finds the cluster busy is lost.
constexpr Duration kRequestRepeatTime = 500us;
// How long TIP stays pulled without a loaded word before the vehicle gives the transfer up.
constexpr Duration kPatience = 200us;
constexpr std::size_t kWordsBeforeStall = 3;

constexpr u16 kAcknowledgeGood = 0x5A;
constexpr u16 kAcknowledgeBad = 0x5B;
constexpr u16 kByteMask = 0xFF;
constexpr u32 kWholePercent = 100;

} // namespace

// The board's callbacks hold a bare pointer to this object, so it must stay where it is, and the
// destructor must clear them.
LinkPeer::LinkPeer(DeliveryFunction onDelivery) : mOnDelivery(std::move(onDelivery)) {
    portBlock().onClusterPullsTip = [this](bool pulled) { onClusterPullsTip(pulled); };
    serialPort().onWordLoaded = [this] { onWordLoaded(); };
}

LinkPeer::~LinkPeer() {
    portBlock().onClusterPullsTip = nullptr;
    serialPort().onWordLoaded = nullptr;
}

void LinkPeer::send(Frame frame) {
    Message message = encodeMessage(frame.id, frame.bytes);
    enqueue({std::move(message), std::move(frame)});
}

// The missing frame marks the message as one to send once. It must hold at least a count word,
// which the transfer reads.
void LinkPeer::sendMessage(Message message) { enqueue({std::move(message), std::nullopt}); }

void LinkPeer::setNoise(u32 percent, u32 seed) {
    mNoisePercent = percent;
    mNoise.seed(seed);
}

void LinkPeer::setTipStuck(bool stuck) {
    mTipStuck = stuck;
    // While either timer runs, the vehicle still holds TIP for a transfer, so ending the fault
    // must not let go early.
    portBlock().pullTipFromVehicle(stuck || mReleaseTimer.running() || mSlotTimer.running());
}

void LinkPeer::enqueue(Outgoing outgoing) {
    mOutbox.push_back(std::move(outgoing));
    // A running timer will see the new message too, so a burst of sends makes one request.
    if (!mRequestTimer.running()) {
        mRequestTimer.startAfter(kWordTime);
    }
}

// Repeats itself while the outbox holds anything. During a transfer it leaves RTS alone and only
// sets the next attempt.
void LinkPeer::requestTransfer() {
    if (mOutbox.empty()) {
        return;
    }
    mRequestTimer.startAfter(kRequestRepeatTime);
    if (!mTransfer) {
        externalInterrupts().toggle(Line::Rts);
    }
}

void LinkPeer::onClusterPullsTip(bool pulled) {
    if (!pulled) {
        if (mTransfer) {
            mTransfer->closing = true;
        }
        return;
    }
    // A new pull while a transfer is open means that the old one never got through its
    // acknowledge.
    if (mTransfer) {
        dropTransfer();
    }
    ++mStatistics.transfers;
    // The message is copied and stays in the outbox, so a frame that fails is simply sent again.
    // With nothing to send, a lone zero count goes out.
    mTransfer = Transfer{.sending = mOutbox.empty() ? Message{0} : mOutbox.front().message,
                         .stalls = mFaults.stalls > 0,
                         .once = !mOutbox.empty() && !mOutbox.front().frame};
    mFaults.stalls -= mTransfer->stalls ? 1 : 0;
    mSlotTimer.cancel();
    mReleaseTimer.startAfter(kPatience);
    portBlock().pullTipFromVehicle(true);
    externalInterrupts().setLevel(Line::Rtr, false);
}

void LinkPeer::onWordLoaded() {
    // A loaded word swaps the release timer for the slot timer. A stalling transfer stops swapping
    // after three received words, so the release timer runs out and drops it.
    if (mTransfer && !(mTransfer->stalls && mTransfer->received.size() == kWordsBeforeStall)) {
        mReleaseTimer.cancel();
        mSlotTimer.startAfter(mFaults.wordTime);
    }
}

// The slots go on for as long as the longer message needs. Counts of 6 and 4 bytes give 6 / 2 + 2
// = 5 words, and two empty messages still take 2.
bool LinkPeer::acknowledgeIsDue() const {
    const std::vector<u16>& received = mTransfer->received;
    if (received.empty()) {
        return false;
    }
    const std::size_t longerCount = std::max(mTransfer->sending.front(), received.front());
    // The count word and the checksum are not counted.
    return received.size() == longerCount / sizeof(u16) + 2;
}

void LinkPeer::clockSlot() {
    mReleaseTimer.startAfter(kPatience);
    Transfer& transfer = *mTransfer;
    if (transfer.closing) {
        clockAcknowledge(acknowledgeIsDue());
    } else if (!transfer.dummySlotOver) {
        // The first slot's word is thrown away, so the count word arrives in the second.
        transfer.dummySlotOver = true;
        exchange(0);
    } else if (!acknowledgeIsDue()) {
        // The number of words received is also the place of the next one to send. Past the end of
        // the message zeros fill up.
        const std::size_t next = transfer.received.size();
        if (const auto word =
                exchange(next < transfer.sending.size() ? transfer.sending[next] : 0)) {
            transfer.received.push_back(*word);
        }
    }
    // Otherwise a damaged count has made the cluster expect more words, and its timeout ends this.
}

void LinkPeer::clockAcknowledge(bool expected) {
    const bool hasMessage = !mTransfer->received.empty() && mTransfer->received.front() != 0;
    DecodedMessage message = decodeMessage(mTransfer->received);
    bool good = expected && message.kind != MessageKind::Damaged;
    // Only a good message uses up a refusal.
    if (good && mFaults.refusals > 0) {
        --mFaults.refusals;
        good = false;
    }
    const auto answer = exchange(!hasMessage ? 0 : good ? kAcknowledgeGood : kAcknowledgeBad);
    if (!answer) {
        // The transfer stays open, and the release timer that clockSlot started will drop it.
        return;
    }

    const bool sent = mTransfer->sending.front() != 0 && (*answer & kByteMask) == kAcknowledgeGood;
    const bool once = mTransfer->once;
    mStatistics.brokenTransfers += expected ? 0 : 1;
    mStatistics.damagedMessages += hasMessage && message.kind == MessageKind::Damaged ? 1 : 0;
    // The transfer is closed and the outbox brought up to date before any delivery, so a callback
    // that sends finds no transfer open.
    endTransfer();
    if (once) {
        mOutbox.pop_front();
        ++mAcknowledged;
        mStatistics.unacknowledgedMessages += sent ? 0 : 1;
    } else if (sent) {
        std::optional<Frame> frame = std::move(mOutbox.front().frame);
        mOutbox.pop_front();
        ++mAcknowledged;
        if (frame) {
            frame->time = platform::now();
            mOnDelivery(*frame);
        }
    }
    if (good) {
        accept(std::move(message));
    }
}

std::optional<u16> LinkPeer::exchange(u16 word) {
    const auto received = serialPort().exchange(disturb(word));
    if (!received) {
        return std::nullopt;
    }
    externalInterrupts().toggle(Line::Rtr);
    return disturb(*received);
}

u16 LinkPeer::disturb(u16 word) {
    if (mNoisePercent == 0 || mNoise() % kWholePercent >= mNoisePercent) {
        return word;
    }
    // The mask is 1 to 255, so at least one bit flips, and the shift picks the byte: 0x0004 with
    // mask 0x21 and shift 8 becomes 0x2104.
    const auto flippedBits = 1 + mNoise() % kByteMask;
    const auto shift = 8 * (mNoise() % 2);
    return static_cast<u16>(word ^ flippedBits << shift);
}

void LinkPeer::accept(DecodedMessage message) {
    switch (message.kind) {
    case MessageKind::Start: ++mStatistics.startMessages; break;
    case MessageKind::KeepAlive: ++mStatistics.keepAlives; break;
    case MessageKind::Frame:
        message.frame.time = platform::now();
        mOnDelivery(message.frame);
        break;
    default: ++mStatistics.unknownMessages; break;
    }
}

void LinkPeer::endTransfer() {
    mTransfer.reset();
    mReleaseTimer.startAfter(kWordTime);
}

// A transfer that ends before its acknowledge.
void LinkPeer::dropTransfer() {
    ++mStatistics.brokenTransfers;
    // A frame stays at the front for the next transfer, but a message sent once is gone.
    if (mTransfer->once) {
        mOutbox.pop_front();
        ++mAcknowledged;
        ++mStatistics.unacknowledgedMessages;
    }
    mTransfer.reset();
}

void LinkPeer::releaseTip() {
    if (mTransfer) {
        dropTransfer();
    }
    mRequestTimer.startAfter(kWordTime);
    portBlock().pullTipFromVehicle(mTipStuck);
}

} // namespace sim
