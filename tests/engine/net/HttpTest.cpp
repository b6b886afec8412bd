#include "engine/net/Http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <thread>

namespace {

class HttpTest : public testing::Test {
protected:
    HttpTest() {
        server.Get("/bytes", [](auto&, auto& answer) { answer.set_content(std::string("a\0b", 3), "image/png"); });
        server.Get("/go", [](auto& request, auto& answer) { answer.set_redirect(request.get_param_value("to")); });
        server.Get("/silent", [this](auto&, auto&) { testIsOver.wait(); });
        server.Get("/endless", [](auto&, auto& answer) {
            answer.set_chunked_content_provider("text/plain", [](size_t, auto& sink) { return sink.write("more", 4); });
        });
        server.set_keep_alive_max_count(1);  // Or stopping it waits for the idle connection.
        host = "127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~HttpTest() override {
        endOfTest.set_value();
        server.stop();
        thread.join();
    }

    static HttpResponse Fetch(const std::string& address, HttpLimits limits = {}) {
        const HttpRequest request = Http::Get(address, limits);
        EXPECT_FALSE(request.IsDone());
        for (; !request.IsDone(); Http::Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return request.Response();
    }
    std::string At(const std::string& path) const { return "http://" + host + path; }

    httplib::Server server;
    std::string host;
    std::thread thread;
    std::promise<void> endOfTest;
    std::shared_future<void> testIsOver = endOfTest.get_future();
};

TEST_F(HttpTest, FollowsARedirectWhileAnotherRequestHangsAndIsDropped) {
    const HttpRequest hanging = Http::Get(At("/silent"));
    const HttpResponse response = Fetch(At("/go?to=/bytes"));
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.body, std::string("a\0b", 3));
    EXPECT_FALSE(hanging.IsDone());
}

TEST_F(HttpTest, SpeaksNothingButHttp) {
    for (const std::string& address :
         {std::string("file:///etc/passwd"), At("/go?to=file:///etc/passwd"), At("/go?to=ftp://" + host + "/bytes")}) {
        const HttpResponse response = Fetch(address, {.timeoutSeconds = 3});
        EXPECT_EQ(response.error, "Unsupported protocol") << address;
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(HttpTest, ReportsEachKindOfFailure) {
    EXPECT_EQ(Fetch("").error, "No address is set");
    EXPECT_EQ(Fetch(At("/missing")).error, "HTTP status 404");
    EXPECT_EQ(Fetch(At("/endless"), {.maxBytes = 1000}).error, "The answer is too large");
    EXPECT_EQ(Fetch(At("/silent"), {.timeoutSeconds = 0.05f}).error, "Timeout was reached");
}

}  // namespace
