// The story chapter's stage camera: on every slide each figure and prop of the chapter, from its
// feet to the top of its head, is inside the portrait view once the camera has settled.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "game/presentation/camera/multiTargetCamera.h"
#include "tests/driver/DriverTestSupport.h"

namespace {

using engine::Vec3;

float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Whether `p` lies inside the camera's perspective view of a 1080 x 1920 screen.
bool InView(const engine::Camera& camera, Vec3 p) {
    const engine::Transform& t = camera.GetTransform();
    const Vec3 d = p - t.Position();
    const float ahead = Dot(d, t.Rotation().Rotate({0, 0, 1}));
    if (ahead <= camera.nearClip) return false;
    const float halfHeight = std::tan(camera.fieldOfView * engine::kDeg2Rad / 2) * ahead;
    const float halfWidth = halfHeight * 1080.0f / 1920.0f;
    return std::abs(Dot(d, t.Rotation().Rotate({1, 0, 0}))) < halfWidth &&
           std::abs(Dot(d, t.Rotation().Rotate({0, 1, 0}))) < halfHeight;
}

TEST(StoryStage, TheCameraKeepsTheWholeCastInViewOnEverySlide) {
    driver_test::Session session;
    ASSERT_EQ(session.Run("pref set SelectedLevel int 4\npref set Level int 4\nscene Game\n"
                          "seconds 3\n"),
              0);
    auto* group = session.Engine().FindObjectOfType<multiTargetCamera>();
    ASSERT_NE(group, nullptr);
    const auto* camera = group->GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_GE(group->targets.size(), 8u) << "people and props of all three slides";
    EXPECT_NEAR(camera->fieldOfView, group->WantedFieldOfView(), 0.1f) << "settled";
    for (const auto& target : group->targets) {
        const Vec3 feet = target->GetTransform().Position();
        EXPECT_TRUE(InView(*camera, feet)) << target->name;
        EXPECT_TRUE(InView(*camera, feet + Vec3{0, 2.1f, 0})) << target->name << " (top)";
    }
}

}  // namespace
