// What the builders of one world share: the course, its theme, the space to keep clear and the land.
#pragma once

#include "content/worlds/corridor.h"
#include "content/worlds/land/relief.h"
#include "content/worlds/theme.h"

namespace content::worlds {

struct Site {
    const Course& course;
    const Theme& theme = themeOf(course.mapIndex());
    int variant = course.mapIndex() / kThemeCount;  ///< Which of the theme's maps this is.
    Corridor corridor{course};
    Relief relief{course, theme.land};

    /// A source for one builder, so that a change to it moves nothing that the others place.
    Random random(int stream) const { return Random(course.mapIndex() * 1000 + stream); }

    /// Adds `model` unless it, or any of its fittings, would be in the way.
    bool place(Template& parent, const Model& model, const Pose& pose, float drawDistance) const {
        if (!corridor.admits(model, pose)) return false;
        addModel(parent, model, pose, drawDistance);
        return true;
    }
};

}  // namespace content::worlds
