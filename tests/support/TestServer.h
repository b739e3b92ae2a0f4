#pragma once

#include <memory>
#include <string>
#include <vector>

namespace support {

/// A real HTTPS server on a free loopback port, with a certificate made for the occasion. It answers every
/// request with one status and remembers the posts.
class TestServer {
public:
    struct Post {
        std::string path;
        std::string contentType;
        std::string body;
    };

    TestServer();
    ~TestServer();

    /// Ends in a slash.
    std::string address() const;
    /// The same service without encryption, for the connectivity probe.
    std::string plainAddress() const;
    /// The file that makes a client trust this server.
    std::string caFile() const;
    std::vector<Post> posts() const;

    void answerWith(int status);
    /// While held, requests are received but not answered.
    void hold(bool held);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace support
