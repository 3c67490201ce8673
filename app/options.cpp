/*
 * Reads the command line into an Options value. CLI11 writes the data folder, the analytics host
 * and the verbose flag straight into the result, while size, config file and platform wait in
 * local strings and are converted once parsing has succeeded. A request for help gives nothing
 * back, and an argument that cannot be parsed is thrown on as an engine::Error.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/assets/resources.h"
#include "engine/core/file.h"
#include "engine/platform/surface_size.h"

namespace app {
namespace {

constexpr std::size_t kLargestConfig = 16 << 20;

// Consulted only when no data folder was given, so a missing HOME does no harm otherwise. A
// relative or empty XDG_DATA_HOME is passed over in favour of HOME.
std::filesystem::path defaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "fourlane";
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        engine::fail("there is no home folder to keep the save in: give one with --data-dir");
    return std::filesystem::path(home) / ".local/share/fourlane";
}

}  // namespace

std::optional<Options> readOptions(int argc, char** argv) {
    // The keys are both what --platform accepts and what the lookup after parsing uses, so at()
    // finds any name that gets that far.
    const std::map<std::string, sdk::Platform> platforms{{"editor", sdk::Platform::Editor},
                                                         {"desktop", sdk::Platform::Desktop},
                                                         {"android", sdk::Platform::Android}};
    Options options;
    std::string size, configFile, platform = "editor";

    CLI::App parser("Fourlane: hold to drive, swipe to change lane.", "fourlane");
    parser.add_option("--data-dir", options.dataFolder, "Where the save is kept")->type_name("DIR");
    parser.add_option("--size", size, "Of the window")->type_name("WxH");
    parser.add_option("--config", configFile, "Replaces the built-in SDK configuration")->type_name("FILE");
    parser.add_flag("--verbose", options.verbose, "Print the plain log");
    parser.add_option("--platform", platform, "Which variant of the SDK runs")
        ->check(CLI::IsMember(platforms));
    parser.add_option("--analytics-host", options.sdk.analyticsHost, "For the desktop platform")
        ->type_name("HOST[:PORT]");
    try {
        // CLI::Success derives from CLI::ParseError, so its handler has to stand first, or a
        // request for help would end as an error.
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        parser.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& mistake) {
        throw engine::Error(mistake.what());
    }

    if (options.dataFolder.empty()) options.dataFolder = defaultDataFolder();
    if (!size.empty()) options.size = engine::parseSurfaceSize(size);
    if (!configFile.empty()) options.sdk.configText = engine::readFile(configFile, kLargestConfig);
    options.sdk.platform = platforms.at(platform);
    options.sdk.contentFolder = engine::Resources::shippedFolder();
    return options;
}

}  // namespace app
