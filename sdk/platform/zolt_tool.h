// A platform tool gives the SDK the services of the platform that it runs on. The facade owns the one tool;
// platform_tools.h has the three kinds.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/json_fwd.h"

namespace sdk {

enum class VibrateType { Short = 1, Long = 2 };

/// The outcome of a step that may answer later.
using ResultCallBack = std::function<void(bool success, const std::string& message)>;

class ZoltTool {
public:
    virtual ~ZoltTool() = default;

    /// Brings about the server-init event, at once or after the analytics login.
    virtual void init(const engine::Json& configJsonData) = 0;

    virtual void jumpMoreGame() = 0;

    /// Opens the privacy agreement.
    virtual void jumpPravicy() = 0;

    virtual void exitGame() = 0;
    virtual void vibrate(VibrateType vibrateType = VibrateType::Short) = 0;

    /// Adds what the platform knows of the device to the object `jsonData`.
    virtual void getDeviceInfo(std::shared_ptr<engine::Json> jsonData, ResultCallBack callBack) = 0;
};

}  // namespace sdk
