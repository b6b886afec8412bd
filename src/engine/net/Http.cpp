/*
 * Runs downloads side by side on one shared curl multi handle, without blocking. Get sets a
 * transfer up, and each Poll moves the open ones along and marks those that have ended. The list
 * of running transfers holds weak pointers, so a transfer whose last owner lets go closes itself
 * and drops out. The list, the test setup and the multi handle have no lock, so Get, Poll and the
 * release of requests belong on one thread.
 */
#include "engine/net/Http.h"

#include "engine/net/Address.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <sys/socket.h>

#include <algorithm>
#include <vector>

// libcurl keeps this object's plain address for its callbacks, so it must stay in place until its
// handle is closed; the destructor sees to that.
struct HttpRequest::Transfer {
    ~Transfer();

    // Null before the start, after the end and when starting failed; Poll takes null to mean
    // finished.
    CURL* handle = nullptr;
    size_t maxBytes = 0;
    bool isTooLarge = false;
    // Set only by Poll, so even a request that fails at once is not done until the next Poll.
    bool isDone = false;
    bool hasReachedInternet = false;
    bool isRefusedAddress = false;
    HttpResponse response;
};

namespace {

using Transfer = HttpRequest::Transfer;

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 8;

std::vector<std::weak_ptr<Transfer>> running;
Http::TestSetup testSetup;

// A request that began with https keeps to it through its redirects.
const char* RedirectProtocols(const std::string& address) {
    CURLU* parts = curl_url();
    char* scheme = nullptr;
    // An address without a scheme gets a guessed one. If parsing fails, scheme may still be null,
    // which curl_free accepts.
    const bool isSecure = curl_url_set(parts, CURLUPART_URL, address.c_str(), CURLU_GUESS_SCHEME) == CURLUE_OK &&
                          curl_url_get(parts, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
                          std::string_view(scheme) == "https";
    curl_free(scheme);
    curl_url_cleanup(parts);
    return isSecure ? "https" : kProtocols;
}

Address::Reach ReachOf(const std::string& ip) {
    if (testSetup.reach) return testSetup.reach(ip);
    // Text that can't be read as an address counts as loopback, so a request that has been out on
    // the internet may not go there.
    return Address::ReachOf(ip).value_or(Address::Reach::Loopback);
}

// Once a request has gone out to the internet, no redirect brings it back to the player's own machine or network. A
// request that begins there, as a test's server does, may stay there.
bool MayConnect(Transfer& transfer, const std::string& ip) {
    const bool isPublic = ReachOf(ip) == Address::Reach::Public;
    if (!isPublic && transfer.hasReachedInternet) {
        transfer.isRefusedAddress = true;
        return false;
    }
    // Once true, this stays true: local, then public is allowed, but a local address after that is
    // refused.
    transfer.hasReachedInternet = transfer.hasReachedInternet || isPublic;
    return true;
}

std::string TextOf(const sockaddr& address) {
    char text[INET6_ADDRSTRLEN] = {};
    const void* bytes = address.sa_family == AF_INET6
                            ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6&>(address).sin6_addr)
                            : &reinterpret_cast<const sockaddr_in&>(address).sin_addr;
    // An address family that inet_ntop doesn't know gives empty text.
    return inet_ntop(address.sa_family, bytes, text, sizeof text) ? text : "";
}

// Before each new connection of a request, so that a refused address is never connected to.
curl_socket_t OpenSocket(void* context, curlsocktype, curl_sockaddr* address) {
    if (!MayConnect(*static_cast<Transfer*>(context), TextOf(address->addr))) return CURL_SOCKET_BAD;
    // SOCK_CLOEXEC closes the socket in any program this process starts.
    return socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

// Before each request that is sent, also over a connection kept from earlier.
int BeforeSending(void* context, char* ip, char*, int, int) {
    return MayConnect(*static_cast<Transfer*>(context), ip) ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
}

/// Made on the first real request, so a game without addresses never starts libcurl.
CURLM* Multi() {
    static CURLM* const multi = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }();
    return multi;
}

// libcurl always passes 1 as the element size, so the count is in bytes. With a limit of 100 and
// 90 held, 10 more fit but 20 do not. Returning less than the count makes libcurl end the transfer
// with an error.
size_t Receive(char* bytes, size_t, size_t count, void* context) {
    Transfer& transfer = *static_cast<Transfer*>(context);
    transfer.isTooLarge = transfer.response.body.size() + count > transfer.maxBytes;
    if (transfer.isTooLarge) return 0;
    transfer.response.body.append(bytes, count);
    return count;
}

// On failure the handle stays null and the error is set, so the next Poll reports the request as
// done.
void Start(Transfer& transfer, const std::string& address, HttpLimits limits) {
    CURLM* multi = Multi();
    CURL* handle = multi ? curl_easy_init() : nullptr;
    if (!handle) {
        transfer.response.error = "Downloads are not available";
        return;
    }
    transfer.handle = handle;
    transfer.maxBytes = limits.maxBytes;
    curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocols(address));
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    // libcurl takes 0 as no time limit, so a limit that rounds down to 0, such as 0.0004 seconds,
    // becomes 1 millisecond.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max(1L, long(limits.timeoutSeconds * 1000)));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // Or giving up would wait for a stuck name look-up.
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    // Lets Pump find the transfer again from the handle in a finished message.
    curl_easy_setopt(handle, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(handle, CURLOPT_OPENSOCKETFUNCTION, OpenSocket);
    curl_easy_setopt(handle, CURLOPT_OPENSOCKETDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_PREREQFUNCTION, BeforeSending);
    curl_easy_setopt(handle, CURLOPT_PREREQDATA, &transfer);
    if (!testSetup.certificates.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, testSetup.certificates.c_str());
    // This sends nothing yet; the transfer moves only when Pump runs.
    curl_multi_add_handle(multi, handle);
}

// May be called twice, as Finish closes the handle and the destructor tries again. The handle must
// leave the multi handle before it is cleaned up.
void Close(Transfer& transfer) {
    if (!transfer.handle) return;
    curl_multi_remove_handle(Multi(), transfer.handle);
    curl_easy_cleanup(transfer.handle);
    transfer.handle = nullptr;
}

void Finish(Transfer& transfer, CURLcode result) {
    HttpResponse& response = transfer.response;
    long status = 0;
    // Must be read before Close frees the handle; it stays 0 if no answer came.
    curl_easy_getinfo(transfer.handle, CURLINFO_RESPONSE_CODE, &status);
    response.status = int(status);
    // Our own reasons come before libcurl's, which would only report a failed write or connection.
    // A refused address counts only if the transfer failed, since libcurl may have got through to
    // another address of the same host.
    if (transfer.isTooLarge)
        response.error = "The answer is too large";
    else if (result != CURLE_OK && transfer.isRefusedAddress)
        response.error = "A redirect led from the internet to a local address";
    else if (result != CURLE_OK)
        response.error = curl_easy_strerror(result);
    else if (status < 200 || status > 299)
        response.error = "HTTP status " + std::to_string(status);
    if (!response.IsOk()) response.body.clear();
    Close(transfer);
}

void Pump() {
    int count = 0;
    curl_multi_perform(Multi(), &count);
    // The message is no longer valid once Finish has removed its handle, so the result is passed
    // by value and the message isn't touched again.
    while (const CURLMsg* message = curl_multi_info_read(Multi(), &count)) {
        char* context = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &context);
        Finish(*reinterpret_cast<Transfer*>(context), message->data.result);
    }
}

}  // namespace

HttpRequest::Transfer::~Transfer() { Close(*this); }

bool HttpRequest::IsDone() const { return m_Transfer->isDone; }

const HttpResponse& HttpRequest::Response() const { return m_Transfer->response; }

// Being const protects only the pointer, not the transfer behind it, so the body can be moved out;
// take it once.
std::string HttpRequest::TakeBody() const { return std::move(m_Transfer->response.body); }

HttpRequest Http::Get(const std::string& address, HttpLimits limits) {
    auto transfer = std::make_shared<Transfer>();
    if (address.empty())
        transfer->response.error = "No address is set";
    else
        Start(*transfer, address, limits);
    // Requests that failed to start are listed too, or Poll would never mark them done.
    running.push_back(transfer);
    return HttpRequest(std::move(transfer));
}

void Http::SetUpForTests(TestSetup setup) { testSetup = std::move(setup); }

void Http::Poll() {
    const auto isOpen = [](const std::weak_ptr<Transfer>& entry) { return !entry.expired() && entry.lock()->handle; };
    // With nothing open, Pump is skipped, which also keeps Multi from starting libcurl.
    if (std::ranges::any_of(running, isOpen)) Pump();
    for (const auto& entry : running)
        if (const auto transfer = entry.lock()) transfer->isDone = !transfer->handle;
    // Comes after the marking, because ended transfers leave the list here and are not visited
    // again.
    std::erase_if(running, std::not_fn(isOpen));
}
