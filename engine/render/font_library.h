// FreeType, for the font sources only.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace engine {

/// The calling thread's own instance.
FT_Library fontLibrary();

}  // namespace engine
