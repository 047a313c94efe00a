// The message manager's two threads: one runs its periodic step, the other owns the RTS interrupt.
#pragma once

// Called once, by mm_init.
void mm_thread_init();
