// Brings the cluster up from the vehicle's initial state. The logic task calls it once.
#pragma once

// Gives the views the stored values, starts the charts, switches the display on and tells the
// vehicle so.
void HmiPushInitialValues();
