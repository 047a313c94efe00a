// The phone's two lists as the driver sees them: the top-level one, and the numbers of one of its
// entries. Logic task only.
#pragma once

#include "platform/types.h"

enum class PhoneList : u8 { Root = 0, Numbers = 1 };

// Takes the list browser's list as the one that is open, with the highlight at its top.
void PhnListReset(PhoneList list);

// Shows a list that has come late, unless one with entries is open.
void PhnListOpen(PhoneList list);

void PhnListFill();
void PhnListUp();
void PhnListDown();

// Asks for the highlighted entry's numbers, or dials the highlighted number. Returns whether there
// was one.
bool PhnListSelect();
