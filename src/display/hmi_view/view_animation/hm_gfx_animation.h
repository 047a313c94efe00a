// The binding of a view-layer object to a named animation of the design. The graphics-init task
// resolves every binding, and the player's thread sends through it.
//
// Bindings are static objects. Each joins one chain as it is constructed, through which all are
// resolved together once the engine is connected; a screen needs no code of its own for that.
#pragma once

#include "platform/types.h"

#include <atomic>

class cHM_GfxAnimation {
public:
    explicit cHM_GfxAnimation(const wchar_t* name);
    virtual ~cHM_GfxAnimation();

    // Looks the name up unless that has succeeded before; `resolve` also logs a missing name.
    bool lookUp();
    void resolve();
    static void resolveAll();

    // For the player's thread. An unresolved binding sends nothing.
    void sendValue(i32 value) const;
    void sendText(const wchar_t* text) const;

    const wchar_t* name() const { return mName; }
    static const cHM_GfxAnimation* firstBinding() { return mFirstBinding; }
    const cHM_GfxAnimation* nextBinding() const { return mNextBinding; }

    virtual void dump(int indent) const;

private:
    static constexpr i16 kUnresolved = -1;
    static inline cHM_GfxAnimation* mFirstBinding = nullptr;

    const wchar_t* const mName;
    std::atomic<i16> mId = kUnresolved;
    cHM_GfxAnimation* mNextBinding;
};
