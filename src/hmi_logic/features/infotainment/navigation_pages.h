// The navigation pages and popups, built from what the infotainment unit reports. Logic task only.
#pragma once

// The unit does not speak over a call.
bool NavRepeatAllowed();

void NavShowTurnByTurn();

namespace infotainment {

enum class CancelTarget { Route, Waypoint };

void showNoGuidance();
void showCompass();
void showRouteMenu(bool withWaypoints, CancelTarget highlighted);
void showCancelQuestion(CancelTarget target, bool yesHighlighted);
void showDestinationReached();

} // namespace infotainment
