// Every place where bytes from outside enter the game, wrapped for fuzzing. A reader takes any bytes, uses
// what it made of them as the game would, and returns whether they were accepted. A crash, a sanitizer's
// report, a hang or an exception that leaves it is a fault.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

using Seeds = std::vector<std::string>;

struct Reader {
    const char* name;
    bool (*read)(std::string_view bytes);
    Seeds (*seeds)();  ///< Small inputs that are accepted.
};

bool readConfig(std::string_view bytes);
Seeds configSeeds();

bool readServerReply(std::string_view bytes);
Seeds serverReplySeeds();

bool readJavaMessage(std::string_view bytes);
Seeds javaMessageSeeds();

/// A bundle file. Its checksums keep almost every change from the decoders.
bool readBundle(std::string_view bytes);
Seeds bundleSeeds();

/// The entries of a bundle, index first, with `kEntrySeparator` between them. They are given sound checksums.
bool readAssets(std::string_view bytes);
Seeds assetSeeds();

inline constexpr std::string_view kEntrySeparator = "\n--\n";

/// The name of the asset that is read from a bundle, whatever its type.
inline constexpr char kRootAsset[] = "root";

inline constexpr Reader kReaders[] = {
    {"config", readConfig, configSeeds},
    {"reply", readServerReply, serverReplySeeds},
    {"message", readJavaMessage, javaMessageSeeds},
    {"bundle", readBundle, bundleSeeds},
    {"assets", readAssets, assetSeeds},
};

}  // namespace fuzz
