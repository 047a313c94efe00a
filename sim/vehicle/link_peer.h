// The vehicle microcontroller's end of the link: it clocks the transfers, sends its frames in order
// and repeats each until it is acknowledged. It runs on the kernel's timers and never blocks.
#pragma once

#include "sim/kernel/kernel.h"
#include "sim/vehicle/message.h"

#include <deque>
#include <random>

namespace sim {

class LinkPeer {
public:
    static constexpr Duration kWordTime = 20us;

    // Ways to misbehave. The two counts go down as they are used up.
    struct Faults {
        // Good messages to answer with a bad acknowledge.
        u32 refusals = 0;
        // Transfers to abandon after a few words.
        u32 stalls = 0;
        Duration wordTime = kWordTime;
    };

    struct Statistics {
        u32 transfers = 0;
        u32 startMessages = 0;
        u32 keepAlives = 0;
        u32 damagedMessages = 0;
        u32 unknownMessages = 0;
        // Transfers that did not end in the slot where the two count words put the acknowledge.
        u32 brokenTransfers = 0;
        // Messages of sendMessage that the cluster did not acknowledge.
        u32 unacknowledgedMessages = 0;
    };

    // Told of every frame that gets across, in either direction.
    using DeliveryFunction = std::function<void(const Frame&)>;

    // Connects to the board, which has room for one peer.
    explicit LinkPeer(DeliveryFunction onDelivery);
    ~LinkPeer();
    LinkPeer(const LinkPeer&) = delete;
    LinkPeer& operator=(const LinkPeer&) = delete;

    void send(Frame frame);
    // Sends words that need not make sense, in one transfer whatever comes of it. No delivery is
    // reported.
    void sendMessage(Message message);

    // Messages are acknowledged in the order in which they were handed in; those of sendMessage
    // count once their transfer has ended.
    [[nodiscard]] u64 handedIn() const { return mAcknowledged + mOutbox.size(); }
    [[nodiscard]] u64 acknowledged() const { return mAcknowledged; }

    // Spoils one byte in that share of the words, in both directions.
    void setNoise(u32 percent, u32 seed);
    void setTipStuck(bool stuck);
    Faults& faults() { return mFaults; }
    [[nodiscard]] const Statistics& statistics() const { return mStatistics; }

private:
    struct Outgoing {
        Message message;
        std::optional<Frame> frame;
    };

    struct Transfer {
        Message sending;
        std::vector<u16> received;
        bool dummySlotOver = false;
        // The cluster lets go of TIP just before its acknowledge.
        bool closing = false;
        bool stalls = false;
        // It carries the outbox's first message, which is not repeated.
        bool once = false;
    };

    void enqueue(Outgoing outgoing);
    void requestTransfer();
    void onClusterPullsTip(bool pulled);
    void onWordLoaded();
    void clockSlot();
    void clockAcknowledge(bool expected);
    std::optional<u16> exchange(u16 word);
    u16 disturb(u16 word);
    void accept(DecodedMessage message);
    void endTransfer();
    void dropTransfer();
    void releaseTip();
    [[nodiscard]] bool acknowledgeIsDue() const;

    DeliveryFunction mOnDelivery;
    std::deque<Outgoing> mOutbox;
    u64 mAcknowledged = 0;
    std::optional<Transfer> mTransfer;

    Faults mFaults;
    Statistics mStatistics;
    bool mTipStuck = false;
    u32 mNoisePercent = 0;
    std::mt19937 mNoise;

    Timer mRequestTimer{[this] { requestTransfer(); }};
    Timer mSlotTimer{[this] { clockSlot(); }};
    Timer mReleaseTimer{[this] { releaseTip(); }};
};

} // namespace sim
