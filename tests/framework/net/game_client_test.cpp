/*
 * Runs GameClient against a LoopbackServer over a real connection and checks both the bytes on the
 * wire and the events the game receives. Network results reach the main thread through the Loom
 * queue, so each test must step frames until the expected event has been recorded. Checks that
 * something does not happen step on for a short while and count again. The tests cover framing,
 * refused lengths, disconnects, reconnects and overlapping connects.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "framework/net/ClientSocket/GameClient.hpp"
#include "framework/net/ClientSocket/ProtobufProtocol.hpp"
#include "formats/net/protobuf/ProtobufProtocol.pb.hpp"
#include "tests/framework/net/LoopbackServer.hpp"
#include "tests/framework/net/SocketTestFixture.hpp"

namespace GameLib::Net::ClientSocket {
namespace {

using Bytes = std::vector<std::uint8_t>;
using ::GameLib::Net::ProtobufProtocol::GameMsgType;
using ::GameLib::Net::ProtobufProtocol::ProtobufGameMsg;

const Bytes kMagic = {0x6A, 0x73, 0x6F, 0x6E, 0x6A, 0x73, 0x6F, 0x6E};

Bytes FrameOf(const Bytes& body) {
    return BuildFrame(kJsonJsonMagic, body);
}

class GameClientTest : public SocketTest {
protected:
    void SetUp() override {
        // The base part has to run first: it clears the queue and creates the object that delivers
        // the events.
        SocketTest::SetUp();
        client.setProtocol(std::make_shared<ProtobufProtocol>());
    }
    // Connects and waits for this connection's own success event.
    void Connect() {
        // Counting from the current number lets a test connect twice and still wait for the right
        // event.
        const int before = events.Count(GameSocketEvent::GameSocketConnectSuccess);
        client.startConnect("127.0.0.1", server.port());
        ASSERT_TRUE(server.Accept());
        ASSERT_TRUE(
            StepUntil([&] { return events.Count(GameSocketEvent::GameSocketConnectSuccess) == before + 1; }));
    }
    std::vector<GameMsgType> DecodedTypes() const {
        std::vector<GameMsgType> types;
        for (const auto& e : events.entries)
            if (e.name == GameSocketEvent::ProtobufProtocolDecode)
                types.push_back(std::any_cast<ProtobufGameMsg>(e.data).MsgType());
        return types;
    }

    // Declared before the client, so the client is destroyed while the server still exists.
    LoopbackServer server;
    GameClient client;
};

TEST_F(GameClientTest, SendsAndReceivesTheExactFrameBytes) {
    Connect();
    ProtobufGameMsg home;
    home.set_MsgType(GameMsgType::Home);
    client.sendMsg(home);
    // 14 is 8 bytes of magic, 4 of length and 2 of body. In the body 0x08 marks field 1 as a
    // varint, and its value 1 is Home.
    EXPECT_EQ(server.Receive(14),
              (Bytes{0x6A, 0x73, 0x6F, 0x6E, 0x6A, 0x73, 0x6F, 0x6E, 0, 0, 0, 2, 0x08, 0x01}));

    server.Send(FrameOf({0x08, 0x02}));
    ASSERT_TRUE(StepUntil([&] { return DecodedTypes().size() == 1; }));
    EXPECT_EQ(DecodedTypes(), (std::vector<GameMsgType>{GameMsgType::Work}));
}

TEST_F(GameClientTest, FramesArrivingInPiecesTogetherAndAfterGarbageAllDecodeInOrder) {
    Connect();
    Bytes work = FrameOf({0x08, 0x02});
    Bytes home = FrameOf({0x08, 0x01});
    // A frame cut inside its header, sent in two writes with frames stepped in between.
    server.Send(Bytes(work.begin(), work.begin() + 5));
    // Gives the client time to read the first five bytes alone, so that the frame really arrives
    // in two pieces.
    StepFor(std::chrono::milliseconds(30));
    server.Send(Bytes(work.begin() + 5, work.end()));
    // Garbage, then two frames in one write.
    Bytes burst = {0x00, 0x6A, 0x73, 0xFF};
    // The garbage ends in a broken start of the magic; both frames behind it must still be found.
    burst.insert(burst.end(), home.begin(), home.end());
    burst.insert(burst.end(), work.begin(), work.end());
    server.Send(burst);
    ASSERT_TRUE(StepUntil([&] { return DecodedTypes().size() == 3; }));
    EXPECT_EQ(DecodedTypes(),
              (std::vector<GameMsgType>{GameMsgType::Work, GameMsgType::Home, GameMsgType::Work}));
    EXPECT_EQ(events.Count(GameSocketEvent::GameSocketConnectFail), 0);
}

TEST_F(GameClientTest, AnOversizedOrNegativeLengthClosesTheConnectionWithTheFailEvent) {
    // The two lengths are 2147483647, the largest 32-bit value, and -16. Only the header is sent,
    // so the client must act without waiting for a body.
    for (Bytes length : {Bytes{0x7F, 0xFF, 0xFF, 0xFF}, Bytes{0xFF, 0xFF, 0xFF, 0xF0}}) {
        // Each round starts from empty records, so a count of 1 and the last entry refer to this
        // round alone.
        events.names.clear();
        events.entries.clear();
        Connect();
        Bytes frame = kMagic;
        frame.insert(frame.end(), length.begin(), length.end());
        server.Send(frame);
        ASSERT_TRUE(StepUntil([&] { return events.Count(GameSocketEvent::GameSocketConnectFail) == 1; }));
        EXPECT_TRUE(server.PeerClosed()) << "the client dropped the connection";
        EXPECT_FALSE(client.socket().isConnected());
        EXPECT_EQ(std::any_cast<GameSocket*>(events.entries.back().data), &client.socket());
        server.CloseClient();
    }
}

TEST_F(GameClientTest, ThePeerClosingEndsTheConnectionOnceWithTheDisconnectEvent) {
    Connect();
    server.CloseClient();
    ASSERT_TRUE(StepUntil([&] { return events.Count(GameSocketEvent::GameSocketDisconnectSuccess) == 1; }));
    // Steps on after the first event, since a second one for the same close would arrive a little
    // later.
    StepFor(std::chrono::milliseconds(50));
    EXPECT_EQ(events.Count(GameSocketEvent::GameSocketDisconnectSuccess), 1);
    EXPECT_EQ(events.Count(GameSocketEvent::GameSocketConnectFail), 0);
    EXPECT_FALSE(client.socket().isConnected());
}

TEST_F(GameClientTest, AConnectSupersededByANewerOneIsIgnored) {
    LoopbackServer second;
    std::mutex mutex;
    std::condition_variable changed;
    bool firstHeld = false, release = false;
    std::atomic<int> seamCalls{0};
    // Holds the first connect attempt at its completion, while later calls pass straight through
    // because the counter is no longer 0. The hold must happen off the test's thread, which goes
    // on to start the second connect.
    client.socket().setConnectCompletionSeam([&](std::uint64_t) {
        if (seamCalls++ != 0)
            return;
        std::unique_lock lock(mutex);
        firstHeld = true;
        changed.notify_all();
        // The predicate covers a release that is signalled before this wait begins, and spurious
        // wake-ups.
        changed.wait(lock, [&] { return release; });
    });

    client.startConnect("127.0.0.1", server.port());
    {
        std::unique_lock lock(mutex);
        // The second connect may start only once the first is known to be held; otherwise the two
        // could finish in either order and the test would prove nothing.
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return firstHeld; }));
    }
    client.startConnect("127.0.0.1", second.port());  // replaces the held one
    {
        std::lock_guard lock(mutex);
        release = true;
    }
    changed.notify_all();

    ASSERT_TRUE(second.Accept());
    ASSERT_TRUE(StepUntil([&] { return events.Count(GameSocketEvent::GameSocketConnectSuccess) >= 1; }));
    // Leaves time for the released first attempt to report itself, which it must not do.
    StepFor(std::chrono::milliseconds(50));
    EXPECT_EQ(events.Count(GameSocketEvent::GameSocketConnectSuccess), 1);
    EXPECT_EQ(events.Count(GameSocketEvent::GameSocketConnectFail), 0);
    // The first connection was completed by the system and has been waiting in the listen backlog,
    // so it can be accepted this late.
    ASSERT_TRUE(server.Accept());
    EXPECT_TRUE(server.PeerClosed()) << "the superseded socket was closed";
    second.Send(FrameOf({0x08, 0x01}));
    ASSERT_TRUE(StepUntil([&] { return DecodedTypes().size() == 1; }));
}

TEST_F(GameClientTest, ReconnectingStartsWithAnEmptyStream) {
    Connect();
    Bytes work = FrameOf({0x08, 0x02});
    // Ten bytes are the magic and half of the length field. The remaining four bytes, sent on the
    // new connection, mean nothing there and must be skipped until the next magic, so just Home is
    // decoded.
    server.Send(Bytes(work.begin(), work.begin() + 10));  // an unfinished frame
    StepFor(std::chrono::milliseconds(30));
    Connect();
    server.Send(Bytes(work.begin() + 10, work.end()));  // would complete the old frame
    server.Send(FrameOf({0x08, 0x01}));
    ASSERT_TRUE(StepUntil([&] { return DecodedTypes().size() == 1; }));
    StepFor(std::chrono::milliseconds(30));
    EXPECT_EQ(DecodedTypes(), (std::vector<GameMsgType>{GameMsgType::Home}));
}

TEST_F(GameClientTest, FailuresBeforeAnyConnectionBecomeTheFailEvent) {
    ProtobufGameMsg message;
    // Accounts for one of the two fail events awaited below; the unresolved host gives the other.
    client.sendMsg(message);  // before any connect
    // The replaced resolver always reports an unknown host, so the test does not depend on the
    // machine's name lookup.
    client.socket().setResolver([](const std::string&) { return std::nullopt; });
    client.startConnect("no-such-host.invalid", 1234);
    ASSERT_TRUE(StepUntil([&] { return events.Count(GameSocketEvent::GameSocketConnectFail) == 2; }));
    for (const auto& e : events.entries)
        EXPECT_EQ(std::any_cast<GameSocket*>(e.data), &client.socket());
}

TEST_F(GameClientTest, CloseOfASocketThatIsNotConnectedPostsNothingAndConnectNeedsAProtocol) {
    client.stop();
    client.socket().close();
    // Events would arrive through frames, so an empty record means something only after some have
    // been stepped.
    StepFor(std::chrono::milliseconds(20));
    EXPECT_TRUE(events.names.empty());

    GameClient bare;
    // The missing protocol is reported by an exception from the call itself, not by an event.
    // Catching it by hand allows its text to be compared too.
    try {
        bare.startConnect("127.0.0.1", server.port());
        FAIL() << "expected the missing protocol to be refused";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "解析协议不能为空");
    }
}

}  // namespace
}  // namespace GameLib::Net::ClientSocket
