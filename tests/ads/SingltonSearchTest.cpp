// The scene singleton's search finds what a walk of the loaded scenes would: the first instance in
// scene order (the active scene before the survivors, roots in order, depth first) on an active
// object, never a destroyed one.
#include <gtest/gtest.h>

#include "game/ads/Singlton.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

class Lone : public CoustomAdsScriptsByKX::Singlton<Lone> {
  public:
    explicit Lone(int id) : id(id) {}
    int id;
};

class SingltonSearch : public engine::test::EngineFixture {
  protected:
    Lone& Add(engine::GameObject& o, int id) { return o.AddComponent<Lone>(id); }
    // An access with no live stored instance: a search, which must find what a walk finds.
    [[nodiscard]] int Searched() {
        const engine::Ref<Lone> instance = Lone::Instance();
        const Lone* walked = engine.FindObjectOfType<Lone>();
        EXPECT_EQ(instance.Get(), walked);
        return instance.Get() ? instance->id : -1;
    }
};

TEST_F(SingltonSearch, FindsTheFirstInSceneOrderOnAnActiveObject) {
    engine::GameObject& survivor = Object("Survivor");
    Add(survivor, 1);
    engine.DontDestroyOnLoad(survivor);
    engine::GameObject& root = Object("Root");
    engine::GameObject& child = Object("Child", &root);
    Add(Object("Grandchild", &child), 2);
    Add(Object("Later"), 3);
    Lone& onChild = Add(child, 4);  // on the child: before its own descendants
    EXPECT_EQ(Searched(), 4);

    child.SetActive(false);  // its subtree is skipped
    engine.Destroy(onChild);
    Frames(1);
    EXPECT_EQ(Searched(), 3);
}

TEST_F(SingltonSearch, SurvivorsComeAfterTheActiveSceneAndDestroyedOnesAreGone) {
    engine::GameObject& survivor = Object("Survivor");
    Add(survivor, 1);
    engine.DontDestroyOnLoad(survivor);
    Lone& second = Add(Object("Other"), 2);
    EXPECT_EQ(Searched(), 2);

    engine.Destroy(second);
    Frames(1);
    EXPECT_EQ(Searched(), 1);
}

}  // namespace
