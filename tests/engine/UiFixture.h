#pragma once
// A clean world with a portrait screen of the canvas scaler's reference size (one canvas unit is
// one pixel), and helpers to build UI objects for the UI toolkit's tests.
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/Screen.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/widgets/Image.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

namespace Testing {

class UiFixture : public WorldFixture {
protected:
    static constexpr int ScreenWidth = 1080;
    static constexpr int ScreenHeight = 1920;

    void SetUp() override {
        WorldFixture::SetUp();
        Engine::Screen::SetSize(ScreenWidth, ScreenHeight);
    }
    void TearDown() override {
        WorldFixture::TearDown();
        Engine::Screen::ClearSize();
    }

    // A root canvas with a scaler, covering the screen.
    Engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        auto* rect = Engine::RectTransform::Create(name);
        rect->GetGameObject().AddComponent<Engine::CanvasScaler>();
        auto* canvas = rect->GetGameObject().AddComponent<Engine::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        return canvas;
    }

    // A child rectangle anchored at its parent's centre.
    static Engine::RectTransform* MakeRect(Engine::GameObject* parent, const std::string& name,
                                           Engine::Vector2 size = {100, 100}, Engine::Vector2 position = {}) {
        auto* rect = Engine::RectTransform::Create(name, parent);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    }

    // An image (plain rectangle) that catches presses, anchored at its parent's centre.
    static Engine::Image* MakeImage(Engine::GameObject* parent, const std::string& name,
                                    Engine::Vector2 size = {100, 100}, Engine::Vector2 position = {}) {
        auto* rect = MakeRect(parent, name, size, position);
        return rect->GetGameObject().AddComponent<Engine::Image>();
    }

    // A full-screen image on its own root canvas.
    Engine::Image* MakeScreenImage(const std::string& name, int sortingOrder) {
        Engine::Canvas* canvas = MakeCanvas(name + "Canvas", sortingOrder);
        auto* rect = Engine::RectTransform::Create(name, ObjectOf(canvas));
        rect->Stretch();
        return rect->GetGameObject().AddComponent<Engine::Image>();
    }

    static Engine::GameObject* ObjectOf(Engine::Component* component) { return &component->GetGameObject(); }
};

inline void ExpectRectNear(const Engine::Rect& actual, const Engine::Rect& expected,
                           float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

} // namespace Testing
