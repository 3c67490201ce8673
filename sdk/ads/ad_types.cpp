/*
 * Builds advert requests and renders them, and the switches of a location, as text. The
 * constructors record the screen size through takeScreenSize. That size is a snapshot: a parameter
 * kept while the screen changes holds the old one until takeScreenSize runs again.
 */
#include "sdk/ads/ad_types.h"

#include "engine/platform/value_text.h"
#include "engine/scene/scene.h"

namespace sdk {

using engine::boolText;
using engine::floatText;

ZoltAdParame::ZoltAdParame(int location, bool isTimeRefresh)
    : location(location), isTimeRefresh(isTimeRefresh) {
    takeScreenSize();
}

// Describes a placement, not a request, so the location stays None.
ZoltAdParame::ZoltAdParame(engine::SceneObject* parent, float left, float top, float right, float bottom,
                           float scale)
    : parent(parent), left(left), top(top), right(right), bottom(bottom), scale(scale) {
    takeScreenSize();
}

void ZoltAdParame::takeScreenSize() {
    winSizeWidth = engine::scene().screenSize.x;
    winSizeHeight = engine::scene().screenSize.y;
}

// Leaves out isTimeRefresh and the screen size, which only json carries.
std::string ZoltAdParame::text() const {
    return fmt::format("adParame: #location={}  #parent={} #left={} #top={} #right={} #bottom={} #scale={}",
                       location, parent ? parent->name + " (SceneObject)" : "", floatText(left),
                       floatText(top), floatText(right), floatText(bottom), floatText(scale));
}

// The values are numbers, booleans or null, so nothing needs escaping; the doubled braces print as
// single ones.
std::string ZoltAdParame::json() const {
    // Not the engine's JSON writer, which would give whole floats a fraction.
    return fmt::format(R"({{"location":{},"isTimeRefresh":{},"parent":null,"left":{},"top":{},"right":{},)"
                       R"("bottom":{},"scale":{},"winSizeWidth":{},"winSizeHeight":{}}})",
                       location, isTimeRefresh, floatText(left), floatText(top), floatText(right),
                       floatText(bottom), floatText(scale), winSizeWidth, winSizeHeight);
}

std::string ZoltAdConfig::text() const {
    return fmt::format("#location={} #show_banner_ad={} #show_intersitial_ad={}", location,
                       boolText(show_banner_ad), boolText(show_intersitial_ad));
}

}  // namespace sdk
