#pragma once
// The story told between levels: at the start of every fifth level (5, 10, 15 ...) while that level
// is not yet won, a chapter of three still slides plays before the run, made of
// the game's own figures, bottles and road pieces on a small stage, with a caption, back and next
// buttons and a last slide whose Play button hands over to the level. A chapter plays once: the
// level stores that it was shown, and a retry goes straight to the run until the player asks for
// the story again (the level's STORY button, which forgets the mark). Replaying a won level, or
// any other level, goes straight to the run too.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes::game {

// True when the level with this stored index ("SelectedLevel") opens with a chapter, given the
// number of levels completed ("Level").
[[nodiscard]] bool ChapterDue(int levelIndex, int completed);

// Whether the level with this stored index tells a chapter at all (every fifth level).
[[nodiscard]] bool ChapterLevel(int levelIndex);

// The level's mark that its chapter was shown, kept under "storyShown" and the level's index.
[[nodiscard]] bool StoryShown(int levelIndex);
void ForgetStoryShown(int levelIndex);

// Adds the chapter for the level being built, when one is due: the level's tuning ("LevelManager")
// and track ("Track") wait inactive, and every other root of the scene goes under one "Gameplay"
// root that waits too, until the chapter's Play button enables them in that order.
void AddStoryChapterIfDue(engine::Engine& e, engine::GameObject& anyRootOfTheLevel);

}  // namespace scenes::game
