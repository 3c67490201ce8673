// Draws contact sheets of the worlds as the race camera sees them, without baking or racing:
//
//     preview --maps 1 2 3 --moments 2 --shrink 2 --out sheet.png
//
// Each map gets the grid, some moments spread over the race, and the finish. It prints how many triangles a
// frame of each map takes.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <numeric>

#include "content/worlds/world.h"
#include "engine/platform/offscreen.h"
#include "engine/render/components.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "game/paths/mapdata.h"

namespace {

using content::Course;
using engine::Pose;

constexpr glm::ivec2 kFrame{540, 960};
constexpr float kGridFieldOfView = 70;
constexpr float kRaceFieldOfView = 80;
// At 0.1 seconds a frame, the scene runs for 2.5 seconds before the picture of the finish is
// taken.
constexpr int kVictoryFrames = 25;
constexpr double kFrameSeconds = 0.1;

struct Options {
    std::vector<int> maps;
    int moments = 2;
    int shrink = 2;
    int columns = 8;
    std::string out = "worlds.png";
};

// The eye is 6 units above the car and `back` behind it. With `back` at 13 the line of sight
// passes through the car's origin; with 10 it meets the road's plane 3 units ahead of it.
Pose cameraBehind(const Pose& car, float back) {
    return car * Pose{{0, 6, -back}, engine::lookRotation({0, -6, 13})};
}

/// The frames of one map, from the grid to the finish.
std::vector<engine::Image> framesOf(int map, int moments, engine::Renderer& renderer) {
    // Maps are numbered from 1 on the command line, courses from 0.
    const Course course(map - 1);
    engine::Scene scene;
    scene.instantiate(content::world(course));
    engine::SceneObject& eye = scene.create("camera");
    auto& camera = eye.add<engine::Camera>();
    camera.lensShift = content::kRaceLensShift;

    std::vector<engine::Image> frames;
    std::vector<std::size_t> triangles;
    // Runs and draws `frameCount` frames from one pose but keeps only the last, adding one picture
    // and one triangle count for each call.
    const auto shoot = [&](const Pose& pose, float fieldOfView, int frameCount) {
        eye.setPosition(pose.position);
        eye.setRotation(pose.rotation);
        camera.fieldOfView = fieldOfView;
        for (int frame = 0; frame < frameCount; ++frame) {
            scene.runFrame(kFrameSeconds);
            renderer.draw(scene);
        }
        frames.push_back(renderer.screenshot());
        triangles.push_back(renderer.statistics().triangles);
    };

    shoot(cameraBehind(course.startSlot(0), 13), kGridFieldOfView, 1);
    for (int moment = 1; moment <= moments; ++moment) {
        // Divides the way to the finish evenly and leaves out both ends: two moments fall at one
        // third and two thirds. With no moments the loop does not run.
        const float distance = course.finishLine() * float(moment) / float(moments + 1);
        // Odd moments have the explosive close by, 25 units ahead, and even ones 150 units ahead.
        // It stands in lane 2 while the camera follows lane 1, and it stays in the scene for later
        // pictures.
        const float hazard = distance + (moment % 2 == 0 ? 150 : 25);
        engine::Template explosive = content::explosiveLook(course);
        explosive.pose = course.surface(hazard, course.sectionNear(hazard).lanes[2]);
        scene.instantiate(explosive);
        shoot(cameraBehind(course.surface(distance, course.sectionNear(distance).lanes[1]), 10),
              kRaceFieldOfView, 1);
    }
    // Added only now, so that the marker appears in no picture but the last.
    scene.instantiate(content::victoryMarker(course));
    shoot(course.finishCamera(), kGridFieldOfView, kVictoryFrames);

    // The grid and the finish are always drawn, so the list is never empty. With an even count the
    // upper of the two middle values is printed: the third of four.
    std::ranges::sort(triangles);
    fmt::print("map {:2}: median {} triangles, most {}\n", map, triangles[triangles.size() / 2],
               triangles.back());
    return frames;
}

void drawSheet(const Options& options) {
    engine::Offscreen surface(kFrame);
    engine::Renderer renderer(surface);
    // Whole-number division drops the remainder: a shrink of 7 makes cells of 77 by 137 pixels.
    const glm::ivec2 cell = kFrame / options.shrink;
    // The 2 stands for the grid and the finish, and must match what `framesOf` returns, or frames
    // would run past the sheet. Three maps with two moments make 12 frames: at 8 columns that is
    // 11 / 8 + 1 = 2 rows.
    const int count = static_cast<int>(options.maps.size()) * (options.moments + 2);
    engine::Image sheet(cell.x * std::min(count, options.columns),
                        cell.y * ((count - 1) / options.columns + 1));
    int index = 0;
    for (const int map : options.maps) {
        for (const engine::Image& frame : framesOf(map, options.moments, renderer)) {
            // Fills the sheet row by row: with 8 columns, frame 9 goes to column 1 of row 1, both
            // counted from 0.
            sheet.blend(frame.shrunk(cell.x, cell.y), index % options.columns * cell.x,
                        index / options.columns * cell.y);
            ++index;
        }
    }
    sheet.savePng(options.out);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    // Filled with 1 up to the last map before parsing, so that leaving out `--maps` means all of
    // them.
    options.maps.resize(game::Mapdata::kMapCount);
    std::iota(options.maps.begin(), options.maps.end(), 1);

    CLI::App app("Draws a contact sheet of the worlds");
    app.add_option("--maps", options.maps, "Map numbers; all by default")
        ->check(CLI::Range(1, game::Mapdata::kMapCount));
    app.add_option("--moments", options.moments, "Frames between the grid and the finish")
        ->check(CLI::Range(0, 100));
    app.add_option("--shrink", options.shrink, "1 for frames at full size")->check(CLI::Range(1, 10));
    app.add_option("--columns", options.columns, "Frames in a row")->check(CLI::PositiveNumber);
    app.add_option("--out", options.out, "The PNG to write");
    CLI11_PARSE(app, argc, argv);
    try {
        drawSheet(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "preview: {}\n", error.what());
        return 1;
    }
}
