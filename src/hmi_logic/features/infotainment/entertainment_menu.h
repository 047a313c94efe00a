// The menu of audio sources: the vehicle's tuners with their banks, the CD, and the entries of the
// entertainment list. Logic task only.
#pragma once

void EntMenuInit();
void EntMenuShow();
void EntMenuUp();
void EntMenuDown();
void EntMenuOptionNext();
void EntMenuOptionPrev();
bool EntMenuOptionIsFirst();
void EntMenuSelect();

// Both find out afresh which items there are. The first keeps the highlight where it can, the
// second only while the number of items stays the same.
void EntMenuRefreshKeep();
void EntMenuRefreshReset();
