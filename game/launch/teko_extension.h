// The search with which the game reads its templates' layouts.
#pragma once

#include <type_traits>
#include <vector>

#include "engine/scene/scene_object.h"

namespace game::TEKOExtension {

/// The components of type T on the direct children of `go`, in child order; with SceneObject as T, the
/// children themselves. An inactive child takes no place in the list, unless `includeInactive`.
template <class T>
std::vector<engine::Handle<T>> GetComponentsInRealChildren(const engine::SceneObject& go,
                                                           bool includeInactive = false) {
    std::vector<engine::Handle<T>> found;
    for (const auto& child : go.children()) {
        if (!includeInactive && !child->activeInHierarchy()) continue;
        if constexpr (std::is_same_v<T, engine::SceneObject>) {
            found.emplace_back(*child);
        } else {
            for (const engine::Handle<T>& component : child->template getAll<T>()) found.push_back(component);
        }
    }
    return found;
}

}  // namespace game::TEKOExtension
