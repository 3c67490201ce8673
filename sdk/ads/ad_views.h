// The components of the three advert views that the editor's agent shows. Each sits on the root of its
// template, which has a UiRect with the default anchors, and tells the Buttons on or below that root apart by
// their objects' names: "BtnClose" removes the view, "BtnDownLoad" and "BtnHideDownLoad" count as a click on
// the advert.
#pragma once

#include "sdk/core/widgets.h"

namespace sdk {

class AdView : public ButtonListener {
public:
    static constexpr char kCloseButton[] = "BtnClose";
    static constexpr char kDownloadButton[] = "BtnDownLoad";
    static constexpr char kHiddenDownloadButton[] = "BtnHideDownLoad";

protected:
    void react(const std::string& buttonName, std::string_view clickLine);
};

class NativeBannerAd : public AdView {
public:
    static constexpr std::string_view kTypeName = "NativeBannerAd";

    void OnBtnClickListener(const std::string& buttonName) override;
};

class NativeIconAd : public AdView {
public:
    static constexpr std::string_view kTypeName = "NativeIconAd";

    void OnBtnClickListener(const std::string& buttonName) override;
};

class NativeIntersititialAd : public AdView {
public:
    static constexpr std::string_view kTypeName = "NativeIntersititialAd";

    void OnBtnClickListener(const std::string& buttonName) override;
};

}  // namespace sdk
