// A component gives a scene object a behaviour or a look. Its object owns it, and the scene calls it back.
// An exception that leaves a callback is logged with the object's path and ends only that callback.
//
// A component that templates may hold also has `static constexpr std::string_view kTypeName`, can be copied,
// lists its settings in `describe`, and is made known with `registerComponent<T>()` before bundles are read.
#pragma once

#include <string_view>

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace engine {

class Archive;
class SceneObject;

/// Another object has begun to touch this one.
struct Collision {
    SceneObject& other;
};

class Component : public Entity {
public:
    Component() = default;
    Component(const Component& prototype) : Entity(prototype), enabled_(prototype.enabled_) {}
    virtual ~Component() = default;

    SceneObject& object() const { return *object_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// Enabled, and on an object that is active in the hierarchy.
    bool running() const { return running_; }

    /// Removes the component at the end of the frame. It gets no more per-frame or fixed-step callbacks.
    void destroy();

    /// Runs `routine` up to its first wait, at once.
    void startRoutine(Routine routine);
    void stopRoutines();

    virtual void describe(Archive&) {}

protected:
    /// Once, as soon as the component is on an active object.
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}

    /// Once, before the next per-frame or fixed-step callback of any component.
    virtual void onStart() {}

    // A component that overrides neither of these two is called once and then left alone.
    virtual void onFrame() { wantsFrames_ = false; }
    virtual void onFixedStep() { wantsFixedSteps_ = false; }

    virtual void onCollision(const Collision&) {}
    virtual void onPause(bool /*paused*/) {}

    /// Whether the component has a method of that name, which it has then run.
    virtual bool onMessage(std::string_view /*method*/, std::string_view /*text*/) { return false; }

    /// Only if `onCreate` has run.
    virtual void onDestroy() {}

private:
    friend class Scene;
    friend class SceneObject;

    /// Runs the callbacks that bring the component in line with its switch and its object.
    void refresh();
    void tearDown();

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool doomed_ = false;
    bool dying_ = false;
    bool wantsFrames_ = true;
    bool wantsFixedSteps_ = true;
};

}  // namespace engine
