// House ads against a real HTTP server on 127.0.0.1: the rotation across screens and restarts, the
// list's "id" and self-promotion rules, an empty list, and bad or missing pictures.
#include <gmock/gmock.h>

#include <map>
#include <mutex>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsDownloader.h"
#include "game/ads/HouseadsActivate.h"
#include "game/playerdata/PlayerInfo.h"
#include "game/run/GameManager.h"
#include "platform/headless/RecordingUrlOpener.h"
#include "tests/net/WebTestSupport.h"

namespace {

using houseAds::AdsDownloader;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Runs the house ad downloader against an in-process HTTP server and checks what the panel shows,
// which paths were requested and which count is stored. A test puts a list under a path with Set,
// Screen loads a fresh scene with the panel and the downloader, and Shown ticks frames until the
// panel settles or downloads go quiet. The fetched list is held in GameManager::JsonData and
// outlasts scenes, so resetting it plays a restart, while the stored houseAdCount carries the
// rotation on. The server answers on its own thread, so bodies and hits are guarded by a mutex.
class HouseAdServer {
  public:
    HouseAdServer() {
        server_.Get(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            // Counted before the lookup, so a path that ends in 404 counts as a hit too.
            ++hits_[req.path];
            // Closing after each answer keeps an idle keep-alive connection from holding a server
            // worker when the destructor stops the server.
            res.set_header("Connection", "close");
            auto it = bodies_.find(req.path);
            if (it == bodies_.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "application/octet-stream");
        });
        // The system picks a free port. Binding happens before the thread starts, so port_ is set
        // by the time Url is called, and the wait below keeps tests from connecting before the
        // server runs.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~HouseAdServer() {
        // stop must come before join: listen_after_bind returns only once the server is stopped,
        // and join would otherwise wait forever.
        server_.stop();
        thread_.join();
    }
    void Set(const std::string& path, std::string body) {
        std::lock_guard lock(mutex_);
        bodies_[path] = std::move(body);
    }
    int Hits(const std::string& path) {
        std::lock_guard lock(mutex_);
        // A path that was not requested is inserted with 0, which is why this method cannot be
        // const.
        return hits_[path];
    }
    [[nodiscard]] std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    httplib::Server server_;
    std::mutex mutex_;
    std::map<std::string, std::string> bodies_;
    std::map<std::string, int> hits_;
    int port_ = 0;
    std::thread thread_;
};

class HouseAdsTest : public net_test::WebFixture {
  protected:
    HouseAdsTest() {
        // JsonData is static and outlives the fixture, so it is cleared here and again in the
        // destructor; a list left by another test would otherwise be used in place of a fetch.
        GameManager::JsonData.reset();
        engine.device.web =
            std::make_unique<platform::curl::CurlWebRequests>(engine, net_test::TightLimits());
        engine.device.app.identifier = "com.tressrun.game";
        engine.device.config =
            engine::net::Configuration({{"houseAdsUrl", ads.Url("/list")},
                                        {"houseAdsUrlTalvexa", ads.Url("/talvexa")},
                                        {"houseAdsUrlQuorin", ads.Url("/quorin")}});
        auto opener = std::make_unique<platform::RecordingUrlOpener>();
        // The raw pointer is taken before the move, since the device owns the opener afterwards
        // and opener itself is then null.
        urls = opener.get();
        engine.device.urlOpener = std::move(opener);
        for (int i = 0; i < 3; ++i) ads.Set("/pic" + std::to_string(i), net_test::PngBytes(4, 4));
        // This body starts with the Radiance HDR signature, so it is neither PNG nor JPEG; the bad
        // picture case serves it.
        ads.Set("/hdr", std::string("#?RADIANCE\n") + std::string(42, '\0'));
    }
    ~HouseAdsTest() override { GameManager::JsonData.reset(); }

    // The arguments are pasted into the JSON unescaped, so picture must hold no quote or
    // backslash.
    static std::string Game(int i, const std::string& picture = "") {
        const std::string n = std::to_string(i);
        return R"({"gameName": "game)" + n + R"(", "gameURL": "https://store.example/game)" + n +
               R"(", "gameImageURL": ")" + picture + R"("})";
    }
    std::string List(const std::string& id, std::vector<std::string> games) {
        std::string out = R"({"title": "More games", "id": ")" + id + R"(", "games": [)";
        // A comma goes before each entry but the first, so no games gives a valid empty array.
        for (std::size_t i = 0; i < games.size(); ++i) out += (i ? "," : "") + games[i];
        return out + "]}";
    }
    std::string ThreeGames() {
        return List(
            "1", {Game(0, ads.Url("/pic0")), Game(1, ads.Url("/pic1")), Game(2, ads.Url("/pic2"))});
    }

    // A screen with the panel; the scene is loaded anew on each call (a new screen).
    void Screen() {
        // The static counter gives each call a scene name of its own, across tests too, so no
        // builder is registered twice under one name.
        static int serial = 0;
        const std::string name = "Screen" + std::to_string(++serial);
        // The builder stores pointers to the new objects in the fixture, so pointers copied from
        // an earlier screen must not be used after the next call.
        engine.Scenes().Add(name, [this](engine::Engine& e) {
            panel = &e.CreateObject("HouseAd");
            panel->AddComponent<engine::ui::Image>();
            // The first child of the panel, which NameShown reads as Child(0); creating Install
            // before it would break that.
            e.CreateObject("Name", panel).AddComponent<engine::ui::Text>();
            install = &e.CreateObject("Install", panel).AddComponent<engine::ui::Button>();
            downloader = &e.CreateObject("Downloader").AddComponent<AdsDownloader>();
            downloader->houseAd = *panel;
        });
        engine.LoadSceneNow(name);
        Frames(1);
    }
    // Frames until the panel has settled at its final size, or until no download has been in
    // flight for longer than the show takes (about 30 frames).
    bool Shown() {
        // The limit is in real time because the transfers take real time, however fast the frames
        // are ticked.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        int idle = 0;
        while (std::chrono::steady_clock::now() < deadline && idle < 40) {
            // Without the pause the loop could run through its frames before the server thread had
            // a chance to answer.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames(1);
            // Only the exact final scale counts, so a panel still on its way there does not end
            // the wait.
            if (panel->ActiveSelf() && panel->GetTransform().LocalScale().x == 0.9f) return true;
            // A running transfer sets the count back to 0, so the pause between the list and its
            // picture does not add to an earlier one; 40 quiet frames in a row mean nothing is
            // coming.
            idle = engine.device.Web().InFlight() == 0 ? idle + 1 : 0;
        }
        return false;
    }
    std::string NameShown() const { return panel->Child(0).GetComponent<engine::ui::Text>()->text; }
    static int Stored() { return PlayerInfo::GetInt("houseAdCount", 0); }

    HouseAdServer ads;
    platform::RecordingUrlOpener* urls = nullptr;
    engine::GameObject* panel = nullptr;
    engine::ui::Button* install = nullptr;
    AdsDownloader* downloader = nullptr;
};

TEST_F(HouseAdsTest, TheRotationGoesRoundAcrossScreensAndRestarts) {
    ads.Set("/list", ThreeGames());
    std::vector<std::string> names;
    std::vector<int> stored;
    // The stored count is the index to show next. Screens 0 to 2 show entries 0, 1 and 2 and store
    // 1, 2 and 3; on the last screen 3 is past the end, so entry 0 is shown and 1 is stored. The
    // reset before screen 2 drops the list but not the count, so the rotation goes on with game2.
    for (int screen = 0; screen < 4; ++screen) {
        if (screen == 2) GameManager::JsonData.reset();  // a restart: the list is fetched again
        Screen();
        ASSERT_TRUE(Shown()) << screen;
        names.push_back(NameShown());
        stored.push_back(Stored());
    }
    EXPECT_THAT(names, ElementsAre("game0", "game1", "game2", "game0"));
    EXPECT_THAT(stored, ElementsAre(1, 2, 3, 1));
    EXPECT_EQ(ads.Hits("/list"), 2);  // once per launch
    EXPECT_THAT(log.Texts(engine::LogType::Log), Contains("showing Texture"));

    // The install button opens the store link of the game shown.
    install->Click();
    EXPECT_THAT(urls->Opened(), ElementsAre("https://store.example/game0"));
}

// A downloaded list is not trusted with local files, whatever the platform's opener would accept.
TEST_F(HouseAdsTest, AnInstallLinkThatIsNotAWebAddressIsNotOpened) {
    ads.Set("/list", List("1", {R"({"gameName": "game0", "gameURL": "file:///etc/passwd.html", )"
                                R"("gameImageURL": ")" +
                                ads.Url("/pic0") + R"("})"}));
    Screen();
    ASSERT_TRUE(Shown());
    install->Click();
    EXPECT_TRUE(urls->Opened().empty());
    EXPECT_THAT(log.Texts(engine::LogType::Warning),
                Contains("Not opening file:///etc/passwd.html: a house ad's link must be http or "
                         "https"));
}

TEST_F(HouseAdsTest, AListWhoseIdIsNotOneShowsNothingUntilALaterScreen) {
    ads.Set("/list", List("2", {Game(0, ads.Url("/pic0"))}));
    Screen();
    EXPECT_FALSE(Shown());
    // The id is judged before the picture is fetched, so the first screen costs only the list
    // request.
    EXPECT_EQ(ads.Hits("/pic0"), 0);
    Screen();  // the list is held now: the later screen shows its current entry
    EXPECT_TRUE(Shown());
}

TEST_F(HouseAdsTest, OurOwnGameIsSkippedOnceUnlessItIsTheOnlyOne) {
    const std::string self =
        R"({"gameName": "com.tressrun.game", "gameURL": "u", "gameImageURL": ")" +
        ads.Url("/pic0") + R"("})";
    ads.Set("/list", List("1", {self, Game(1, ads.Url("/pic1"))}));
    Screen();
    ASSERT_TRUE(Shown());
    // The first entry's name equals the app identifier set in the fixture, so the rotation moves
    // on to the second.
    EXPECT_EQ(NameShown(), "game1");

    GameManager::JsonData.reset();
    // The first half moved the stored count on; it is set back so that the one-entry list starts
    // at its first entry. The reset above makes the new list be fetched at all.
    PlayerInfo::SetInt("houseAdCount", 0);
    ads.Set("/list", List("1", {self}));
    Screen();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(NameShown(), "com.tressrun.game");
}

TEST_F(HouseAdsTest, NothingIsShownForAnEmptyListABadPictureOrAMissingOne) {
    struct Case {
        const char* name;
        std::string list;
        std::string logged;  // a line the log must hold; empty: none asked for
    };
    const Case cases[] = {
        {"empty list", List("1", {}), ""},
        {"bad picture", List("1", {Game(0, ads.Url("/hdr"))}), "only PNG and JPEG"},
        {"missing picture", List("1", {Game(0, ads.Url("/nothing"))}), "404"},
        {"unreadable list", "{\"id\": \"1\", \"games\": [", ""},
    };
    for (const Case& c : cases) {
        // Without the reset the list of the case before would still be held and this one would not
        // be requested.
        GameManager::JsonData.reset();
        ads.Set("/list", c.list);
        Screen();
        // A false result comes after 40 quiet frames, or after five seconds if a transfer hangs.
        EXPECT_FALSE(Shown()) << c.name;
        downloader->ShowHouseAd();  // no picture ready: nothing
        Frames(2);
        EXPECT_FALSE(panel->ActiveSelf()) << c.name;
        EXPECT_EQ(panel->GetTransform().LocalScale().x, 0) << c.name;
        if (!c.logged.empty()) {
            // The log keeps the lines of earlier cases, so each case that asks for a line looks
            // for a text of its own.
            bool found = false;
            for (const auto& line : log.Texts(engine::LogType::Log))
                found = found || line.find(c.logged) != std::string::npos;
            EXPECT_TRUE(found) << c.name;
        }
        Screen();  // a later screen of the same launch: still nothing, nothing fetched again
        EXPECT_FALSE(Shown()) << c.name;
    }
    // Only a shown ad moves the rotation on, so four cases of two screens each leave the count at
    // 0.
    EXPECT_EQ(Stored(), 0);
}

TEST_F(HouseAdsTest, TheListIsChosenByTheAppIdentifier) {
    // The first two identifiers each have a list of their own, the first matching despite its
    // capital letter; the third matches neither and gets the general list.
    for (const auto& [identifier, path] :
         std::vector<std::pair<std::string, std::string>>{{"com.Talvexa.run", "/talvexa"},
                                                          {"org.quorin.hair", "/quorin"},
                                                          {"com.other.game", "/list"}}) {
        GameManager::JsonData.reset();
        engine.device.app.identifier = identifier;
        const int before = ads.Hits(path);
        Screen();
        // The request reaches the server on another thread, so frames are run until the hit is
        // counted and not for a fixed number.
        FramesUntil([&] { return ads.Hits(path) > before; });
        EXPECT_EQ(ads.Hits(path), before + 1) << identifier;
    }
}

TEST(HouseadsActivate, MirrorsTheActivatersVisibility) {
    engine::Engine e;
    auto& listener = e.CreateObject("Shade");
    auto& activater = e.CreateObject("Panel");
    // The mirror sits on a third object that stays active, so it keeps updating while the panel
    // and the shade are hidden.
    auto& mirror = e.CreateObject("Mirror").AddComponent<houseAds::HouseadsActivate>();
    mirror.Listner = listener;
    mirror.activater = activater;
    for (bool shown : {false, true, false}) {
        activater.SetActive(shown);
        // The copy is made in the frame update, so each change needs one tick before it can be
        // read.
        e.Tick(1.0 / 60);
        EXPECT_EQ(listener.ActiveSelf(), shown);
    }
}

}  // namespace
