/*
 * Builds the house-ad card from plain rectangles, images, labels and buttons, then wires it to the
 * components that run it. The objects come first, because the downloader and the mirror are handed
 * references to the finished card and shade.
 */
#include "scenes/HouseAdPanel.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsDownloader.h"
#include "game/ads/HouseadsActivate.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

GameObject& Element(engine::Engine& e, GameObject& parent, std::string name, Vec2 at, Vec2 size) {
    GameObject& o = e.CreateObject(std::move(name), &parent);
    auto& r = o.AddComponent<engine::ui::RectTransform>();
    r.anchoredPosition = at;
    r.sizeDelta = size;
    return o;
}

engine::ui::Text& Label(engine::Engine& e, GameObject& parent, const char* text, float size) {
    // The label copies its parent's size at this moment, so the parent needs its RectTransform and
    // final size beforehand; a later resize does not carry over.
    GameObject& o = Element(e, parent, "Label", {0, 0},
                            parent.GetComponent<engine::ui::RectTransform>()->sizeDelta);
    auto& t = o.AddComponent<engine::ui::Text>();
    t.text = text;
    t.fontSize = size;
    return t;
}

}  // namespace

void BuildHouseAdPanel(engine::Engine& e, GameObject& canvas) {
    GameObject& shade = Element(e, canvas, "HouseAdShade", {0, 0}, {0, 0});
    auto& sr = *shade.GetComponent<engine::ui::RectTransform>();
    // Anchors at opposite corners with a size of zero stretch the shade over the whole canvas,
    // whatever its resolution.
    sr.anchorMin = {0, 0};
    sr.anchorMax = {1, 1};
    shade.AddComponent<engine::ui::Image>().color = {0, 0, 0, 0.55f};
    shade.SetActive(false);

    // The card: the picture fills it; the name and the buttons sit below the picture.
    GameObject& panel = Element(e, canvas, "HouseAd", {0, 60}, {760, 760});
    auto& picture = panel.AddComponent<engine::ui::Image>();
    picture.rounded = true;
    // Creation order sets the child index: the name must stay child 0 and the install button child
    // 1, so add new children of the card after these two.
    GameObject& name = Element(e, panel, "GameName", {0, -450}, {760, 110});
    auto& band = name.AddComponent<engine::ui::Image>();
    band.color = {0.15f, 0.15f, 0.2f, 1};
    band.rounded = true;
    Label(e, name, "", 64);
    GameObject& install = Element(e, panel, "Install", {0, -620}, {560, 150});
    auto& ii = install.AddComponent<engine::ui::Image>();
    ii.color = {0.20f, 0.70f, 0.40f, 1};
    ii.rounded = true;
    install.AddComponent<engine::ui::Button>();
    Label(e, install, "Install", 64);
    GameObject& close = Element(e, panel, "Close", {350, 350}, {110, 110});
    auto& ci = close.AddComponent<engine::ui::Image>();
    ci.color = {0.15f, 0.15f, 0.2f, 0.85f};
    ci.rounded = true;
    Label(e, close, "X", 60);

    // This component sits on the canvas, not on the card, so it is not part of the object that
    // gets shown and hidden.
    auto& downloader = canvas.AddComponent<houseAds::AdsDownloader>();
    downloader.houseAd = panel;
    // The close button is added only now because its binding takes the downloader's address, which
    // has to exist first.
    close.AddComponent<engine::ui::Button>().BindInScene(
        ENGINE_BIND(&downloader, houseAds::AdsDownloader::CloseHouseAd));
    auto& mirror = canvas.AddComponent<houseAds::HouseadsActivate>();
    mirror.Listner = shade;
    mirror.activater = panel;
}

}  // namespace scenes
