/*
 * Runs the thread that drives all scheduled animations. Each cycle updates the play list under the
 * list mutex, refreshes the cycle observer, flushes the engine if the display is on, and only then
 * notifies the listeners of ended animations. The clock is the time since `mClockStart`, and
 * pausing and stepping work by shifting that start. `connect` has to open the connection before
 * the thread runs, and `disconnect` stops the thread before it closes the connection.
 */
#include "display/hmi_view/view_animation/hm_view_player.h"

#include "display/engine/client.h"
#include "display/hmi_rt/hm_trace_logger.h"
#include "display/hmi_rt/static_order.h"
#include "display/hmi_view/view_animation/hm_base_view.h"
#include "display/target/display_driver.h"
#include "display/target/driver_layers.h"

#include <utility>

namespace {

constexpr int kPriority = 10;

// The watchdog's limits for the length of a frame and for the gap between two.
constexpr i32 kLimitMs = 300;
constexpr i32 kEarlyLimitMs = 500;
constexpr i32 kEarlyCycles = 50;

constexpr platform::Duration kSingleStep = 8'333'333ns;

// The priority has both mutexes constructed before statics without one, so those may already call
// `getInstance` in their constructors.
[[gnu::init_priority(static_order::kCacheMutex)]] cHM_Mutex gCacheMutex("GfxCache");
[[gnu::init_priority(static_order::kCacheMutex)]] cHM_Mutex instanceMutex("ViewPlayerInstance");

} // namespace

cHM_ViewPlayer::cHM_ViewPlayer()
    : cHM_WatchedThread("cHM_ViewPlayer", kLimitMs, kLimitMs, kEarlyLimitMs, kEarlyLimitMs,
                        kEarlyCycles, false),
      mClockStart(platform::now()) {
    setPriority(kPriority, schedRoundRobin);
}

// Unlinks the animations, which would otherwise keep pointing to a list that is gone.
cHM_ViewPlayer::~cHM_ViewPlayer() { mPlayList.clear(); }

cHM_ViewPlayer& cHM_ViewPlayer::getInstance() {
    if (mSingleton == nullptr) {
        const cHM_MutexGuard guard(&instanceMutex);
        // Another thread may have created the player while this one waited for the mutex.
        if (mSingleton == nullptr) {
            mSingleton = new cHM_ViewPlayer;
        }
    }
    return *mSingleton;
}

void cHM_ViewPlayer::destroyInstance() {
    const cHM_MutexGuard guard(&instanceMutex);
    delete mSingleton.exchange(nullptr);
}

void cHM_ViewPlayer::connect() {
    if (mConnected.exchange(true)) {
        return;
    }
    mConnection = clientOpenConnection();
    clientSetCaching(mConnection, true);
    start();
}

void cHM_ViewPlayer::disconnect() {
    if (!mConnected.exchange(false)) {
        return;
    }
    // A paused thread sits in `waitWhilePaused`, so it is resumed before it is stopped.
    if (mPaused) {
        togglePause();
    }
    stop(true);
    clientCloseConnection(mConnection.exchange(kNoConnection));
}

void cHM_ViewPlayer::displayOn() {
    DrvDisplayEnable(view::kDisplayUnit, true);
    mDisplayOn = true;
}

void cHM_ViewPlayer::displayOff() {
    if (mDisplayOn.exchange(false)) {
        DrvDisplayEnable(view::kDisplayUnit, false);
    }
}

u64 cHM_ViewPlayer::getTimeMs() const {
    // During a pause the clock stands still at the moment the pause began.
    const platform::Duration now = mPaused ? mPauseStart.load() : platform::now();
    return (now - mClockStart.load()) / 1ms;
}

void cHM_ViewPlayer::play(cHM_ViewAnimation& animation, view::Direction direction, u64 delayMs) {
    const cHM_MutexGuard guard(&mListMutex);
    mPlayList.remove(animation);
    animation.setReverse(direction == view::Direction::Reverse);
    animation.prepare(false);
    // While paused, a start takes the animation off the list and arms it, but does not schedule
    // it; resuming does not make up for it.
    if (!mPaused) {
        mPlayList.append(animation);
        // Set after `append`, because leaving a previous list resets the start time. The mutex
        // hides the moment in between from the updates.
        animation.mStartTime = getTimeMs() + delayMs;
    }
}

void cHM_ViewPlayer::unplay(cHM_ViewAnimation& animation) {
    const cHM_MutexGuard guard(&mListMutex);
    mPlayList.remove(animation);
}

bool cHM_ViewPlayer::unplayIfWaiting(cHM_ViewAnimation& animation) {
    const cHM_MutexGuard guard(&mListMutex);
    // Being armed is not enough: a group's child or an animation started during a pause can be
    // waiting without being in the play list.
    const bool waiting = mPlayList.contains(animation) && animation.isWaiting();
    if (waiting) {
        mPlayList.remove(animation);
    }
    return waiting;
}

void cHM_ViewPlayer::queueNotification(cHM_ViewAnimationListener& listener) {
    cHM_ViewAnimationListener** link = &mFirstToNotify;
    // The walk stops at a listener that is already queued, so one whose two animations end in the
    // same frame is notified once.
    while (*link != nullptr && *link != &listener) {
        link = &(*link)->mNext;
    }
    *link = &listener;
}

void cHM_ViewPlayer::setReadTextLayout(u8 layout) { clientSetReadTextLayout(layout); }

void cHM_ViewPlayer::togglePause() {
    const cHM_MutexGuard guard(&mPauseMutex);
    if (mPaused) {
        HM_TRACE_INFO(TraceModule::ViewPlayer, "cHM_ViewPlayer: thread resumed");
        // Moves the start by the length of the pause, so time goes on where it stood. With start
        // 1000, pause at 5000 and resumption at 7000, the start becomes 3000 and the clock reads
        // 4000 before and after.
        mClockStart = mClockStart.load() + (platform::now() - mPauseStart.load());
    } else {
        HM_TRACE_INFO(TraceModule::ViewPlayer, "cHM_ViewPlayer: thread paused");
        mPauseStart = platform::now();
    }
    mPaused = !mPaused;
    mStepWanted = false;
    mPauseCondition.signal();
}

void cHM_ViewPlayer::stepFrame() {
    const cHM_MutexGuard guard(&mPauseMutex);
    if (mPaused) {
        // An earlier start makes the halted clock read about 8.3 ms more, which the one frame let
        // through then shows.
        mClockStart = mClockStart.load() - kSingleStep;
        mStepWanted = true;
        mPauseCondition.signal();
    }
}

void cHM_ViewPlayer::waitNextCycle() {
    if (mLastCycle < view::kFramePeriod) {
        platform::sleepFor(view::kFramePeriod - mLastCycle);
    }
}

void cHM_ViewPlayer::runCycle() {
    // Taken before the pause, so time spent waiting there counts as part of the cycle and shortens
    // the next sleep.
    const platform::Duration began = platform::now();
    if (mPaused) {
        waitWhilePaused();
    }
    updateAnimations();
    if (mDisplayOn) {
        flush();
    }
    notifyListeners();
    mLastCycle = platform::now() - began;
}

void cHM_ViewPlayer::waitWhilePaused() {
    const cHM_MutexGuard guard(&mPauseMutex);
    // The loop withstands wakeups without cause. Taking the step request back lets a single frame
    // through; requests made before the thread wakes merge into one.
    while (mPaused && !std::exchange(mStepWanted, false)) {
        mPauseCondition.wait(mPauseMutex);
    }
}

void cHM_ViewPlayer::updateAnimations() {
    const cHM_MutexGuard guard(&mListMutex);
    // One reading serves the whole frame, so animations started together stay in step.
    const u64 now = getTimeMs();
    cHM_ViewAnimation* next = mPlayList.first();
    while (cHM_ViewAnimation* animation = next) {
        // Fetched before the update, because removal clears the link to the next animation.
        next = animation->next();
        if (!animation->update(now)) {
            mPlayList.remove(*animation);
        }
    }
    if (cHm_BaseView* observer = mCycleObserver) {
        observer->refresh();
    }
}

void cHM_ViewPlayer::flush() {
    const cHM_MutexGuard guard(&gCacheMutex);
    clientFlush(mConnection);

    // The layers come on with the second frame, when the first has put a picture into each.
    if (std::exchange(mFlushedBefore, true) && !mLayerUpdatesEnabled) {
        enableLayerUpdates();
    }
}

void cHM_ViewPlayer::enableLayerUpdates() {
    DrvSetLayerUpdateEnabled(view::kDisplayUnit, true);
    mLayerUpdatesEnabled = true;
}

void cHM_ViewPlayer::notifyListeners() {
    while (cHM_ViewAnimationListener* listener = mFirstToNotify) {
        // The listener is unlinked before the call, so it can be queued afresh, and its cleared
        // link drags no old neighbours into a later queue.
        mFirstToNotify = std::exchange(listener->mNext, nullptr);
        listener->notify();
    }
}

void HmiViewPlayerStart() { cHM_ViewPlayer::getInstance().connect(); }

void HmiViewDisplayOn() { cHM_ViewPlayer::getInstance().displayOn(); }

void HmiViewPlayerShutdown() {
    cHM_ViewPlayer& player = cHM_ViewPlayer::getInstance();
    // The display goes dark first, then the thread ends and the connection closes, and only then
    // is the player deleted, since its thread uses it until the end.
    player.displayOff();
    player.disconnect();
    cHM_ViewPlayer::destroyInstance();
}
