// Chooses the linked font for the display language. Logic task only.
#pragma once

// Switches fonts only when the language and the vehicle's language bundle call for the other one.
void HmiSelectFontEngine();
