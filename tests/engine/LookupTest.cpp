// Component lookups: on one object, below it depth first with and without inactive objects, and
// across the loaded scenes; checked accessors for children.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/EngineTestSupport.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// Builds a small tree of objects for each test and asks for the Marker components in it, naming
// each by its label so that the result shows which one was found and in what order. Component
// lookups and FindChild give null when nothing matches, while a bad child index or a Ref without a
// target throws. The tests then switch parts off, reorder them or destroy them and ask again; what
// was destroyed is gone only after a frame has run.
struct Marker : Component {
    explicit Marker(std::string n) : label(std::move(n)) {}
    std::string label;
};
struct Other : Component {};

// Turns a miss into "none", so a failed lookup shows up as a text mismatch and not as a null
// access.
std::string LabelOf(const Marker* m) {
    return m ? m->label : "none";
}

std::vector<std::string> Labels(const std::vector<Marker*>& found) {
    std::vector<std::string> out;
    for (const Marker* m : found) out.push_back(m->label);
    return out;
}

// root (no marker)
//   deep (no marker, inactive in some tests)
//     deepChild [Marker "deep-child"]
//   near [Marker "near"]
//     nearChild [Marker "near-child"]
class LookupTest : public EngineFixture {
  protected:
    // Members are initialized in the order they are declared, so each parent must stay declared
    // above its children. Deep is also made before Near, which puts it at index 0 below the root
    // and decides which marker a search finds first.
    LookupTest()
        : root(Object("Root")),
          deep(Object("Deep", &root)),
          deepChild(Object("DeepChild", &deep)),
          nearObj(Object("Near", &root)),
          nearChild(Object("NearChild", &nearObj)) {
        deepChild.AddComponent<Marker>("deep-child");
        nearObj.AddComponent<Marker>("near");
        nearChild.AddComponent<Marker>("near-child");
    }
    GameObject& root;
    GameObject& deep;
    GameObject& deepChild;
    GameObject& nearObj;
    GameObject& nearChild;
};

TEST_F(LookupTest, OnOneObject) {
    EXPECT_EQ(LabelOf(nearObj.GetComponent<Marker>()), "near");
    EXPECT_EQ(root.GetComponent<Marker>(), nullptr);
    Other& other = nearObj.AddComponent<Other>();
    EXPECT_EQ(nearObj.GetComponent<Other>(), &other);
    // A component's own lookup searches the object it sits on.
    EXPECT_EQ(other.GetComponent<Marker>(), nearObj.GetComponent<Marker>());

    engine.Destroy(other);
    Frames(1);
    EXPECT_EQ(nearObj.GetComponent<Other>(), nullptr);
}

TEST_F(LookupTest, BelowAnObjectDepthFirstActiveOnlyUnlessAsked) {
    // Deep's child is visited before Near, although Near is closer to the root; a search level by
    // level would give "near".
    EXPECT_EQ(LabelOf(root.GetComponentInChildren<Marker>()), "deep-child");
    EXPECT_EQ(LabelOf(nearObj.GetComponentInChildren<Marker>()), "near") << "own object first";
    EXPECT_THAT(Labels(root.GetComponentsInChildren<Marker>()),
                ElementsAre("deep-child", "near", "near-child"));

    // Only Deep's own flag changes; DeepChild drops out of the active searches because its parent
    // is inactive.
    deep.SetActive(false);
    EXPECT_EQ(LabelOf(root.GetComponentInChildren<Marker>()), "near");
    EXPECT_EQ(LabelOf(root.GetComponentInChildren<Marker>(true)), "deep-child");
    EXPECT_EQ(deep.GetComponentInChildren<Marker>(), nullptr)
        << "an inactive own object counts too";
    EXPECT_THAT(Labels(root.GetComponentsInChildren<Marker>()), ElementsAre("near", "near-child"));
    EXPECT_THAT(Labels(root.GetComponentsInChildren<Marker>(true)),
                ElementsAre("deep-child", "near", "near-child"));
}

TEST_F(LookupTest, AcrossTheLoadedScenesActiveOnlyFirstInSceneOrderSurvivorsLast) {
    GameObject& survivor = Object("Survivor");
    survivor.AddComponent<Marker>("survivor");
    // Survivor was created before LaterRoot, yet the move to the survivor scene puts it behind the
    // roots of the active scene.
    engine.DontDestroyOnLoad(survivor);
    GameObject& later = Object("LaterRoot");
    later.AddComponent<Marker>("later-root");

    EXPECT_EQ(LabelOf(engine.FindObjectOfType<Marker>()), "deep-child");
    EXPECT_THAT(Labels(engine.FindObjectsOfType<Marker>()),
                ElementsAre("deep-child", "near", "near-child", "later-root", "survivor"));

    root.SetActive(false);
    later.SetActive(false);
    // With both other roots off, the active-only search goes on to the survivor; with inactive
    // objects included it stops at the first marker again.
    EXPECT_EQ(LabelOf(engine.FindObjectOfType<Marker>()), "survivor");
    EXPECT_EQ(LabelOf(engine.FindObjectOfType<Marker>(true)), "deep-child");
    survivor.SetActive(false);
    EXPECT_EQ(engine.FindObjectOfType<Marker>(), nullptr);
}

TEST_F(LookupTest, ChildrenByIndexAndNameAreChecked) {
    EXPECT_EQ(&root.Child(1), &nearObj);
    EXPECT_EQ(nearObj.SiblingIndex(), 1);
    EXPECT_EQ(root.FindChild("Deep"), &deep);
    EXPECT_EQ(root.FindChild("SafeArea"), nullptr);
    // The root has two children, so index 2 is the first one out of range.
    try {
        (void)root.Child(2);
        FAIL() << "no error for a child past the end";
    } catch (const IndexError& e) {
        EXPECT_STREQ(e.what(), "IndexOutOfRangeException: index 2 is outside an array of length 2");
    }

    // Moving Deep to the end shifts Near from index 1 to 0.
    deep.SetAsLastSibling();
    EXPECT_EQ(&root.Child(0), &nearObj);
    EXPECT_EQ(deep.SiblingIndex(), 1);
}

TEST_F(LookupTest, AReferenceToAMissingTargetRaisesACatchableError) {
    Ref<Marker> unset;
    EXPECT_FALSE(unset);
    try {
        (void)unset->label;
        FAIL();
    } catch (const NullReferenceError& e) {
        // Only parts of the message are checked: the name of the error and the type of the target
        // that was missing.
        EXPECT_THAT(e.what(), ::testing::HasSubstr("NullReferenceError"));
        EXPECT_THAT(e.what(), ::testing::HasSubstr("Marker"));
    }
    // The Ref points to the component, while it is the object that gets destroyed; its components
    // go with it, so the Ref loses its target too.
    Ref<Marker> near = nearObj.GetComponent<Marker>();
    EXPECT_EQ(near->label, "near");
    engine.Destroy(nearObj);
    Frames(1);
    EXPECT_THROW((void)near->label, NullReferenceError);
}

}  // namespace
}  // namespace engine::test
