// HTTP and HTTPS requests that never block a frame: `poll` moves them along, and a routine waits for one.
//
//     HttpRequest request = HttpClient::current().get(url);
//     co_await completion(request);
//
// Certificates are verified, redirects are not followed, and any status but 2xx is a failure.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/service.h"

namespace engine {

/// Names and values, sent URL-encoded.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

struct HttpSettings {
    std::chrono::milliseconds timeout{10'000};  ///< For a whole request, in real time.
    std::size_t maxReplyBytes = 1 << 20;
    std::filesystem::path trustedCertificates;  ///< A PEM file; empty for the system's own.
};

/// Dropping a request abandons it.
class HttpRequest {
public:
    bool done() const { return outcome_->done; }

    /// Empty if the request succeeded.
    const std::string& error() const { return outcome_->error; }
    const std::string& body() const { return outcome_->body; }

private:
    friend class HttpClient;

    struct Outcome {
        bool done = false;
        std::string error;
        std::string body;
    };

    std::shared_ptr<Outcome> outcome_ = std::make_shared<Outcome>();
};

class HttpClient : public Service<HttpClient> {
public:
    /// Costs nothing until the first request.
    explicit HttpClient(HttpSettings settings = {});
    ~HttpClient();

    HttpRequest get(const std::string& url) { return send(url, nullptr); }
    HttpRequest post(const std::string& url, const HttpForm& form) { return send(url, &form); }

    /// Once a frame.
    void poll();

    /// Whether any request is under way.
    bool busy() const { return !transfers_.empty(); }

private:
    struct Session;
    struct Transfer;

    HttpRequest send(const std::string& url, const HttpForm* form);

    HttpSettings settings_;
    std::unique_ptr<Session> session_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
