// What the SDK needs of a mini-game host. Whoever embeds the game in one implements this and keeps it alive;
// it answers through the handlers, on the main thread, at once or later.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/service.h"

namespace sdk {

struct HostSystemInfo {
    std::string model;
    std::string brand;
    double screenHeight = 0;
    double screenWidth = 0;
    std::string language;
    std::string platform;
    std::string system;         ///< A name, a blank and a version.
    double benchmarkLevel = 0;  ///< The host's rating of the device's speed.
};

/// One rewarded-video advert, which can be shown again and again.
class HostRewardedVideoAd {
public:
    using Handler = std::function<void()>;
    using FailureHandler = std::function<void(int code, const std::string& message)>;

    virtual ~HostRewardedVideoAd() = default;

    virtual void onError(FailureHandler handler) = 0;
    virtual void onClose(std::function<void(bool watchedToEnd)> handler) = 0;
    virtual void onLoad(Handler handler) = 0;
    virtual void show(Handler shown, FailureHandler failed) = 0;
    virtual void load() = 0;
};

class MiniGameHost : public engine::Service<MiniGameHost> {
public:
    using TextHandler = std::function<void(const std::string&)>;

    virtual ~MiniGameHost() = default;

    virtual void start(std::function<void(int code)> completed) = 0;
    virtual HostSystemInfo systemInfo() = 0;

    /// Answers with the login code or with an error message.
    virtual void login(TextHandler succeeded, TextHandler failed) = 0;

    virtual void vibrateShort() = 0;
    virtual void vibrateLong() = 0;
    virtual std::shared_ptr<HostRewardedVideoAd> createRewardedVideoAd(const std::string& adUnitId) = 0;
};

}  // namespace sdk
