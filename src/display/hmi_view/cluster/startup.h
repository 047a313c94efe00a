// Brings the graphics up, and conceals or reveals the cluster around the welcome animation and the
// two blocking screens. HmiGfxInit runs in the graphics-init task, the rest in the logic task.
#pragma once

#include "platform/types.h"

// The steps of a pair act alike: it is the request's flag that decides about animation.
enum class StartupStep : u32 { Conceal = 0, ConcealAnimated = 1, Reveal = 2, RevealAnimated = 3 };

struct tStartupRequest {
    StartupStep step = StartupStep::Conceal;
    bool animated = false;
};

// Connects the engine, starts the player and conceals the cluster. The logic queue then receives
// the start-up go.
void HmiGfxInit();
void HmiGfxDisplayOn();
void HmiGfxShutdown();

// A request made under a blocking screen is kept and played when both screens are off.
void HmiViewStartupSet(const tStartupRequest& request);
void HmiViewNoConfigSet(bool on);
void HmiViewAbnormalVoltageSet(bool on);

namespace view {

// Whether the last start-up request was one to reveal the cluster.
bool isClusterRevealed();

} // namespace view
