// Cut scenes: the chapter's pictures by completed levels, paging through slides to the continue
// slide and back, and switching to the level with the tuning enabled before the runner.
#include <gmock/gmock.h>

#include "engine/GameObject.h"
#include "game/run/CutSceneContent.h"
#include "game/run/CutSceneManager.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

TEST(CutSceneContent, PicturesFollowTheChapterAndFallBackWhereItRunsShort) {
    // "Level" 12: chapter offset 10; with 13 pictures the offset drops to 0 at the fourth place
    EXPECT_THAT(CutSceneContent::PictureIndices(12, 5, 20), ElementsAre(10, 11, 12, 13, 14));
    EXPECT_THAT(CutSceneContent::PictureIndices(12, 5, 13), ElementsAre(10, 11, 12, 3, 4));
    struct Case {
        int level;
        std::size_t first;
    };
    // Levels fall into chapters of five whose first picture is 0, 5, 10 or 15. Level 400 stays in
    // the last chapter and -7 in the first. With 40 pictures no chapter runs short, so the
    // fallback plays no part here.
    for (const Case& c : {Case{0, 0}, Case{4, 0}, Case{5, 5}, Case{9, 5}, Case{10, 10},
                          Case{14, 10}, Case{15, 15}, Case{400, 15}, Case{-7, 0}})
        EXPECT_EQ(CutSceneContent::PictureIndices(c.level, 1, 40).front(), c.first) << c.level;
}

class CutSceneManagerTest : public engine::test::EngineFixture {
  protected:
    // The story is scene 1 behind an empty scene 0, so a manager that ignored the scene number
    // would show nothing. Its parent starts hidden with only the first slide switched on.
    CutSceneManagerTest() {
        manager = &Object("Manager").AddComponent<CutSceneManager>();
        CutScene scene;
        scene.parent = Object("Story");
        scene.parent->SetActive(false);
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& slide = Object("Slide" + std::to_string(i), &*scene.parent);
            slide.SetActive(i == 0);
            scene.slides.emplace_back(slide);
        }
        scene.totalSlides = 3;
        // The list takes a copy of the scene, but the copy refers to the same slide objects, so
        // tests look at them through the manager.
        manager->cutScenes = {CutScene{}, scene};
        manager->continueSlide = Object("Continue");
        manager->continueSlide->SetActive(false);
    }
    // Gives the three slides in order and the continue slide last. It reads each object's own
    // switch, so a hidden parent makes no difference.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (auto& s : manager->cutScenes[1].slides) shown.push_back(s->ActiveSelf());
        shown.push_back(manager->continueSlide->ActiveSelf());
        return shown;
    }
    CutSceneManager* manager = nullptr;
};

TEST_F(CutSceneManagerTest, ThreeForwardMovesEndOnTheContinueSlideAndOneBackReturns) {
    manager->PlayCutscene(1);
    EXPECT_TRUE(manager->cutScenes[1].parent->ActiveSelf());
    manager->MoveSlideRight();  // at slide 0: nothing
    EXPECT_THAT(Shown(), ElementsAreArray({true, false, false, false}));
    // The moves lead to slide 1, slide 2 and then the continue slide, so slideMoves runs from 0 to
    // 3, one more than the last slide index. One move back from 3 lands on slide 2.
    for (int i = 0; i < 3; ++i) manager->MoveSlideLeft();
    EXPECT_THAT(Shown(), ElementsAreArray({false, false, false, true}));
    manager->MoveSlideLeft();  // a fourth does nothing
    EXPECT_EQ(manager->slideMoves, 3);
    manager->MoveSlideRight();
    EXPECT_THAT(Shown(), ElementsAreArray({false, false, true, false}));
}

// Replayed after its continue slide was reached: that slide stayed up with no story slide, and
// one step forward showed both.
TEST_F(CutSceneManagerTest, AReplayStartsCleanAtTheFirstSlide) {
    manager->PlayCutscene(1);
    for (int i = 0; i < 3; ++i) manager->MoveSlideLeft();
    ASSERT_THAT(Shown(), ElementsAreArray({false, false, false, true}));
    manager->PlayCutscene(1);
    EXPECT_THAT(Shown(), ElementsAreArray({true, false, false, false}));
    manager->MoveSlideLeft();
    EXPECT_THAT(Shown(), ElementsAreArray({false, true, false, false}));

    // Left mid-way, then replayed: the same clean start.
    manager->PlayCutscene(1);
    EXPECT_THAT(Shown(), ElementsAreArray({true, false, false, false}));
    EXPECT_EQ(manager->slideMoves, 0);
}

TEST_F(CutSceneManagerTest, TheLevelIsEnabledTuningFirstThenTrackThenGameplay) {
    std::vector<std::string> order;
    // Makes a hidden object that writes its name into the list when it is enabled. It is switched
    // off before the probe is added, so the only entries come from EnableGameplay. The name is
    // captured by value because the hook runs after this call has returned.
    auto part = [&](const char* name) -> engine::Ref<engine::GameObject> {
        engine::GameObject& o = Object(name);
        o.SetActive(false);
        AddProbe(o, name).hooks["Enabled"] = [&order, name](engine::test::Probe&) {
            order.push_back(name);
        };
        return o;
    };
    manager->levelManagerObj = part("LevelManager");
    manager->tileManagerObj = part("Track");
    manager->gamePlay = part("Gameplay");
    // The story's parent also serves as the cut scene object and is switched on first, so finding
    // it off later shows that EnableGameplay hid it.
    manager->cutSceneObj = manager->cutScenes[1].parent;
    manager->cutSceneObj->SetActive(true);
    manager->EnableGameplay();
    EXPECT_FALSE(manager->cutSceneObj->ActiveSelf());
    // The exact order matters because each part starts working as soon as it is enabled, and the
    // tuning has to be there before the track and the runner.
    EXPECT_THAT(order, ElementsAre("LevelManager", "Track", "Gameplay"));
}

}  // namespace
