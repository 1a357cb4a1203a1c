/*
 * Creates and dresses the objects that the scene's builders put together. Part makes and places an
 * object, Shape builds on Part to add a mesh with a material of its own, and TriggerBox and Hidden
 * change an object that already exists.
 */
#include "scenes/game/SceneParts.h"

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace scenes::game {

engine::GameObject& Part(engine::Engine& e, engine::GameObject* parent, std::string name,
                         engine::Vec3 localPosition) {
    engine::GameObject& object = e.CreateObject(std::move(name), parent);
    object.GetTransform().SetLocalPosition(localPosition);
    return object;
}

engine::GameObject& Shape(engine::Engine& e, engine::GameObject& parent, std::string name,
                          const Look& look, engine::Vec3 localPosition) {
    engine::GameObject& object = Part(e, &parent, std::move(name), localPosition);
    // The size becomes the object's own scale, so a child of a shape would be stretched with it.
    // Hang further pieces under an unscaled Part, beside the shape.
    object.GetTransform().SetLocalScale(look.size);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = look.mesh;
    renderer.sharedMaterial = engine::MakeMaterial(look.color);
    return object;
}

engine::BoxCollider& TriggerBox(engine::GameObject& object, std::string tag, engine::Vec3 size,
                                engine::Vec3 centre) {
    object.tag = std::move(tag);
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    box.center = centre;
    return box;
}

engine::GameObject& Hidden(engine::GameObject& object) {
    object.SetActive(false);
    return object;
}

}  // namespace scenes::game
