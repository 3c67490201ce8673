// A button takes the touches on its object's rectangle. It is clicked when a press on it is released on it,
// and is drawn pushed in meanwhile. A press counts only if it begins once the button is fully shown, so the
// second tap of a quick double tap never lands on the panel that the first one opened.
#pragma once

#include <functional>
#include <vector>

#include "engine/assets/archive.h"
#include "engine/scene/component.h"

namespace engine {

class Button : public Component {
public:
    static constexpr std::string_view kTypeName = "Button";

    /// How long a button must have been shown before a press on it counts: about the time that a player
    /// takes to see what has appeared.
    static constexpr double kSettleSeconds = 0.25;

    bool sinks = true;  ///< Whether it and its children look pushed in while it is held.

    void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

    /// Runs the listeners in order. What one throws is logged and ends only that one.
    void click();

    /// Whether a press that begins now may click it: it has been shown for `kSettleSeconds`, and no motion
    /// of its object or of those above it is still bringing them in. Both go by the unscaled clock, so a
    /// panel over a paused race settles too.
    bool ready() const;

    void describe(Archive& archive) override { archive(sinks); }

protected:
    void onEnable() override;

private:
    std::vector<std::function<void()>> listeners_;
    double shownAt_ = 0;
};

}  // namespace engine
