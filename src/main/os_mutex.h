// The process-wide OS mutex. The entry creates it; any thread may lock it.
#pragma once

#include "platform/os.h"

extern OsId HmiOsMutexId;

bool HmiOsMutexCreate();
bool HmiOsMutexLock();
bool HmiOsMutexUnlock();
bool HmiOsMutexDelete();
