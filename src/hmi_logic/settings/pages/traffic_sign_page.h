// The information page with the road signs that the camera has seen. Logic task only.
#pragma once

void stg_BuildTsrInfoPage();
