// Trigger contacts through the frame loop: entry reported once per overlap, to every component of
// both objects, with tags visible; inactive or disabled volumes take no part; volumes moved by
// transform writes (directly or through a parent) are seen where they are now.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/physics/PhysicsTestSupport.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TriggerContactTest : public EngineFixture {
  protected:
    // A unit sphere volume with a recorder named after its object.
    GameObject& Volume(std::string name, Vec3 at, std::string tag = "", bool trigger = true,
                       GameObject* parent = nullptr) {
        GameObject& o = Object(name, parent);
        o.tag = std::move(tag);
        o.GetTransform().SetPosition(at);
        auto& c = o.AddComponent<SphereCollider>();
        c.isTrigger = trigger;
        o.AddComponent<ContactRecorder>(heard, name);
        return o;
    }
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

TEST_F(TriggerContactTest, EntryIsReportedOnceToBothPartiesWithTheOtherTag) {
    Volume("runner", {0, 0, 0}, "Player");
    Volume("coin", {0, 0, 0.5f}, "MakeRich");
    Frames();
    EXPECT_THAT(TakeHeard(), ElementsAre("runner<-coin(MakeRich)", "coin<-runner(Player)"));
    Frames(5);  // still overlapping: no second report
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(TriggerContactTest, LeavingAndComingBackEntersAgain) {
    GameObject& runner = Volume("runner", {0, 0, 0});
    Volume("coin", {0, 0, 0.5f});
    Frames();
    TakeHeard();
    runner.GetTransform().SetPosition({0, 0, -5});
    Frames();
    EXPECT_THAT(TakeHeard(), IsEmpty());
    runner.GetTransform().SetPosition({0, 0, 0});
    Frames();
    EXPECT_THAT(TakeHeard(), ElementsAre("runner<-coin()", "coin<-runner()"));
}

TEST_F(TriggerContactTest, EveryComponentOfTheObjectHearsIt) {
    GameObject& runner = Volume("runner", {0, 0, 0});
    runner.AddComponent<ContactRecorder>(heard, "relay");
    Volume("gate", {0, 0, 1});
    Frames();
    EXPECT_THAT(TakeHeard(), ElementsAre("runner<-gate()", "relay<-gate()", "gate<-runner()"));
}

TEST_F(TriggerContactTest, AnErrorInOneHandlerIsLoggedAndTheOthersStillHear) {
    GameObject& runner = Volume("runner", {0, 0, 0});
    runner.GetComponent<ContactRecorder>()->onTrigger = [](Collider&) {
        throw std::runtime_error("handler failed");
    };
    runner.AddComponent<ContactRecorder>(heard, "relay");
    Volume("gate", {0, 0, 1});
    Frames();
    EXPECT_THAT(TakeHeard(), ElementsAre("runner<-gate()", "relay<-gate()", "gate<-runner()"));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_THAT(log.Errors()[0], ::testing::HasSubstr("handler failed"));
}

TEST_F(TriggerContactTest, TwoSolidVolumesAndVolumesOfOneObjectReportNothing) {
    Volume("wall", {0, 0, 0}, "", false);
    Volume("crate", {0, 0, 0.5f}, "", false);
    GameObject& twin = Volume("twin", {10, 0, 0});
    twin.AddComponent<BoxCollider>().isTrigger = true;
    Frames(2);
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(TriggerContactTest, ASolidVolumeEntersATrigger) {
    Volume("runner", {0, 0, 0}, "Player", false);
    Volume("finish", {0, 0, 0.9f}, "Finish");
    Frames();
    EXPECT_THAT(TakeHeard(), ElementsAre("runner<-finish(Finish)", "finish<-runner(Player)"));
}

TEST_F(TriggerContactTest, InactiveObjectsAndDisabledCollidersTakeNoPart) {
    Volume("runner", {0, 0, 0});
    GameObject& hidden = Volume("hidden", {0, 0, 0.5f});
    GameObject& off = Volume("off", {0, 0, -0.5f});
    GameObject& parent = Object("patch");
    Volume("child", {0, 0.5f, 0}, "", true, &parent);
    hidden.SetActive(false);
    off.GetComponent<SphereCollider>()->SetEnabled(false);
    parent.SetActive(false);  // inactive through its parent
    Frames(2);
    EXPECT_THAT(TakeHeard(), IsEmpty());

    hidden.SetActive(true);  // shown while overlapping: a fresh entry
    Frames();
    EXPECT_THAT(TakeHeard(), ElementsAre("runner<-hidden()", "hidden<-runner()"));
}

TEST_F(TriggerContactTest, AnItemHiddenByTheHandlerHearsNothingMoreThisStep) {
    GameObject& runner = Volume("runner", {0, 0, 0});
    GameObject& rich = Volume("rich", {0, 0, 0.5f});
    GameObject& poor = Volume("poor", {0, 0.5f, 0});  // an overlapping second appearance
    runner.GetComponent<ContactRecorder>()->onTrigger = [&](Collider& other) {
        other.Object().SetActive(false);
        if (&other.Object() == &rich) poor.SetActive(false);
    };
    Frames();
    // The runner joined first: it hears the rich item, hides both; nothing else is told.
    EXPECT_THAT(TakeHeard(), ElementsAre("runner<-rich()"));
    Frames(3);
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(TriggerContactTest, VolumesMovedByTransformWritesAreSeenWhereTheyAreNow) {
    GameObject& root = Object("root");
    Volume("runner", {0, 0, 0}, "", true, &root);
    Volume("gate", {0, 0, 10});
    int frames = 0;
    while (heard.empty() && frames < 20) {
        // The run moves the parent; its child volume goes along.
        Vec3 p = root.GetTransform().Position();
        root.GetTransform().SetPosition({p.x, p.y, p.z + 1});
        Frames();
        ++frames;
    }
    EXPECT_EQ(frames,
              9);  // a gap of 10 between centres closes to the radii's sum, 1, after 9 moves
    EXPECT_THAT(TakeHeard(), ElementsAre("runner<-gate()", "gate<-runner()"));
}

// A volume is worked out again only when something it is made from changed: each of these changes,
// made after a step that saw the volume where it was, must still be seen at the next step. Changes
// of the transform chain are seen as well once the volumes have come to rest; the volume's own
// fields are scene data, seen while it is new or moving.
TEST_F(TriggerContactTest, EveryChangeAVolumeIsMadeFromIsSeenAtTheNextStep) {
    struct Parts {
        GameObject& item;
        GameObject& top;   // the item's grandparent
        GameObject& near;  // a root close to the gate
    };
    using Change = std::function<void(Parts&)>;
    struct Case {
        std::string what;
        Change change;
        bool seenAtRest;
    };
    const std::vector<Case> changes = {
        {"its radius", [](Parts& p) { p.item.GetComponent<SphereCollider>()->radius = 5; }, false},
        {"its center",
         [](Parts& p) {
             p.item.GetComponent<SphereCollider>()->center = {0, 0, 4};
         },
         false},
        {"a grandparent's place",
         [](Parts& p) {
             p.top.GetTransform().SetLocalPosition({0, 0, 4});
         },
         true},
        {"a grandparent's scale", [](Parts& p) { p.top.GetTransform().SetLocalScale(4); }, true},
        {"its parent", [](Parts& p) { p.item.SetParent(&p.near, false); }, true},
    };
    engine.Scenes().Add("Empty", [](Engine&) {});
    for (const auto& [what, change, seenAtRest] : changes) {
        for (const int stillFrames : {2, 60}) {
            if (stillFrames > 2 && !seenAtRest) continue;
            SCOPED_TRACE(what + " after " + std::to_string(stillFrames) + " still frames");
            engine.LoadSceneNow("Empty");
            GameObject& top = Object("top");
            GameObject& item = Volume("item", {0, 0, 1}, "", true, &Object("middle", &top));
            Volume("gate", {0, 0, 5});
            GameObject& near = Object("near");
            near.GetTransform().SetPosition({0, 0, 4.5f});
            Frames(stillFrames);
            ASSERT_THAT(TakeHeard(), IsEmpty());
            Parts parts{item, top, near};
            change(parts);
            Frames(1);
            EXPECT_THAT(TakeHeard(), ElementsAre("item<-gate()", "gate<-item()"));
        }
    }
}

// Volumes at rest keep their contacts: one that moves again while still overlapping is not told
// again, one that leaves and comes back is, and a rested pair parted by a move enters anew.
TEST_F(TriggerContactTest, RestedVolumesKeepTheirContactsUntilTheyMove) {
    GameObject& runner = Volume("runner", {0, 0, 0});
    Volume("coin", {0, 0, 0.5f});
    Volume("far", {0, 0, 40});
    Frames(60);
    EXPECT_THAT(TakeHeard(), ElementsAre("runner<-coin()", "coin<-runner()"));
    runner.GetTransform().SetPosition({0, 0, 0.1f});  // wakes, still overlapping
    Frames(60);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    runner.GetTransform().SetPosition({0, 0, 40});  // at the far one, through the rested index
    Frames();
    EXPECT_THAT(TakeHeard(), ElementsAre("runner<-far()", "far<-runner()"));
    Frames(60);
    runner.GetTransform().SetPosition({0, 0, 0});
    Frames();
    EXPECT_THAT(TakeHeard(), ElementsAre("runner<-coin()", "coin<-runner()"));
}

TEST_F(TriggerContactTest, ADestroyedObjectLeavesTheWorld) {
    Volume("runner", {0, 0, 0});
    GameObject& coin = Volume("coin", {0, 0, 5});
    Frames();
    engine.Destroy(coin);
    Frames();
    EXPECT_EQ(PhysicsWorld::Of(engine).ColliderCount(), 1u);
}

}  // namespace
}  // namespace engine::test
