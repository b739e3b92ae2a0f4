/*
 * Runs web requests through one libcurl multi handle without waiting. Each request is set up,
 * added to the multi handle and given to the caller inside a Handle. Polling moves the transfers
 * on and finishes those that have ended. Nothing progresses between polls, and destroying a
 * request takes its transfer out, which cancels it without a report.
 */
#include "platform/net/internal/requests.h"

#include "platform/net/net.h"
#include "platform/runtime/runtime.h"

#include <curl/curl.h>

namespace platform::net {
namespace {

constexpr long postTimeOutSeconds = 30;
constexpr long probeTimeOutSeconds = 10;

/// Made for the first request and never destroyed, since a handle may cancel its request while the program ends.
CURLM* transfers = nullptr;

/// One exchange with a server, owned by the caller's handle.
class Request {
public:
    Request(const std::string& url, const char* protocols, long timeOutSeconds, std::function<void(bool)> onDone)
        : onDone_(std::move(onDone)) {
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, protocols);
        set(CURLOPT_TIMEOUT, timeOutSeconds);
        set(CURLOPT_NOSIGNAL, 1L);
        // Cancelling must not wait for a name look-up to end.
        set(CURLOPT_QUICK_EXIT, 1L);
        // Reading the system's whole bundle takes longer than a frame; its folder is read one certificate at a time.
        set(CURLOPT_CAINFO, nullptr);
        set(
            CURLOPT_WRITEFUNCTION, +[](char*, size_t size, size_t count, void*) { return size * count; });
        set(CURLOPT_PRIVATE, this);
    }
    // libcurl holds this object's address as its private pointer and the destructor frees `curl_`,
    // so a copy would break both.
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;
    // The transfer has to leave the multi handle before its own handle is cleaned up.
    ~Request() {
        curl_multi_remove_handle(transfers, curl_);
        curl_easy_cleanup(curl_);
    }

    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(curl_, option, value);
    }

    static Handle start(std::shared_ptr<Request> request) {
        if (!transfers)
            transfers = curl_multi_init();
        curl_multi_add_handle(transfers, request->curl_);
        // The function does nothing; its capture is what keeps the request alive.
        return Handle([request = std::move(request)] {});
    }

    /// The request may be gone when this returns.
    void finish(CURLcode result) {
        // Stays 0 when no response came.
        long status = 0;
        curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &status);
        if (result != CURLE_OK)
            runtime::trace(std::string("request failed: ") + curl_easy_strerror(result));
        // Integer division accepts 200 to 299: 204 / 100 is 2. Redirects are not followed, so a
        // 302 gives 3 and fails.
        const bool succeeded = result == CURLE_OK && (anyStatusWillDo || status / 100 == 2);
        // Moved out before the call, because the callback may drop the handle and destroy this
        // object with its members. Nothing after the call may touch them.
        if (const auto onDone = std::exchange(onDone_, nullptr))
            onDone(succeeded);
    }

    bool anyStatusWillDo = false;

private:
    CURL* curl_ = curl_easy_init();
    std::function<void(bool)> onDone_;
};

std::string percentEncoded(const std::string& text) {
    // libcurl allocates the text, so curl_free must release it.
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    return encoded.get();
}

std::string formBody(const FormFields& fields) {
    std::string body;
    // The separator goes only between fields, as the body is never empty after the first. The
    // pairs a, "1 2" and b, "&" give a=1%202&b=%26.
    for (const auto& [name, value] : fields)
        body += (body.empty() ? "" : "&") + percentEncoded(name) + "=" + percentEncoded(value);
    return body;
}

} // namespace

Handle postForm(const std::string& url, const FormFields& fields, std::function<void(bool)> onDone,
                const std::string& caFile) {
    auto request = std::make_shared<Request>(url, "https", postTimeOutSeconds, std::move(onDone));
    // This option makes libcurl copy the body. CURLOPT_POSTFIELDS would keep a pointer into a
    // temporary string that is gone after this line.
    request->set(CURLOPT_COPYPOSTFIELDS, formBody(fields).c_str());
    if (!caFile.empty())
        request->set(CURLOPT_CAINFO, caFile.c_str());
    return Request::start(std::move(request));
}

Handle probe(const std::string& url, std::function<void(bool)> onDone) {
    auto request = std::make_shared<Request>(url, "http,https", probeTimeOutSeconds, std::move(onDone));
    // Asks for the headers alone, as the body would be thrown away.
    request->set(CURLOPT_NOBODY, 1L);
    request->anyStatusWillDo = true;
    return Request::start(std::move(request));
}

void internal::pollRequests() {
    // Nothing has been requested yet.
    if (!transfers)
        return;
    int count = 0;
    curl_multi_perform(transfers, &count);
    while (const CURLMsg* message = curl_multi_info_read(transfers, &count)) {
        Request* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        // The result is read before the call, since finishing may destroy the request, and
        // removing its transfer makes the message invalid.
        request->finish(message->data.result);
    }
}

} // namespace platform::net
