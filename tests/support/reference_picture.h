// Compares what a test drew with a picture that is kept in tests/references. After a change of look that is
// meant, draw the references afresh, look at them, and commit them:
//
//     FOURLANE_UPDATE_REFERENCES=1 ctest --test-dir build -R Reference
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "engine/render/image.h"

namespace engine {

/// How many pixels of two pictures of one size differ by more than `steps` of 255 in some channel.
std::size_t pixelsApart(const Image& a, const Image& b, int steps);

/// Passes if at most `tolerance` of the pixels differ plainly from tests/references/NAME.png, which leaves
/// room for another driver's edges and rounding. A picture that fails is saved, and the message says where.
testing::AssertionResult matchesReference(const Image& picture, const std::string& name,
                                          double tolerance = 0.002);

}  // namespace engine
