// A real HTTP or HTTPS server on a free loopback port. It keeps the requests it gets and answers each path as
// the test has told it to.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace support {

class LoopbackServer {
public:
    struct Request {
        std::string path;
        std::string contentType;
        std::string body;  ///< As it came over the wire.
        std::string data;  ///< The form field "data", decoded.
    };

    /// With a file name the server speaks HTTPS, and writes its self-signed certificate there.
    explicit LoopbackServer(const std::filesystem::path& certificateFile = {});
    ~LoopbackServer();

    /// "127.0.0.1:port".
    std::string host() const;

    /// Until a path is given an answer, it gets an empty body with status 200.
    void answer(const std::string& path, std::string body, int status = 200);

    /// While it is on, requests are kept but get no answer.
    void hang(bool hanging);

    std::vector<Request> requests() const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace support
