/*
 * Tests the web layer against a fake transport: query text, requests and their answers, failures
 * and image downloads, with sign-in and an object that outlives scene changes on the same fixture.
 * A test scripts replies by URL with Respond, sends through the client, steps the world so that
 * callbacks run, then compares what the transport recorded with what the callbacks received. The
 * installed transport, the sign-in platform and the IsInit flag are shared by the whole process,
 * so the tests that set them also put them back.
 */
#include "FakeHTTPTransport.h"

#include "engine/core/World.h"
#include "game/foundation/DownloadTextureCustom.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/GPSManager.h"
#include "game/foundation/HTTPClientMain.h"
#include "game/foundation/HTTPData.h"
#include "game/foundation/SocialPlatform.h"
#include "game/foundation/ZubExecute.h"

#include <gtest/gtest.h>

namespace {

using ZubGame::HTTPClientMain;
using ZubGame::HTTPData;
using ZubGame::HTTPFields;
using ZubGame::HTTPResponseCallback;

TEST(HTTPDataTest, QueriesKeepOnePairPerEntryWhateverTheTextHolds) {
    struct Case {
        const char* name;
        HTTPFields data;
        const char* query;
    };
    // Keys are percent-encoded as well as values, byte by byte: the two UTF-8 bytes of "à" become
    // %C3%A0. An ampersand or equals sign left raw in a value would split one pair into two. Pairs
    // keep the order of the list, not of the alphabet, and an empty list still gives the bare
    // question mark.
    const Case cases[] = {
        {"empty", {}, "?"},
        {"plain pairs in order", {{"b", "2"}, {"a", "1"}}, "?b=2&a=1"},
        {"space, ampersand and equals", {{"full name", "Tom & Jerry=cats"}}, "?full%20name=Tom%20%26%20Jerry%3Dcats"},
        {"unreserved characters stay", {{"k-._~", "AZaz09"}}, "?k-._~=AZaz09"},
        {"reserved characters", {{"q", "a/b?c#d+e"}}, "?q=a%2Fb%3Fc%23d%2Be"},
        {"UTF-8 bytes", {{"city", "Hà Nội"}}, "?city=H%C3%A0%20N%E1%BB%99i"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HTTPData::GenerateURL(c.data), c.query);
    }
}

TEST(HTTPDataTest, CreateDataPairsKeysWithValuesOnlyWhenTheCountsMatch) {
    const std::string keys[] = {"id", "name", "level"};
    const std::string two[] = {"7", "Steve"};
    const std::string three[] = {"7", "Steve", "3"};
    // Three keys against two values give nothing at all, rather than the two pairs that could have
    // been made.
    EXPECT_TRUE(HTTPData::CreateData(keys, two).empty());
    EXPECT_EQ(HTTPData::CreateData(keys, three), (HTTPFields{{"id", "7"}, {"name", "Steve"}, {"level", "3"}}));

    // A repeated key leaves one entry and the later value wins, so {"id","1"} then {"id","2"} ends
    // as {"id","2"}.
    const std::string repeated[] = {"id", "id"};
    const std::string values[] = {"1", "2"};
    EXPECT_EQ(HTTPData::CreateData(repeated, values), (HTTPFields{{"id", "2"}}));
}

class WebClient : public ::testing::Test {
protected:
    // The members below are built before this body runs, so the transport already exists when it
    // is installed.
    WebClient() {
        RegisterFoundationTypes();
        ZubGame::HTTPTransport::Install(transport);
    }
    // The installed transport is global; taking it out keeps this test's scripted replies from
    // answering the next test.
    ~WebClient() override { ZubGame::HTTPTransport::Install(nullptr); }

    // Gives a callback that records each answer in order of arrival. It captures the fixture, so
    // it must not be called once the test has ended.
    HTTPClientMain::Callback Keep() {
        return [this](const HTTPResponseCallback& response) { answers.push_back(response); };
    }

    std::shared_ptr<test::FakeHTTPTransport> transport = std::make_shared<test::FakeHTTPTransport>();
    engine::World world;
    std::vector<HTTPResponseCallback> answers;
};

TEST_F(WebClient, APostSendsTheFormAndAnswersOnALaterFrame) {
    transport->Respond("https://example.test/save", 200, "{\"ok\":true}");
    HTTPClientMain::Instance()->POST("https://example.test/save", HTTPFields{{"id", "7"}, {"name", "Steve"}}, Keep());
    // The request is already with the transport before any frame has run; just the answer waits
    // for the world to step.
    ASSERT_EQ(transport->sent.size(), 1u);
    EXPECT_EQ(transport->sent[0]->method(), "POST");
    EXPECT_EQ(transport->sent[0]->form(), (HTTPFields{{"id", "7"}, {"name", "Steve"}}));
    EXPECT_TRUE(answers.empty()) << "never inside the call that asked";

    world.StepFrames(3);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].isSuccess());
    EXPECT_EQ(answers[0].text(), "{\"ok\":true}");
}

TEST_F(WebClient, AGetAppendsTheQueryAndAPostWithoutFieldsSendsAnEmptyForm) {
    HTTPClientMain* client = HTTPClientMain::Instance();
    // Each call hands its request over at once and in order, which is why the three can be read by
    // index below with no frame stepped. GET builds its query with the encoding tested above,
    // while GETFullUrl must leave a URL that already has a query as it is.
    client->GET("https://example.test/find", HTTPFields{{"q", "a b"}}, nullptr);
    client->GETFullUrl("https://example.test/plain?x=1", nullptr);
    client->POSTFullUrl("https://example.test/ping", std::nullopt, nullptr);
    ASSERT_EQ(transport->sent.size(), 3u);
    EXPECT_EQ(transport->sent[0]->url(), "https://example.test/find?q=a%20b");
    EXPECT_EQ(transport->sent[1]->url(), "https://example.test/plain?x=1");
    EXPECT_TRUE(transport->sent[2]->form().empty());
    world.StepFrames(2);  // no callback given: nothing to call, nothing fails
}

// The fault it mends: a failed request must never read as a success.
TEST_F(WebClient, AFailedRequestReachesItsCallbackOnceAsAFailure) {
    // One URL has a scripted 404 with a body, the other has no scripted reply, which the fake
    // reports as a connection error. Both kinds of failure must look alike to a caller that tests
    // isSuccess.
    transport->Respond("https://example.test/missing", 404, "<html>not found</html>");
    HTTPClientMain* client = HTTPClientMain::Instance();
    client->GETFullUrl("https://nowhere.test/", Keep());
    client->GETFullUrl("https://example.test/missing", Keep());
    // More frames than an answer needs, so that a callback called twice would show as a third
    // entry.
    world.StepFrames(5);
    ASSERT_EQ(answers.size(), 2u);
    for (const HTTPResponseCallback& answer : answers) {
        EXPECT_FALSE(answer.isSuccess());
        EXPECT_EQ(answer.text(), "") << "an error page is not data";
        EXPECT_FALSE(answer.error().empty());
    }
    // The cause stays readable behind the common failure: no connection for the first request, the
    // server's status for the second.
    EXPECT_EQ(answers[0].data->result(), ZubGame::WebRequest::Result::ConnectionError);
    EXPECT_EQ(answers[1].data->responseCode(), 404);
}

TEST_F(WebClient, WithoutATransportEveryRequestFails) {
    // Removes the transport the fixture installed. The caller must still get its callback, or code
    // waiting for an answer would wait for good.
    ZubGame::HTTPTransport::Install(nullptr);
    HTTPClientMain::Instance()->GETFullUrl("https://example.test/", Keep());
    world.StepFrames(2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].isSuccess());
}

// A PNG's signature and size header, then some bytes.
std::string PngBytes(std::uint32_t width, std::uint32_t height) {
    // The length is given because the text holds zero bytes; without it the string would end at
    // the first of them, before the IHDR tag.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores its sizes as four bytes, highest first: 512 becomes 00 00 02 00.
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xFF);
    return bytes + std::string(20, '\0');
}

// A JPEG start, one application segment, then a baseline frame header.
std::string JpegBytes(std::uint16_t width, std::uint16_t height) {
    // The explicit length again keeps the zero bytes. In a JPEG frame header the height comes
    // before the width, two bytes each with the high one first, so the order of the lines below
    // matters.
    std::string bytes("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x11\x08", 13);
    bytes += static_cast<char>(height >> 8);
    bytes += static_cast<char>(height & 0xFF);
    bytes += static_cast<char>(width >> 8);
    bytes += static_cast<char>(width & 0xFF);
    return bytes + std::string(12, '\0');
}

// The download is a routine and needs a component to run it. This one counts its callbacks, so a
// test can tell a null texture that was delivered from a callback that was not called.
class Downloader : public engine::Component {
public:
    void Fetch(const std::string& url) {
        StartRoutine(ZubGame::DownloadTextureCustom::Download(url, [this](std::shared_ptr<ZubGame::Texture2D> t) {
            ++calls;
            texture = std::move(t);
        }));
    }
    int calls = 0;
    std::shared_ptr<ZubGame::Texture2D> texture;
};

TEST_F(WebClient, ADownloadedImageGivesATextureOfItsSizeAndFormat) {
    struct Case {
        const char* name;
        long status;
        std::string body;
        bool texture;
        int width, height;
        ZubGame::TextureFormat format;
    };
    // The server error carries a well-formed PNG body, so its refusal can come from the status
    // alone. "hello" arrives with status 200 and must be refused for its content.
    const Case cases[] = {
        {"PNG", 200, PngBytes(512, 256), true, 512, 256, ZubGame::TextureFormat::RGBA32},
        {"JPEG", 200, JpegBytes(64, 48), true, 64, 48, ZubGame::TextureFormat::RGB24},
        {"not an image", 200, "hello", false, 0, 0, {}},
        {"server error", 500, PngBytes(8, 8), false, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A URL of its own for each case keeps the scripted replies apart.
        std::string url = std::string("https://cdn.test/") + c.name;
        transport->Respond(url, c.status, c.body);
        Downloader& d = world.CreateObject("downloader").AddComponent<Downloader>();
        d.Fetch(url);
        world.StepFrames(2);
        ASSERT_EQ(d.calls, 1);
        ASSERT_EQ(d.texture != nullptr, c.texture);
        // The refused cases delivered null, so there is no texture to read below.
        if (!c.texture) continue;
        EXPECT_EQ(d.texture->width, c.width);
        EXPECT_EQ(d.texture->height, c.height);
        EXPECT_EQ(d.texture->format, c.format);
        EXPECT_FALSE(d.texture->mipmaps);
    }
}

// Answers inside the Authenticate call itself, so the sign-in test needs no frames between asking
// and checking.
class ScriptedSignIn final : public Quillon::SocialPlatform {
public:
    explicit ScriptedSignIn(bool accept) : accept_(accept) {}
    void Authenticate(std::function<void(bool)> done) override {
        ++asked;
        done(accept_);
    }
    int asked = 0;

private:
    bool accept_;
};

TEST_F(WebClient, SignInCallsBackOnlyWhenItSucceeds) {
    for (bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "accepted" : "refused");
        auto platform = std::make_shared<ScriptedSignIn>(accept);
        Quillon::SocialPlatform::Install(platform);
        int calls = 0;
        Quillon::GPSManager::Instance()->Authenticate([&calls] { ++calls; });
        // The platform is asked in both cases; a refusal is seen only in the callback staying
        // silent.
        EXPECT_EQ(platform->asked, 1);
        EXPECT_EQ(calls, accept ? 1 : 0);
    }
    // With no platform installed, the call must return quietly and not reach for a missing object.
    Quillon::SocialPlatform::Install(nullptr);
    int calls = 0;
    Quillon::GPSManager::Instance()->Authenticate([&calls] { ++calls; });
    EXPECT_EQ(calls, 0) << "no games service here";
}

TEST_F(WebClient, TheFirstZubExecuteSurvivesSceneChangesAndLaterOnesDoNot) {
    // The flag is static and may still be set from earlier in the process; the first component
    // would then count as a later one.
    ZubGame::ZubExecute::IsInit = false;
    // Accepts any scene name and builds nothing, so what remains after a load is what survived it.
    world.SetSceneLoader([](engine::World&, engine::Scene&, const std::string&, std::string&) { return true; });
    engine::Ref<ZubGame::ZubExecute> first = &world.CreateObject("first").AddComponent<ZubGame::ZubExecute>();
    EXPECT_TRUE(ZubGame::ZubExecute::IsInit);
    ASSERT_TRUE(world.LoadSceneNow("Next"));
    EXPECT_TRUE(first);
    // Added while the flag is set, so this one gets no protection and goes with its scene at the
    // next load, where its Ref reads as empty.
    engine::Ref<ZubGame::ZubExecute> second = &world.CreateObject("second").AddComponent<ZubGame::ZubExecute>();
    ASSERT_TRUE(world.LoadSceneNow("Again"));
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    ZubGame::ZubExecute::IsInit = false;
}

} // namespace
