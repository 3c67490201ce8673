// The three panels that open over the menu. Each function adds one, hidden, to `menu`.
#pragma once

#include "engine/scene/template.h"

namespace content::ui {

void addSettingsPanel(engine::Template& menu);
void addSigninPanel(engine::Template& menu);
void addRewardPanel(engine::Template& menu);

}  // namespace content::ui
