#pragma once
// The object that carries the game's reminders: the scheduler, the receiver that clears old
// reminders and hands on the data the app was opened with, and the five coin reminders. It sits
// in the first scene, so every launch checks once and schedules a fresh set.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes::notifications {

engine::GameObject& BuildNotificationObjects(engine::Engine& e);

}  // namespace scenes::notifications
