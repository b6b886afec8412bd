/*
 * Tests the picture cache against a real HTTP server on the local machine that runs in its own
 * thread. A request for a missing picture starts a download, stepping the scene delivers a
 * completion event, and the picture is then held in memory and as a file in the data folder. The
 * tests vary the server's answer, the file and the address, and count the requests to see when the
 * network was used.
 */
#include "game/cards/LoadStreamTexture.h"

#include <httplib.h>

#include <atomic>
#include <thread>

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/cards/CardUI.h"
#include "game/frame/Events.h"
#include "scenes/templates/Cards.h"
#include "tests/game/cards/CardsTest.h"

namespace {

const std::string kName = "Dedazive_PiggyA";

struct Answers : Component {
    void OnCompleted(const CEventPlayer_LoadStreamTextureCompleted& evt) { heard.push_back(evt.m_IsSuccess); }
    std::vector<bool> heard;
};

class LoadStreamTextureTest : public CardsTest {
protected:
    LoadStreamTextureTest() {
        // This handler runs on a server thread, hence the atomic counter. The body is a plain
        // string, so tests change it only between fetches.
        server.Get("/streamTexture/" + kName + ".png", [this](auto&, auto& answer) {
            ++requests;
            answer.set_content(body, "image/png");
        });
        // One request per connection keeps an idle connection from holding up the shutdown in the
        // destructor.
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();

        // Without an icon of its own the first monster's picture has to come from the cache.
        // CardsTest restores the content afterwards.
        InventoryBase::Monsters().m_DataList.front().Icon = {};
        CEventManager::AddListener(&answers, &Answers::OnCompleted);
        StartCache();
    }

    ~LoadStreamTextureTest() override {
        // The thread is inside the listening call until the server stops, so stop has to come
        // before join.
        server.stop();
        thread.join();
    }

    /// As in a new run of the game.
    void StartCache() {
        // The old cache is destroyed and a frame passes before the next one is made. Pictures in
        // memory go with it, while the file on disk stays.
        if (LoadStreamTexture::Find()) LoadStreamTexture::Find()->GetNode().Destroy();
        Step();
        Node::Create("Cache").Add<LoadStreamTexture>().m_ImageURL =
            fmt::format("http://127.0.0.1:{}/streamTexture/", port);
    }

    // Needs a picture that is not loaded yet: the first request must come back empty. It then
    // steps until an answer is heard, with no time limit, so a failure has to be announced too.
    bool Fetch() {
        EXPECT_FALSE(LoadStreamTexture::GetImage(kName));
        for (answers.heard.clear(); answers.heard.empty(); Step())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return answers.heard.front();
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::string body = Bitmap(8, 4).EncodePng();
    std::atomic<int> requests = 0;
    Answers& answers = Node::Create("Answers").Add<Answers>();
    const Files::Path cacheFile = Files::DataFolder() / (kName + ".png");
};

TEST_F(LoadStreamTextureTest, TwoFacesShareOneDownloadAndALaterRunNeedsNone) {
    Node& screen = Node::Create("Screen");
    CardUI* faces[] = {&scenes::AddCardPicture(screen, 100), &scenes::AddCardPicture(screen, 100)};
    for (CardUI* face : faces) face->SetCardUI({.monsterType = EMonsterType::PiggyA});
    // With the two faces this is the third request for the same name, yet the server may count
    // only one.
    EXPECT_TRUE(Fetch());
    for (const CardUI* face : faces) EXPECT_EQ(face->GetFace().m_MonsterImage.Size(), Vec2(8, 4));

    StartCache();
    EXPECT_EQ(LoadStreamTexture::GetImage(kName).Size(), Vec2(8, 4));
    EXPECT_EQ(requests, 1);
}

TEST_F(LoadStreamTextureTest, ADamagedCacheFileIsFetchedAgain) {
    // Twenty bytes reach past the PNG signature but stop inside the first header, so the file
    // exists and cannot be decoded.
    Files::Write(cacheFile, body.substr(0, 20));
    EXPECT_TRUE(Fetch());
    EXPECT_TRUE(LoadStreamTexture::LoadPNG(kName));
}

TEST_F(LoadStreamTextureTest, UnusableAnswersLeaveNoTraceAndCanBeRetried) {
    const std::string good = body;
    // The answers are text that is no picture, a picture 3000 pixels wide, and a good picture
    // padded by 9 MiB. All use the same name, so each round also shows that the failure before it
    // did not block a new attempt.
    for (const std::string& bad :
         {std::string("<html>"), Bitmap(3000, 1).EncodePng(), good + std::string(9 << 20, ' ')}) {
        body = bad;
        EXPECT_FALSE(Fetch());
        EXPECT_FALSE(Files::Exists(cacheFile));
    }
    body = good;
    EXPECT_TRUE(Fetch());
}

TEST_F(LoadStreamTextureTest, APreloadFetchesOnlyWhatIsMissing) {
    InventoryBase::Monsters().m_ShownMonsterList = {EMonsterType::PiggyB, EMonsterType::PiggyA};
    // PiggyB gets an icon of its own, which leaves PiggyA as the only picture to download.
    InventoryBase::Monsters().m_DataList[1].Icon = [] { return Sprite(Texture::Target(1, 1)); };
    LoadStreamTexture& cache = *LoadStreamTexture::Find();
    cache.m_Image = Node::Create("Preview").Add<Image>();
    for (cache.StartPreload({ECardExpansionType::Dedazive}); cache.IsPreloading(); Step())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(cache.m_Image->GetSprite().Size(), Vec2(8, 4));
}

TEST_F(LoadStreamTextureTest, WithoutAnAddressItFailsAndAsksNobody) {
    LoadStreamTexture::Find()->m_ImageURL.clear();
    EXPECT_FALSE(Fetch());
    EXPECT_EQ(requests, 0);
}

}  // namespace
