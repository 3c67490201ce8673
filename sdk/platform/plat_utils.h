// Which platform the SDK runs on. That decides where its configuration comes from, which advert agent and
// platform tool it uses, and where its reports go.
#pragma once

#include <string>

namespace sdk {

enum class Platform {
    Editor,   ///< Sends nothing anywhere.
    Desktop,  ///< Reports over HTTP.
    Android,  ///< Leaves adverts and reports to the Java side.
};

struct PlatUtils {
    static inline Platform platform = Platform::Editor;

    /// Selects the mini-game variant, which needs a MiniGameHost. No launch setting turns it on.
    static inline bool isWechat = false;

    /// The "channel" of the Android configuration.
    static inline std::string native_channel;

    static bool isAndroid() { return platform == Platform::Android; }
    static bool isDebug() { return platform == Platform::Editor; }
};

}  // namespace sdk
