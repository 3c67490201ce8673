// What the screens hold on to in their templates, and how they bind to it.
#pragma once

#include <functional>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace game {

using ObjectHandle = engine::Handle<engine::SceneObject>;
using ButtonHandle = engine::Handle<engine::Button>;
using TextHandle = engine::Handle<engine::UiText>;
using ImageHandle = engine::Handle<engine::UiImage>;

/// The component of the active object of that name.
template <class T>
T& findWidget(std::string_view name) {
    return engine::scene().find(name).get<T>();
}

/// Has the button of `object` call `action`, a method of `screen` or a function that takes it.
template <class Screen, class Action>
engine::Button& bindButton(const engine::SceneObject& object, Screen& screen, Action action) {
    auto& button = object.get<engine::Button>();
    button.addListener([target = engine::Handle(screen), action] { std::invoke(action, *target); });
    return button;
}

inline engine::SceneObject& hidden(engine::SceneObject& object) {
    object.setActive(false);
    return object;
}

}  // namespace game
