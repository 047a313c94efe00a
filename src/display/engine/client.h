// The only way into the graphics engine for the rest of the system. One thread at a time may call
// it; once the connection is open, any thread may look up ids and set the text layout.
//
// Unless it says otherwise a function returns 0, or -1 for a bad connection or id, or when the
// engine's display could not be opened or has been closed.
#pragma once

#include "display/engine/animation.h"

#include <span>

// Opens the display and draws the design. Returns the connection, or -1 after reporting why not.
// Options such as "-retry" and "-debug" are accepted, and mean nothing to an engine that lives in
// the same process.
i32 clientOpenConnection(std::span<const wchar_t* const> arguments = {});
i32 clientCloseConnection(i32 connection);

// While caching is on, changes are drawn by clientFlush and not at once.
i32 clientSetCaching(i32 connection, bool on);
i32 clientFlush(i32 connection);

// The id of the animation or builtin with this name, else -1. Builtins cannot be sent to by id.
gfxAnimationId clientLookupEventId(i32 connection, const wchar_t* name);

i32 clientSendIndexEvent(i32 connection, gfxAnimationId id, gfxAnimationValue value);
// Sends the low 16 bits of each character, then 0. A null text counts as an empty one.
i32 clientSendIndexText(i32 connection, gfxAnimationId id, const wchar_t* text);

// Sets the paragraph direction that texts are shaped with.
void clientSetReadTextLayout(u8 mode);
