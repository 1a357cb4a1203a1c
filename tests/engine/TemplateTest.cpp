// Templates: each instantiation is a copy whose inner references point into the copy, created and
// enabled inside the call, with its first frames on a later frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/EngineTestSupport.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A patch with two item slots; the patch's enable step hides the second item, as a placement would.
struct Slot : Component {};
struct Patch : Component {
    std::vector<Ref<Slot>> allItems;  // into the template
    Ref<GameObject> outside;          // to a scene object outside the template
    void OnEnabled() override { allItems.at(1)->Object().SetActive(false); }
};

class TemplateTest : public EngineFixture {
  protected:
    TemplateTest() : sceneAnchor(Object("Anchor")), container(Object("Container")) {
        Object("Existing", &container);
        patchTemplate.build = [this](Engine& e, GameObject* parent) -> GameObject& {
            GameObject& root = e.CreateObject("Patch", parent);
            Patch& patch = root.AddComponent<Patch>();
            for (const char* name : {"Item0", "Item1"}) {
                GameObject& item = e.CreateObject(name, &root);
                patch.allItems.push_back(item.AddComponent<Slot>());
                AddProbe(item, name);
            }
            patch.outside = sceneAnchor;
            return root;
        };
    }
    GameObject& sceneAnchor;
    GameObject& container;
    Template patchTemplate;
};

TEST_F(TemplateTest, CopiesPointIntoThemselvesAndOutsideReferencesStay) {
    GameObject& first = engine.Instantiate(patchTemplate, {0, 0, 10}, &container);
    GameObject& second = engine.Instantiate(patchTemplate, {0, 0, 20}, &container);

    for (GameObject* copy : {&first, &second}) {
        const Patch* patch = copy->GetComponent<Patch>();
        ASSERT_NE(patch, nullptr);
        EXPECT_EQ(&patch->allItems.at(0)->Object(), &copy->Child(0));
        EXPECT_EQ(&patch->allItems.at(1)->Object(), &copy->Child(1));
        EXPECT_EQ(patch->outside.Get(), &sceneAnchor);
    }
    EXPECT_EQ(first.GetTransform().Position(), (Vec3{0, 0, 10}));
    EXPECT_EQ(second.GetTransform().Position(), (Vec3{0, 0, 20}));
    EXPECT_EQ(first.SiblingIndex(), 1) << "appended after the existing children";
    EXPECT_EQ(second.SiblingIndex(), 2);
}

TEST_F(TemplateTest, CreationAndEnableRunInsideTheCallAndFirstFramesComeLater) {
    Probe& spawner = AddProbe(Object("Spawner"), "spawner");
    spawner.hooks["FirstFrame"] = [this](Probe&) {
        engine.Instantiate(patchTemplate, {}, &container);
        journal.push_back("returned");
    };
    Take();
    Frames(1);
    // Item1 was hidden by the patch's enable step before its own turn came: no enable for it.
    EXPECT_THAT(Take(),
                ElementsAre("spawner.FirstFrame", "Item0.Created", "Item0.Enabled", "Item1.Created",
                            "returned", "spawner.Frame", "spawner.AfterFrame"));
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("Item0.FirstFrame", "spawner.Frame", "Item0.Frame",
                                    "spawner.AfterFrame", "Item0.AfterFrame"));

    // The hidden item has its first frame only once it is first shown.
    container.Child(1).Child(1).SetActive(true);
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("Item1.Enabled", "Item1.FirstFrame", "spawner.Frame",
                                    "Item0.Frame", "Item1.Frame", "spawner.AfterFrame",
                                    "Item0.AfterFrame", "Item1.AfterFrame"));
}

TEST_F(TemplateTest, ARoutineStartedInACopysEnableStepHasRunItsFirstSegment) {
    Template withRoutine;
    withRoutine.build = [this](Engine& e, GameObject* parent) -> GameObject& {
        GameObject& root = e.CreateObject("Pulse", parent);
        Probe& p = AddProbe(root, "pulse");
        p.hooks["Enabled"] = [](Probe& self) {
            self.StartRoutine([](Probe& owner) -> Routine {
                owner.Note("segment1");
                co_await NextFrame{};
                owner.Note("segment2");
            }(self));
        };
        return root;
    };
    engine.Instantiate(withRoutine, {});
    EXPECT_THAT(Take(), ElementsAre("pulse.Created", "pulse.Enabled", "pulse.segment1"));
}

TEST_F(TemplateTest, ACopyUnderAnInactiveParentIsCreatedButNotEnabled) {
    container.SetActive(false);
    engine.Instantiate(patchTemplate, {}, &container);
    EXPECT_THAT(Take(), ElementsAre("Item0.Created", "Item1.Created"));
    Frames(2);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(TemplateTest, AnUnsetTemplateRaisesACatchableError) {
    EXPECT_THROW(engine.Instantiate(Template{}, {}), NullReferenceError);
}

}  // namespace
}  // namespace engine::test
