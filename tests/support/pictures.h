// Picture tests: EXPECT_TRUE(matchesReference(panelPicture(), "cluster/at_rest")).
//
// References are PNG files under tests/pictures/ that a person has looked at. A failed comparison
// writes NAME.png and NAME.difference.png under picture_failures/ in the build folder. To accept a
// new or changed picture, look at NAME.png and copy it to tests/pictures/; nothing does that by
// itself.
#pragma once

#include "sim/board/display/geometry.h"
#include "sim/board/display/picture.h"

#include <gtest/gtest.h>

#include <string>

// The distance between neighbouring values of a five-bit channel, as the panel shows them.
constexpr int kOneColourStep = 9;

struct PictureTolerance {
    int channel = 0; // a pixel differs when a channel is off by more than this
    int pixels = 0;  // how many may differ
};

// Lets through what another version of the font or SVG renderer may do to smoothed edges.
constexpr PictureTolerance kSmoothingTolerance{.channel = 2 * kOneColourStep, .pixels = 0};

// What the panel shows now: all of it, or a part.
sim::Picture panelPicture();
sim::Picture panelPicture(const sim::Box& area);

testing::AssertionResult matchesReference(const sim::Picture& actual, const std::string& name,
                                          PictureTolerance tolerance = kSmoothingTolerance);

// For two pictures of the same run. A failure's files are named after the test.
testing::AssertionResult samePicture(const sim::Picture& actual, const sim::Picture& expected,
                                     PictureTolerance tolerance = {});
