/*
 * Checks address classification and transfers, both over a local HTTP server and from plain file
 * paths. The server shares one temporary directory with the tests and can be told to stall on a
 * file, which makes cancelling and timing out repeatable. Failures without a usable answer count
 * as network errors; an answer with an error status does not.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "framework/assets/WebRequest.hpp"
#include "framework/assets/WebTransfer.hpp"
#include "tests/framework/assets/ContentFixture.hpp"
#include "tests/framework/assets/ContentServer.hpp"

namespace wx_test {
namespace {

using GameLib::Assets::TransferOptions;
using GameLib::Assets::WebRequest;
using GameLib::Assets::WebTransfer;
using Kind = WebTransfer::AddressKind;

TEST(WebTransferTest, AddressesAreHttpFilePathsOrInvalid) {
    const std::vector<std::pair<std::string, Kind>> cases = {
        {"http://127.0.0.1/content/a", Kind::Http},
        {"HTTPS://cdn.example.org/a", Kind::Http},
        {"/usr/share/wuxing-td/assets/a", Kind::File},
        {"assets/a", Kind::File},
        {"ftp://example.org/a", Kind::Invalid},
        {"file:///etc/passwd", Kind::Invalid},
        {"", Kind::Invalid},
    };
    for (const auto& [address, kind] : cases)
        EXPECT_EQ(WebTransfer::Classify(address), kind) << address;
}

class WebTransferServerTest : public ::testing::Test {
protected:
    void SetUp() override { WriteFile(root / "big.bin", std::string(4096, 'x')); }

    // The directory comes first because the server is built from its path.
    TempDir root{"wx-web"};
    ContentServer http{root.path()};
};

TEST_F(WebTransferServerTest, ABodyLongerThanTheLimitIsRefusedWhateverTheTransport) {
    TransferOptions options;
    // The body has 4096 bytes, so 1000 refuses it on both transports, and the error text must name
    // the limit. A limit of exactly 4096 lets it through: the bound is inclusive.
    options.maxBytes = 1000;
    for (const std::string& address : {http.baseUrl() + "/big.bin", root / "big.bin"}) {
        SCOPED_TRACE(address);
        const auto result = WebTransfer::Get(address, options);
        EXPECT_TRUE(result.networkError);
        EXPECT_NE(result.error.find("1000"), std::string::npos) << result.error;
    }
    options.maxBytes = 4096;
    EXPECT_TRUE(WebTransfer::Get(http.baseUrl() + "/big.bin", options).ok());
}

TEST_F(WebTransferServerTest, AStatusAnswerIsAnHttpErrorNotANetworkError) {
    const auto result = WebTransfer::Get(http.baseUrl() + "/missing.bin", TransferOptions{});
    EXPECT_FALSE(result.networkError);
    EXPECT_TRUE(result.httpError());
    EXPECT_EQ(result.status, 404);
}

TEST_F(WebTransferServerTest, ACancelledTransferEndsAsCancelled) {
    http.SetFault("big.bin", ContentServer::Fault::Stall);
    // Already set when the transfer starts, and the stalled server cannot finish the answer first,
    // so the result does not depend on timing.
    std::atomic<bool> cancel{true};

    const auto result = WebTransfer::Get(http.baseUrl() + "/big.bin", TransferOptions{}, &cancel);

    EXPECT_TRUE(result.networkError);
    EXPECT_TRUE(result.cancelled);
}

TEST_F(WebTransferServerTest, AStalledAnswerEndsAtTheTimeOut) {
    http.SetFault("big.bin", ContentServer::Fault::Stall);
    TransferOptions options;
    options.timeout = std::chrono::milliseconds(300);

    const auto result = WebTransfer::Get(http.baseUrl() + "/big.bin", options);

    EXPECT_TRUE(result.networkError);
    EXPECT_TRUE(result.timedOut);
}

TEST_F(WebTransferServerTest, DroppingARequestUnderWayCancelsItInsteadOfWaitingForTheServer) {
    http.SetFault("big.bin", ContentServer::Fault::Stall);
    auto request = WebRequest::Get(http.baseUrl() + "/big.bin", TransferOptions{});
    // Waits until the server has begun to stall this request. Dropped earlier, it might be
    // cancelled before reaching the server, and the test would not cover a transfer under way.
    while (http.FaultsServed("big.bin") == 0)
        std::this_thread::yield();

    request.reset();  // joins its thread: returns once the transfer has noticed the cancel

    EXPECT_EQ(http.FaultsServed("big.bin"), 1);
}

}  // namespace
}  // namespace wx_test
