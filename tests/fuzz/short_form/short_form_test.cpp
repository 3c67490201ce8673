// The short form of fuzzing: each reader gets its seeds and a fixed series of damaged copies of them.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "tests/fuzz/readers/readers.h"

namespace fuzz {
namespace {

constexpr int kCopiesPerSeed = 150;

std::string damaged(std::string bytes, engine::Random& random) {
    const auto place = [&] {
        return static_cast<std::size_t>(random.range(0, static_cast<int>(bytes.size())));
    };
    const std::size_t at = place();
    switch (random.range(0, 6)) {
        case 0:
            return bytes.substr(0, at);
        case 1:
            return bytes.erase(at, random.range(1, 8));
        case 2:
            return bytes.insert(at, bytes.substr(place(), 8));
        case 3:
            return bytes.replace(at, 4, "\x7E\x7E\x7E\x7E");  // Huge, as an integer and as a float.
        default:
            bytes[at] = static_cast<char>(random.range(0, 256));
            return bytes;
    }
}

using Fuzzing = testing::TestWithParam<Reader>;

TEST_P(Fuzzing, AcceptsItsSeedsAndSurvivesTheirDamage) {
    engine::Random random(1);
    int refused = 0;
    for (const std::string& seed : GetParam().seeds()) {
        EXPECT_TRUE(GetParam().read(seed)) << testing::PrintToString(seed);
        for (int copy = 0; copy < kCopiesPerSeed; ++copy) refused += !GetParam().read(damaged(seed, random));
    }
    EXPECT_GT(refused, 0);
}

INSTANTIATE_TEST_SUITE_P(Reader, Fuzzing, testing::ValuesIn(kReaders),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace fuzz
