#pragma once
// The Game scene's user interface: the HUD canvas (level number left, coins right, pause button
// in the middle, all below the banner strip), the pause panel, the result panel and the start
// panel. The game scene's builder calls BuildGameHud once, after the level's other objects.
//
// Creation order matters: the start panel is made after the HUD, so that its first frame (which
// holds the run while a rewarded video is on offer) comes after the HUD's start step re-armed the
// controller; and after the result panel, so that while the result panel is shown it is the one
// that takes a completed video's reward.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class CanvasController;
class ScoreUpdate;
class GameCompleteUIPanel;
class GameStartRVPanel;

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class RunMeter;

namespace scenes::game::hud {

// What the builder made, for the scene builder and tests to reach.
struct GameHud {
    engine::GameObject* canvas = nullptr;
    CanvasController* controller = nullptr;
    ScoreUpdate* scoreUpdate = nullptr;
    engine::GameObject* pausePanel = nullptr;
    GameCompleteUIPanel* resultPanel = nullptr;
    GameStartRVPanel* startPanel = nullptr;
    RunMeter* meter = nullptr;                 // its camera and runner are the scene's to set
    engine::ui::Image* hitFlash = nullptr;     // the red veil of a hit, hidden
    engine::ui::Text* lossHeadline = nullptr;  // the cause of a lost run, hidden
};

GameHud BuildGameHud(engine::Engine& e);

}  // namespace scenes::game::hud
