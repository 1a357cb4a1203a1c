#pragma once
// Draws the user interface from the engine's widget components over the world: images (colour,
// picture, fill amount, rounded corners), texts with a soft dark outline, sliders and scrollbars,
// buttons with a shadow, a dimmed look when not interactable and a press that sinks in and
// springs back. Scroll views clip their content.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Wording.h"
#include "platform/gles/QuadBatch.h"
#include "platform/gles/TextCache.h"
#include "platform/gles/UiTree.h"

namespace platform::gles {

// Button press feedback: the drawn scale of each button, easing toward 0.92 while it is held and
// back to 1 (with a little overshoot) when let go or just clicked by code.
class PressFeedback {
  public:
    void Update(const std::vector<UiNode>& nodes, const engine::GameObject* pressed, double now,
                float dt);
    [[nodiscard]] float ScaleOf(const engine::GameObject& object) const;

  private:
    struct State {
        float scale = 1;
        float speed = 0;
    };
    std::map<const engine::GameObject*, State> states_;
};

class UiRenderer {
  public:
    explicit UiRenderer(TextCache& text) : text_(text) {}

    // Labels show what `wording` makes of their texts.
    void Draw(const std::vector<UiNode>& nodes, engine::ui::Wording& wording, QuadBatch& batch,
              int width, int height);

  private:
    void DrawNode(const UiNode& node, QuadBatch& batch);
    void DrawImage(const UiNode& node, const engine::ui::Image& image, bool button,
                   QuadBatch& batch);
    void DrawText(const UiNode& node, QuadBatch& batch);
    void DrawSlider(const UiNode& node, QuadBatch& batch);
    void DrawScrollbar(const UiNode& node, QuadBatch& batch);
    void SetClip(const std::optional<engine::Rect>& clip, QuadBatch& batch);
    GLuint PictureTexture(const std::shared_ptr<const engine::ui::Picture>& picture);

    struct PictureTextureEntry {
        std::weak_ptr<const engine::ui::Picture> picture;
        GlTexture texture;
    };
    TextCache& text_;
    std::map<const engine::ui::Picture*, PictureTextureEntry> pictures_;
    std::optional<engine::Rect> clip_;
    int height_ = 0;
    engine::ui::Wording* wording_ = nullptr;
};

}  // namespace platform::gles
