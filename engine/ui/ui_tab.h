// Makes its object's button one of a row of tabs. The tabs and their pages are all children of one object; a
// click shows this tab's page and its first child, the look of the chosen tab, and hides those of the others.
#pragma once

#include "engine/assets/archive.h"
#include "engine/scene/component.h"

namespace engine {

class UiTab : public Component {
public:
    static constexpr std::string_view kTypeName = "UiTab";

    int page = 0;  ///< Child index within the tab's parent.

    void describe(Archive& archive) override { archive(page); }

protected:
    void onCreate() override;

private:
    void choose();
};

}  // namespace engine
