#include "engine/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <vector>

struct HttpRequest::Transfer {
    ~Transfer();

    CURL* handle = nullptr;
    size_t maxBytes = 0;
    bool isTooLarge = false;
    bool isDone = false;
    HttpResponse response;
};

namespace {

using Transfer = HttpRequest::Transfer;

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 8;

std::vector<std::weak_ptr<Transfer>> running;

/// Made on the first real request, so a game without addresses never starts libcurl.
CURLM* Multi() {
    static CURLM* const multi = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }();
    return multi;
}

size_t Receive(char* bytes, size_t, size_t count, void* context) {
    Transfer& transfer = *static_cast<Transfer*>(context);
    transfer.isTooLarge = transfer.response.body.size() + count > transfer.maxBytes;
    if (transfer.isTooLarge) return 0;
    transfer.response.body.append(bytes, count);
    return count;
}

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
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max(1L, long(limits.timeoutSeconds * 1000)));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // Or giving up would wait for a stuck name look-up.
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_PRIVATE, &transfer);
    curl_multi_add_handle(multi, handle);
}

void Close(Transfer& transfer) {
    if (!transfer.handle) return;
    curl_multi_remove_handle(Multi(), transfer.handle);
    curl_easy_cleanup(transfer.handle);
    transfer.handle = nullptr;
}

void Finish(Transfer& transfer, CURLcode result) {
    HttpResponse& response = transfer.response;
    long status = 0;
    curl_easy_getinfo(transfer.handle, CURLINFO_RESPONSE_CODE, &status);
    response.status = int(status);
    if (transfer.isTooLarge)
        response.error = "The answer is too large";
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

std::string HttpRequest::TakeBody() const { return std::move(m_Transfer->response.body); }

HttpRequest Http::Get(const std::string& address, HttpLimits limits) {
    auto transfer = std::make_shared<Transfer>();
    if (address.empty())
        transfer->response.error = "No address is set";
    else
        Start(*transfer, address, limits);
    running.push_back(transfer);
    return HttpRequest(std::move(transfer));
}

void Http::Poll() {
    const auto isOpen = [](const std::weak_ptr<Transfer>& entry) { return !entry.expired() && entry.lock()->handle; };
    if (std::ranges::any_of(running, isOpen)) Pump();
    for (const auto& entry : running)
        if (const auto transfer = entry.lock()) transfer->isDone = !transfer->handle;
    std::erase_if(running, std::not_fn(isOpen));
}
