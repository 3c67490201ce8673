// Draws contact sheets of the cars without baking or racing, and prints the triangles that each one takes:
//
//     carsheet --out DIR
//
// cars.png has every model from four sides, chase.png as the race shows it, effects.png every effect at three
// moments, showroom.png the garage's stage, and cells.png the pictures in its cells.
#include <CLI/CLI.hpp>

#include "content/cars/cars.h"
#include "content/cars/showroom.h"
#include "content/kit/shapes.h"
#include "content/screens/screens.h"
#include "engine/assets/resources.h"
#include "engine/platform/offscreen.h"
#include "engine/render/components.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "game/data/layout.h"

namespace {

using engine::Image;
using engine::Template;
using engine::Vec3;
namespace layout = game::car_layout;

constexpr glm::ivec2 kPortrait{540, 960};
// car() looks up the paint by model, so every model below kCarModelCount needs an entry here.
constexpr std::array kPaints{0, 3, 1, 6, 4, 10, 2};

// Fills a grid row by row. The first frame sets the size of every cell, so the list must not be
// empty and its frames should be of one size. The number of rows is rounded up: 7 frames in 4
// columns make (7 - 1) / 4 + 1 = 2 rows, frame 5 lands in column 1 of row 1, and the cell left
// over keeps the background colour.
void saveSheet(const std::vector<Image>& frames, int columns, const std::filesystem::path& file) {
    const int width = frames[0].width, height = frames[0].height, count = static_cast<int>(frames.size());
    Image sheet(width * columns, height * ((count - 1) / columns + 1), engine::rgb(0x4c8fe8));
    for (int i = 0; i < count; ++i) sheet.blend(frames[i], i % columns * width, i / columns * height);
    sheet.savePng(file);
}

Template car(int model) {
    return content::carOnShow(model, model, kPaints[model]);
}

// One scene, one surface and one renderer serve all the sheets that are drawn live. A picture
// takes a setUp() or a clear, then the objects to show, then shoot(), which moves the scene on as
// well as drawing it.
struct Stage {
    /// Clears the stage down to a road and a camera.
    engine::SceneObject& setUp(Vec3 eye, Vec3 target, float fieldOfView) {
        scene.clear();
        content::MeshBuilder mesh;
        content::addBox(mesh, {0, -0.5f, 40}, {18, 1, 120}, engine::rgb(0x687088));
        auto& road = scene.create("road").add<engine::MeshRenderer>();
        road.mesh = mesh.build();
        road.material = engine::share(engine::Material());

        Template tripod("camera");
        tripod.pose = {eye, engine::lookRotation(target - eye)};
        tripod.add<engine::Camera>().fieldOfView = fieldOfView;
        tripod.addChild(content::speedLines());
        return scene.instantiate(tripod);
    }

    engine::SceneObject& setUpChase() { return setUp({0, 6, -9}, {0, 0, 4}, 78); }

    Image shoot(glm::ivec2 size, double afterSeconds = 0) {
        constexpr double kFrameSeconds = 0.05;
        // The surface keeps its last size, so only a change between the small studies and the
        // portrait sheets costs a resize.
        if (surface.size() != size) surface.resize(size);
        // The body runs before the test, so even zero seconds give one frame. With 0.09 the
        // remainder goes to 0.04 and then to -0.01, which makes two frames or 0.1 seconds.
        do {
            scene.runFrame(kFrameSeconds);
            renderer.draw(scene);
        } while ((afterSeconds -= kFrameSeconds) > 0);
        return renderer.screenshot();
    }

    engine::Scene scene;
    engine::Offscreen surface{kPortrait};
    // Built on the surface, so it has to be declared after it.
    engine::Renderer renderer{surface};
};

// Gives four views of each model, which the four columns of cars.png turn into one row for each
// model. The stage is set up anew for every view, so each picture shows a newly made car.
std::vector<Image> studies(Stage& stage) {
    std::vector<Image> frames;
    for (int model = 0; model < game::kCarModelCount; ++model) {
        const Template body = car(model);
        for (const Vec3& eye :
             {Vec3(0, 6.5f, -9.5f), Vec3(7, 3.6f, -8.5f), Vec3(12, 1.2f, 0), Vec3(-7, 3.4f, 8.5f)}) {
            stage.setUp(eye, {0, 0.6f, 0}, 18).get<engine::Camera>().detail = content::kCloseStudy;
            stage.scene.instantiate(body);
            frames.push_back(stage.shoot({500, 330}));
        }
    }
    return frames;
}

/// Each model in the player's place, and again as a rival alongside and far ahead.
std::vector<Image> chases(Stage& stage) {
    std::vector<Image> frames;
    for (int model = 0; model < game::kCarModelCount; ++model) {
        const Template body = car(model);
        stage.setUpChase();
        fmt::print("triangles of model {}, by distance ahead:", model);
        for (const Vec3& place : {Vec3(0), Vec3(3.5f, 0, 4), Vec3(-3.5f, 0, 20), Vec3(3.5f, 0, 55)}) {
            // Drawn once without the new copy, to get a count to subtract. The road and the cars
            // already placed are in both counts, so the difference is what this copy adds at its
            // distance, its rank label included.
            stage.shoot(kPortrait);
            const std::size_t before = stage.renderer.statistics().triangles;
            engine::SceneObject& copy = stage.scene.instantiate(body);
            copy.setPosition(place);
            // Only the copy at z = 0, in the player's place, goes without a rank.
            copy.child(layout::kRankLabel).setActive(place.z > 0);
            copy.child(layout::kRankLabel).child(layout::kRankText).get<engine::Text3D>().text = "3";
            stage.shoot(kPortrait);
            fmt::print(" {} at {},", stage.renderer.statistics().triangles - before, place.z);
        }
        fmt::print("\n");
        // By now all four copies stand on the road together, so each model needs just one picture.
        frames.push_back(stage.renderer.screenshot());
    }
    return frames;
}

// Five effects at three moments make 15 frames. In six columns that is two effects to a row, with
// the third row half empty.
std::vector<Image> effects(Stage& stage) {
    const Template body = car(0);
    std::vector<Image> frames;
    for (const int effect :
         {layout::kSmoke, layout::kNitro, layout::kHit, layout::kExplosion, layout::kShield}) {
        engine::SceneObject& wind = stage.setUpChase().child(game::camera_layout::kWind);
        // The wind hangs below the camera, not the car, so it has to be switched apart from the
        // effect itself.
        wind.setActive(effect == layout::kNitro);
        for (const auto& lines : wind.getAllBelow<engine::ParticleSystem>()) lines->playbackSpeed = 6;
        engine::SceneObject& copy = stage.scene.instantiate(body);
        copy.child(effect).setActive(true);
        copy.child(layout::kTrail).setActive(effect != layout::kSmoke);
        copy.child(layout::kShield).child(0).child(0).get<engine::Text3D>().text = "12";
        // The times add up, because the scene is not reset between shots: 2, 4 and 10 frames of
        // 0.05 seconds put the pictures at 0.1, 0.3 and 0.8 seconds.
        for (const double seconds : {0.09, 0.19, 0.49}) frames.push_back(stage.shoot(kPortrait, seconds));
    }
    return frames;
}

std::vector<Image> showrooms(Stage& stage) {
    std::vector<Image> frames;
    for (int model = 0; model < game::kCarModelCount; ++model) {
        // Clears the scene without setUp(), so neither the road nor its camera is in these
        // pictures.
        stage.scene.clear();
        stage.scene.instantiate(content::showroom());
        Template body = car(model);
        // Set on the template, so that the copy made from it below already has the layer.
        body.setLayerBelow(game::layer::kShowroom);
        stage.scene.instantiate(body, &stage.scene.find("Caring"));
        frames.push_back(stage.shoot(kPortrait));
    }
    return frames;
}

void drawSheets(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const content::CellPictures pictures = content::cellPictures();
    std::vector<Image> cells;
    // The three lists follow one another without a gap, so a list starts on a new row only if the
    // pictures before it fill whole rows.
    for (const auto& sprites : {pictures.cars, pictures.wheels, pictures.paints}) {
        for (const auto& sprite : sprites) cells.push_back(sprite->texture()->pixels());
    }
    saveSheet(cells, game::kCarModelCount, folder / "cells.png");

    // Declared before the stage and so destroyed after it. The font is put in before any scene
    // with text is drawn.
    engine::Resources resources;
    resources.put(engine::kDefaultFont, content::gameFont());
    Stage stage;
    saveSheet(studies(stage), 4, folder / "cars.png");
    saveSheet(chases(stage), 4, folder / "chase.png");
    saveSheet(effects(stage), 6, folder / "effects.png");
    saveSheet(showrooms(stage), 4, folder / "showroom.png");
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder = ".";
    CLI::App app("Draws contact sheets of the cars");
    app.add_option("--out", folder, "The folder to write the PNGs to");
    // This macro returns from main by itself on --help or a bad option, before any folder is made.
    CLI11_PARSE(app, argc, argv);
    try {
        drawSheets(folder);
    } catch (const std::exception& error) {
        fmt::print(stderr, "carsheet: {}\n", error.what());
        return 1;
    }
}
