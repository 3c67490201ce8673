/*
 * Makes a button act as a tab: a click shows its page and hides the pages of the other tabs under
 * the same parent.
 */
#include "engine/ui/ui_tab.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

namespace engine {

void UiTab::onCreate() {
    object().get<Button>().addListener([self = Handle(*this)] { self->choose(); });
}

void UiTab::choose() {
    const SceneObject* book = object().parent();
    if (!book) fail("a tab needs a parent that holds its page");
    for (int i = 0; i < book->childCount(); ++i) {
        if (const auto* tab = book->child(i).tryGet<UiTab>()) {
            book->child(tab->page).setActive(tab == this);
            // Each tab needs a first child, which is shown only while that tab is chosen.
            tab->object().child(0).setActive(tab == this);
        }
    }
}

}  // namespace engine
