// Animation controller parameters by name: floats, bools and triggers; a name the controller lacks
// is harmless and warned about once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "tests/engine/EngineTestSupport.h"

namespace engine::test {
namespace {

class AnimatorTest : public EngineFixture {
  protected:
    Animator& Runner() {
        auto& a = Object("runner").AddComponent<Animator>();
        a.AddParameter("Speed", AnimatorParameterType::Float);
        a.AddParameter("Grab", AnimatorParameterType::Bool);
        a.AddParameter("Win", AnimatorParameterType::Trigger);
        return a;
    }
};

TEST_F(AnimatorTest, ParametersAreSetAndReadByName) {
    Animator& a = Runner();
    a.SetFloat("Speed", 1.5f);
    a.SetBool("Grab", true);
    EXPECT_EQ(a.GetFloat("Speed"), 1.5f);
    EXPECT_TRUE(a.GetBool("Grab"));

    EXPECT_FALSE(a.IsTriggerSet("Win"));
    a.SetTrigger("Win");
    a.SetTrigger("Win");  // a set trigger stays one pending firing
    EXPECT_TRUE(a.ConsumeTrigger("Win"));
    EXPECT_FALSE(a.ConsumeTrigger("Win"));
    a.SetTrigger("Win");
    a.ResetTrigger("Win");
    EXPECT_FALSE(a.IsTriggerSet("Win"));
    EXPECT_TRUE(log.Warnings().empty());
}

TEST_F(AnimatorTest, AnUnknownNameOrKindChangesNothingAndWarnsOncePerName) {
    Animator& a = Runner();
    const auto before = a.ChangeCount();
    for (int i = 0; i < 3; ++i) {
        a.SetBool("AC_7", true);   // the controller lacks it
        a.SetBool("Speed", true);  // a float, written as a bool
    }
    EXPECT_FALSE(a.GetBool("AC_7"));
    EXPECT_EQ(a.GetFloat("Speed"), 0.0f);
    EXPECT_EQ(a.ChangeCount(), before);
    EXPECT_THAT(log.Warnings(), ::testing::ElementsAre(
                                    "Animator on 'runner' has no bool parameter named 'AC_7'.",
                                    "Animator on 'runner' has no bool parameter named 'Speed'."));
}

}  // namespace
}  // namespace engine::test
