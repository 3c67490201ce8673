// Small bundles that between them hold every kind of asset and of component.
#include "engine/assets/bundle.h"
#include "engine/assets/resources.h"
#include "engine/assets/zip_file.h"
#include "engine/audio/audio_source.h"
#include "engine/core/file.h"
#include "engine/core/temp_folder.h"
#include "engine/physics/ground_shadow.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/components.h"
#include "engine/render/font.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_motion.h"
#include "engine/ui/ui_tab.h"
#include "engine/ui/ui_text.h"
#include "game/data/data_assets.h"
#include "game/launch/game_lanch.h"
#include "game/race/camera_clearance.h"
#include "sdk/ads/ad_triggers.h"
#include "sdk/ads/ad_views.h"
#include "tests/fuzz/readers/readers.h"

namespace fuzz {
namespace {

using namespace engine;

Ref<Texture> texture() {
    return share(Texture(Image(2, 2, Color(1))));
}

Ref<Material> material() {
    Material painted;
    painted.texture = texture();
    return share(painted);
}

Ref<Sprite> sprite() {
    return share(Sprite(texture(), Vec2(100), Vec4(10)));
}

Ref<AudioClip> clip() {
    AudioClip click;
    click.samples = {0, 9000, -9000, 0};
    return share(click);
}

template <class... Components>
Template holding() {
    // The fold adds the components from left to right, in the order the caller lists them.
    Template object;
    (object.add<Components>(), ...);
    return object;
}

/// `subject` in front of a camera.
Template filmed(Template subject) {
    Template set = holding<Camera>();
    // The camera is the root and the subject its child.
    set.addChild(std::move(subject)).pose.position.z = 10;
    return set;
}

Template scenery() {
    Template rock = holding<MeshRenderer, Decoration, Environment>();
    // One triangle whose normals point back towards the camera.
    const auto mesh = share(Mesh({{kUp, -kForward}, {kRight, -kForward}, {-kRight, -kForward}}, {0, 1, 2}));
    auto& renderer = rock.get<MeshRenderer>();
    renderer.mesh = mesh;
    // Reuses the mesh as a coarser level, so that this list too has an entry to decode.
    renderer.coarser = {{50, mesh}};
    renderer.material = material();
    rock.get<Environment>().atmosphere.cloudCount = 1;
    rock.get<Environment>().atmosphere.starCount = 1;
    return filmed(rock);
}

Template effects() {
    Template exhaust = holding<ParticleSystem>();
    auto& sparks = exhaust.get<ParticleSystem>();
    sparks.material = material();
    sparks.burst = 2;
    sparks.rate = 100;
    // Shorter than the 0.02 second frames of `play`, so more than one period fits into a frame.
    sparks.repeat = 0.01f;
    sparks.palette = sparks.colorOverLife = {Color(1), Color(0)};
    return filmed(exhaust);
}

Template label() {
    Template sign = holding<Text3D>();
    // The font that `fromEachBundle` packs with this holds only "1" and "7". A change to the text
    // here or in `screen` needs the same change there.
    sign.get<Text3D>().text = "17";
    return filmed(sign);
}

Template carOnRoad() {
    Template road = holding<Collider, LayerMatrix>();
    // No object here is given a layer of its own, so allowing layer 0 against itself is what lets
    // the car meet the road.
    road.get<LayerMatrix>().allow(0, 0);
    road.get<Collider>().shape = Collider::Shape::Mesh;
    // A flat square, 18 on each side, made of two triangles that share a diagonal.
    road.get<Collider>().mesh =
        share(CollisionMesh({{-9, 0, -9}, {-9, 0, 9}, {9, 0, 9}, {9, 0, -9}}, {{0, 1, 2}, {0, 2, 3}}));
    Template& car = road.addChild(holding<Collider, RigidBody>());
    // Starts a little above the road, so that gravity has something to do.
    car.pose.position.y = 0.4f;
    car.addChild(holding<WheelCollider>());
    car.addChild(holding<GroundShadow>());
    return road;
}

Template speaker() {
    Template object = holding<AudioSource, AudioListener>();
    auto& source = object.get<AudioSource>();
    source.clip = clip();
    // Starts without any script, and looping keeps it sounding although the clip has only four
    // samples.
    source.loop = source.playOnEnable = true;
    return object;
}

Template screen() {
    Template canvas = holding<Canvas, UiGrid>();
    // A single cell as large as the design area puts the tab in the middle of the screen, where
    // `play` presses and releases. At a size of 300 it covers that point.
    canvas.get<UiGrid>().pitch = Canvas::kDesignSize;
    Template& tab = canvas.addChild(holding<UiRect, UiImage, UiText, Button, UiTab, UiMotion>());
    tab.addChild("chosen");
    tab.get<UiRect>().size = Vec2(300);
    tab.get<UiImage>().sprite = sprite();
    tab.get<UiText>().text = "17";
    return canvas;
}

Template gameObjects() {
    using namespace sdk;
    // `play` removes `GameLanch` and `ZoltUtils` before it builds the scene, so these two, and the
    // prefabs that `ZoltUtils` holds, are decoded but not started.
    Template object = holding<game::GameLanch, game::CameraClearance, ZoltUtils, bannerad, insterad>();
    object.get<ZoltUtils>().nativeBannerAdPrefabs =
        share(holding<NativeBannerAd, NativeIconAd, NativeIntersititialAd, PrivacyWidget, MoreGameWidget>());
    return object;
}

/// Writes each bundle in turn and keeps what `take` makes of its file.
Seeds fromEachBundle(std::string (*take)(const std::filesystem::path&)) {
    // Each bundle overwrites the one before and the folder goes at the end, so `take` has to
    // return the contents and not something that still reads the file.
    const TempFolder folder;
    Seeds seeds;
    // The type of `root` decides which asset type is written, so each kind has to be passed as
    // itself.
    const auto add = [&](auto root, const Ref<Font>& font = nullptr) {
        BundleWriter writer;
        writer.add(kRootAsset, share(std::move(root)));
        if (font) writer.add(kDefaultFont, font);
        writer.write(folder.path() / "seed");
        seeds.push_back(take(folder.path() / "seed"));
    };
    // `use` plays only templates that come in a map, so each one is wrapped in a map of its own.
    const auto asMap = [](Template object) {
        game::Map_DataAsset maps;
        maps.MapList = {share(std::move(object))};
        return maps;
    };
    for (const auto make : {scenery, effects, carOnRoad, speaker, gameObjects}) add(asMap(make()));
    // Only these two show text, so only they carry a font.
    for (const auto make : {label, screen})
        add(asMap(make()), share(Font::fromFiles({{FOURLANE_LATIN_FONT}}, U"17")));

    // The rest are decoded but not played.
    game::Game_image images;
    images.IM_TanChuang = {sprite()};
    add(images);
    game::PlayerCarDateMgr cars;
    cars.CarDateMgrlist.resize(2);
    add(cars);
    add(TextAsset("{}"));
    return seeds;
}

// The inverse of `zipped`: joins the index and the numbered entries with the separator and leaves
// names and checksums behind.
std::string entriesOf(const std::filesystem::path& file) {
    ZipReader zip(file);
    const Bytes indexBytes = zip.read("index");
    BundleIndex index;
    // Decoded only to learn how many entries there are. Its original bytes go into the result.
    Archive(indexBytes, AssetResolver())(index);

    std::string entries(indexBytes.begin(), indexBytes.end());
    // Names start at 1 because the index takes the first place, so the last name equals the count.
    for (std::size_t id = 1; id <= index.entries.size(); ++id) {
        const Bytes bytes = zip.read(std::to_string(id));
        entries.append(kEntrySeparator).append(bytes.begin(), bytes.end());
    }
    return entries;
}

}  // namespace

Seeds bundleSeeds() {
    // Keeps the archive as written, checksums included, which is what `readBundle` takes.
    return fromEachBundle([](const std::filesystem::path& file) { return readFile(file); });
}

Seeds assetSeeds() {
    return fromEachBundle(entriesOf);
}

}  // namespace fuzz
