// The one thread that drives the graphics engine. 120 times a second it brings the playing
// animations to the present, refreshes the view tree, has the engine draw what changed and tells
// the listeners of the animations that ended. Any thread may call it unless a comment says
// otherwise.
//
// None of its mutexes is ever held together with another.
#pragma once

#include "display/hmi_rt/hm_watched_thread.h"
#include "display/hmi_view/view_animation/hm_view_animation.h"
#include "platform/clock.h"

class cHm_BaseView;

namespace view {

inline constexpr u32 kDisplayUnit = 0;
inline constexpr platform::Duration kFramePeriod = 8333us;

} // namespace view

class cHM_ViewPlayer final : public cHM_WatchedThread {
public:
    // Creates the player on first use.
    static cHM_ViewPlayer& getInstance();
    static void destroyInstance();

    // Opens the engine and starts the thread, once; and the reverse.
    void connect();
    void disconnect();
    i32 getConnection() const { return mConnection; }

    // Nothing is drawn while the display is off.
    void displayOn();
    void displayOff();

    // The animation clock: milliseconds since the player was created, without its pauses.
    u64 getTimeMs() const;

    // A paused player takes no new animations.
    void play(cHM_ViewAnimation& animation, view::Direction direction, u64 delayMs);
    void unplay(cHM_ViewAnimation& animation);
    bool unplayIfWaiting(cHM_ViewAnimation& animation);

    // Held while animations are updated, and therefore the guard for whatever they read.
    cHM_Mutex* listMutex() { return &mListMutex; }

    // For the player's own thread.
    void queueNotification(cHM_ViewAnimationListener& listener);

    // The view that is refreshed in every frame. Returns the previous one.
    cHm_BaseView* setCycleObserver(cHm_BaseView* observer) {
        return mCycleObserver.exchange(observer);
    }

    void setReadTextLayout(u8 layout);

    // Debugging aids. A step runs one frame of a paused player.
    void togglePause();
    void stepFrame();

private:
    static constexpr i32 kNoConnection = -1;

    cHM_ViewPlayer();
    ~cHM_ViewPlayer() override;

    void waitNextCycle() override;
    void runCycle() override;
    void waitWhilePaused();
    void updateAnimations();
    void flush();
    void notifyListeners();
    void enableLayerUpdates();

    static inline std::atomic<cHM_ViewPlayer*> mSingleton = nullptr;

    cHM_Mutex mListMutex{"Animation"};
    view::AnimationList mPlayList;
    std::atomic<cHm_BaseView*> mCycleObserver = nullptr;

    cHM_Mutex mPauseMutex{"Pause Animation"};
    cHM_Condition mPauseCondition;
    std::atomic<bool> mPaused = false;
    bool mStepWanted = false;
    std::atomic<platform::Duration> mClockStart;
    std::atomic<platform::Duration> mPauseStart{};

    std::atomic<i32> mConnection = kNoConnection;
    std::atomic<bool> mConnected = false;
    std::atomic<bool> mDisplayOn = false;

    // The player's thread alone uses these.
    cHM_ViewAnimationListener* mFirstToNotify = nullptr;
    bool mFlushedBefore = false;
    bool mLayerUpdatesEnabled = false;
    platform::Duration mLastCycle{};
};

void HmiViewPlayerStart();
void HmiViewDisplayOn();
void HmiViewPlayerShutdown();
