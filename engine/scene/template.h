// A template is a tree of objects that has not been placed in the scene: content builds it, a bundle stores
// it and `Scene::instantiate` makes live copies. Its components are prototypes that only hold settings.
//
//     Template lamp("Lamp");
//     lamp.addChild("bulb").add<MeshRenderer>().mesh = sphere;
#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/archive.h"
#include "engine/scene/component.h"

namespace engine {

/// How to make and copy one kind of component.
struct ComponentType {
    std::string_view name;
    std::unique_ptr<Component> (*create)();
    std::unique_ptr<Component> (*copy)(const Component&);

    template <std::derived_from<Component> T>
    static ComponentType of() {
        return {T::kTypeName, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                [](const Component& prototype) -> std::unique_ptr<Component> {
                    return std::make_unique<T>(static_cast<const T&>(prototype));
                }};
    }
};

void registerComponent(ComponentType type);

/// Lets templates that hold these kinds of component be read from bundles.
template <class... T>
void registerComponent() {
    (registerComponent(ComponentType::of<T>()), ...);
}

struct Template : Asset {
    static constexpr std::string_view kTypeName = "Template";

    struct Prototype {
        ComponentType type{};
        std::unique_ptr<Component> settings;

        Prototype() = default;
        Prototype(ComponentType kind) : type(kind), settings(kind.create()) {}
        Prototype(const Prototype& other) : type(other.type), settings(type.copy(*other.settings)) {}
        Prototype(Prototype&&) = default;
        void describe(Archive& archive);
    };

    std::string name;
    std::string tag;
    int layer = 0;
    bool active = true;
    Pose pose;
    std::vector<Prototype> components;
    std::list<Template> children;  ///< A list, so that what `addChild` returns stays valid.

    explicit Template(std::string objectName = {}) : name(std::move(objectName)) {}

    Template& addChild(std::string childName) { return children.emplace_back(std::move(childName)); }
    Template& addChild(Template child) { return children.emplace_back(std::move(child)); }

    template <class T>
    T& add() {
        return static_cast<T&>(*components.emplace_back(ComponentType::of<T>()).settings);
    }

    /// The first component of that kind; a missing one is an Error.
    template <class T>
    T& get() {
        for (Prototype& prototype : components) {
            if (auto* found = dynamic_cast<T*>(prototype.settings.get())) return *found;
        }
        fail("the template \"{}\" has no {}", name, T::kTypeName);
    }

    /// Puts this object and all below it on one layer.
    void setLayerBelow(int newLayer);

    void describe(Archive& archive) override;
};

}  // namespace engine
