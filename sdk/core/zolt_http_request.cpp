/*
 * Sends a GET or POST, suspends until the request completes, then logs the outcome and calls the
 * matching callback; both routines share reportOutcome.
 */
#include "sdk/core/zolt_http_request.h"

#include "sdk/core/zolt_log.h"

namespace sdk {
namespace {

void reportOutcome(std::string_view kind, const std::string& url, const engine::HttpRequest& request,
                   const std::optional<HttpRequestCallBack>& callBack) {
    // An empty error text means success. A callback that is given needs both functions set, since
    // calling an empty std::function throws.
    if (request.error().empty()) {
        logInfo("{} success result:{}", kind, request.body());
        if (callBack) callBack->onSuccess(request.body());
    } else {
        logInfo("{} #url={} #erro:{}", kind, url, request.error());
        if (callBack) callBack->onFail(request.error());
    }
}

}  // namespace

// url and callBack are taken by value so that they live in the routine across co_await.
engine::Routine ZoltHttpRequest::GetRequest(std::string url, std::optional<HttpRequestCallBack> callBack) {
    logInfo("GetRequest #url={}", url);
    engine::HttpRequest request = engine::HttpClient::current().get(url);
    co_await engine::completion(request);
    reportOutcome("GetRequest", url, request, callBack);
}

engine::Routine ZoltHttpRequest::PostRequest(std::string url, engine::HttpForm form,
                                             std::optional<HttpRequestCallBack> callBack) {
    engine::HttpRequest request = engine::HttpClient::current().post(url, form);
    co_await engine::completion(request);
    reportOutcome("PostRequest", url, request, callBack);
}

}  // namespace sdk
