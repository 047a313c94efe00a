// The process's entry, which the board runs as its first thread.
#pragma once

// Brings the process up and returns 0 when the system shuts down; -1 when it cannot start.
int HmiMain();
