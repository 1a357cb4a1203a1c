#pragma once
// Turns a scroll view into a row (or column) of full-size pages: on its first frame it sizes the
// content to one page per active child and lays the children side by side, then it glides from
// page to page. Every drag moves exactly one page in the drag's direction, however short; next
// and previous do the same from buttons. The buttons hide at the ends (read from the scrollbar),
// and indicator icons can mark the current page. Its debug lines go to the log with fixed texts.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

class ScrollSnapRect : public engine::Component, public engine::ui::DragHandler {
  public:
    // scene fields
    std::int32_t startingPage = 0;
    float decelerationRate = 10;
    engine::Ref<engine::GameObject> prevButton;
    engine::Ref<engine::GameObject> nextButton;
    std::shared_ptr<const engine::ui::Picture> unselectedPage;
    std::shared_ptr<const engine::ui::Picture> selectedPage;
    engine::Ref<engine::GameObject> pageSelectionIcons;

    // run-time state (public, expected to start at 0)
    std::int32_t _pageCount = 0;
    std::int32_t _currentPage = 0;

    // lifecycle
    void OnFirstFrame() override;
    void OnFrame() override;

    // drag events of the scroll view
    void OnBeginDrag(const engine::ui::PointerEventData& event) override;
    void OnDrag(const engine::ui::PointerEventData& event) override;
    void OnEndDrag(const engine::ui::PointerEventData& event) override;

    // operations
    void NextScreen();
    void PreviousScreen();
    void ResetFromDelete();

    [[nodiscard]] bool Gliding() const { return _lerp; }

  private:
    void TakeScrollView();
    void CountPages(bool logNames);
    void ChooseDirection();
    void SetPagePositions();
    void SetPage(std::int32_t aPageIndex);
    void LerpToPage(std::int32_t aPageIndex);
    [[nodiscard]] std::int32_t GetNearestPage() const;
    void InitPageSelection();
    void SetPageSelection(std::int32_t aPageIndex);
    void FinishGlide();
    void UpdateButtons();
    void Reset();
    [[nodiscard]] std::int32_t ClampPage(std::int32_t page) const;

    engine::Ref<engine::ui::ScrollView> _scrollRectComponent;
    engine::Ref<engine::ui::RectTransform> _scrollRectRect;
    engine::Ref<engine::ui::RectTransform> _container;
    bool _horizontal = true;
    bool _lerp = false;
    engine::Vec2 _lerpTo{};
    std::vector<engine::Vec2> _pagePositions;
    bool _dragging = false;
    engine::Vec2 _startPosition{};
    engine::Vec2 _pointerMoved{};  // the finger's movement since the drag's start
    bool _showPageSelection = false;
    std::int32_t _previousPageSelectionIndex = -1;
    std::vector<engine::Ref<engine::ui::Image>> _pageSelectionImages;
};
