#pragma once

#include "engine/net/Address.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

struct HttpLimits {
    float timeoutSeconds = 30;
    size_t maxBytes = 16 << 20;
};

struct HttpResponse {
    /// Empty on success. An HTTP status outside 200..299 is an error too.
    std::string error;
    int status = 0;
    std::string body;

    bool IsOk() const { return error.empty(); }
};

/// A download under way; dropping the last copy cancels it. In a routine:
///
///     const HttpRequest request = Http::Get(address);
///     while (!request.IsDone()) co_await NextFrame();
///     if (request.Response().IsOk()) ...
class [[nodiscard]] HttpRequest {
public:
    struct Transfer;

    explicit HttpRequest(std::shared_ptr<Transfer> transfer) : m_Transfer(std::move(transfer)) {}

    /// Turns true only at the start of a frame.
    bool IsDone() const;
    const HttpResponse& Response() const;
    /// Moves the body out of the response, to spare copying a large one.
    std::string TakeBody() const;

private:
    std::shared_ptr<Transfer> m_Transfer;
};

namespace Http {

/// Only http and https are spoken, also after a redirect, and a request for https follows only https. A request that
/// has reached the internet is never redirected to the player's own machine or network. An empty address sends
/// nothing and fails.
HttpRequest Get(const std::string& address, HttpLimits limits = {});

/// Moves the downloads on without waiting; called at the start of a frame.
void Poll();

/// For tests, whose servers are all on this machine: `reach` tells how far an address reaches in place of the
/// address itself, and `certificates` (a PEM file) are trusted for https in place of the system's.
struct TestSetup {
    std::function<Address::Reach(const std::string& ip)> reach;
    std::string certificates;
};
void SetUpForTests(TestSetup setup);

}  // namespace Http
