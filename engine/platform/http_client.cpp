/*
 * Runs HTTP requests side by side through libcurl's multi interface. send() queues a Transfer and
 * returns a request that shares its Outcome; poll() moves the transfers on, without waiting for
 * them, and fills in the outcomes. Failures of a transfer are reported in the Outcome instead of
 * being thrown. A transfer is dropped once it is done or nobody else holds its Outcome.
 */
#include "engine/platform/http_client.h"

#include <curl/curl.h>

namespace engine {
namespace {

std::string urlEncoded(const std::string& text) {
    // libcurl reads a length of 0 as a request to measure the text itself, so empty text is
    // answered here.
    if (text.empty()) return {};
    const std::unique_ptr<char, void (*)(void*)> encoded(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    if (!encoded) fail("a form field of {} bytes cannot be encoded", text.size());
    return encoded.get();
}

// Gives "a=1&b=2". Names and values are encoded first, so an & or = inside them cannot split a
// field.
std::string urlEncoded(const HttpForm& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", urlEncoded(name), urlEncoded(value));
    }
    return body;
}

}  // namespace

struct HttpClient::Session {
    // Stays null if libcurl cannot start. Adding a transfer then fails, and send() returns a
    // request that is already finished with an error.
    CURLM* multi = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr;

    // Every Transfer must be gone by now, as its destructor still uses multi.
    ~Session() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }
};

struct HttpClient::Transfer {
    CURLM* multi;
    std::shared_ptr<HttpRequest::Outcome> outcome;
    std::size_t maxReplyBytes;
    CURL* easy = curl_easy_init();

    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    // True when the transfer holds the last reference, so no caller is left to read the reply.
    bool abandoned() const { return outcome.use_count() == 1; }

    // libcurl's element size is always 1, so count alone is the number of bytes. A reply of
    // exactly maxReplyBytes still passes; a longer one is refused before it is stored, and
    // finish() sees that as CURLE_WRITE_ERROR.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        const auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.outcome->body.size() + count > transfer.maxReplyBytes) return CURL_WRITEFUNC_ERROR;
        transfer.outcome->body.append(bytes, count);
        return count;
    }

    void finish(CURLcode result) const {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (result == CURLE_WRITE_ERROR) {
            outcome->error = fmt::format("The reply is longer than {} bytes", maxReplyBytes);
        } else if (result != CURLE_OK) {
            outcome->error = curl_easy_strerror(result);
        } else if (status / 100 != 2) {
            // Only 200 to 299 count as success. Redirects are not followed, so a 302 ends here as
            // well. The body received stays beside the error.
            outcome->error = fmt::format("HTTP status {}", status);
        }
        outcome->done = true;
    }
};

HttpClient::HttpClient(HttpSettings settings) : settings_(std::move(settings)) {}

HttpClient::~HttpClient() = default;

// Without a form this is a GET; with one, even an empty one, a POST.
HttpRequest HttpClient::send(const std::string& url, const HttpForm* form) {
    if (!session_) session_ = std::make_unique<Session>();
    HttpRequest request;
    std::unique_ptr<Transfer> transfer(
        new Transfer{session_->multi, request.outcome_, settings_.maxReplyBytes});
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(settings_.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // A time-out does not wait for a name lookup that hangs.
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    // libcurl keeps this raw pointer. The Transfer lives on the heap, so its address holds while
    // transfers_ grows.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (!settings_.trustedCertificates.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, settings_.trustedCertificates.c_str());
    }
    // The copying option is needed because the encoded body is a temporary.
    if (form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, urlEncoded(*form).c_str());

    if (curl_multi_add_handle(session_->multi, easy) == CURLM_OK) {
        transfers_.push_back(std::move(transfer));
    } else {
        transfer->finish(CURLE_FAILED_INIT);
    }
    return request;
}

void HttpClient::poll() {
    if (!busy()) return;
    int count = 0;
    curl_multi_perform(session_->multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(session_->multi, &count)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<Transfer*>(transfer)->finish(message->data.result);
    }
    // Waits until the loop is over, because removing a handle invalidates the message that libcurl
    // returned for it. Dropping an abandoned transfer cancels it.
    std::erase_if(transfers_, [](const auto& each) { return each->outcome->done || each->abandoned(); });
}

}  // namespace engine
