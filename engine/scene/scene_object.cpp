/*
 * Keeps the object tree, its activity and its poses. Each object stores only a local pose; world
 * values are worked out by going up through the parents, and world setters convert back to local
 * ones. Changes of position, rotation and scale pass through move(), which remembers the pose
 * before the step so that drawnPose can blend. Activity and destruction first mark the whole
 * subtree, then call its components from a list made beforehand, because callbacks may alter the
 * tree.
 */
#include "engine/scene/scene_object.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/scene/scene.h"

namespace engine {
namespace {

/// Farther than this in one fixed step is a jump, which is not drawn as a motion.
constexpr float kJumpDistance = 6;

// An axis with scale 0 has no inverse and is divided by 1 instead: (6, 6, 6) over (2, 0, 3) gives
// (3, 6, 2), with no infinity.
Vec3 divideOrKeep(Vec3 value, Vec3 scale) {
    return value / glm::mix(scale, Vec3(1), glm::equal(scale, Vec3(0)));
}

// Undoes the parent's translation, rotation and scale in that order. The conjugate is the inverse
// only for a unit quaternion, so rotations must stay normalized.
Vec3 toLocal(const Pose& parent, Vec3 position) {
    return divideOrKeep(glm::conjugate(parent.rotation) * (position - parent.position), parent.scale);
}

}  // namespace

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {
    enlist();
}

std::string SceneObject::path() const {
    return parent() ? parent()->path() + "/" + name : name;
}

void SceneObject::setLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) fail("there is no layer {}", layer);
    layer_ = layer;
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActivity();
}

void SceneObject::refreshActivity() {
    // If the effective state stays the same, nothing below can change either, since descendants
    // depend only on it and their own flags.
    if (!alive() || activeInHierarchy_ == (activeSelf_ && parent_->activeInHierarchy_)) return;
    // Parents are visited before children, so each object reads a flag that is already up to date.
    forEach(
        [](SceneObject& object) {
            object.activeInHierarchy_ = object.activeSelf_ && object.parent_->activeInHierarchy_;
        },
        true);
    for (Component* component : componentsBelow()) component->refresh();
}

std::vector<Component*> SceneObject::componentsBelow() {
    std::vector<Component*> found;
    forEach(
        [&](const SceneObject& object) {
            for (const auto& component : object.components_) found.push_back(component.get());
        },
        true);
    return found;
}

void SceneObject::destroy() {
    if (!alive()) return;
    // The object lives on until finishFrame, but runCallbacks skips doomed components from now on.
    for (Component* component : componentsBelow()) component->doomed_ = true;
    Scene::current().doomedObjects_.emplace_back(*this);
}

void SceneObject::destroyNow() {
    // A teardown callback may destroy this object or one below it again; the mark makes that a
    // no-op, and the subtree stays whole until it is buried.
    if (dying_) return;
    forEach([](SceneObject& object) { object.dying_ = true; }, true);
    for (Component* component : componentsBelow()) component->tearDown();
    forEach(
        [](SceneObject& object) {
            object.activeInHierarchy_ = false;
            object.retire();
        },
        true);
    Scene::current().buriedObjects_.push_back(detach());
}

SceneObject& SceneObject::adopt(std::unique_ptr<SceneObject> orphan) {
    orphan->parent_ = this;
    return *children_.emplace_back(std::move(orphan));
}

std::unique_ptr<SceneObject> SceneObject::detach() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    // Ownership is taken out before the erase, which would otherwise delete the object. The hidden
    // root has no parent and must never get here.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void SceneObject::setParent(SceneObject* parent, Keep keep) {
    SceneObject& target = Scene::current().parentOrRoot(parent);
    if (dying_) fail("\"{}\" has been destroyed", path());
    // The walk begins at the target itself, so an object cannot become its own parent either. A
    // cycle would own itself and be cut off from the root.
    for (const SceneObject* above = &target; above; above = above->parent_) {
        if (above == this) fail("\"{}\" cannot become its own descendant", path());
    }
    // Worked out while the old parent still applies. With an unrotated target at x = 10 and scale
    // 2, an object at world x = 14 gets local x = 2.
    if (keep == Keep::WorldPose) {
        const Pose world = pose();
        const Pose frame = target.pose();
        local_ = {toLocal(frame, world.position), glm::conjugate(frame.rotation) * world.rotation,
                  divideOrKeep(world.scale, frame.scale)};
    }
    // beforeStep_ is relative to the old parent, so blending from it would draw a false motion.
    movedInStep_ = -1;
    target.adopt(detach());
    refreshActivity();
}

SceneObject& SceneObject::child(int index) const {
    if (index < 0 || index >= childCount()) fail("\"{}\" has no child {}", path(), index);
    return *children_[index];
}

SceneObject& SceneObject::child(ChildPath path) {
    SceneObject* object = this;
    for (int index : path) object = &object->child(index);
    return *object;
}

Pose& SceneObject::move() {
    const GameClock& clock = Scene::current().clock;
    if (!clock.inFixedStep()) {
        movedInStep_ = -1;
    } else if (movedInStep_ != clock.stepCount()) {
        movedInStep_ = clock.stepCount();
        beforeStep_ = local_;
    }
    return local_;
}

Pose SceneObject::pose() const {
    return parent() ? parent_->pose() * local_ : local_;
}

Vec3 SceneObject::position() const {
    Vec3 point = local_.position;
    for (const SceneObject* above = parent(); above; above = above->parent())
        point = above->local_.apply(point);
    return point;
}

Quat SceneObject::rotation() const {
    return parent() ? parent_->rotation() * local_.rotation : local_.rotation;
}

void SceneObject::setPosition(Vec3 position) {
    setLocalPosition(parent() ? toLocal(parent_->pose(), position) : position);
}

void SceneObject::setRotation(Quat rotation) {
    setLocalRotation(parent() ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

Pose SceneObject::drawnPose() const {
    const GameClock& clock = Scene::current().clock;
    Pose local = local_;
    // With x going from 2 to 4 and a fraction of 0.25, the object is drawn at 2.5. One that has
    // not moved in this step is drawn where it is.
    if (movedInStep_ == clock.stepCount() &&
        glm::distance(beforeStep_.position, local_.position) < kJumpDistance) {
        const float blend = clock.stepFraction();
        local = {lerp(beforeStep_.position, local_.position, blend),
                 slerp(beforeStep_.rotation, local_.rotation, blend),
                 lerp(beforeStep_.scale, local_.scale, blend)};
    }
    // The parent's blended pose is used, so children keep in place on a parent that is drawn
    // between steps.
    return parent() ? parent_->drawnPose() * local : local;
}

Component& SceneObject::attach(std::unique_ptr<Component> component) {
    if (dying_) fail("\"{}\" has been destroyed", path());
    component->object_ = this;
    component->enlist();
    return *components_.emplace_back(std::move(component));
}

void SceneObject::failOnMissing(const std::type_info& type) const {
    // The demangled name is allocated with malloc, hence std::free. It is null on failure, and the
    // raw type name serves instead.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    fail("\"{}\" has no component {}", path(), readable ? readable.get() : type.name());
}

}  // namespace engine
