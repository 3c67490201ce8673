/*
 * Runs an httplib server on a thread of its own, plain or with a certificate made on the spot. Its
 * handlers share one State with the test: each request is recorded, waits while the server hangs,
 * and then gets the answer set for its path. One mutex guards that state against answer(), hang()
 * and requests(), which the test calls from outside. The constructor returns only once the server
 * is running, and the destructor ends a hang before it stops and joins.
 */
#include "tests/support/loopback_server.h"

#include <httplib.h>
#include <openssl/pem.h>

#include "engine/core/error.h"

namespace support {
namespace {

// The address bound to, the name in the certificate and the host exempted from proxies, which have
// to agree.
constexpr char kAddress[] = "127.0.0.1";

std::unique_ptr<httplib::Server> makeSecureServer(const std::filesystem::path& certificateFile) {
    constexpr long kHour = 3600;
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kAddress), -1,
                               -1, 0);
    // Issuer and subject are one name, and the key signs its own certificate, so a client given
    // the PEM file as its authority needs nothing else to verify it.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago until an hour from now, so a clock that is slightly behind does no
    // harm.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kHour);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kHour);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so a field changed after this would make it
    // invalid.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const std::unique_ptr<BIO, int (*)(BIO*)> file(BIO_new_file(certificateFile.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(file.get(), certificate.get());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::State {
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::thread listener;

    std::mutex mutex;
    std::condition_variable released;
    bool hanging = false;
    std::map<std::string, std::pair<std::string, int>> answers;
    std::vector<Request> requests;

    void handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back({request.path, request.get_header_value("Content-Type"), request.body,
                            request.get_param_value("data")});
        // Recorded before the wait, a hanging request is already visible to requests(). The wait
        // gives up the mutex, so the test can still call answer(), and because the lookup comes
        // afterwards, an answer set during the hang counts.
        released.wait(lock, [this] { return !hanging; });
        if (const auto found = answers.find(request.path); found != answers.end()) {
            std::tie(response.body, response.status) = found->second;
        }
    }
};

LoopbackServer::LoopbackServer(const std::filesystem::path& certificateFile)
    : state_(std::make_unique<State>()) {
    // Holds for the whole process and stays set after the server is gone.
    setenv("no_proxy", kAddress, 1);
    state_->server =
        certificateFile.empty() ? std::make_unique<httplib::Server>() : makeSecureServer(certificateFile);
    httplib::Server& server = *state_->server;
    const httplib::Server::Handler handler = std::bind_front(&State::handle, state_.get());
    server.Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
    // Binding here, not on the thread, gives host() its port and lets a failure throw before there
    // is a thread to join.
    state_->port = server.bind_to_any_port(kAddress);
    if (state_->port < 0) engine::fail("no loopback port is free");
    state_->listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // A handler still waiting would keep its worker busy, and join() would then never return.
    hang(false);
    state_->server->stop();
    state_->listener.join();
}

std::string LoopbackServer::host() const {
    return fmt::format("{}:{}", kAddress, state_->port);
}

void LoopbackServer::answer(const std::string& path, std::string body, int status) {
    const std::lock_guard lock(state_->mutex);
    state_->answers[path] = {std::move(body), status};
}

void LoopbackServer::hang(bool hanging) {
    const std::lock_guard lock(state_->mutex);
    state_->hanging = hanging;
    state_->released.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

}  // namespace support
