/*
 * Ties names of the design to the ids that the engine sends by. Construction only puts a binding
 * on the chain; `resolveAll` later walks the chain and looks up each id over the player's
 * connection. Until its lookup succeeds, a binding drops whatever it is told to send.
 */
#include "display/hmi_view/view_animation/hm_gfx_animation.h"

#include "display/engine/client.h"
#include "display/hmi_rt/hm_trace_logger.h"
#include "display/hmi_rt/object_chain.h"
#include "display/hmi_view/view_animation/hm_view_player.h"

#include <utility>

namespace {

i32 connection() { return cHM_ViewPlayer::getInstance().getConnection(); }

} // namespace

// Puts the binding at the front of the chain. The chain's head is a constant-initialized null, so
// this works in static constructors of any order.
cHM_GfxAnimation::cHM_GfxAnimation(const wchar_t* name)
    : mName(name), mNextBinding(std::exchange(mFirstBinding, this)) {}

cHM_GfxAnimation::~cHM_GfxAnimation() {
    unlinkFromChain(mFirstBinding, this, &cHM_GfxAnimation::mNextBinding);
}

bool cHM_GfxAnimation::lookUp() {
    // A found id is kept and not looked up again, while a failed lookup is repeated on the next
    // call.
    if (mId == kUnresolved) {
        mId = clientLookupEventId(connection(), mName);
    }
    return mId != kUnresolved;
}

void cHM_GfxAnimation::resolve() {
    if (!lookUp()) {
        HM_TRACE_WARNING(TraceModule::GfxAnimation, "%ls animation is not found in the design",
                         mName);
    }
}

void cHM_GfxAnimation::resolveAll() {
    for (auto* binding = mFirstBinding; binding != nullptr; binding = binding->mNextBinding) {
        binding->resolve();
    }
}

void cHM_GfxAnimation::sendValue(i32 value) const {
    if (mId != kUnresolved) {
        clientSendIndexEvent(connection(), mId, value);
    }
}

void cHM_GfxAnimation::sendText(const wchar_t* text) const {
    if (mId != kUnresolved) {
        clientSendIndexText(connection(), mId, text);
    }
}

void cHM_GfxAnimation::dump(int indent) const {
    HM_TRACE_INFO(TraceModule::GfxAnimation, "%*s%s:%p %ls(%d)", indent, "", "GfxAnimation",
                  static_cast<const void*>(this), mName, mId.load());
}
