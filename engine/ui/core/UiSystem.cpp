/*
 * Runs the UI's frame: it lays out the root canvases, flattens their hierarchies into one ordered
 * list of graphics, and uses that list both to paint and to hit-test, so what is drawn on top is
 * also hit first. Layout runs after Update and again whenever a frame is recorded. The canvas pass
 * works on recorded draw commands: its unchanged test records the frame and compares it with the
 * last one drawn, and the draw step replays that recording instead of building a second one.
 */
#include "engine/ui/core/UiSystem.h"

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/ContentSizeFitter.h"
#include "engine/ui/core/EventSystem.h"
#include "engine/ui/core/Graphic.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/LayoutGroup.h"
#include "engine/ui/core/RectMask.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/draw/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace Engine {

namespace {

bool g_installed = false;

// Nested canvases are left out because the walks below reach them through their root's hierarchy;
// listing them here would lay them out and draw them twice.
std::vector<Canvas*> RootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : World::FindObjectsOfType<Canvas>(true))
        if (canvas->GetGameObject().ActiveInHierarchy() && canvas->IsRootCanvas()) roots.push_back(canvas);
    return roots;
}

void LayoutTree(GameObject& object) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    // Fitting comes before arranging, and both before the children, so a group arranges within its
    // fitted size and each child starts from what its parent gave it.
    if (auto* fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled()) fitter->Fit();
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->Enabled()) group->Arrange();
    for (size_t i = 0; i < object.ChildCount(); ++i)
        LayoutTree(*object.Child(i));
}

// An empty first clip means unrestricted. Rectangles that don't meet give zero size, not a
// negative one: x ranges 0 to 10 and 20 to 30 give x0 = 20, x1 = 10 and width 0.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

struct Batch {
    int order = 0;
    std::vector<UiSystem::DrawItem> items;
};

struct Walk {
    // Visit keeps pointers to batches across its recursion while nested canvases append more. A
    // deque leaves those pointers valid on push_back; a vector could move its elements and leave
    // them dangling.
    std::deque<Batch> batches;
    Affine2D toScreen; // of the root canvas being walked

    // The batch, sorting canvas, clip and raycast flag are passed by value, so what an object
    // changes reaches its own graphics and descendants but not its siblings.
    void Visit(GameObject& object, Batch* batch, const Canvas* sorting, std::optional<Rect> clip,
               bool raycastable) {
        if (!object.ActiveSelf() || object.IsDestroyed()) return;
        if (auto* canvas = object.GetComponent<Canvas>()) {
            if (!canvas->Enabled()) return;
            // A root arrives without a batch and so opens one. A nested canvas without override
            // sorting stays in the current batch, and its graphics keep the outer sorting canvas.
            if (!batch || canvas->OverrideSorting()) {
                batches.push_back({canvas->SortingOrder(), {}});
                batch = &batches.back();
                sorting = canvas;
            }
        }
        if (auto* raycaster = object.GetComponent<GraphicRaycaster>(); raycaster && !raycaster->Enabled())
            raycastable = false;
        if (auto* mask = object.GetComponent<RectMask>(); mask && mask->Enabled()) {
            if (auto* rect = object.GetComponent<RectTransform>()) {
                Rect world = rect->WorldRect();
                Vector3 a = toScreen.Apply({world.x, world.y, 0});
                Vector3 b = toScreen.Apply({world.xMax(), world.yMax(), 0});
                // The mapping to the screen may flip an axis, so the corners are put in order
                // here. Nested masks narrow the clip further, and the mask's own graphics are
                // clipped too, as they are collected afterwards.
                clip = Intersect(clip, {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                                        std::fabs(b.y - a.y)});
            }
        }
        for (Graphic* graphic : object.GetComponents<Graphic>())
            if (graphic->Enabled()) batch->items.push_back({graphic, sorting, toScreen, clip, raycastable});
        for (size_t i = 0; i < object.ChildCount(); ++i)
            Visit(*object.Child(i), batch, sorting, clip, raycastable);
    }
};

// What the canvases drew into one frame, call by call. Textures are compared by address, so a
// renderer copy made since (which may take a freed one's address) counts as a change.
struct CanvasFrame {
    SDL_Renderer* renderer = nullptr;
    int height = 0;
    uint64_t uploads = 0;
    std::vector<UiDrawCommand> commands;
    bool operator==(const CanvasFrame&) const = default;
};

// Carries a recording from the unchanged test to the draw step. The flag tells whether prepared
// holds a frame that hasn't been drawn yet.
struct CanvasFrames {
    CanvasFrame last;     // as drawn last
    CanvasFrame prepared; // recorded for this frame by the unchanged test
    bool hasPrepared = false;
};

CanvasFrames& Frames() {
    static CanvasFrames frames;
    return frames;
}

// Lays the canvases out and records what they draw.
CanvasFrame Record(const RenderContext& frame) {
    CanvasFrame recorded;
    recorded.renderer = frame.Renderer;
    recorded.height = frame.Height;
    UiPainter painter(frame.Renderer, frame.Height, &recorded.commands);
    UiSystem::LayoutNow();
    UiSystem::Draw(painter);
    // Read after drawing, so uploads made while the canvases draw are part of the count.
    recorded.uploads = Texture::Uploads();
    return recorded;
}

} // namespace

void UiSystem::Install() {
    if (g_installed) return;
    // Set before anything is registered, so a nested call during the set-up returns at once
    // instead of adding every hook twice.
    g_installed = true;
    // After the Update phase's systems (tweens of sizes and anchored positions land first) and
    // before LateUpdate, so scroll views see this frame's content; again just before drawing.
    World::AddSystem(
        FramePhase::Update, [] { LayoutNow(); }, 1000);
    RenderPipeline::AddPass(
        "Canvases", RenderPipeline::CanvasOrder,
        [](const RenderContext& frame) {
            auto& frames = Frames();
            // Without a preceding test the frame is recorded on the spot. The recording is moved
            // out, so the flag must drop before the next draw.
            CanvasFrame drawn = frames.hasPrepared ? std::move(frames.prepared) : Record(frame);
            frames.hasPrepared = false;
            UiPainter::Replay(frame.Renderer, drawn.commands);
            frames.last = std::move(drawn);
        },
        [](const RenderContext& frame) {
            auto& frames = Frames();
            frames.prepared = Record(frame);
            frames.hasPrepared = true;
            // The comparison is with the last frame drawn, not the last one tested. A recording
            // that no draw picks up is overwritten by the next test.
            return frames.prepared == frames.last;
        });

    // The UI hears the pointer before the world's colliders.
    PointerLayer layer;
    layer.Down = [](const PointerEventData& data) {
        return EventSystem::PointerDown(data.Position, data.PointerId);
    };
    layer.Move = [](const PointerEventData& data) {
        EventSystem::PointerMove(data.Position, data.PointerId);
    };
    layer.Up = [](const PointerEventData& data) { EventSystem::PointerUp(data.Position, data.PointerId); };
    layer.Covers = [](Vector2 point) { return EventSystem::IsPointerOverUi(point); };
    Input::AddPointerLayer(std::move(layer), UiPointerLayerOrder);
    // Hover highlights follow the mouse between presses (after the input module's own phase).
    World::AddSystem(
        FramePhase::Input,
        [] {
            // Skipped while the pointer is held, so hovering doesn't interfere with a press or
            // drag in progress.
            if (!Input::PointerHeld()) EventSystem::Hover(Input::PointerPosition());
        },
        -900);

    // Typed text, keys and the wheel come straight from the program loop's events.
    App::EventReceived().Add([](const SDL_Event& e) {
        switch (e.type) {
        case SDL_TEXTINPUT:
            EventSystem::TextInput(e.text.text);
            break;
        case SDL_KEYDOWN:
            EventSystem::KeyDown(e.key.keysym.sym, e.key.keysym.mod);
            break;
        case SDL_MOUSEWHEEL:
            EventSystem::Scroll(Input::PointerPosition(),
                                {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
            break;
        default:
            break;
        }
    });
}

void UiSystem::LayoutNow() {
    for (Canvas* canvas : RootCanvases()) {
        canvas->PlaceOnScreen();
        LayoutTree(canvas->GetGameObject());
        // Positions are written last, once fitting and arranging have settled the sizes they
        // depend on.
        if (auto* rect = canvas->GetComponent<RectTransform>()) rect->Refresh();
    }
}

std::vector<UiSystem::DrawItem> UiSystem::DrawList() {
    Walk walk;
    for (Canvas* canvas : RootCanvases()) {
        // Must be set before the visit, which copies it into each item.
        walk.toScreen = canvas->WorldToScreen();
        walk.Visit(canvas->GetGameObject(), nullptr, nullptr, std::nullopt, true);
    }
    // Sorting pointers avoids moving the item lists. Stability keeps equal orders as found:
    // batches A, B and C with orders 0, 5 and 0 come out as A, C, B.
    std::vector<Batch*> ordered;
    for (Batch& b : walk.batches)
        ordered.push_back(&b);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Batch* a, const Batch* b) { return a->order < b->order; });
    std::vector<DrawItem> out;
    for (Batch* b : ordered)
        out.insert(out.end(), b->items.begin(), b->items.end());
    return out;
}

// Rebuilds the draw list on each call and walks it backwards, so hits reflect the current
// hierarchy. The cheap flag and clip tests come before the graphic's own hit test.
std::vector<Graphic*> UiSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<Graphic*> hits;
    auto items = DrawList();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->Raycastable || !it->Target->RaycastTarget()) continue;
        if (it->Clip && !it->Clip->Contains(screenPoint)) continue;
        if (it->Target->HitTest(screenPoint)) hits.push_back(it->Target);
    }
    return hits;
}

Graphic* UiSystem::Raycast(Vector2 screenPoint) {
    auto hits = RaycastAll(screenPoint);
    // The first hit is the topmost; null means nothing under the point catches presses.
    return hits.empty() ? nullptr : hits.front();
}

void UiSystem::Draw(UiPainter& painter) {
    for (const DrawItem& item : DrawList()) {
        painter.SetWorldToScreen(item.WorldToScreen);
        painter.SetClip(item.Clip);
        item.Target->Draw(painter);
    }
    // Restores the defaults, so later use of the painter doesn't inherit the last item's transform
    // and clip.
    painter.SetWorldToScreen({});
    painter.SetClip(std::nullopt);
}

} // namespace Engine
