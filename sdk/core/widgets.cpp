/*
 * Routes button clicks inside a widget to its listener method, which opens the matching page
 * through ZoltUtils::zoltTool if there is one.
 */
#include "sdk/core/widgets.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "sdk/core/zolt_utils.h"

namespace sdk {

void ButtonListener::onCreate() {
    for (const auto& button : object().getAllBelow<engine::Button>(true)) {
        // The handle is tested at each click, so a button that outlives this component does
        // nothing.
        button->addListener([self = engine::Handle(*this), name = button->object().name] {
            if (self) self->OnBtnClickListener(name);
        });
    }
}

void PrivacyWidget::OnBtnClickListener(const std::string&) {
    if (ZoltUtils::zoltTool) ZoltUtils::zoltTool->jumpPravicy();
}

void MoreGameWidget::OnBtnClickListener(const std::string&) {
    if (ZoltUtils::zoltTool) ZoltUtils::zoltTool->jumpMoreGame();
}

}  // namespace sdk
