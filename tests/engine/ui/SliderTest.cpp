// Sliders: a user-like change clamps and fires the value-change list once; a silent set does not.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "tests/engine/EngineTestSupport.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each test starts with its own slider and a callback that appends every reported value to a
// vector, so the checks cover the order and number of events as well as the final value.
class SliderTest : public EngineFixture {
  protected:
    SliderTest() : slider(Object("Volume").AddComponent<ui::Slider>()) {
        slider.onValueChanged.Register(
            Callback<float>::Lambda([this](float v) { changes.push_back(v); }));
    }
    ui::Slider& slider;
    std::vector<float> changes;
};

TEST_F(SliderTest, SetValueClampsAndFiresOncePerChange) {
    slider.SetValue(0.25f);
    slider.SetValue(0.25f);  // unchanged: no event
    // Listeners receive the clamped value, not the requested one: 4 is reported as 1, and -1 as 0.
    slider.SetValue(4.0f);
    slider.SetValue(-1.0f);
    EXPECT_THAT(changes, ElementsAre(0.25f, 1.0f, 0.0f));
    EXPECT_EQ(slider.Value(), 0.0f);
}

TEST_F(SliderTest, SetValueWithoutNotifyChangesTheValueSilently) {
    slider.SetValueWithoutNotify(0.75f);
    slider.SetValueWithoutNotify(2.0f);
    EXPECT_THAT(changes, IsEmpty());
    EXPECT_EQ(slider.Value(), 1.0f);
    // An audible set afterwards shows the callback was still registered during the silent ones.
    slider.SetValue(0.5f);
    EXPECT_THAT(changes, ElementsAre(0.5f));
}

}  // namespace
}  // namespace engine::test
