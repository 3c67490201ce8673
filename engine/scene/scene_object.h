// A node of the scene's tree: a name, a pose relative to its parent, components and children, all of which it
// owns. Keep a Handle to one; a plain reference is good until the end of the current frame, even if the
// object is destroyed meanwhile, which is what lets a callback destroy its own object and run to its end.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask layerMask(std::same_as<int> auto... layers) {
    return ((LayerMask{1} << layers) | ... | 0);
}

/// Child indices, from an object down to one of its descendants.
using ChildPath = std::span<const int>;

/// What stays the same when an object gets another parent.
enum class Keep { LocalPose, WorldPose };

class SceneObject : public Entity {
public:
    std::string name;
    std::string tag;
    int hideFlags = 0;                ///< For tools that list or save the scene.
    bool survivesSceneLoads = false;  ///< Only a mark: the one scene is never loaded again.

    SceneObject(const SceneObject&) = delete;

    /// The names from the root down, joined by slashes.
    std::string path() const;

    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    /// At the end of the frame. The components get no more per-frame or fixed-step callbacks.
    void destroy();
    void destroyNow();

    // The tree. A missing child is an Error.

    /// Nothing for an object at the top of the scene.
    SceneObject* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    void setParent(SceneObject* parent, Keep keep);
    std::span<const std::unique_ptr<SceneObject>> children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject& child(int index) const;
    SceneObject& child(ChildPath path);
    SceneObject& child(std::initializer_list<int> path) { return child(ChildPath(path)); }

    /// Calls `visit` with this object and each below it, depth-first. `visit` must not add or remove objects.
    template <class Visitor>
    void forEach(Visitor&& visit, bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy_) return;
        visit(*this);
        for (const auto& below : children_) below->forEach(visit, includeInactive);
    }

    // The pose. Without "local" it is in world space.

    const Pose& localPose() const { return local_; }
    Vec3 localPosition() const { return local_.position; }
    Quat localRotation() const { return local_.rotation; }
    Vec3 localScale() const { return local_.scale; }
    void setLocalPosition(Vec3 position) { move().position = position; }
    void setLocalRotation(Quat rotation) { move().rotation = rotation; }
    void setLocalScale(Vec3 scale) { move().scale = scale; }

    Pose pose() const;
    Vec3 position() const;
    Quat rotation() const;
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);

    /// Turns about the object's own axes.
    void rotate(Quat turn) { setLocalRotation(glm::normalize(local_.rotation * turn)); }

    /// The world pose to draw this frame: between the last two fixed steps, unless the object jumped.
    Pose drawnPose() const;

    // Components. `get` finds a missing one an Error, `tryGet` does not.

    /// On an active object the component's `onCreate` and `onEnable` have run when this returns.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto& added = static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
        static_cast<Component&>(added).refresh();
        return added;
    }

    template <class T>
    T* tryGet() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get()); found && component->alive()) return found;
        }
        return nullptr;
    }

    template <class T>
    T& get() const {
        T* found = tryGet<T>();
        if (!found) failOnMissing(typeid(T));
        return *found;
    }

    template <class T>
    std::vector<Handle<T>> getAll() const {
        std::vector<Handle<T>> found;
        collect(found);
        return found;
    }

    /// The components of this object and of each below it, depth-first.
    template <class T>
    std::vector<Handle<T>> getAllBelow(bool includeInactive = false) {
        std::vector<Handle<T>> found;
        forEach([&](const SceneObject& object) { object.collect(found); }, includeInactive);
        return found;
    }

private:
    friend class Scene;

    explicit SceneObject(std::string objectName);

    template <class T>
    void collect(std::vector<Handle<T>>& found) const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(*match);
        }
    }

    Component& attach(std::unique_ptr<Component> component);
    SceneObject& adopt(std::unique_ptr<SceneObject> orphan);
    std::unique_ptr<SceneObject> detach();
    std::vector<Component*> componentsBelow();
    void refreshActivity();
    [[noreturn]] void failOnMissing(const std::type_info& type) const;

    /// The local pose, about to be changed.
    Pose& move();

    SceneObject* parent_ = nullptr;  ///< The scene's hidden root has none.
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Pose local_;
    Pose beforeStep_;  ///< The local pose before fixed step `movedInStep_`.
    std::int64_t movedInStep_ = -1;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool dying_ = false;
};

}  // namespace engine
