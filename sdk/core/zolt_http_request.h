// The SDK's two HTTP requests, as routines that send, wait, log the outcome and hand it to a callback. The
// facade's `sendGetRequest` and `sendPostRequest` start them.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/platform/http_client.h"
#include "engine/scene/routine.h"

namespace sdk {

struct HttpRequestCallBack {
    std::function<void(const std::string& body)> onSuccess;
    std::function<void(const std::string& error)> onFail;
};

struct ZoltHttpRequest {
    static engine::Routine GetRequest(std::string url, std::optional<HttpRequestCallBack> callBack);
    static engine::Routine PostRequest(std::string url, engine::HttpForm form,
                                       std::optional<HttpRequestCallBack> callBack);
};

}  // namespace sdk
