// Material sharing: a material assigned to several renderers changes for all of them, while the
// material a renderer hands to code is that renderer's own copy.
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/EngineTestSupport.h"

namespace engine::test {
namespace {

class MaterialTest : public EngineFixture {};

TEST_F(MaterialTest, ASharedMaterialChangesEveryRendererAndARendererCopyOnlyItself) {
    const MaterialRef hair = MakeMaterial(Color::White(), "hair");
    auto& strand = Object("strand").AddComponent<TrailRenderer>();
    auto& item = Object("item").AddComponent<MeshRenderer>();
    auto& other = Object("other").AddComponent<MeshRenderer>();
    strand.sharedMaterial = hair;
    item.sharedMaterial = hair;
    other.sharedMaterial = hair;

    hair->color = Color{1, 0, 0, 1};  // through the material reference
    EXPECT_EQ(strand.sharedMaterial->color, (Color{1, 0, 0, 1}));

    Material& own = item.GetMaterial();  // through the renderer: a copy, made once
    own.color = Color{0, 1, 0, 1};
    own.SetEmission(Color{0, 1, 0, 1});
    EXPECT_EQ(&item.GetMaterial(), &own);
    EXPECT_TRUE(item.HasOwnMaterial());
    EXPECT_EQ(item.sharedMaterial.get(), &own);  // what the platform draws
    EXPECT_TRUE(own.emissionEnabled);
    EXPECT_EQ(hair->color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(hair->emissionEnabled);
    EXPECT_EQ(other.sharedMaterial, hair);

    item.SetSharedMaterial(hair);  // assigning shares again
    EXPECT_FALSE(item.HasOwnMaterial());
    EXPECT_EQ(item.sharedMaterial, hair);
}

TEST_F(MaterialTest, ARendererWithoutAMaterialGetsAWhiteOneOfItsOwn) {
    auto& item = Object("item").AddComponent<MeshRenderer>();
    EXPECT_EQ(item.GetMaterial().color, Color::White());
    EXPECT_NE(item.sharedMaterial, nullptr);
}

}  // namespace
}  // namespace engine::test
