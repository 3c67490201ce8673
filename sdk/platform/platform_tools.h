// The three platform tools. All log the same lines, which LoggingTool writes; each adds what its platform
// really does.
#pragma once

#include "sdk/platform/mini_game_host.h"
#include "sdk/platform/zolt_tool.h"

namespace sdk {

class LoggingTool : public ZoltTool {
public:
    void jumpMoreGame() override;
    void jumpPravicy() override;
    void exitGame() override;
    void vibrate(VibrateType vibrateType = VibrateType::Short) override;

protected:
    /// Logs in to the analytics server and then, whatever came of it, announces that the SDK is initialised.
    static void logInThenEmit(const char* successLine, const char* failureLine);
};

class ZoltToolNativeAndroid : public LoggingTool {
public:
    void init(const engine::Json& configJsonData) override;
    void jumpMoreGame() override;
    void jumpPravicy() override;
    void exitGame() override;
    void vibrate(VibrateType vibrateType = VibrateType::Short) override;

    /// Never answers: nothing on Android asks.
    void getDeviceInfo(std::shared_ptr<engine::Json>, ResultCallBack) override {}

    void ReportLevel(const std::string& levelStatus, int level);
    void sendEvent(const std::string& /*key*/) {}
};

/// For the editor, and for every platform that has no tool of its own.
class ZoltToolDebug : public LoggingTool {
public:
    void init(const engine::Json& configJsonData) override;
    void getDeviceInfo(std::shared_ptr<engine::Json>, ResultCallBack callBack) override {
        callBack(true, "");
    }

    void ReportLevel(const std::string& levelStatus, int level);
    void sendEvent(const std::string& /*key*/) {}
};

/// For the mini-game host.
class ZoltToolWechat : public LoggingTool {
public:
    HostSystemInfo systemInfo;  ///< As `getDeviceInfo` last took it.

    void init(const engine::Json& configJsonData) override;
    void vibrate(VibrateType vibrateType = VibrateType::Short) override;

    /// Also logs in to the host while no user id is stored. It reports success even if that login fails.
    void getDeviceInfo(std::shared_ptr<engine::Json> jsonData, ResultCallBack callBack) override;
};

}  // namespace sdk
