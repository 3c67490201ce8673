// Everything flat that the player sees: the screens, the popups, the publisher's views and widgets, the
// window's icon and the font. The screens are built to the names and paths of game/ui/screen_layout.h.
#pragma once

#include <vector>

#include "engine/render/font.h"
#include "engine/render/image.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"

namespace content {

/// What lies over what among the children of the canvas; all others lie at 0, the newest on top.
namespace order {
inline constexpr int kPrivacyWidget = -2;  ///< It would cover the garage's cells.
inline constexpr int kGarage = -1;
inline constexpr int kLoading = 1;  ///< The next menu is built behind it.
}  // namespace order

engine::Template loadingScreen();
engine::Template menuScreen();
engine::Template raceScreen();
engine::Template garageScreen();
engine::Template garageCell();

/// In the order of `PopupsType`.
std::vector<engine::Ref<engine::Sprite>> popups();

engine::Template bannerView();
engine::Template interstitialView();
engine::Template floatingIconView();
engine::Template privacyWidget();
engine::Template moreGamesWidget();

engine::Image windowIcon();

/// Latin letters and the common simplified Chinese characters.
engine::Ref<engine::Font> gameFont();

}  // namespace content
