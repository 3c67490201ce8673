// A step of the build: `compile_roads OUTPUT SOURCE...` writes the C++ that defines the road tables, the
// first source being that of map 1.

#include <fmt/format.h>
#include <fmt/os.h>

#include <exception>

#include "maps/spline/road_source.h"

namespace {

void writeTable(fmt::ostream& out, int number, const maps::Road& road) {
    out.print("\ntemplate <>\nstd::span<const game::road_data> MapTable<{}>::roads() {{\n", number);
    out.print("    static constexpr glm::vec3 points[{}][{}] = {{\n", maps::kLaneCount, road.size());
    for (int lane = 0; lane < maps::kLaneCount; ++lane) {
        out.print("{{\n");
        for (const auto& section : road) out.print("{{{:a}f}},\n", fmt::join(section[lane], "f, "));
        out.print("}},\n");
    }
    out.print("    }};\n    static constexpr game::road_data lanes[] = {{");
    for (int lane = 0; lane < maps::kLaneCount; ++lane) out.print("{{points[{}]}}, ", lane);
    out.print("}};\n    return lanes;\n}}\n");
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 3) throw std::runtime_error("usage: compile_roads OUTPUT SOURCE...");
    std::vector<maps::Road> roads;
    for (int i = 2; i < argc; ++i) roads.push_back(maps::buildTable(maps::readSource(argv[i])));

    auto out = fmt::output_file(argv[1]);
    out.print("// Generated from maps/knots.\n#include \"maps/tables/maps.h\"\n\nnamespace maps {{\n");
    for (int i = 0; i < std::ssize(roads); ++i) writeTable(out, i + 1, roads[i]);
    out.print("\n}}  // namespace maps\n");
    out.close();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
