/*
 * Turns a scene into a sorted list of draws for one camera. `collect` picks the camera and lets a
 * ViewBuilder fill the view: its constructor sets up the matrices, atmosphere and decorations that
 * the add methods rely on. Meshes are placed relative to the eye, whereas sprites are gathered in
 * world space and moved there by their draw's pose. The view and the cached skies belong to the
 * Collector, so the returned pointer shows the latest collection only.
 */
#include "engine/render/collector.h"

#include <algorithm>
#include <tuple>

#include "engine/render/components.h"
#include "engine/render/frustum.h"
#include "engine/render/sky.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr std::size_t kSkiesKept = 3;
constexpr float kUnseenPixels = 0.7f;  ///< How far a coarser level of detail may stray.

bool sees(const Camera& camera, const Component& component) {
    return (camera.layers & layerMask(component.object().layer())) != 0;
}

/// Among equals, the one that was enabled last.
const Camera* showingCamera(Scene& scene) {
    const Camera* showing = nullptr;
    for (const Camera& camera : scene.running<Camera>()) {
        if (!showing || camera.order >= showing->order) showing = &camera;
    }
    return showing;
}

Atmosphere atmosphereFor(Scene& scene, const Camera& camera) {
    if (camera.atmosphere) return *camera.atmosphere;
    // Where the camera sees several environments the last one wins; with none, the defaults of
    // Atmosphere hold.
    Atmosphere found;
    for (const Environment& environment : scene.running<Environment>()) {
        if (sees(camera, environment)) found = environment.atmosphere;
    }
    return found;
}

bool drawnBefore(const Draw& a, const Draw& b) {
    const auto key = [](const Draw& draw) {
        // Within a pass, opaque draws go near to far. Blended ones go by material order, then far
        // to near: distances 5 and 9 become keys -5 and -9, so 9 is drawn first.
        const bool blended = draw.material->blend != Blend::Opaque;
        return std::tuple(draw.pass, blended ? draw.material->order : 0,
                          blended ? -draw.distance : draw.distance);
    };
    return key(a) < key(b);
}

/// Fills one view with what one camera sees.
class ViewBuilder {
public:
    ViewBuilder(Scene& scene, const Camera& camera, Vec2 screen, View& view)
        : scene_(scene), camera_(camera), view_(view), eye_(camera.object().drawnPose()) {
        // Only the eye's rotation: positions are made relative to the eye before this matrix sees
        // them.
        const Mat4 turn = glm::mat4_cast(glm::inverse(eye_.rotation));
        const float aspect = screen.x / screen.y;
        const Mat4 projection = camera.projection(aspect, camera.nearPlane, camera.farPlane);
        // `projection[1].y` is 1 / tan of half the field of view, so 2 / (that * height) is the
        // angle of one pixel near the middle. At 90 degrees and 1000 pixels, 0.7 pixels come to
        // 0.0014.
        unseenAngle_ = kUnseenPixels * 2 / (projection[1].y * screen.y);
        pixelsPerUnit_ = projection[1].y * screen.y / 2 * camera.detail;
        view.clipFromWorld = projection * turn;
        view.clipFromBackdrop = camera.projection(aspect, View::kBackdropNear, View::kBackdropFar) * turn;
        view.aspect = aspect;
        view.pixels = screen;
        view.nearPlane = camera.nearPlane;
        view.farPlane = camera.farPlane;
        view.clearColor =
            camera.clear == Camera::Clear::Color ? std::optional(camera.clearColor) : std::nullopt;
        view.atmosphere = atmosphereFor(scene, camera);
        view.time = scene.clock.frameTime();
        // The view is reused from one collection to the next, so its lists must be emptied.
        view.draws.clear();
        view.sprites.clear();
        for (const Decoration& each : scene.running<Decoration>()) decorations_[&each.object()] = &each;
    }

    void addMeshes() {
        const Frustum world(view_.clipFromWorld);
        const Frustum backdrop(view_.clipFromBackdrop);
        for (const MeshRenderer& each : scene_.running<MeshRenderer>()) {
            if (!each.mesh || !each.material || !sees(camera_, each)) continue;
            Pose pose = poseOf(each.object());
            // A backdrop stays around the eye wherever the camera goes, so its position already
            // counts as relative to the eye.
            if (!each.backdrop) pose.position -= eye_.position;
            const Bounds box = placed(each.mesh->bounds(), pose);
            // Distance from the eye to the nearest point of the box: a centre 10 ahead with an
            // extent of 2 gives 8, and an eye inside the box gives 0.
            const float gap = glm::length(glm::max(glm::abs(box.center) - box.extent, 0.0f));
            if (each.drawDistance > 0 && gap >= each.drawDistance) continue;
            if (!(each.backdrop ? backdrop : world).touches(box)) continue;

            const bool solid = each.material->blend == Blend::Opaque;
            const Draw::Pass pass = each.backdrop
                                        ? (solid ? Draw::Pass::SolidBackdrop : Draw::Pass::BlendedBackdrop)
                                        : (solid ? Draw::Pass::Solid : Draw::Pass::Blended);

            // A large solid mesh, a floor or a road, tends to lie behind the small things within its bounds.
            const float distance = solid ? gap + glm::length(box.extent) : glm::length(box.center);
            const Vec3 scale = glm::abs(pose.scale);
            // The near plane bounds the distance from below, so that an object at the eye does not
            // divide by zero.
            const Ref<Mesh>& mesh =
                each.meshAt(pixelsPerUnit_ / std::max(glm::length(pose.position), camera_.nearPlane));
            // The tolerated error grows with distance: a gap of 100 times 0.0014 is 0.14 units.
            // Dividing by the largest scale turns it into the mesh's own units, so a mesh scaled
            // by 2 may stray 0.07.
            const std::size_t level =
                mesh->levelWithin(gap * unseenAngle_ / std::max({scale.x, scale.y, scale.z}));
            pose.scale *= each.swellAt(gap);
            view_.draws.push_back({pass, each.material, mesh, 0, 0, pose, each.tint, distance, level});
        }
    }

    void addSky(const std::vector<Draw>& sky) {
        const Frustum backdrop(view_.clipFromBackdrop);
        std::ranges::copy_if(sky, std::back_inserter(view_.draws),
                             [&](const Draw& each) { return backdrop.touches(each.mesh->bounds()); });
    }

    void addParticles() {
        for (ParticleSystem& each : scene_.running<ParticleSystem>()) {
            if (!each.material || !sees(camera_, each)) continue;
            const Pose pose = poseOf(each.object());
            // Particle systems and texts share one vertex buffer, so the start has to be noted
            // before this one adds its own.
            const std::size_t first = view_.sprites.vertices().size();
            each.advance(view_.time, pose);
            each.addSprites(eye_, view_.sprites);
            addSpriteDraw(each.material, first, pose.position);
        }
    }

    void addTexts() {
        for (Text3D& each : scene_.running<Text3D>()) {
            if (!sees(camera_, each)) continue;
            guarded(each.object(), [&] {
                const Pose pose = poseOf(each.object());
                const std::size_t first = view_.sprites.vertices().size();
                // `addSprites` runs while the arguments are evaluated, hence before
                // `addSpriteDraw` counts the vertices.
                addSpriteDraw(each.addSprites(pose, eye_, view_.sprites), first, pose.position);
            });
        }
    }

private:
    /// Draws the sprites that were added from vertex `first` on.
    void addSpriteDraw(const Ref<Material>& material, std::size_t first, Vec3 place) {
        const std::size_t count = view_.sprites.vertices().size() - first;
        const float distance = glm::distance(place, eye_.position);
        // The negated comparison also drops a distance that is not a number. Vertices already
        // added stay in the buffer, but no draw refers to them.
        if (count == 0 || !(distance < camera_.farPlane)) return;
        const Draw::Pass pass = material->blend == Blend::Opaque ? Draw::Pass::Solid : Draw::Pass::Blended;
        view_.draws.push_back(
            {pass, material, nullptr, first, count, Pose{-eye_.position}, Color(1), distance});
    }

    /// Where an object is drawn, with its own and its ancestors' decorations.
    Pose poseOf(const SceneObject& object) const {
        const Pose plain = object.drawnPose();
        if (!decorated(&object)) return plain;
        // Below a decorated ancestor the pose is rebuilt from the parent's decorated pose and the
        // local one, recursively; the object's own decoration goes on last.
        const Pose rest = decorated(object.parent()) ? poseOf(*object.parent()) * object.localPose() : plain;
        const auto own = decorations_.find(&object);
        return own == decorations_.end() ? rest : own->second->apply(rest, view_.time, eye_);
    }

    bool decorated(const SceneObject* object) const {
        return object && (decorations_.contains(object) || decorated(object->parent()));
    }

    Scene& scene_;
    const Camera& camera_;
    View& view_;
    Pose eye_;
    float pixelsPerUnit_ = 0;  ///< One unit from the camera, times its `detail`.
    float unseenAngle_ = 0;    ///< Radians.
    std::unordered_map<const SceneObject*, const Decoration*> decorations_;
};

}  // namespace

const View* Collector::collect(Scene& scene, Vec2 screen) {
    const Camera* camera = showingCamera(scene);
    if (!camera) return nullptr;
    ViewBuilder builder(scene, *camera, screen, view_);
    builder.addMeshes();
    builder.addParticles();
    builder.addTexts();
    // Looked up before `fogEnd` is lowered below, so the far plane does not enter the cache key.
    if (camera->clear == Camera::Clear::Sky) builder.addSky(skyOf(view_.atmosphere));
    // Stable, so that draws with equal keys keep the order in which they were added.
    std::ranges::stable_sort(view_.draws, drawnBefore);

    // Nothing may reach the far plane before it has melted away.
    view_.atmosphere.fogEnd = std::min(view_.atmosphere.fogEnd, camera->farPlane);
    return &view_;
}

const std::vector<Draw>& Collector::skyOf(const Atmosphere& atmosphere) {
    const auto known = std::ranges::find(skies_, atmosphere, &Sky::atmosphere);
    if (known != skies_.end()) return known->draws;
    // The sky built longest ago makes way for a new one. Erasing and adding move the others, so a
    // returned reference holds only until a later call builds a sky.
    if (skies_.size() == kSkiesKept) skies_.erase(skies_.begin());
    skies_.push_back({atmosphere, buildSky(atmosphere)});
    return skies_.back().draws;
}

}  // namespace engine
