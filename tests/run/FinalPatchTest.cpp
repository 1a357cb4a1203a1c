/*
 * Checks how the finale turns the runner's money into a walk, first as plain arithmetic and then
 * in scenes played frame by frame. The fixture builds a runner and an end patch in a Game scene,
 * and the winning threshold decides how much money the runner starts with. CallGameWin then either
 * carries the runner along the way until the win event fires, or raises the loss at once. The
 * listeners and the game state are static, so loading registers the listeners, the destructor
 * removes them and SetUp clears what they recorded.
 */
#include "game/run/FinalPatch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/run/FinalSection.h"
#include "game/run/GameManager.h"
#include "game/run/PlayerBehaviorController.h"
#include "game/run/PlayerController.h"
#include "game/run/finalBody.h"
#include "tests/run/TrackTestScene.h"

namespace {

using run_test::TrackTest;

// The walk starts at 12 and adds up to 27 in distance and up to 10 seconds, both in proportion to
// money over the way's total. With 11 of 44 the share is 0.25, so the target is 12 + 0.25 x 27 =
// 18.75 and the duration 2.5.
TEST(FinalWalk, TheMoneysShareOfTheWaySetsTargetAndDuration) {
    FinalPatch patch;
    patch.totalWayMoneyCount = 44;
    const struct {
        float money;
        float f;
        float target;
        float duration;
    } cases[] = {
        {22, 0.5f, 25.5f, 5},      {44, 1, 39, 10}, {0, 0, 12, 0},
        {11, 0.25f, 18.75f, 2.5f}, {-5, 0, 12, 0},  // a runner in debt walks nowhere
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.money);
        const FinalWalk walk = patch.Walk(c.money);
        EXPECT_FLOAT_EQ(walk.f, c.f);
        EXPECT_FLOAT_EQ(walk.target, c.target);
        EXPECT_FLOAT_EQ(walk.duration, c.duration);
    }
    patch.totalWayMoneyCount = 0;  // a way without stripes: 0 / 0 walks nowhere
    // The target must stay at the start, because 0 / 0 in floating point is NaN and would carry
    // through into the target.
    EXPECT_FLOAT_EQ(patch.Walk(0).target, 12);
}

// The runner with its controller and run camera, and the end patch: seven stripes (a way that
// takes 44), the section that the carrier moves with the finale camera as its first child, the
// couple, and waiting figures along the way.
class FinaleTest : public TrackTest {
  protected:
    // The section starts at z 12, so a walk to 25.5 passes the first three figures and a walk to
    // 39 passes all four.
    static constexpr float kFigureZ[] = {14, 18, 22, 30};

    void LoadFinale(int threshold) {
        // Set before the scene loads, because the runner's starting money is derived from it.
        GameManager::WinningThreshHold = threshold;
        GameManager::RegisterOnGameWin(OnWin);
        GameManager::RegisterOnGameOver(OnLose);
        engine.Scenes().Add("Game", [this](engine::Engine& e) {
            BuildRunner(e);
            BuildEnd(e);
        });
        engine.LoadSceneNow("Game");
        Frames(10);  // the stripes take one frame each
    }
    // The events outlive the fixture, so a callback left registered would still run in later
    // tests, when clock may point to a destroyed engine.
    ~FinaleTest() override {
        GameManager::DeRegisterOnGameWin(OnWin);
        GameManager::DeRegisterOnGameOver(OnLose);
    }

    // Animator, controller and trail hang on or below the Model child, so they travel with it when
    // a win reparents the model to the section.
    void BuildRunner(engine::Engine& e) {
        runCam = &e.CreateObject("RunCam").AddComponent<engine::Camera>();
        engine::GameObject& root = e.CreateObject("Runner");
        root.AddComponent<PlayerController>().camGame = *runCam;
        model = &e.CreateObject("Model", &root);
        runner = &model->AddComponent<PlayerBehaviorController>();
        auto& anim = model->AddComponent<engine::Animator>();
        anim.AddParameter("Speed", engine::AnimatorParameterType::Float);
        anim.AddParameter("Rich", engine::AnimatorParameterType::Float);
        anim.AddParameter("Win", engine::AnimatorParameterType::Trigger);
        runner->anim = anim;
        runner->trails.emplace_back(
            e.CreateObject("Strand", model).AddComponent<engine::TrailRenderer>());
        runner->trails[0]->lifetime = 0.5f;
    }

    void BuildEnd(engine::Engine& e) {
        engine::GameObject& end = e.CreateObject("End");
        patch = &end.AddComponent<FinalPatch>();
        engine::GameObject& sectionObject = e.CreateObject("Section", &end);
        sectionObject.GetTransform().SetLocalPosition({0, 0, 12});
        sectionObject.AddComponent<engine::BoxCollider>().isTrigger = true;
        auto& section = sectionObject.AddComponent<FinalSection>();
        finaleCam = &e.CreateObject("FinaleCam", &sectionObject).AddComponent<engine::Camera>();
        // Starts off while the run camera is on, so both Enabled checks can detect the swap.
        finaleCam->SetEnabled(false);
        section.patch = *patch;
        // From black to white, a stripe's red channel equals its position on the gradient, which
        // the colour test reads back.
        section.gradient =
            engine::Gradient({{engine::Color::Black(), 0}, {engine::Color::White(), 1}}, {});
        for (int i = 0; i < 7; ++i) {
            engine::GameObject& stripe = e.CreateObject("Stripe", &end);
            stripe.AddComponent<engine::MeshRenderer>();
            // Stripes start hidden, so finding them active later proves that the section showed
            // them.
            stripe.SetActive(false);
            section.Objects.emplace_back(stripe);
        }
        // Section and patch refer to each other, so this link can be made only once both exist.
        patch->section = section;
        patch->objectMove = sectionObject;
        engine::GameObject& couple = e.CreateObject("Couple", &end);
        couple.AddComponent<engine::Animator>().AddParameter("AC_0",
                                                             engine::AnimatorParameterType::Bool);
        patch->cuple = couple;
        patch->winParticles.emplace_back(
            e.CreateObject("Confetti", &end).AddComponent<engine::ParticleSystem>());
        for (float z : kFigureZ) figures.push_back(&Figure(e, end, z));
    }

    // A figure tagged "Spend" whose second child carries its finalBody; element 1 is its hair.
    finalBody& Figure(engine::Engine& e, engine::GameObject& end, float z) {
        engine::GameObject& figure = e.CreateObject("Figure", &end);
        figure.tag = "Spend";
        figure.GetTransform().SetLocalPosition({0, 0, z});
        figure.AddComponent<engine::BoxCollider>();
        // Takes child slot 0, which puts the body with its finalBody in slot 1.
        e.CreateObject("Stand", &figure);
        engine::GameObject& body = e.CreateObject("Body", &figure);
        auto& figureBody = body.AddComponent<finalBody>();
        figureBody.belowNormalOutFit = {e.CreateObject("Dress", &body),
                                        e.CreateObject("Hair", &body)};
        return figureBody;
    }

    [[nodiscard]] int FiguresWithHair() const {
        int count = 0;
        // Dress is created before Hair, so child 1 of the body is the hair, whose active state
        // marks a figure that was passed.
        for (const finalBody* f : figures) count += f->Object().Child(1).ActiveSelf() ? 1 : 0;
        return count;
    }
    [[nodiscard]] double Now() { return engine.GetTime().TimeSinceStart(); }
    [[nodiscard]] engine::Animator& RunnerAnim() const { return *runner->anim; }

    // Empty means that no win has fired yet, which the walking loop polls. The listeners are
    // static functions, so everything they touch is static too.
    static inline std::optional<double> winTime;
    static inline int losses = 0;
    static inline engine::Engine* clock = nullptr;
    static void OnWin() { winTime = clock->GetTime().TimeSinceStart(); }
    static void OnLose() { ++losses; }

    void SetUp() override {
        winTime.reset();
        losses = 0;
        clock = &engine;
    }

    engine::Camera* runCam = nullptr;
    engine::Camera* finaleCam = nullptr;
    engine::GameObject* model = nullptr;
    PlayerBehaviorController* runner = nullptr;
    FinalPatch* patch = nullptr;
    std::vector<finalBody*> figures;
};

TEST_F(FinaleTest, SevenStripesTakeTheirGradientColoursAndSetTheWaysCapacity) {
    LoadFinale(85);
    EXPECT_FLOAT_EQ(patch->totalWayMoneyCount, 44);  // 2 + 7 × 6
    const auto& stripes = patch->section->Objects;
    for (std::size_t i = 0; i < stripes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(stripes[i]->ActiveSelf());
        const engine::Material& m = stripes[i]->GetComponent<engine::MeshRenderer>()->GetMaterial();
        // Stripe i takes the gradient at (i + 1) / 7: the first is already at 1/7 and the last is
        // fully white.
        EXPECT_NEAR(m.color.r, static_cast<float>(i + 1) / 7.0f, 1e-5f);
        EXPECT_EQ(m.emissionColor, m.color);
        EXPECT_TRUE(m.emissionEnabled);
    }
}

// Money is the truncated share of the threshold: 26 % of 85 is 22.1 and gives 22, 26 % of 170 is
// 44.2 and gives 44.
struct WalkCase {
    int threshold;  // the runner starts with 26 % of it
    int money;
    float target;
    double walkSeconds;
    int figuresPassed;
};

class FinaleWalkTest : public FinaleTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(FinaleWalkTest, WalksAsFarAsTheMoneyReachesAndWinsTwoSecondsLater) {
    const WalkCase c = GetParam();
    LoadFinale(c.threshold);
    ASSERT_EQ(runner->currentPoint, c.money);
    const double start = Now();
    patch->CallGameWin();
    EXPECT_TRUE(GameManager::finalPatchRuning);
    EXPECT_FALSE(runCam->Enabled());
    EXPECT_TRUE(finaleCam->Enabled());
    // The carrier moves the section, so the runner advances by being its child.
    EXPECT_EQ(model->Parent(), &*patch->objectMove);
    EXPECT_THAT(log.Texts(engine::LogType::Log), ::testing::Contains(engine::FloatText(c.target)));

    while (!winTime && Now() - start < c.walkSeconds + 4) Frames(1);
    ASSERT_TRUE(winTime.has_value());
    // one frame to take over, the walk, then two seconds of settling
    EXPECT_GE(*winTime - start, c.walkSeconds + 2);
    // Three steps of slack cover the takeover frame and the rounding of the two timed phases to
    // whole frames.
    EXPECT_LE(*winTime - start, c.walkSeconds + 2 + 3 * kStep);
    EXPECT_FLOAT_EQ(patch->objectMove->GetTransform().LocalPosition().z, c.target);
    EXPECT_FALSE(GameManager::finalPatchRuning);
    EXPECT_FLOAT_EQ(RunnerAnim().GetFloat("Speed"), 0);
    EXPECT_NEAR(model->GetTransform().LocalEulerAngles().y, 180, 1e-3);
    // The trigger follows one frame after the win event, so it must still be clear here.
    EXPECT_FALSE(RunnerAnim().IsTriggerSet("Win"));
    Frames(1);
    EXPECT_TRUE(RunnerAnim().IsTriggerSet("Win"));

    EXPECT_EQ(FiguresWithHair(), c.figuresPassed);
    // A passed figure costs one unit: 22 becomes 19 after three figures, and GameManager's figure
    // has to agree.
    EXPECT_EQ(runner->currentPoint, c.money - c.figuresPassed);
    EXPECT_EQ(GameManager::CurrentMoney, runner->currentPoint);
    EXPECT_EQ(losses, 0);
}

INSTANTIATE_TEST_SUITE_P(Money, FinaleWalkTest,
                         ::testing::Values(WalkCase{85, 22, 25.5f, 5, 3},  // half the way
                                           WalkCase{170, 44, 39, 10, 4},   // all of it
                                           WalkCase{0, 0, 12, 0, 0}));     // nowhere

// 26 % of 175 is 45.5, truncated to 45, one more than the way takes. The loss is raised inside
// CallGameWin, before another frame runs.
TEST_F(FinaleTest, MoreMoneyThanTheWayTakesLosesAtTheGate) {
    LoadFinale(175);  // 45 against 44
    patch->CallGameWin();
    EXPECT_EQ(losses, 1);
    EXPECT_TRUE(patch->cuple->GetComponent<engine::Animator>()->GetBool("AC_0"));
    EXPECT_TRUE(GameManager::finalPatchRuning);
    // Runs on for 900 frames to show that no delayed win, camera swap or reparenting follows the
    // loss.
    Frames(60 * 15);
    EXPECT_FALSE(winTime.has_value());
    EXPECT_TRUE(runCam->Enabled());
    EXPECT_EQ(model->Parent()->name, "Runner");
    EXPECT_EQ(FiguresWithHair(), 0);
}

}  // namespace
