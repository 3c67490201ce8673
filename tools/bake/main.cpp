// Bakes content/ into the bundles that the game loads. The build runs it.

#include <cstdlib>

#include "content/catalogue/catalogue.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        engine::logError("usage: bake FOLDER");
        return EXIT_FAILURE;
    }
    // Pictures that are rendered from the models must not depend on the machine's graphics card.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    try {
        content::bakeAll(argv[1]);
    } catch (const std::exception& failure) {
        engine::logError(failure.what());
        return EXIT_FAILURE;
    }
}
