// The engineering test pages in the left-hand area. Called by the logic task.
#pragma once

bool HmiViewEtmVisible();
