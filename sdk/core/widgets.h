// The components of the two widgets that the SDK places over the game. Each sits on the root of its template,
// which has a UiRect with the default anchors; every Button on or below that root opens the widget's page.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace sdk {

/// Has every Button on or below its object call `OnBtnClickListener` with the name of the button's object.
class ButtonListener : public engine::Component {
public:
    virtual void OnBtnClickListener(const std::string& buttonName) = 0;

protected:
    void onCreate() override;
};

class PrivacyWidget : public ButtonListener {
public:
    static constexpr std::string_view kTypeName = "PrivacyWidget";

    void OnBtnClickListener(const std::string& buttonName) override;
};

class MoreGameWidget : public ButtonListener {
public:
    static constexpr std::string_view kTypeName = "MoreGameWidget";

    void OnBtnClickListener(const std::string& buttonName) override;
};

}  // namespace sdk
