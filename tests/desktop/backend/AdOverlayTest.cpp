// The simulated ads in a real window (offscreen without a display): an interstitial covers the
// game and closes only from its close button after the countdown, a skipped video pays nothing,
// the game below gets no input while an ad covers it, and a banner strip sits where it was placed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/adscreen/AdOverlayLayout.h"
#include "platform/sdl/DesktopRunner.h"
#include "platform/simads/SimAds.h"
#include "tests/desktop/backend/DesktopTestSupport.h"

namespace {

using desktop_test::Png;
using engine::Vec2;
using platform::simads::AdFormat;

constexpr int kWidth = 270;
constexpr int kHeight = 480;
constexpr const char* kInterstitial = "Interstitial_Test";
constexpr const char* kRewarded = "Rewarded_Test";

// The game's screen and its button; the ads' own greens are softer.
bool GameGreen(Png::Pixel p) {
    return p.g > 170 && p.r < 60 && p.b < 80;
}
bool BadgeYellow(Png::Pixel p) {
    return p.r > 230 && p.g > 180 && p.g < 230 && p.b < 90;
}

// A game screen of plain green with a button in the top right corner, under the ad's close and
// Skip buttons; the simulated networks; a window with a player at it.
class AdOverlayTest : public ::testing::Test {
  protected:
    AdOverlayTest() {
        desktop_test::UseOffscreenVideoWithoutDisplay();
        engine.Scenes().Add("Game", [this](engine::Engine& e) { BuildGame(e); });
        engine.LoadSceneNow("Game");
        primary.Script().SetPlacementFormat(kInterstitial, AdFormat::Interstitial);
        primary.Script().SetPlacementFormat(kRewarded, AdFormat::Rewarded);
        primary.Events().adFinished.Register(
            engine::Callback<const std::string&, bool, bool>::Lambda(
                [this](const std::string&, bool, bool completed) {
                    finished.push_back(completed);
                }));
        primary.Events().rewarded.Register(engine::Callback<const std::string&>::Lambda(
            [this](const std::string&) { ++rewards; }));
        platform::sdl::DesktopOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.hidden = true;
        options.pauseOnFocusLoss = false;
        session.emplace(engine, options);
        Frames(1);
    }
    ~AdOverlayTest() override { std::filesystem::remove(PicturePath()); }

    void BuildGame(engine::Engine& e) {
        engine::GameObject& canvas = e.CreateObject("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        engine::GameObject& screen = e.CreateObject("GameScreen", &canvas);
        auto& fill = screen.AddComponent<engine::ui::RectTransform>();
        fill.anchorMin = {0, 0};
        fill.anchorMax = {1, 1};
        fill.sizeDelta = {0, 0};
        screen.AddComponent<engine::ui::Image>().color = {0.1f, 0.8f, 0.2f, 1};
        engine::GameObject& corner = e.CreateObject("CornerButton", &canvas);
        auto& rect = corner.AddComponent<engine::ui::RectTransform>();
        rect.anchorMin = rect.anchorMax = {1, 1};
        rect.sizeDelta = {500, 400};
        rect.anchoredPosition = {-250, -200};
        corner.AddComponent<engine::ui::Image>().color = {0.1f, 0.7f, 0.2f, 1};
        corner.AddComponent<engine::ui::Button>().AddListener(
            engine::Callback<>::Lambda([this] { ++gameClicks; }));
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(session->PumpEvents());
            engine.Tick(1.0 / 60);
        }
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60) + 1); }

    // A left button event at a pixel (origin bottom left; the offscreen window has one pixel per
    // point).
    static void Mouse(Uint32 type, Vec2 pixel) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<Sint32>(pixel.x);
        e.button.y = static_cast<Sint32>(static_cast<float>(kHeight) - pixel.y);
        SDL_PushEvent(&e);
    }
    void Click(Vec2 pixel) {
        Mouse(SDL_MOUSEBUTTONDOWN, pixel);
        Mouse(SDL_MOUSEBUTTONUP, pixel);
        Frames(2);
    }

    static Vec2 CentreOf(const engine::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
    static platform::adscreen::AdOverlayLayout Layout() {
        return platform::adscreen::LayOutAds(kWidth, kHeight, {0, 0, kWidth, kHeight});
    }

    void Play(const char* placement) {
        primary.MakeAvailable(placement);
        primary.PlayAdvert(placement);
        Frames(2);
    }
    [[nodiscard]] bool Showing() const { return primary.Script().Showing().has_value(); }

    static std::string PicturePath() {
        return (std::filesystem::temp_directory_path() /
                ("tr_ad_overlay_" + std::to_string(getpid()) + ".png"))
            .string();
    }
    Png Picture() {
        session->Present(PicturePath());
        return desktop_test::ReadPng(PicturePath());
    }

    engine::Engine engine;
    platform::simads::SimPrimaryNetwork& primary =
        platform::simads::InstallSimulatedAds(engine).primary;
    std::optional<platform::sdl::DesktopSession> session;
    std::vector<bool> finished;  // the completed flag of each ad's end
    int rewards = 0;
    int gameClicks = 0;
};

TEST_F(AdOverlayTest, AnInterstitialCoversTheGameAndClosesFromItsButtonAfterTheCountdown) {
    ASSERT_GT(Picture().Count(GameGreen), kWidth * kHeight / 2);
    Play(kInterstitial);
    const Png covered = Picture();
    EXPECT_EQ(covered.Count(GameGreen), 0) << "no part of the game shows through";
    EXPECT_GT(covered.Count(BadgeYellow), 100) << "the card is labelled as an ad";
    const engine::Rect card = Layout().card;
    const auto margin = covered.At(static_cast<int>(card.x + card.width * 0.02f),
                                   static_cast<int>(kHeight - card.y - card.height / 2));
    EXPECT_GT(std::min({margin.r, margin.g, margin.b}), 235) << "a white card in the middle";

    const Vec2 close = CentreOf(Layout().close);
    Click(close);  // during the countdown: the spot shows the seconds left, nothing happens
    EXPECT_TRUE(Showing());
    Seconds(3.5);  // the player at the window closes it, however long it stays up
    EXPECT_TRUE(Showing());
    EXPECT_TRUE(finished.empty());

    Click(close);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_EQ(gameClicks, 0) << "the game's button under the close button saw none of it";
    EXPECT_GT(Picture().Count(GameGreen), kWidth * kHeight / 2);
}

TEST_F(AdOverlayTest, AVideoWatchedToTheEndPaysItsRewardAndASkippedOnePaysNone) {
    Play(kRewarded);
    EXPECT_EQ(Picture().Count(GameGreen), 0);
    Seconds(5);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(rewards, 1);

    Play(kRewarded);
    Seconds(1);
    Click(CentreOf(Layout().skip));
    EXPECT_FALSE(Showing());
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(finished, (std::vector<bool>{true, false}));
    EXPECT_EQ(gameClicks, 0);
}

TEST_F(AdOverlayTest, ATapBegunBeforeTheAdCameUpEndsOnTheGameAsItWouldHave) {
    const Vec2 button = CentreOf(Layout().skip);  // the game's button lies under the ad's
    // Pressed on the game's button when the ad arrives, released over it: the tap was meant for
    // the button, and clicks it; the ad stays.
    Mouse(SDL_MOUSEBUTTONDOWN, button);
    Frames(1);
    Play(kInterstitial);
    Mouse(SDL_MOUSEBUTTONUP, button);
    Frames(2);
    EXPECT_EQ(gameClicks, 1);
    EXPECT_TRUE(Showing());

    // Released off the button (the finger slid away as the ad came up): nothing clicks.
    Seconds(3.5);
    Click(CentreOf(Layout().close));
    ASSERT_FALSE(Showing());
    Mouse(SDL_MOUSEBUTTONDOWN, button);
    Frames(1);
    Play(kInterstitial);
    Mouse(SDL_MOUSEBUTTONUP, {kWidth / 2.0f, kHeight / 2.0f});
    Frames(2);
    EXPECT_EQ(gameClicks, 1);
    EXPECT_TRUE(Showing());
}

TEST_F(AdOverlayTest, TheGameGetsNoInputWhileAnAdCoversIt) {
    const Vec2 button = CentreOf(Layout().skip);
    const Vec2 middle{kWidth / 2.0f, kHeight / 2.0f};
    Play(kInterstitial);
    // A press on the ad over the game's button does not click it.
    Click(button);
    EXPECT_EQ(gameClicks, 0);

    // A finger or the mouse held on the ad does not walk the runner; escape skips the video.
    Mouse(SDL_MOUSEBUTTONDOWN, middle);
    Frames(2);
    EXPECT_FALSE(engine.input.pointerHeld);
    Mouse(SDL_MOUSEBUTTONUP, middle);
    Frames(1);
    Seconds(3.5);
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&escape);
    Frames(2);
    EXPECT_FALSE(Showing()) << "escape closes an interstitial whose countdown is over";

    // Once the ad is gone the game has its pointer back.
    Mouse(SDL_MOUSEBUTTONDOWN, middle);
    Frames(2);
    EXPECT_TRUE(engine.input.pointerHeld);
    Click(button);
    EXPECT_EQ(gameClicks, 1);
}

TEST_F(AdOverlayTest, ABannerStripSitsAtTheTopOrTheBottomAsPlaced) {
    using engine::ads::BannerPosition;
    primary.SetFill(AdFormat::Banner, platform::simads::Fill::Ready);
    for (const BannerPosition position :
         {BannerPosition::TopCenter, BannerPosition::BottomCenter}) {
        SCOPED_TRACE(engine::ads::BannerPositionName(position));
        primary.LoadBanner("Banner_Test", engine::ads::BannerSize::Standard, position);
        Seconds(2);  // at the window a load takes a moment, as on a real network
        primary.ShowBanner("Banner_Test");
        Frames(1);
        const Png png = Picture();
        const int strip = static_cast<int>(Layout().topBanner.height);
        const int inside = position == BannerPosition::TopCenter ? 4 : kHeight - 4;
        const int outside = position == BannerPosition::TopCenter ? kHeight - 4 : 4;
        EXPECT_FALSE(GameGreen(png.At(2, inside)));
        EXPECT_GT(png.At(2, inside).r, 200) << "a pale, warm strip";
        EXPECT_TRUE(GameGreen(png.At(2, outside)));
        EXPECT_TRUE(GameGreen(png.At(kWidth / 2, kHeight / 2))) << "the game stays in view";
        EXPECT_GT(strip, 30);
        primary.CloseBanner("Banner_Test");
        Frames(1);
    }
}

}  // namespace
