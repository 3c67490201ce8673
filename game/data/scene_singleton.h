// The bases of the things that the game has one of.
#pragma once

#include <memory>
#include <mutex>

#include "engine/scene/scene.h"

namespace game {

/// A component that anyone reaches through `T::Instance()`, which finds it in the scene or makes it. `T`
/// names itself in `kTypeName`.
template <class T>
class SceneSingleton : public engine::Component {
public:
    /// Not saved with the scene (4) or in a build (16), and never unloaded as unused (32).
    static constexpr int kHideFlags = 52;

    static T& Instance() {
        if (!_instance) _instance = engine::scene().findComponent<T>();
        if (!_instance) {
            engine::SceneObject& holder = engine::scene().create(std::string(T::kTypeName));
            _instance = holder.add<T>();
            holder.hideFlags = kHideFlags;
        }
        return *_instance;
    }

protected:
    /// Registers the component; a second one destroys its own object.
    void onCreate() override {
        object().survivesSceneLoads = true;
        if (_instance) {
            object().destroy();
        } else {
            _instance = dynamic_cast<T*>(this);
        }
    }

private:
    static inline engine::Handle<T> _instance;
};

/// A plain object that is made on first use, once even if several threads ask together.
template <class T>
class Singleton {
public:
    static T& instance() {
        const std::lock_guard lock(mutex);
        if (!_instance) _instance = std::make_unique<T>();
        return *_instance;
    }

private:
    static inline std::unique_ptr<T> _instance;
    static inline std::mutex mutex;
};

}  // namespace game
