// The readers of bundles. What they decode is also placed, simulated, heard and made ready to draw, since a
// decoder that lets nonsense through does its harm only there.
#include <sys/mman.h>
#include <unistd.h>
#include <zlib.h>

#include "engine/assets/bundle.h"
#include "engine/core/file.h"
#include "engine/core/log.h"
#include "engine/render/collector.h"
#include "engine/render/triangle_sieve.h"
#include "engine/runtime.h"
#include "game/data/data_assets.h"
#include "game/launch/game_lanch.h"
#include "sdk/core/zolt_utils.h"
#include "tests/fuzz/readers/readers.h"

namespace fuzz {
namespace {

using namespace engine;

// Each argument's own type sets its width, so `packed(U16{1}, U32{2})` is six bytes without
// padding. The bytes come in the machine's order, and a zip archive wants little-endian.
template <class... Numbers>
std::string packed(Numbers... numbers) {
    return (std::string(reinterpret_cast<const char*>(&numbers), sizeof numbers) + ...);
}

/// A zip archive without compression, made in a fraction of the library's time.
std::string zipped(std::string_view entries) {
    using U16 = std::uint16_t;
    using U32 = std::uint32_t;
    std::string files;
    std::string directory;
    U16 count = 0;
    for (const auto piece : std::views::split(entries, kEntrySeparator)) {
        const std::string bytes(piece.begin(), piece.end());
        // Entries are named by position: the first piece is the index, the next ones are "1", "2"
        // and so on, the same names `entriesOf` reads.
        const std::string name = count == 0 ? "index" : std::to_string(count);
        const U32 size = bytes.size();
        const U32 checksum = crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), size);
        // Version needed; flags and method; time and date; checksum; sizes; lengths of name and extras.
        const std::string header =
            packed(U16{10}, U32{0}, U32{0}, checksum, size, size, U16(name.size()), U16{0});
        // The directory repeats the local header and adds the offset of the local record. That
        // offset is the length of `files` now, so this has to come before the record is appended.
        directory +=
            "PK\1\2" + packed(U16{10}) + header + packed(U16{0}, U32{0}, U32{0}, U32(files.size())) + name;
        files += "PK\3\4" + header + name + bytes;
        ++count;
    }
    // The first zero covers two 16-bit disk numbers. The directory starts where the files end, so
    // their length is its offset.
    return files + directory + "PK\5\6" +
           packed(U32{0}, count, count, U32(directory.size()), U32(files.size()), U16{0});
}

/// These two would start the whole game, whose state is static.
void dropLaunchers(Template& object) {
    std::vector<Template::Prototype> kept;
    for (const Template::Prototype& prototype : object.components) {
        const std::string_view type = prototype.type.name;
        if (type != game::GameLanch::kTypeName && type != sdk::ZoltUtils::kTypeName)
            kept.push_back(prototype);
    }
    object.components = std::move(kept);
    for (Template& child : object.children) dropLaunchers(child);
}

// Takes the template by value, since `dropLaunchers` edits it and the loaded asset should stay as
// it was.
void play(Template object, const Ref<Font>& font) {
    constexpr double kFrameSeconds = 0.02;
    // The audio is shared by every input of the process. Everything else here is made anew for
    // each map.
    static Audio audio(AudioOutput::Loopback);
    Resources resources;
    Physics physics;
    UiSystem ui;
    Scene scene;
    Collector collector;
    TriangleSieve sieve;
    Overlay overlay;
    if (font) resources.put(kDefaultFont, font);
    scene.screenSize = {135, 240};
    scene.afterFixedStep = [&] { physics.step(); };

    dropLaunchers(object);
    scene.instantiate(object);
    scene.runFrame(Button::kSettleSeconds);  // Buttons take presses only once they have been seen.
    for (const auto kind : {PointerEvent::Kind::Press, PointerEvent::Kind::Release}) {
        PointerEvent touch{kind, scene.screenSize / 2};
        ui.handle(touch);
        scene.runFrame(kFrameSeconds);
        audio.update(kFrameSeconds);
        audio.record(32);
        ui.draw(overlay);
        const View* view = collector.collect(scene, scene.screenSize);
        // Without a view there is nothing to sift, but the remaining event must still be played.
        if (!view) continue;
        sieve.begin(*view);
        for (const Draw& draw : view->draws) {
            if (draw.mesh) sieve.sift(draw);
        }
    }
}

template <class... Kinds>
bool decodesAsOneOf(Bundle& bundle) {
    // Tries the types in order and stops at the first that loads. This relies on a null result,
    // not an exception, for an asset of another type.
    return (bundle.load<Kinds>(kRootAsset) || ...);
}

bool use(Bundle& bundle) {
    using namespace game;
    if (const auto maps = bundle.load<Map_DataAsset>(kRootAsset)) {
        for (const Lazy<Template>& map : maps->MapList) play(*map.load(), bundle.load<Font>(kDefaultFont));
        return true;
    }
    return decodesAsOneOf<Car_GameUI, Car_DataAsset, Car_Material, GameAudioClip, Game_image,
                          PlayerCarDateMgr, AdvertisingID, TextAsset>(bundle);
}

}  // namespace

bool readBundle(std::string_view bytes) {
    // One file in memory serves the whole process and is rewritten for each input, so nothing
    // touches the disk.
    static const std::string file = fmt::format("/proc/self/fd/{}", memfd_create("bundle", 0));
    const LogSink silence([](LogChannel, std::string_view) {});
    registerEngineComponents();
    game::registerComponents();
    // Stands outside the `try`, so a failure to write the input is not mistaken for a refused
    // bundle.
    writeFile(file, bytes);
    try {
        return use(*Bundle::open(file));
    } catch (const Error&) {
        return false;
    }
}

bool readAssets(std::string_view bytes) {
    return readBundle(zipped(bytes));
}

}  // namespace fuzz
