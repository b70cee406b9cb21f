/*
 * Feeds raw message bodies straight into the decode methods of two protocols, with no socket open,
 * and compares the event names a recorder collects with the expected ones. A protobuf body first
 * raises its decode event; the network manager reacts by raising a second event named after the
 * message type, which proxies registered with the manager receive. The manager's state is static,
 * so the fixture initialises it before each test and resets it afterwards.
 */
#include <gtest/gtest.h>

#include "framework/net/ClientSocket/JsonProtocol.hpp"
#include "framework/net/ClientSocket/ProtobufProtocol.hpp"
#include "framework/net/NetManager.hpp"
#include "formats/net/protobuf/ProtobufProtocol.pb.hpp"
#include "tests/framework/net/SocketTestFixture.hpp"

namespace GameLib::Net {
namespace {

using namespace ClientSocket;
using Bytes = std::vector<std::uint8_t>;
using ::GameLib::Net::ProtobufProtocol::GameMsgType;
using ::GameLib::Net::ProtobufProtocol::ProtobufGameMsg;

// The two numbers are event names as well: a message type without an enum name is announced by its
// decimal value.
std::vector<std::string> WatchedEvents() {
    std::vector<std::string> names = AllSocketEvents();
    names.insert(names.end(), {"5", "-1"});
    return names;
}

// The recorder subscribes before the network manager, so an event and the message-type event
// the manager dispatches from inside it are recorded in that order.
class ProtocolTest : public ::testing::Test {
protected:
    void SetUp() override { NetManager::init(); }
    void TearDown() override { NetManager::reset(); }
    // As a member it is constructed before SetUp calls init, which is what puts its subscription
    // first.
    EventRecorder events{WatchedEvents()};
};

TEST_F(ProtocolTest, ProtobufBodiesAreDispatchedAndThenReDispatchedByTypeName) {
    struct Case {
        Bytes body;
        std::vector<std::string> events;
    };
    // In protobuf, 0x08 opens field 1 as a varint, so {0x08, 0x02} is type 2, Work, and an empty
    // body leaves the default 0, Mobile. Nine 0xFF bytes and a 0x01 carry 64 one bits, which is
    // -1. The last two bodies break off early: a tag without a value, and a length of 5 with one
    // byte behind it.
    Case cases[] = {
        {{0x08, 0x02}, {"ProtobufProtocolDecode", "Work"}},
        {{}, {"ProtobufProtocolDecode", "Mobile"}},
        {{0x08, 0x05}, {"ProtobufProtocolDecode", "5"}},
        {{0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01},
         {"ProtobufProtocolDecode", "-1"}},
        {{0x08}, {"ProtocolDecodeError"}},
        {{0x0A, 0x05, 0x01}, {"ProtocolDecodeError"}},
    };
    ClientSocket::ProtobufProtocol protocol;
    for (const Case& c : cases) {
        events.names.clear();
        protocol.decode(c.body);
        EXPECT_EQ(events.names, c.events);
    }
}

TEST_F(ProtocolTest, EncodingBuildsWholeFramesAndRefusesWhatIsNotAMessage) {
    ClientSocket::ProtobufProtocol protobuf;
    ProtobufGameMsg mobile;
    EXPECT_EQ(protobuf.encode(mobile), (Bytes{0x6A, 0x73, 0x6F, 0x6E, 0x6A, 0x73, 0x6F, 0x6E, 0, 0, 0, 0}));
    EXPECT_THROW(protobuf.encode(std::string("not a message")), std::invalid_argument);

    JsonProtocol json;
    JsonGameMsg message{nlohmann::json{{"gold", 5}}, 7};
    Bytes frame = json.encode(message);
    std::string body(frame.begin() + 12, frame.end());
    // Parsed before comparing, so key order and spacing in the body do not matter.
    EXPECT_EQ(nlohmann::json::parse(body), (nlohmann::json{{"msgBody", {{"gold", 5}}}, {"msgID", 7}}));
    // A single byte is compared with the whole size, so this check works only for bodies under 256
    // bytes.
    EXPECT_EQ(frame[11], body.size());
}

TEST_F(ProtocolTest, JsonBodiesDecodeOrGiveTheDecodeError) {
    struct Case {
        std::string text;
        const char* event;
    };
    // A body without msgBody still decodes; a top-level array or a msgID given as text does not.
    Case cases[] = {
        {R"({"msgBody": {"a": [1, 2]}, "msgID": 42})", "GameSocketJsonDecode"},
        {R"({"msgID": 3})", "GameSocketJsonDecode"},
        {"{not json", "ProtocolDecodeError"},
        {"[1, 2]", "ProtocolDecodeError"},
        {R"({"msgID": "seven"})", "ProtocolDecodeError"},
        {"", "ProtocolDecodeError"},
    };
    JsonProtocol protocol;
    for (const Case& c : cases) {
        events.names.clear();
        events.entries.clear();
        protocol.decode(Bytes(c.text.begin(), c.text.end()));
        ASSERT_EQ(events.names, std::vector<std::string>{c.event}) << c.text;
    }
    events.entries.clear();
    std::string text = R"({"msgBody": {"a": [1, 2]}, "msgID": 42})";
    protocol.decode(Bytes(text.begin(), text.end()));
    const auto& decoded = std::any_cast<const JsonGameMsg&>(events.entries[0].data);
    EXPECT_EQ(decoded.msgID, 42);
    EXPECT_EQ(decoded.msgBody["a"][1], 2);
}

class CountingProxy final : public Proxy {
public:
    int received = 0;
    std::string last;

protected:
    std::vector<std::string> getEventTypes() const override { return {"Home", "Work"}; }
    void receive(std::string_view eventName, const Event::EventData&) override {
        ++received;
        // Copies the characters, because a string_view does not keep them alive after the call.
        last = eventName;
    }
};

TEST_F(ProtocolTest, ProxiesHearTheirMessageTypesUntilTheyAreRemoved) {
    const size_t homeListenersBefore = Event::EventCenter::listenerCount("Home");
    NetManager::addProxy("shop", Proxy::Create<CountingProxy>());
    auto* proxy = static_cast<CountingProxy*>(NetManager::getProxy("shop"));
    ASSERT_NE(proxy, nullptr);
    NetManager::addProxy("shop", Proxy::Create<CountingProxy>());
    EXPECT_EQ(NetManager::getProxy("shop"), proxy) << "the first receiver under a key stays";
    EXPECT_EQ(NetManager::getProxy("never added"), nullptr);

    ClientSocket::ProtobufProtocol protocol;
    protocol.decode({0x08, 0x01});
    protocol.decode({0x08, 0x00});  // Mobile: not one of its types
    EXPECT_EQ(proxy->received, 1);
    EXPECT_EQ(proxy->last, "Home");

    NetManager::removeProxy("shop");
    // The second proxy was refused under the same key, so a subscription it left behind would show
    // here too. The pointer in proxy dangles from the removal on.
    EXPECT_EQ(Event::EventCenter::listenerCount("Home"), homeListenersBefore)
        << "destroying a receiver unsubscribes it";
    NetManager::removeProxy("shop");  // an absent key is no error
}

TEST_F(ProtocolTest, ConnectChecksThePortText) {
    // The port must be a number to its last character; reading only the leading digits would
    // accept "80a" as 80.
    EXPECT_THROW(NetManager::connect("127.0.0.1", std::string("80a")), std::invalid_argument);
}

}  // namespace
}  // namespace GameLib::Net
