// The full-screen layer of the end-of-line test. It has 32 bits a pixel and is written directly,
// past the graphics engine, which goes on drawing the normal layers unseen. Logic task only.
#pragma once

#include "hmi_logic/features/end_of_line/screen_table.h"

enum class EolDisplay : u8 { TestLayer = 0, Normal = 1 };

// Allocates the layer unless it exists; returns whether it does.
bool HmiEol_CreateLayer();

// The test layer stays dark until something is drawn.
void HmiEol_SetActiveMode(EolDisplay display);

bool HmiEol_IsScreenSupported(EolScreen id);

// These do nothing while the normal display is on. One that fails leaves the layer as it was.
bool HmiEol_ShowScreen(EolScreen id);
bool HmiEol_LoadPng(const char* path);
bool HmiEol_FillColor(u8 red, u8 green, u8 blue);
void HmiEol_SetLayerPosition(i8 x, i8 y);
