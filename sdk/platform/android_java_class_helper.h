// The shared handle to the bridge class, through whose static methods the SDK reaches the app's Java side.
#pragma once

#include <optional>

#include "engine/platform/java_vm.h"
#include "sdk/core/zolt_constant.h"

namespace sdk {

class AndroidJavaClassHelper {
public:
    /// Looked up on first use. A class that is not there is an Error.
    static const engine::JavaClass& Instance() {
        if (!_instance) _instance.emplace(ZoltConstant::JniClassName);
        return *_instance;
    }

    static void setInstance(engine::JavaClass handle) { _instance = handle; }

private:
    friend void resetStaticState();

    static inline std::optional<engine::JavaClass> _instance;
};

}  // namespace sdk
