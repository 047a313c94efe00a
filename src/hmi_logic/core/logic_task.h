// The HMI Logic Task, in which every frame handler and chart runs, one queue message or timer at a
// time. Other threads reach it only through its queue, so nothing in it takes a lock.
#pragma once

// Prepares the charts and starts the task with its queue. Called once, by main.
void HmiLogicTaskStart();
