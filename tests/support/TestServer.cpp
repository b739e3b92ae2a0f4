/*
 * Runs an HTTPS and a plain HTTP server on loopback, both answering through `State::answer`. The
 * constructor binds free ports, writes the self-signed certificate to a file for clients and
 * returns once both servers are running. Requests are handled on server threads while the test
 * reads posts and changes the status from its own, so the shared state is atomic or guarded by a
 * mutex.
 */
#include "support/TestServer.h"

#include <filesystem>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace support {
namespace {

constexpr const char* host = "127.0.0.1";

using PrivateKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

// Makes a certificate valid from an hour ago to an hour ahead. Its issuer equals its subject, and
// the signature comes last because it covers the fields set before it.
Certificate selfSigned(EVP_PKEY* key) {
    constexpr long hour = 3600;
    Certificate certificate(X509_new(), X509_free);
    X509* x509 = certificate.get();
    X509_gmtime_adj(X509_getm_notBefore(x509), -hour);
    X509_gmtime_adj(X509_getm_notAfter(x509), hour);
    X509_set_pubkey(x509, key);
    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host), -1, -1, 0);
    X509_set_issuer_name(x509, name);
    X509_sign(x509, key, EVP_sha256());
    return certificate;
}

// The BIO is closed on return, so the file is complete before a client is told to load it.
void writePem(X509* certificate, const std::string& path) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(path.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(file.get(), certificate);
}

} // namespace

// Member order matters: the key is needed for the certificate, and both for the server. The ports
// are known as soon as the servers are bound, before they listen.
struct TestServer::State {
    PrivateKey key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    Certificate certificate = selfSigned(key.get());
    httplib::SSLServer server{certificate.get(), key.get()};
    int port = server.bind_to_any_port(host);
    httplib::Server plainServer;
    int plainPort = plainServer.bind_to_any_port(host);
    std::vector<std::jthread> listeners;

    std::atomic<int> status = 200;
    std::atomic<bool> held = false;
    std::mutex postsMutex;
    std::vector<Post> posts;

    void answer(const httplib::Request& request, httplib::Response& response) {
        if (request.method == "POST") {
            const std::scoped_lock lock(postsMutex);
            posts.push_back({request.path, request.get_header_value("Content-Type"), request.body});
        }
        // Blocks while `held` is true. The post is already stored and the mutex released, so
        // `posts` can show a request that is still waiting. The status is read afterwards, so a
        // change made during the hold applies.
        held.wait(true);
        response.status = status;
        response.set_content("<success/>", "text/xml");
    }
};

TestServer::TestServer() : state_(std::make_unique<State>()) {
    // A proxy named by the environment could not reach this server.
    setenv("no_proxy", host, 1);
    writePem(state_->certificate.get(), caFile());
    const auto answer = [this](const auto& request, auto& response) { state_->answer(request, response); };
    for (httplib::Server* server : std::array<httplib::Server*, 2>{&state_->server, &state_->plainServer}) {
        // One request per connection, so no idle kept-alive connection lingers when the server is
        // stopped.
        server->Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
        state_->listeners.emplace_back([server] { server->listen_after_bind(); });
        // `stop` has an effect on a running server only, so the constructor must not return
        // earlier.
        while (!server->is_running())
            std::this_thread::yield();
    }
}

TestServer::~TestServer() {
    // Waiting handlers are released first, or the listeners could not finish. Stopping ends the
    // listening calls, and clearing the vector joins the threads while the state they use still
    // exists.
    hold(false);
    state_->server.stop();
    state_->plainServer.stop();
    state_->listeners.clear();
    std::filesystem::remove(caFile());
}

std::string TestServer::address() const {
    return std::string("https://") + host + ":" + std::to_string(state_->port) + "/";
}

std::string TestServer::plainAddress() const {
    return std::string("http://") + host + ":" + std::to_string(state_->plainPort) + "/";
}

std::string TestServer::caFile() const {
    // The port in the name keeps servers that run at the same time from sharing a file.
    return std::filesystem::temp_directory_path() / ("vorulent-ca-" + std::to_string(state_->port) + ".pem");
}

std::vector<TestServer::Post> TestServer::posts() const {
    const std::scoped_lock lock(state_->postsMutex);
    return state_->posts;
}

void TestServer::answerWith(int status) {
    state_->status = status;
}

void TestServer::hold(bool held) {
    state_->held = held;
    // Storing the value does not wake a thread blocked in `wait`; the notification does.
    state_->held.notify_all();
}

} // namespace support
