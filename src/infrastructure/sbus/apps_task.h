// The SBUS Apps Task: sends the logic's frames, answers the requests that concern the link itself,
// and restarts the link after an error. The process's entry calls each of these once.
#pragma once

// Sets up the frame buffers, the task with its queue and mutex, and the link's threads.
void sbus_apps_StartTask();

// Opens the link to the vehicle. It comes after the logic has created its queue, since a frame that
// arrived earlier would be acknowledged and then lost.
void sbus_apps_StartLink();
