/*
 * Prefixes a message and passes it on: Info to logPlain, Warn and Error to logError.
 */
#include "sdk/core/zolt_log.h"

#include "engine/core/log.h"

namespace sdk {

void writeLog(std::string_view message, ZoltLogType logType) {
    const std::string line = fmt::format("[ZoltCommon]:{}", message);
    logType == ZoltLogType::Info ? engine::logPlain(line) : engine::logError(line);
}

}  // namespace sdk
