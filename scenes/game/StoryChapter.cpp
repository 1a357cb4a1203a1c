#include "scenes/game/StoryChapter.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/playerdata/PlayerData.h"
#include "game/presentation/camera/multiTargetCamera.h"
#include "game/run/CutSceneManager.h"
#include "game/run/LevelNumber.h"
#include "scenes/game/Palette.h"
#include "scenes/game/SceneParts.h"
#include "scenes/widgets/Widgets.h"

namespace scenes::game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr int kLevelsPerChapter = 5;
// Below the banner strip and a phone's notch: nothing lies over the chapter's title.
constexpr float kHeaderY = 660;
constexpr Vec3 kStage{300, 0, 0};  // far from the track, out of the run camera's view
constexpr Color kMother{0.55f, 0.35f, 0.75f, 1};
constexpr Color kDaughter{0.98f, 0.55f, 0.30f, 1};
constexpr Color kShortHair{0.35f, 0.22f, 0.12f, 1};

// Three slides per chapter; the chapters come round again after the last.
constexpr std::array<std::array<const char*, 3>, 4> kChapters = {{
    {"Mia wants the longest hair in town.", "Mum knows a road lined with shampoo.",
     "Grab every bottle, and mind the scissors!"},
    {"The town fair is coming.", "Mum: \"Bright colours win the crowd.\"",
     "Collect the colour boxes on the way!"},
    {"A rival barber has sharpened his blades.", "Mia practises dodging, left and right.",
     "Keep your money above zero!"},
    {"The final show is tonight.", "Everyone waits at the end of the road.",
     "Bring enough hair for all of them!"},
}};

std::string ShownKey(int levelIndex) {
    return "storyShown" + std::to_string(levelIndex);
}

// Builds a figure whose hair grows downward. The capsule gets taller by hairLength while its
// centre drops by half of that, so with a mesh one unit tall the top stays at 1.775: a length of 0
// spans 1.425 to 1.775, and a length of 0.5 spans 0.925 to 1.775.
GameObject& Person(engine::Engine& e, GameObject& slide, const char* name, Color outfit,
                   float hairLength, Vec3 at, float facing) {
    GameObject& p = Part(e, &slide, name, at);
    p.GetTransform().SetLocalEulerAngles({0, facing, 0});
    Shape(e, p, "Body", {"figure", Vec3::One(), outfit});
    Shape(e, p, "Hair", {"capsule", {0.55f, 0.35f + hairLength, 0.5f}, kShortHair},
          {0, 1.6f - hairLength / 2, -0.12f});
    return p;
}

GameObject& Bottle(engine::Engine& e, GameObject& slide, Vec3 at, Color colour) {
    GameObject& b = Part(e, &slide, "Bottle", at);
    // With a mesh one unit tall, the glass reaches from 0 to 0.7, so the bottle stands on the
    // height it is placed at. The cap starts just above, at 0.705; a change to the glass height
    // has to move both centres.
    Shape(e, b, "Glass", {"cylinder", {0.35f, 0.7f, 0.35f}, colour}, {0, 0.35f, 0});
    Shape(e, b, "Cap", {"cylinder", {0.2f, 0.15f, 0.2f}, palette::kCap}, {0, 0.78f, 0});
    return b;
}

// The two blades share a centre at height 0.7 and lean 25 degrees to either side, so they cross
// there. Half a blade is 0.55 long, which puts the lower ends about 0.23 to the side at height
// 0.2, where the rings sit.
GameObject& Scissors(engine::Engine& e, GameObject& slide, Vec3 at) {
    GameObject& s = Part(e, &slide, "Scissors", at);
    s.GetTransform().SetLocalEulerAngles({0, 0, 0});
    GameObject& a =
        Shape(e, s, "Blade", {"box", {0.14f, 1.1f, 0.08f}, palette::kSteel}, {0, 0.7f, 0});
    a.GetTransform().SetLocalEulerAngles({0, 0, 25});
    GameObject& b =
        Shape(e, s, "Blade2", {"box", {0.14f, 1.1f, 0.08f}, palette::kDarkSteel}, {0, 0.7f, 0});
    b.GetTransform().SetLocalEulerAngles({0, 0, -25});
    Shape(e, s, "Ring", {"sphere", {0.3f, 0.3f, 0.1f}, palette::kDeadly}, {-0.25f, 0.2f, 0});
    Shape(e, s, "Ring2", {"sphere", {0.3f, 0.3f, 0.1f}, palette::kDeadly}, {0.25f, 0.2f, 0});
    return s;
}

// The still scene of slide `i` of `chapter`: mother and daughter, and what the caption speaks of.
// What stands on the stage joins `cast`, the group the stage's camera keeps in view.
void Tableau(engine::Engine& e, GameObject& slide, int chapter, int i,
             std::vector<engine::Ref<GameObject>>& cast) {
    // The floor is 0.1 thick and lowered by half of that, so its top is at height 0, where the
    // figures and bottles stand.
    Shape(e, slide, "Floor", {"box", {8, 0.1f, 5}, palette::kRoad}, {0, -0.05f, 2});
    // The daughter's hair lengthens with the chapter and within it: 0 on the first slide of the
    // first chapter, 0.6 + 0.3 = 0.9 on the last slide of the fourth.
    const float grown = 0.2f * static_cast<float>(chapter) + 0.15f * static_cast<float>(i);
    cast.emplace_back(Person(e, slide, "Daughter", kDaughter, grown, {-0.8f, 0, 1.5f}, 200));
    // The last slide leaves the mother out, because the scissors added below take nearly the same
    // spot.
    if (i != 2) cast.emplace_back(Person(e, slide, "Mother", kMother, 0.5f, {0.9f, 0, 1.8f}, 160));
    const Color bottles[] = {palette::kShampoo, palette::kConditioner, palette::kSwatchBox};
    // The first slide has no bottles. On the second they stand at x 0.2, 0.8 and 1.4; on the third
    // the row moves 0.8 to the left, to -0.6, 0 and 0.6. Adding the chapter to the colour index
    // changes which colour comes first.
    if (i >= 1)
        for (int b = 0; b < 3; ++b)
            cast.emplace_back(
                Bottle(e, slide, {0.2f + 0.6f * static_cast<float>(b) - 0.8f * (i == 2), 0, 3.4f},
                       bottles[(b + chapter) % 3]));
    if (i == 2) cast.emplace_back(Scissors(e, slide, {1.1f, 0, 1.8f}));
}

// The stage's camera frames the whole chapter's cast from behind and above, a little wider as
// the group spreads: at the cast's usual spread of about two units it sees as a 50-degree view.
void FrameTheCast(GameObject& eye, std::vector<engine::Ref<GameObject>> cast) {
    auto& group = eye.AddComponent<multiTargetCamera>();
    group.targets = std::move(cast);
    group.offset = {0, 2.6f, -6.95f};
    // maxZoom holds the narrower view and minZoom the wider one. A spread of 2 against the limiter
    // of 6 is a third of the way between them, 46 + 12 / 3 = 50 degrees, the same as the camera's
    // starting view.
    group.maxZoom = 46;
    group.minZoom = 58;
    group.zoomLimiter = 6;
}

// A full-screen canvas drawn in `order` over the stage.
GameObject& Canvas(engine::Engine& e, GameObject& parent, const char* name, int order) {
    GameObject& c = widgets::MakeFill(e, &parent, name);
    c.AddComponent<engine::ui::Canvas>().sortOrder = order;
    return c;
}

// White words on a dark band across the screen.
void Caption(engine::Engine& e, GameObject& canvas, const std::string& text, Vec2 at, float size) {
    GameObject& band = widgets::MakePanel(
        e, canvas, "Band", {{0.5f, 0.5f}, at, {1000, size * 2.6f}}, {0, 0, 0, 0.45f});
    widgets::MakeLabel(e, band, "Caption", {{0.5f, 0.5f}, {0, 0}, {960, size * 2.4f}}, text, size);
}

// The story's buttons keep one label size, whatever their word.
engine::ui::Button& Button(engine::Engine& e, GameObject& canvas, const char* name,
                           const char* label, Vec2 at, Vec2 size, Color colour) {
    GameObject& o = widgets::MakePanel(e, canvas, name, {{0.5f, 0.5f}, at, size}, colour);
    auto& button = o.AddComponent<engine::ui::Button>();
    widgets::MakeLabel(e, o, "Label", {{0.5f, 0.5f}, {0, 0}, size}, label, 64);
    return button;
}

// What waits for the story: the tuning and the track, held back, and the rest of the level under
// one held-back root. Nothing when the scene is not a level.
struct HeldBack {
    GameObject* levelManager = nullptr;
    GameObject* track = nullptr;
    GameObject* gameplay = nullptr;
};

std::optional<HeldBack> HoldBackTheLevel(engine::Engine& e, GameObject& anyRootOfTheLevel) {
    HeldBack held;
    std::vector<GameObject*> rest;
    for (const auto& root : anyRootOfTheLevel.OwningScene()->Roots()) {
        if (root->name == "LevelManager") {
            held.levelManager = root.get();
        } else if (root->name == "Track") {
            held.track = root.get();
        } else {
            rest.push_back(root.get());
        }
    }
    if (!held.levelManager || !held.track) return std::nullopt;
    held.gameplay = &Part(e, nullptr, "Gameplay");
    for (GameObject* o : rest) o->SetParent(held.gameplay, true);
    held.levelManager->SetActive(false);
    held.track->SetActive(false);
    held.gameplay->SetActive(false);
    return held;
}

// The stage far from the track, and the camera that looks at it.
GameObject& MakeStageCamera(engine::Engine& e, GameObject& story) {
    GameObject& eye = Part(e, &story, "StoryCamera", {0, 2.6f, -4.5f});
    eye.GetTransform().SetLocalEulerAngles({12, 0, 0});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.depth = 10;
    camera.fieldOfView = 50;
    camera.backgroundColor = palette::kSky;
    return eye;
}

// The chapter's three slides, the first one shown; what stands on them joins `cast`.
CutScene MakeSlides(engine::Engine& e, GameObject& story, int chapter,
                    std::vector<engine::Ref<GameObject>>& cast) {
    CutScene scene;
    scene.parent = story;
    scene.totalSlides = 3;
    for (int i = 0; i < 3; ++i) {
        GameObject& slide = Part(e, &story, "Slide" + std::to_string(i));
        Tableau(e, slide, chapter, i, cast);
        GameObject& words = Canvas(e, slide, "Words", 20);
        Caption(e, words, "Chapter " + std::to_string(chapter + 1), {0, kHeaderY}, 56);
        Caption(e, words, kChapters[static_cast<std::size_t>(chapter)][static_cast<std::size_t>(i)],
                {0, -520}, 52);
        if (i != 0) slide.SetActive(false);
        scene.slides.emplace_back(slide);
    }
    return scene;
}

// Back and Next turn the slides; the continue slide's Play hands over to the run.
GameObject& MakeButtons(engine::Engine& e, GameObject& story, CutSceneManager& manager) {
    GameObject& buttons = Canvas(e, story, "StoryButtons", 21);
    Button(e, buttons, "Back", "Back", {-300, -800}, {360, 150}, {0.6f, 0.6f, 0.65f, 1})
        .BindInScene(ENGINE_BIND(&manager, CutSceneManager::MoveSlideRight));
    Button(e, buttons, "Next", "Next", {300, -800}, {360, 150}, {0.93f, 0.36f, 0.55f, 1})
        .BindInScene(ENGINE_BIND(&manager, CutSceneManager::MoveSlideLeft));
    GameObject& continueSlide = Canvas(e, story, "ContinueSlide", 22);
    Caption(e, continueSlide, "Ready?", {0, 200}, 80);
    Button(e, continueSlide, "Play", "Play", {300, -800}, {360, 150}, {0.20f, 0.70f, 0.40f, 1})
        .BindInScene(ENGINE_BIND(&manager, CutSceneManager::EnableGameplay));
    continueSlide.SetActive(false);
    return continueSlide;
}

}  // namespace

bool ChapterLevel(int levelIndex) {
    return levelIndex >= 0 && levelIndex % kLevelsPerChapter == kLevelsPerChapter - 1;
}

bool ChapterDue(int levelIndex, int completed) {
    return ChapterLevel(levelIndex) && completed <= levelIndex;
}

bool StoryShown(int levelIndex) {
    return PlayerData::GetInt(ShownKey(levelIndex), 0) == 1;
}

void ForgetStoryShown(int levelIndex) {
    PlayerData::SetInt(ShownKey(levelIndex), 0);
}

void AddStoryChapterIfDue(engine::Engine& e, GameObject& anyRootOfTheLevel) {
    const int level = LevelNumber::Current();
    if (!ChapterDue(level, PlayerData::GetInt("Level", 0)) || StoryShown(level)) return;
    const int chapter =
        level / kLevelsPerChapter % static_cast<int>(kChapters.size());  // 5: 0, 10: 1

    // 1. The level waits, held back, while the story plays.
    const std::optional<HeldBack> held = HoldBackTheLevel(e, anyRootOfTheLevel);
    if (!held) return;  // not a level: nothing to hold back

    // 2. The stage with its camera, the chapter's slides and the buttons that turn them.
    GameObject& story = Part(e, nullptr, "CutScene", kStage);
    GameObject& eye = MakeStageCamera(e, story);
    auto& manager = story.AddComponent<CutSceneManager>();
    std::vector<engine::Ref<GameObject>> cast;
    CutScene scene = MakeSlides(e, story, chapter, cast);
    FrameTheCast(eye, std::move(cast));
    GameObject& continueSlide = MakeButtons(e, story, manager);

    // 3. The manager knows the slides and what to hand back, and shows the first slide.
    manager.cutScenes = {scene};
    manager.continueSlide = continueSlide;
    manager.gamePlay = *held->gameplay;
    manager.cutSceneObj = story;
    manager.levelManagerObj = *held->levelManager;
    manager.tileManagerObj = *held->track;
    manager.PlayCutscene(0);
    PlayerData::SetInt(ShownKey(level), 1);
}

}  // namespace scenes::game
