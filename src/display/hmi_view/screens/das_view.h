// The driver-assist page inside the speedometer. Called by the logic task.
#pragma once

bool HmiViewDasVisible();
