/*
 * Builds the template of the scene from small functions, each of which returns a finished object
 * for `mainScene` to hang under the root. Nothing runs here: the result only describes objects,
 * components and their starting values. Objects that need no components are added by name alone.
 * The order of the calls is the order of the children, and `GameLanch` has to stay behind the
 * objects that it looks up.
 */
#include "content/catalogue/main_scene.h"

#include "content/screens/screens.h"
#include "content/worlds/world.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/data/layout.h"
#include "game/launch/game_lanch.h"
#include "sdk/core/zolt_utils.h"

namespace content {
namespace {

using engine::share;
using engine::Template;
using namespace game;

Template camera() {
    Template object(scene_name::kCamera);
    auto& lens = object.add<engine::Camera>();
    lens.lensShift = kRaceLensShift;
    // Every layer except the showroom's, so this camera does not draw what stands there.
    lens.layers = ~engine::layerMask(layer::kShowroom);
    for (int source = 0; source < camera_layout::kSoundCount; ++source) {
        // Switching the music on in the settings only enables its source.
        object.add<engine::AudioSource>().playOnEnable = source == camera_layout::kMusic;
    }
    return object;
}

Template canvas() {
    Template object(scene_name::kCanvas);
    object.add<engine::Canvas>();
    for (const char* name : {scene_name::kPrivacyWidget, scene_name::kMoreGamesWidget}) {
        auto& area = object.addChild(name).add<engine::UiRect>();
        area.anchorMin = {0, 0};
        area.anchorMax = {1, 1};
    }
    // The front child is the first name in the loop above, so the privacy widget has to stay first
    // there to get this order.
    object.children.front().get<engine::UiRect>().order = order::kPrivacyWidget;
    return object;
}

Template sdkHolder() {
    Template holder(scene_name::kSdkHolder);
    Template& object = holder.addChild("ZoltUtils");
    // Only the child is switched off, not the holder that is returned.
    object.active = false;
    auto& facade = object.add<sdk::ZoltUtils>();
    facade.moreGamesWidgetPrefabs = share(moreGamesWidget());
    facade.privacyWidgetPrefabs = share(privacyWidget());
    facade.nativeBannerAdPrefabs = share(bannerView());
    facade.nativeIntersitialAdPrefabs = share(interstitialView());
    facade.nativeIconAdPrefabs = share(floatingIconView());
    return holder;
}

/// The wheels keep the cars on the road, so the cars' bodies never touch it. A blinking car touches no rival.
Template physicsRules() {
    Template object("Physics");
    auto& matrix = object.add<engine::LayerMatrix>();
    matrix.allow(layer::kCar, layer::kCar);
    // Explosives still meet a blinking car, although rivals pass through it.
    for (int other : {layer::kCar, layer::kBlinkingCar, layer::kRoad}) matrix.allow(layer::kExplosive, other);
    return object;
}

}  // namespace

Template mainScene() {
    Template scene(resource::kScene);
    scene.addChild(camera());
    for (const char* name : {scene_name::kPlayerCar, scene_name::kRivals, scene_name::kMap})
        scene.addChild(name);
    scene.addChild(physicsRules());
    scene.addChild(scene_name::kUiCamera).add<engine::AudioSource>();
    scene.addChild(canvas());
    scene.addChild(sdkHolder());
    scene.addChild("GameLanch").add<GameLanch>();  // Last: its creation looks the others up.
    return scene;
}

}  // namespace content
