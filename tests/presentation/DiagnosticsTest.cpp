// The panel pager, the group camera and the bouncing balls.
#include <gmock/gmock.h>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Text.h"
#include "game/presentation/balls/BallHome.h"
#include "game/presentation/balls/OffScreen.h"
#include "game/presentation/balls/ball.h"
#include "game/presentation/camera/multiTargetCamera.h"
#include "game/presentation/pager/CtrPanel.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using engine::GameObject;
using engine::Vec3;

class DiagnosticsTest : public engine::test::EngineFixture {};

TEST_F(DiagnosticsTest, ThePanelPagerShowsOnePanelAndHidesTheArrowsAtTheEnds) {
    GameObject& pager = Object("Pager");
    Object("Title", &pager).AddComponent<engine::ui::Text>();
    GameObject& panels = Object("Panels");
    // Child order is the paging order, and each child's name is what the title shows. All start
    // hidden, then the first is switched on.
    for (const char* name : {"Sound", "Ads", "Layout"}) Object(name, &panels).SetActive(false);
    panels.Child(0).SetActive(true);
    auto& ctr = pager.AddComponent<CtrPanel>();
    ctr.panelTransform = panels;
    ctr.arrowBack = Object("Back");
    ctr.arrowNext = Object("Next");
    Frames(1);
    // Packs title, arrows and visible panels into one string: "Ads < > #1" means the title Ads,
    // both arrows shown and only panel 1 active. A second panel left on would add another # entry
    // and fail the comparison.
    auto state = [&] {
        std::string s = ctr.textTitle->text + (ctr.arrowBack->ActiveSelf() ? " <" : "") +
                        (ctr.arrowNext->ActiveSelf() ? " >" : "");
        for (std::size_t i = 0; i < panels.ChildCount(); ++i)
            s += panels.Child(i).ActiveSelf() ? " #" + std::to_string(i) : "";
        return s;
    };
    EXPECT_EQ(state(), "Sound > #0");
    ctr.Click_Prev();  // at the first panel: nothing
    EXPECT_EQ(state(), "Sound > #0");
    // The key is held for a single frame and then cleared, so it turns one page, just as one
    // Click_Next does.
    engine.input.keysDown = {engine::Key::Right};
    Frames(1);
    engine.input.keysDown.clear();
    EXPECT_EQ(state(), "Ads < > #1");
    ctr.Click_Next();
    EXPECT_EQ(state(), "Layout < #2");
    ctr.Click_Next();  // at the last: nothing
    EXPECT_EQ(state(), "Layout < #2");
    engine.input.keysDown = {engine::Key::Left};
    Frames(1);
    EXPECT_EQ(state(), "Ads < > #1");
}

// No panels: a next arrow that did nothing, and an index error logged.
TEST_F(DiagnosticsTest, AnEmptyPanelPagerShowsNoArrowsAndLogsNothing) {
    GameObject& pager = Object("Pager");
    Object("Title", &pager).AddComponent<engine::ui::Text>().text = "HELP";
    auto& ctr = pager.AddComponent<CtrPanel>();
    ctr.panelTransform = Object("Panels");
    ctr.arrowBack = Object("Back");
    ctr.arrowNext = Object("Next");
    Frames(1);
    // Both clicks and the key are tried, since each could otherwise step to a panel that does not
    // exist.
    ctr.Click_Next();
    ctr.Click_Prev();
    engine.input.keysDown = {engine::Key::Right};
    Frames(1);
    EXPECT_FALSE(ctr.arrowBack->ActiveSelf());
    EXPECT_FALSE(ctr.arrowNext->ActiveSelf());
    // With no panel to take a name from, the title keeps the text it had.
    EXPECT_EQ(ctr.textTitle->text, "HELP");
    // The streamed front() is evaluated only when the expectation fails, so it is not called on an
    // empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(DiagnosticsTest, TheGroupCameraAimsAtTheMiddleAndZoomsWithTheSpread) {
    GameObject& cam = Object("Camera");
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.fieldOfView = 60;
    auto& group = cam.AddComponent<multiTargetCamera>();
    GameObject& a = Object("A");
    GameObject& b = Object("B");
    a.GetTransform().SetPosition({-10, 0, 0});
    b.GetTransform().SetPosition({15, 4, 0});
    // The middle of the two targets is (2.5, 2, 0); the offset then puts the camera at (2.5, 2,
    // -10).
    group.targets = {a, b};
    group.offset = {0, 0, -10};
    // The spread is the 25 units along x. The straight-line distance, about 25.3, would give
    // roughly 25.2 instead.
    EXPECT_FLOAT_EQ(group.WantedFieldOfView(), 25);  // 25 apart: 10 + 30 x 25 / 50
    // The camera's position and view approach their goals over time, so ten seconds are allowed
    // for settling and the checks below use a tolerance of 0.01.
    Frames(600);
    const Vec3 p = cam.GetTransform().Position();
    EXPECT_NEAR(p.x, 2.5f, 0.01f);
    EXPECT_NEAR(p.y, 2, 0.01f);
    EXPECT_NEAR(p.z, -10, 0.01f);
    EXPECT_NEAR(camera.fieldOfView, 25, 0.01f);
    b.GetTransform().SetPosition({200, 0, 0});  // far apart: the widest view, no further
    // 210 units apart would give 10 + 30 x 210 / 50 = 136, which is capped at 40. The wanted value
    // follows the targets' positions at once, without a frame passing.
    EXPECT_FLOAT_EQ(group.WantedFieldOfView(), 40);
}

TEST_F(DiagnosticsTest, ABallChangesColourEveryFiveSecondsAndKeepsItsSpeed) {
    GameObject& b = Object("Ball");
    auto& sprite = b.AddComponent<engine::SpriteRenderer>();
    auto& body = b.AddComponent<engine::Rigidbody2D>();
    // Without gravity, nothing but the test and the ball's own code changes the speed.
    body.gravityScale = 0;
    auto& trail = Object("Trail", &b).AddComponent<engine::TrailRenderer>();
    b.AddComponent<BallHome>().veocity = 5;
    // The scripted numbers are used up in red, green, blue order and divided by 255, which makes
    // the first colour predictable.
    for (int v : {255, 1, 128}) engine::Random::ScriptNext(v);
    Frames(1);
    EXPECT_EQ(sprite.color, (engine::Color{1, 1.0f / 255, 128.0f / 255, 1}));
    EXPECT_EQ(trail.startColor, sprite.color);
    // This velocity has length 0.5, a tenth of the 5 set above, so the final check passes only if
    // the ball has restored its speed. The check is on length alone and says nothing about
    // direction.
    body.velocity = {0.3f, 0.4f};  // slowed down by its bounces
    Frames(60 * 20 + 2);           // the fourth 5-second wait ends 20 seconds after the first frame
    EXPECT_NEAR(std::hypot(body.velocity.x, body.velocity.y), 5, 1e-4);
}

}  // namespace
