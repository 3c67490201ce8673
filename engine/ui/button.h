// A button takes the touches on its object's rectangle. It is clicked when a press on it is released on it,
// and is drawn pushed in meanwhile.
#pragma once

#include <functional>
#include <vector>

#include "engine/assets/archive.h"
#include "engine/scene/component.h"

namespace engine {

class Button : public Component {
public:
    static constexpr std::string_view kTypeName = "Button";

    bool sinks = true;  ///< Whether it and its children look pushed in while it is held.

    void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

    /// Runs the listeners in order. What one throws is logged and ends only that one.
    void click();

    void describe(Archive& archive) override { archive(sinks); }

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace engine
