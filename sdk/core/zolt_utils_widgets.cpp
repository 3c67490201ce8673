// The facade's widgets and popups.
#include "engine/assets/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_motion.h"
#include "engine/ui/ui_text.h"
#include "sdk/core/zolt_timer.h"
#include "sdk/core/zolt_utils.h"

namespace sdk {
namespace {

using engine::scene;
using engine::SceneObject;
using engine::UiRect;
using engine::Vec2;

constexpr float kImagePopupSeconds = 2;
constexpr float kPopInGrowth = 0.4f;
constexpr float kTextPopupSeconds = 3;
constexpr float kTextPanelHeight = 80;
constexpr float kTextPanelLandscapeShare = 0.7f;  ///< Of the screen's width.
constexpr float kTextHeight = 60;
constexpr float kTextSize = 45;
constexpr int kPopupOrder = 1000;  ///< Above every screen.

// Both conditions must hold: the SDK is initialised and the switch reads as true. Before
// initialisation the configuration is not consulted, and a missing or unreadable switch counts as
// off.
bool widgetSwitch(std::string_view key, std::string_view offLine) {
    if (!ZoltUtils::checkCommonIsInit()) return false;
    // The widgets are shown during the game's launch, which a switch that cannot be read must not end.
    bool on = false;
    logFailureOf("a widget's switch", [&] { on = ZoltUtils::getConfigBooleanValue(key, false); });
    if (!on) ZoltUtils::showLog(offLine);
    return on;
}

/// How far the centre of a node of that scaled size lies from its parent's when their edges are flush.
Vec2 slack(const SceneObject& parent, Vec2 scaledSize) {
    // With a parent 1920 high and a node 100 high this gives (1920 - 100) / 2 = 910. It is
    // negative when the node is larger than its parent.
    return (parent.get<UiRect>().extent() - scaledSize) / 2.0f;
}

SceneObject& createPopup(Vec2 size, float seconds) {
    SceneObject& popup = scene().create("Popup", &scene().find(ZoltConstant::CanvasObject));
    popup.add<UiRect>(size).order = kPopupOrder;
    // The timer holds a handle, not a reference, because the popup may be gone before its time is
    // up, for instance with its canvas.
    ZoltTimer::SetTimeout(seconds, [shown = engine::Handle(popup)] {
        if (shown) shown->destroy();
    });
    return popup;
}

}  // namespace

// What sets one widget apart from the other, so that showWidget can serve both. `source` is a
// pointer to a member because the templates belong to the facade instance, while `shown` refers to
// the static handle itself, so assigning to it updates the facade.
struct ZoltUtils::WidgetKind {
    std::string_view logHead;
    bool (*isShown)();
    engine::Ref<engine::Template> ZoltUtils::*source;
    std::string_view missingLine;
    engine::Handle<SceneObject>& shown;
};

bool ZoltUtils::isShowPrivacyWidget() {
    return widgetSwitch("is_privacy", "warn:用户协议挂件组件不显示！");
}

bool ZoltUtils::isShowMoreGamesWidget() {
    return widgetSwitch("is_more_game", "warn:更多游戏挂件组件不显示！");
}

void ZoltUtils::showPrivacyWidget(ZoltAdParame* adParame) {
    showWidget({"ShowPrivacyWidget #adParame=", isShowPrivacyWidget, &ZoltUtils::privacyWidgetPrefabs,
                "erro , 隐私协议挂件预制体不存在！", _privacyWidget},
               adParame);
}

void ZoltUtils::showMoreGamesWidget(ZoltAdParame* adParame) {
    showWidget({"showMoreGamesWidget #adParame=", isShowMoreGamesWidget, &ZoltUtils::moreGamesWidgetPrefabs,
                "erro , 更多游戏挂件预制体不存在！", _moreGamesWidget},
               adParame);
}

void ZoltUtils::showWidget(const WidgetKind& kind, ZoltAdParame* adParame) {
    logInfo("{}{}", kind.logHead, adParame ? adParame->text() : "null");
    if (!adParame) return logInfo("erro , 传入节点的参数异常");
    if (!kind.isShown()) return;
    const engine::Ref<engine::Template>& source = (*instance).*kind.source;
    if (!source) return showLog(kind.missingLine);
    // Comes after all the checks, so a call that is turned away leaves the widget already on
    // screen in place. Once they pass, the old one is removed first and there is at most one of
    // each kind.
    discard(kind.shown);
    kind.shown = scene().instantiate(*source, adParame->parent.get());
    setNodeTransform(*kind.shown, *adParame);
}

void ZoltUtils::hidePrivacyWidget() {
    discard(_privacyWidget);
}

void ZoltUtils::hideMoreGamesWidget() {
    logInfo("warn:隐藏更多游戏挂件！");
    discard(_moreGamesWidget);
}

void ZoltUtils::discard(engine::Handle<SceneObject> shown) {
    if (shown) shown->destroyNow();
}

void ZoltUtils::setNodeTransform(SceneObject& node, ZoltAdParame& adParame) {
    // Written back into the caller's parameter, which therefore names the canvas from now on.
    if (!adParame.parent) adParame.parent = scene().find(ZoltConstant::CanvasObject);
    SceneObject& parent = *adParame.parent;
    node.setParent(&parent, engine::Keep::LocalPose);

    // The margins are measured against the size as drawn, so the scale is applied here, although
    // the node itself is scaled only at the end.
    const Vec2 size = node.get<UiRect>().extent() * adParame.scale;
    engine::Vec3 position(0);
    // A negative margin means not given, and 0 means flush with the edge. Top wins over bottom,
    // and with neither the node stays centred. If the slack is 910, a top of 20 gives y = 890 and
    // a bottom of 20 gives y = -890.
    if (adParame.top >= 0) {
        position.y = slack(parent, size).y - adParame.top;
    } else if (adParame.bottom >= 0) {
        position.y = adParame.bottom - slack(parent, size).y;
    }
    // The same rule across, with left winning over right. If the slack is 490, a left of 30 gives
    // x = -460 and a right of 30 gives x = 460.
    if (adParame.left >= 0) {
        position.x = adParame.left - slack(parent, size).x;
    } else if (adParame.right >= 0) {
        position.x = slack(parent, size).x - adParame.right;
    }
    node.setLocalScale(engine::Vec3(adParame.scale));
    node.setLocalPosition(position);
}

void ZoltUtils::showMsg(int intsprite) {
    const engine::Ref<engine::Sprite> sprite = popupPicture ? popupPicture(intsprite) : nullptr;
    // Raised before the popup is created, so a missing picture leaves nothing on the canvas.
    if (!sprite) engine::fail("there is no picture for popup {}", intsprite);
    SceneObject& popup = createPopup(sprite->size, kImagePopupSeconds);
    popup.add<engine::UiImage>().sprite = sprite;
    popup.add<engine::UiMotion>().amount = Vec2(kPopInGrowth);
}

void ZoltUtils::showMsg(const std::string& msg) {
    const Vec2 screen = scene().screenSize;
    // A 1920 by 1080 screen gets a panel 0.7 * 1920 = 1344 wide; a portrait or square screen gets
    // one of its full width.
    const float width = screen.y < screen.x ? kTextPanelLandscapeShare * screen.x : screen.x;
    SceneObject& panel = createPopup({width, kTextPanelHeight}, kTextPopupSeconds);
    panel.add<engine::UiImage>().color = engine::Color(0, 0, 0, 1);

    // A child of the panel, so it goes when the panel's timer fires.
    SceneObject& line = scene().create("Text", &panel);
    line.add<UiRect>(Vec2(screen.x, kTextHeight));
    auto& text = line.add<engine::UiText>();
    text.text = msg;
    text.font = engine::Resources::current().load<engine::Font>(engine::kDefaultFont);
    text.size = kTextSize;
}

}  // namespace sdk
