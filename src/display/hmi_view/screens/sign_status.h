// How a traffic sign is marked, shared by the views, the logic and the design.
#pragma once

#include "platform/types.h"

// The design's status decks know the first four. An aged sign has a deck of its own.
enum class SignStatus : u8 { Plain = 0, Exceeded = 1, New = 2, NewAndExceeded = 3, Aged = 4 };
