/*
 * Runs the HTTP client against real servers on this machine, each listening on a thread of its own
 * and on a port the system picks. A request is started, then polled until it is done, and the test
 * looks at its body or error. The redirect tests also count what reached each server, since a
 * refused hop must not even be sent. Settings made for a test are global to the client, so the
 * fixtures that change them put them back.
 */
#include "engine/net/Http.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <future>
#include <thread>

namespace {

using Address::Reach;

HttpResponse Fetch(const std::string& address, HttpLimits limits = {}) {
    const HttpRequest request = Http::Get(address, limits);
    // Even a request that fails at once, such as one with an empty address, reports it only later.
    EXPECT_FALSE(request.IsDone());
    // Requests are completed by polling, so without the call this loop would not end.
    for (; !request.IsDone(); Http::Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return request.Response();
}

class HttpTest : public testing::Test {
protected:
    HttpTest() {
        // The zero byte needs the explicit length 3, and shows that a body is not cut off there.
        server.Get("/bytes", [](auto&, auto& answer) { answer.set_content(std::string("a\0b", 3), "image/png"); });
        server.Get("/go", [](auto& request, auto& answer) { answer.set_redirect(request.get_param_value("to")); });
        // Holds its server thread until the fixture is torn down, so the client sees a connection
        // that never answers.
        server.Get("/silent", [this](auto&, auto&) { testIsOver.wait(); });
        server.Get("/endless", [](auto&, auto& answer) {
            answer.set_chunked_content_provider("text/plain", [](size_t, auto& sink) { return sink.write("more", 4); });
        });
        server.set_keep_alive_max_count(1);  // Or stopping it waits for the idle connection.
        // Bound before the thread starts, so that the port is known here and no request can come
        // too early.
        host = "127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~HttpTest() override {
        // Has to come first: stopping waits for the handlers, and one of them may still be waiting
        // for this.
        endOfTest.set_value();
        server.stop();
        thread.join();
    }

    std::string At(const std::string& path) const { return "http://" + host + path; }

    httplib::Server server;
    std::string host;
    std::thread thread;
    std::promise<void> endOfTest;
    // Made from endOfTest, so it must be declared after it.
    std::shared_future<void> testIsOver = endOfTest.get_future();
};

TEST_F(HttpTest, FollowsARedirectWhileAnotherRequestHangsAndIsDropped) {
    // Still unanswered when the test ends, where it is destroyed before the fixture lets the
    // handler go.
    const HttpRequest hanging = Http::Get(At("/silent"));
    const HttpResponse response = Fetch(At("/go?to=/bytes"));
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.body, std::string("a\0b", 3));
    EXPECT_FALSE(hanging.IsDone());
}

TEST_F(HttpTest, SpeaksNothingButHttp) {
    // The protocol is checked for the first address and again for each one a redirect names.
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
    // The answer comes in pieces of 4 bytes without end, so it passes 1000 bytes after 250 of them
    // and has to be broken off there.
    EXPECT_EQ(Fetch(At("/endless"), {.maxBytes = 1000}).error, "The answer is too large");
    EXPECT_EQ(Fetch(At("/silent"), {.timeoutSeconds = 0.05f}).error, "Timeout was reached");
}

// A server of a test's own beside the fixture's, which counts the requests that reach it.
class Site {
public:
    explicit Site(std::unique_ptr<httplib::Server> server, const std::string& ip, const std::string& scheme = "http")
        : m_Server(std::move(server)) {
        m_Server->Get("/bytes", [this](auto&, auto& answer) {
            ++m_Requests;
            answer.set_content("here", "text/plain");
        });
        m_Server->Get("/go", [this](auto& request, auto& answer) {
            ++m_Requests;
            answer.set_redirect(request.get_param_value("to"));
        });
        m_Server->set_keep_alive_timeout(1);  // a kept connection holds up stopping it for that long
        m_Root = scheme + "://" + ip + ":" + std::to_string(m_Server->bind_to_any_port(ip));
        // Started only in the body, when all members are ready: the handlers use m_Requests, which
        // is declared after the thread.
        m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
        while (!m_Server->is_running()) std::this_thread::yield();
    }
    ~Site() {
        // The handlers hold a pointer to this object, so the thread must have ended before the
        // members go.
        m_Server->stop();
        m_Thread.join();
    }

    std::string At(const std::string& path) const { return m_Root + path; }
    // Encoded, so that an address which itself has a query stays one value. With nested redirects
    // each hop decodes one layer.
    std::string Via(const std::string& to) const { return At("/go?to=" + Address::PercentEncode(to)); }
    int Requests() const { return m_Requests; }

private:
    std::unique_ptr<httplib::Server> m_Server;
    std::string m_Root;
    std::thread m_Thread;
    // Counted on the server's threads and read on the test's.
    std::atomic<int> m_Requests = 0;
};

// Every test server is on this machine, so 127.0.0.1 stands for the internet here and the rest of 127.0.0.0/8 for the
// machine itself.
class RedirectTest : public testing::Test {
protected:
    RedirectTest() {
        Http::SetUpForTests({.reach = [](const std::string& ip) {
            return ip == "127.0.0.1" ? Reach::Public : Address::ReachOf(ip).value_or(Reach::Public);
        }});
    }
    ~RedirectTest() override { Http::SetUpForTests({}); }

    static constexpr const char* kRefused = "A redirect led from the internet to a local address";
    Site internet{std::make_unique<httplib::Server>(), "127.0.0.1"};
    Site local{std::make_unique<httplib::Server>(), "127.0.0.2"};
};

TEST_F(RedirectTest, NeverLeadsFromTheInternetBackToTheMachineOrItsNetwork) {
    EXPECT_EQ(Fetch(internet.Via(internet.At("/bytes"))).body, "here");
    EXPECT_EQ(Fetch(local.Via(local.At("/bytes"))).body, "here");
    EXPECT_EQ(Fetch(local.Via(internet.At("/bytes"))).body, "here");
    // Two from the redirect within local and one from the hop out to internet.
    EXPECT_EQ(local.Requests(), 3);

    // The reach of the hop just before counts, not only that of the first address: the second
    // chain starts locally, but may not return once it has been out.
    for (const std::string& address : {internet.Via(local.At("/bytes")), local.Via(internet.Via(local.At("/bytes"))),
                                       internet.Via(internet.Via(local.At("/bytes")))}) {
        const HttpResponse response = Fetch(address);
        EXPECT_EQ(response.error, kRefused) << address;
        EXPECT_EQ(response.body, "");
    }
    EXPECT_EQ(local.Requests(), 4) << "only the first hop of the second address";
}

// The connection kept from the first request is not opened anew for the redirect.
TEST_F(RedirectTest, AlsoNotOverAConnectionKeptFromEarlier) {
    ASSERT_EQ(Fetch(local.At("/bytes")).body, "here");
    EXPECT_EQ(Fetch(internet.Via(local.At("/bytes"))).error, kRefused);
    // Still the one request from before: the refused hop was not sent over the open connection
    // either.
    EXPECT_EQ(local.Requests(), 1);
}

// A certificate of its own for 127.0.0.1, which the test trusts.
void WriteCertificate(const std::filesystem::path& certificate, const std::filesystem::path& key) {
    EVP_PKEY* pair = EVP_EC_gen("P-256");
    X509* made = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(made), 1);
    // Valid from a minute ago, so that it already holds when the test connects, and for an hour
    // from now.
    X509_gmtime_adj(X509_getm_notBefore(made), -60);
    X509_gmtime_adj(X509_getm_notAfter(made), 3600);
    X509_set_pubkey(made, pair);
    X509_NAME* name = X509_get_subject_name(made);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same, so the certificate vouches for itself and is all the client
    // has to be given.
    X509_set_issuer_name(made, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, made, made, nullptr, nullptr, 0);
    // A client looks for an address among these alternative names, as an IP entry; the common name
    // alone may not do.
    X509_EXTENSION* where = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
    // Adds a copy, so the extension is still ours to free.
    X509_add_ext(made, where, -1);
    X509_EXTENSION_free(where);
    // Comes after all fields are set, as the signature covers them.
    X509_sign(made, pair, EVP_sha256());
    FILE* file = std::fopen(certificate.c_str(), "w");
    PEM_write_X509(file, made);
    std::fclose(file);
    file = std::fopen(key.c_str(), "w");
    PEM_write_PrivateKey(file, pair, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(file);
    X509_free(made);
    EVP_PKEY_free(pair);
}

class SecureRedirectTest : public testing::Test {
protected:
    // Runs after the members are built, so the certificate file exists by now.
    SecureRedirectTest() { Http::SetUpForTests({.certificates = certificate.string()}); }
    ~SecureRedirectTest() override {
        Http::SetUpForTests({});
        std::filesystem::remove_all(folder);
    }

    // The order of the members matters: this one writes the files, and the secure server reads
    // them as it is built. The process id keeps test runs at the same time out of each other's
    // folder.
    std::filesystem::path folder = [] {
        const auto made = std::filesystem::temp_directory_path() / ("http-test-" + std::to_string(getpid()));
        std::filesystem::create_directories(made);
        WriteCertificate(made / "certificate.pem", made / "key.pem");
        return made;
    }();
    std::filesystem::path certificate = folder / "certificate.pem";
    Site secure{std::make_unique<httplib::SSLServer>(certificate.c_str(), (folder / "key.pem").c_str()), "127.0.0.1",
                "https"};
    Site plain{std::make_unique<httplib::Server>(), "127.0.0.1"};
};

TEST_F(SecureRedirectTest, AnHttpsRequestFollowsOnlyHttps) {
    EXPECT_EQ(Fetch(secure.Via(secure.At("/bytes"))).body, "here");
    EXPECT_EQ(Fetch(plain.Via(secure.At("/bytes"))).body, "here");

    std::string shouting = secure.Via(plain.At("/bytes"));
    // Changes only the scheme's five letters. A scheme means the same in capitals, so the rule has
    // to hold for it too.
    shouting.replace(0, 5, "HTTPS");
    for (const std::string& address : {secure.Via(plain.At("/bytes")), shouting}) {
        const HttpResponse response = Fetch(address);
        EXPECT_EQ(response.error, "Unsupported protocol") << address;
        EXPECT_EQ(response.body, "");
    }
    // The one request is the redirect that plain itself gave to secure; neither refused hop
    // arrived.
    EXPECT_EQ(plain.Requests(), 1);
}

}  // namespace
