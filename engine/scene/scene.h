// The scene owns every object and runs the frame: messages, fixed steps, per-frame callbacks, routines, and
// last the destructions that were put off. Everything here belongs to the main thread, except `post`.
#pragma once

#include <functional>
#include <mutex>
#include <ranges>
#include <typeindex>
#include <unordered_map>

#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/scene/game_clock.h"
#include "engine/scene/pointer.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct Template;

void logFailure(const SceneObject& where, const std::exception& failure);

/// Runs `callback`; what it throws is logged with the path of `where` and goes no further.
template <class Callback>
void guarded(const SceneObject& where, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        logFailure(where, failure);
    }
}

class Scene : public Service<Scene> {
public:
    GameClock clock;
    Pointer pointer;
    Random random;                      ///< The one source that the game's rules draw from.
    glm::ivec2 screenSize{1080, 1920};  ///< Pixels.

    /// Runs at the end of every fixed step, after the components' callbacks.
    std::function<void()> afterFixedStep;

    Scene();
    ~Scene();

    SceneObject& create(std::string name, SceneObject* parent = nullptr);

    /// A live copy that has the template's name and its pose relative to `parent`. The whole tree exists
    /// before the first `onCreate` runs.
    SceneObject& instantiate(const Template& source, SceneObject* parent = nullptr);

    std::span<const std::unique_ptr<SceneObject>> roots() const { return root_->children(); }

    /// The first active object of that name, depth-first. `find` takes a missing one as an Error.
    SceneObject* tryFind(std::string_view name) const;
    SceneObject& find(std::string_view name) const;

    /// The first component of that kind on an active object.
    template <class T>
    T* findComponent() const {
        T* found = nullptr;
        root_->forEach([&](const SceneObject& object) { found = found ? found : object.tryGet<T>(); });
        return found;
    }

    /// The running components of exactly that type, as references, in the order they were enabled. Enabling
    /// or disabling one of them ends the view.
    template <class T>
    auto running() {
        return running_[typeid(T)] |
               std::views::transform([](Component* each) -> T& { return static_cast<T&>(*each); });
    }

    /// Has the next frame call `method` of the named object. Any thread may post.
    void post(std::string objectName, std::string method, std::string text);

    void notifyCollision(SceneObject& object, SceneObject& other);
    void setPaused(bool paused);
    void runFrame(double realSeconds);

    /// Destroys every object at once. Not from inside a callback.
    void clear();

private:
    friend class Component;
    friend class SceneObject;

    struct Message {
        std::string objectName;
        std::string method;
        std::string text;
    };

    SceneObject& parentOrRoot(SceneObject* parent) const;
    SceneObject& copy(const Template& source, SceneObject& parent);
    void noteEnabled(Component& component);
    void noteDisabled(Component& component);
    void deliverMessages();
    void runStarts();
    void runCallbacks(std::vector<Handle<Component>>& list, void (Component::*callback)(),
                      bool Component::*wanted);
    void finishFrame();

    std::unique_ptr<SceneObject> root_;
    RoutineRunner routines_{clock};
    std::unordered_map<std::type_index, std::vector<Component*>> running_;
    std::vector<Handle<Component>> starting_;
    std::vector<Handle<Component>> perFrame_;
    std::vector<Handle<Component>> perFixedStep_;
    std::vector<Handle<SceneObject>> doomedObjects_;
    std::vector<Handle<Component>> doomedComponents_;
    std::vector<std::unique_ptr<SceneObject>>
        buriedObjects_;  ///< Destroyed, but in memory until the frame ends.
    std::mutex mailMutex_;
    std::vector<Message> mail_;
    bool paused_ = false;
};

inline Scene& scene() {
    return Scene::current();
}

}  // namespace engine
