/*
 * Makes each kind of content and writes it to its file under the given folder. Assets are wrapped
 * in shared references and filed under the names by which they are loaded. Maps and sounds are
 * baked on threads of their own, and within each the items are spread over further workers, while
 * the rest is made in turn on the calling thread.
 */
#include "content/catalogue/catalogue.h"

#include <atomic>
#include <future>
#include <thread>

#include "content/cars/cars.h"
#include "content/cars/showroom.h"
#include "content/catalogue/car_data.h"
#include "content/catalogue/main_scene.h"
#include "content/config/config.h"
#include "content/screens/screens.h"
#include "content/sounds/sounds.h"
#include "content/tracks/map_template.h"
#include "engine/assets/bundle.h"
#include "engine/assets/resources.h"
#include "engine/render/texture.h"
#include "game/data/layout.h"
#include "game/paths/mapdata.h"

namespace content {
namespace {

using engine::share;
using namespace game;

/// `make(0)` to `make(count - 1)`, worked out on all cores.
template <class Make>
auto makeEach(int count, Make make) {
    // The call inside decltype is not run. All slots exist before the workers start and each index
    // goes to one worker, so results need no lock and keep their order.
    std::vector<decltype(share(make(0)))> results(count);
    std::atomic<int> next = 0;
    // hardware_concurrency() may return 0, hence the minimum of one worker.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // The atomic increment hands out each index once, and a worker stops at the first one
            // past the end. `make` runs on several threads at once, so it must not change shared
            // state unguarded.
            for (int index; (index = next++) < count;) results[index] = share(make(index));
        });
    }
    // get() passes on an exception from a worker. The futures are declared after what the workers
    // refer to, so they are destroyed first, and wait for their threads.
    for (auto& worker : workers) worker.get();
    return results;
}

template <class Make>
TemplateList templates(int count, Make make) {
    const auto made = makeEach(count, make);
    return {made.begin(), made.end()};
}

template <class Data>
void writeBundle(const std::filesystem::path& folder, const char* file, Data data) {
    engine::BundleWriter writer;
    writer.add(Data::kAssetName, share(std::move(data)));
    writer.write((folder / engine::Resources::kStreamingFolder).string() + bundle_file::kFolder + file);
}

void writeBuiltIn(const std::filesystem::path& folder) {
    engine::BundleWriter writer;
    writer.add(resource::kScene, share(mainScene()));
    writer.add(resource::kWind, share(speedLines()));
    writer.add(resource::kLoading, share(loadingScreen()));
    writer.add(resource::kIcon, share(engine::Texture(windowIcon())));
    writer.add("Fonts/SIMHEI", gameFont());
    writer.add("ZoltConfig/configs", builtInConfig());
    writer.write(folder / engine::Resources::kBuiltInFile);
    windowIcon().savePng(folder / "fourlane.png");
}

void writeMaps(const std::filesystem::path& folder) {
    Map_DataAsset maps;
    maps.MapList = templates(Mapdata::kMapCount, mapTemplate);
    writeBundle(folder, bundle_file::kMaps, std::move(maps));
}

void writeSounds(const std::filesystem::path& folder) {
    GameAudioClip sounds;
    sounds.AudioClipList = makeEach(AudioType::kCount, soundClip);
    writeBundle(folder, bundle_file::kAudio, std::move(sounds));
}

void writeCars(const std::filesystem::path& folder) {
    Car_DataAsset cars;
    // Cars and paints are added in index order, so a place in the list is the model's or paint's
    // number.
    for (int model = 0; model < kCarModelCount; ++model) cars.CarList.push_back(share(carTemplate(model)));
    writeBundle(folder, bundle_file::kCars, std::move(cars));

    Car_Material paints;
    for (int index = 0; index < kPaintCount; ++index) paints.Car_Materiallist.push_back(paint(index));
    writeBundle(folder, bundle_file::kPaints, std::move(paints));

    PlayerCarDateMgr data;
    data.CarDateMgrlist = carData();
    writeBundle(folder, bundle_file::kCarData, std::move(data));
}

void writeScreens(const std::filesystem::path& folder) {
    Car_GameUI screens;
    screens.Car_UIlist = {share(loadingScreen()), share(menuScreen()), share(raceScreen()),
                          share(garageScreen()), share(garageCell())};
    writeBundle(folder, bundle_file::kUi, std::move(screens));

    // Draws in a scene of its own, which is why this stays on the calling thread, in sequence.
    CellPictures pictures = cellPictures();
    Game_image images;
    images.IM_Material = std::move(pictures.paints);
    images.IM_Car = std::move(pictures.cars);
    images.IM_Car_T = std::move(pictures.wheels);
    images.IM_TanChuang = popups();
    writeBundle(folder, bundle_file::kImages, std::move(images));
}

}  // namespace

void bakeAll(const std::filesystem::path& folder) {
    // std::async copies the folder for the new thread. Both futures must be collected below, or a
    // failure there would go unnoticed.
    std::future<void> maps = std::async(std::launch::async, writeMaps, folder);
    std::future<void> sounds = std::async(std::launch::async, writeSounds, folder);
    writeBuiltIn(folder);
    writeCars(folder);
    writeScreens(folder);
    sounds.get();
    maps.get();
}

}  // namespace content
