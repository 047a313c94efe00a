// The life cycle of the twelve charts together. Logic task only.
#pragma once

// Leaves every chart inactive with no event. Called before the logic task starts.
void initializeCharts();

// Activates every chart and then sends each its start event. Logic task only.
void startCharts();
