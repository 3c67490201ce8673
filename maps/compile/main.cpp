// A step of the build: `compile_roads OUTPUT SOURCE...` writes the C++ that defines the road tables, the
// first source being that of map 1.

#include <fmt/format.h>
#include <fmt/os.h>

#include <stdexcept>

#include "maps/spline/road_source.h"

namespace {

constexpr const char* kOpening = R"(// Generated from maps/knots.
#include "maps/tables/maps.h"

namespace maps {

template <int Number>
constexpr game::road_data kLanes[4] = {};

template <int Number>
std::span<const game::road_data> MapTable<Number>::roads() {
    return kLanes<Number>;
}
)";

constexpr const char* kTable = R"(
constexpr glm::vec3 kPoints{0}[4][{1}] = {{
{2}}};
template <>
constexpr game::road_data kLanes<{0}>[4] = {{{{kPoints{0}[0]}}, {{kPoints{0}[1]}}, {{kPoints{0}[2]}}, {{kPoints{0}[3]}}}};
template struct MapTable<{0}>;
)";

/// Hexadecimal literals carry every bit of a float.
std::string pointsOf(const maps::Road& road) {
    std::string text;
    for (int lane = 0; lane < maps::kLaneCount; ++lane) {
        text += "{\n";
        for (const auto& section : road) text += fmt::format("{{{:a}f}},\n", fmt::join(section[lane], "f, "));
        text += "},\n";
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 3) throw std::runtime_error("usage: compile_roads OUTPUT SOURCE...");
    std::vector<maps::Road> roads;
    for (int i = 2; i < argc; ++i) roads.push_back(maps::buildTable(maps::readSource(argv[i])));

    auto out = fmt::output_file(argv[1]);
    out.print("{}", kOpening);
    for (size_t i = 0; i < roads.size(); ++i) out.print(kTable, i + 1, roads[i].size(), pointsOf(roads[i]));
    out.print("\n}}  // namespace maps\n");
    out.close();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
