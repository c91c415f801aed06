#include "engine/render/WorldRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderView.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScaledCopies.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Engine {

namespace {

constexpr int MaxGroupDepth = 3;

struct Level {
    int layer;
    int order;
    float z;
    uint64_t id;
};

struct Item {
    Renderer* renderer;
    Affine2D toWorld;
    Level levels[MaxGroupDepth + 1];
    int depth;
};

bool Before(const Level& a, const Level& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return a.id < b.id;
}

bool ItemBefore(const Item& a, const Item& b) {
    int n = std::min(a.depth, b.depth);
    for (int i = 0; i < n; ++i) {
        if (a.levels[i].id == b.levels[i].id) continue; // the same group: look one level further in
        return Before(a.levels[i], b.levels[i]);
    }
    return a.depth < b.depth;
}

size_t& DrawCount() {
    static size_t count = 0;
    return count;
}

std::vector<Item> SortedItems() {
    const auto& active = Renderer::ActiveRenderers();
    std::vector<Item> items;
    items.reserve(active.size());
    bool anyGroup = SortingGroup::ActiveCount() > 0;
    SortingGroup* chain[16];
    for (Renderer* r : active) {
        Item item;
        item.renderer = r;
        item.toWorld = r->GetTransform().LocalToWorld();
        item.depth = 0;
        if (anyGroup) {
            int found = 0;
            for (GameObject* o = &r->GetGameObject(); o && found < 16; o = o->Parent())
                if (auto* g = o->GetComponent<SortingGroup>(); g && g->IsActiveAndEnabled())
                    chain[found++] = g;
            // Outermost first; the deepest groups beyond the limit fold into their ancestor.
            int take = std::min(found, MaxGroupDepth);
            for (int i = 0; i < take; ++i) {
                SortingGroup* g = chain[found - 1 - i];
                item.levels[item.depth++] = {SortingLayer::GetLayerValueFromID(g->SortingLayerID()),
                                             g->SortingOrder(), g->GetTransform().Position().z,
                                             g->InstanceId()};
            }
        }
        item.levels[item.depth++] = {SortingLayer::GetLayerValueFromID(r->SortingLayerID()),
                                     r->SortingOrder(), item.toWorld.tz, r->InstanceId()};
        items.push_back(item);
    }
    std::sort(items.begin(), items.end(), ItemBefore);
    return items;
}

} // namespace

std::vector<Renderer*> WorldRenderer::SortedRenderers() {
    std::vector<Renderer*> out;
    for (auto& item : SortedItems())
        out.push_back(item.renderer);
    return out;
}

std::vector<Renderer*> WorldRenderer::DrawOrder(const Camera& camera) {
    std::vector<Renderer*> out;
    for (auto& item : SortedItems())
        if (camera.InClipRange(item.toWorld.tz)) out.push_back(item.renderer);
    return out;
}

namespace {

// One renderer as drawn in one frame: everything its pixels depend on.
struct Drawn {
    Renderer* renderer;
    uint64_t id;
    Affine2D toWorld;
    RenderKey key;
    bool keyed;
    bool boxed = false; // screen holds every pixel the draw may touch
    SDL_Rect screen{0, 0, 0, 0};
    bool operator==(const Drawn& o) const {
        return keyed && o.keyed && id == o.id && renderer == o.renderer && key == o.key &&
               toWorld.a == o.toWorld.a && toWorld.b == o.toWorld.b && toWorld.c == o.toWorld.c &&
               toWorld.d == o.toWorld.d && toWorld.tx == o.toWorld.tx && toWorld.ty == o.toWorld.ty &&
               toWorld.tz == o.toWorld.tz;
    }
};

// One camera's view of the frame.
struct View {
    Camera* camera;
    float x, y, z, pixelsPerUnit, nearPlane, farPlane;
    Uint8 clear[3];
    bool clears;
    bool draws;
    bool operator==(const View& o) const {
        return camera == o.camera && x == o.x && y == o.y && z == o.z && pixelsPerUnit == o.pixelsPerUnit &&
               nearPlane == o.nearPlane && farPlane == o.farPlane && clear[0] == o.clear[0] &&
               clear[1] == o.clear[1] && clear[2] == o.clear[2] && clears == o.clears && draws == o.draws;
    }
};

// Every camera's view and what it draws, back to front.
struct WorldFrame {
    SDL_Renderer* renderer = nullptr;
    uint64_t generation = 0;
    int width = 0, height = 0;
    std::vector<View> views;
    std::vector<std::vector<Drawn>> lists;
    bool operator==(const WorldFrame&) const = default;
};

// The first camera's clear and the longest run of its first draws that stayed the same, drawn
// once into a texture of the frame's size. Copied over the frame it gives exactly the pixels of
// clearing and drawing them again, and the rest is drawn over it as usual.
struct StaticLayer {
    static constexpr size_t MinDraws = 8; // fewer are not worth a full-frame copy
    static constexpr int GrowAfter = 30;  // frames a longer still run waits before it is taken in
    SDL_Texture* texture = nullptr;
    SDL_Renderer* renderer = nullptr;
    uint64_t generation = 0;
    int width = 0, height = 0;
    View view{};
    std::vector<Drawn> draws; // what it holds; empty: nothing
    int growFrames = 0;

    void Release() {
        if (texture && generation == Display::Generation()) SDL_DestroyTexture(texture);
        texture = nullptr;
        draws.clear();
        growFrames = 0;
    }
};

struct WorldState {
    bool cachesEnabled = true;
    WorldFrame last;     // as drawn by the last world pass
    WorldFrame prepared; // worked out by this frame's unchanged test, for the pass itself
    bool hasPrepared = false;
    StaticLayer layer;
};

WorldState& State() {
    static auto* state = new WorldState(); // never destroyed: its texture goes with the renderer
    return *state;
}

Uint8 Byte(float v) {
    return static_cast<Uint8>(Clamp01(v) * 255.f + 0.5f);
}

// The pixels a keyed draw may touch, from its world bounds, with a margin for rounding and the
// smooth stretch. Sheared maps are drawn unsheared, so their bounds are not trusted.
void Box(Drawn& d, const View& view, const RenderContext& context) {
    const Affine2D& m = d.toWorld;
    if (std::fabs(m.a * m.c + m.b * m.d) > 1e-4f * (std::fabs(m.a * m.d) + std::fabs(m.b * m.c) + 1e-12f))
        return;
    Bounds b = d.renderer->GetBounds();
    RenderView v(context.Renderer, context.Width, context.Height, {view.x, view.y}, view.pixelsPerUnit);
    Vector2 low = v.ToPixels(b.Min().XY()), high = v.ToPixels(b.Max().XY());
    float x0 = std::min(low.x, high.x), x1 = std::max(low.x, high.x);
    float y0 = std::min(low.y, high.y), y1 = std::max(low.y, high.y);
    if (!(x1 - x0 < 1e6f && y1 - y0 < 1e6f)) return;
    constexpr int Margin = 3;
    d.screen = {static_cast<int>(std::floor(x0)) - Margin, static_cast<int>(std::floor(y0)) - Margin,
                static_cast<int>(std::ceil(x1) - std::floor(x0)) + 2 * Margin,
                static_cast<int>(std::ceil(y1) - std::floor(y0)) + 2 * Margin};
    d.boxed = true;
}

WorldFrame Prepare(const RenderContext& context) {
    WorldFrame frame;
    frame.renderer = context.Renderer;
    frame.generation = Display::Generation();
    frame.width = context.Width;
    frame.height = context.Height;
    auto cameras = Camera::AllCameras();
    if (cameras.empty()) return frame;
    auto items = SortedItems();
    for (Camera* camera : cameras) {
        Vector3 eye = camera->GetTransform().Position();
        Color c = camera->BackgroundColor();
        View view{camera,
                  eye.x,
                  eye.y,
                  eye.z,
                  context.Height / (2.f * camera->OrthographicSize()),
                  camera->NearClipPlane(),
                  camera->FarClipPlane(),
                  {Byte(c.r), Byte(c.g), Byte(c.b)},
                  camera->ClearFlags() == CameraClearFlags::SolidColor,
                  camera->OrthographicSize() > 0};
        std::vector<Drawn> list;
        if (view.draws)
            for (auto& item : items) {
                float distance = item.toWorld.tz - eye.z;
                if (distance < view.nearPlane || distance > view.farPlane) continue;
                Drawn d{item.renderer, item.renderer->InstanceId(), item.toWorld, {}, false};
                d.keyed = item.renderer->GetRenderKey(d.key);
                if (d.keyed) Box(d, view, context);
                list.push_back(d);
            }
        frame.views.push_back(view);
        frame.lists.push_back(std::move(list));
    }
    return frame;
}

void Clear(SDL_Renderer* renderer, const View& view) {
    SDL_SetRenderDrawColor(renderer, view.clear[0], view.clear[1], view.clear[2], 255);
    SDL_RenderClear(renderer);
}

RenderView ViewOf(const RenderContext& context, const View& view) {
    return RenderView(context.Renderer, context.Width, context.Height, {view.x, view.y}, view.pixelsPerUnit);
}

void DrawRange(const RenderView& view, const std::vector<Drawn>& list, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
        list[i].renderer->Draw(view, list[i].toWorld);
        ++DrawCount();
    }
}

// How many first draws of list are the same as in the last frame's list of the same view.
size_t StillRun(const WorldFrame& last, const WorldFrame& now, const std::vector<Drawn>& list) {
    if (last.renderer != now.renderer || last.generation != now.generation || last.width != now.width ||
        last.height != now.height || last.views.empty() || !(last.views[0] == now.views[0]))
        return 0;
    const auto& before = last.lists[0];
    size_t n = 0;
    while (n < list.size() && n < before.size() && list[n] == before[n])
        ++n;
    return n;
}

// Where the draws after the kept layer differ from the last frame's, when each changed draw can
// tell the pixels it may touch, now and before; nothing when the lists do not line up.
std::optional<SDL_Rect> ChangedArea(const std::vector<Drawn>& now, const std::vector<Drawn>& before,
                                    size_t from, const RenderContext& context) {
    if (now.size() != before.size()) return std::nullopt;
    SDL_Rect area{0, 0, 0, 0};
    bool any = false;
    for (size_t i = from; i < now.size(); ++i) {
        if (now[i] == before[i]) continue;
        if (now[i].renderer != before[i].renderer || now[i].id != before[i].id || !now[i].boxed ||
            !before[i].boxed)
            return std::nullopt;
        for (const SDL_Rect* r : {&now[i].screen, &before[i].screen}) {
            if (any)
                SDL_UnionRect(&area, r, &area);
            else
                area = *r;
            any = true;
        }
    }
    if (!any) return std::nullopt;
    const SDL_Rect whole{0, 0, context.Width, context.Height};
    SDL_Rect inside;
    if (!SDL_IntersectRect(&area, &whole, &inside)) return std::nullopt;
    // Past half the frame a partial redraw saves little.
    if (static_cast<long>(inside.w) * inside.h * 2 > static_cast<long>(context.Width) * context.Height)
        return std::nullopt;
    return inside;
}

// Redraws only where the draws after the kept layer changed; the rest of the frame holds the
// last frame, which nothing else changed (RenderPipeline::OnlyChanged). A draw whose pixels a
// clip would shift makes it redraw the whole view instead. True when it was drawn that way.
bool DrawChangedPart(const RenderContext& context, const WorldFrame& frame, const WorldFrame& last) {
    StaticLayer& layer = State().layer;
    const auto& list = frame.lists[0];
    if (last.lists.size() != 1 || !(last.views[0] == frame.views[0])) return false;
    auto area = ChangedArea(list, last.lists[0], layer.draws.size(), context);
    if (!area) return false;
    SDL_Renderer* renderer = context.Renderer;
    const size_t sensitiveBefore = RenderView::ClipSensitiveDraws();
    const size_t countBefore = DrawCount();
    SDL_RenderSetClipRect(renderer, &*area);
    SDL_SetTextureBlendMode(layer.texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, layer.texture, nullptr, nullptr);
    RenderView view = ViewOf(context, frame.views[0]);
    for (size_t i = layer.draws.size(); i < list.size(); ++i)
        if (!list[i].boxed || SDL_HasIntersection(&list[i].screen, &*area)) {
            list[i].renderer->Draw(view, list[i].toWorld);
            ++DrawCount();
        }
    if (RenderView::ClipSensitiveDraws() != sensitiveBefore) {
        SDL_RenderSetClipRect(renderer, nullptr);
        DrawCount() = countBefore;
        return false;
    }
    RenderPipeline::SetPartial(*area);
    return true;
}

// The first camera's view through the static layer: true when it was drawn that way.
bool DrawThroughLayer(const RenderContext& context, const WorldFrame& frame) {
    auto& state = State();
    StaticLayer& layer = state.layer;
    const View& view = frame.views[0];
    const auto& list = frame.lists[0];
    if (layer.texture && (layer.renderer != context.Renderer || layer.generation != Display::Generation() ||
                          layer.width != context.Width || layer.height != context.Height))
        layer.Release();

    bool holds = !layer.draws.empty() && layer.view == view && layer.draws.size() <= list.size() &&
                 std::equal(layer.draws.begin(), layer.draws.end(), list.begin());
    size_t still = StillRun(state.last, frame, list);
    if (!holds) {
        layer.draws.clear();
        layer.growFrames = 0;
    }
    layer.growFrames = holds && still > layer.draws.size() ? layer.growFrames + 1 : 0;
    bool rebuild = (!holds && still >= StaticLayer::MinDraws) || layer.growFrames >= StaticLayer::GrowAfter;

    SDL_Renderer* renderer = context.Renderer;
    if (rebuild) {
        if (!layer.texture) {
            layer.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                              context.Width, context.Height);
            layer.renderer = renderer;
            layer.generation = Display::Generation();
            layer.width = context.Width;
            layer.height = context.Height;
        }
        SDL_Texture* frameTarget = SDL_GetRenderTarget(renderer);
        if (!layer.texture || SDL_SetRenderTarget(renderer, layer.texture) != 0) {
            layer.Release();
            SDL_SetRenderTarget(renderer, frameTarget);
            return false;
        }
        SDL_RenderSetViewport(renderer, nullptr);
        Clear(renderer, view);
        DrawRange(ViewOf(context, view), list, 0, still);
        DrawCount() -= still; // counted when drawn into the frame below
        SDL_SetRenderTarget(renderer, frameTarget);
        SDL_RenderSetViewport(renderer, nullptr);
        layer.view = view;
        layer.draws.assign(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(still));
        layer.growFrames = 0;
    }
    if (layer.draws.empty()) return false;
    if (!rebuild && frame.views.size() == 1 && RenderPipeline::OnlyChanged("World") &&
        DrawChangedPart(context, frame, state.last))
        return true;
    SDL_SetTextureBlendMode(layer.texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, layer.texture, nullptr, nullptr);
    DrawCount() += layer.draws.size();
    DrawRange(ViewOf(context, view), list, layer.draws.size(), list.size());
    return true;
}

} // namespace

bool WorldRenderer::Unchanged(const RenderContext& context) {
    auto& state = State();
    state.prepared = Prepare(context);
    state.hasPrepared = true;
    if (!state.cachesEnabled || !ScaledCopies::Applies(context.Renderer)) return false;
    for (const auto& list : state.prepared.lists)
        for (const Drawn& d : list)
            if (!d.keyed) return false;
    return state.prepared == state.last;
}

void WorldRenderer::Render(const RenderContext& context) {
    auto& state = State();
    DrawCount() = 0;
    WorldFrame frame = state.hasPrepared ? std::move(state.prepared) : Prepare(context);
    state.hasPrepared = false;
    state.prepared = {};
    bool layered = state.cachesEnabled && ScaledCopies::Applies(context.Renderer);
    if (!layered) state.layer.Release();
    for (size_t v = 0; v < frame.views.size(); ++v) {
        const View& view = frame.views[v];
        if (v == 0 && layered && view.clears && view.draws && DrawThroughLayer(context, frame)) continue;
        if (view.clears) Clear(context.Renderer, view);
        if (!view.draws) continue;
        DrawRange(ViewOf(context, view), frame.lists[v], 0, frame.lists[v].size());
    }
    state.last = std::move(frame);
}

bool WorldRenderer::ClearsFrame() {
    auto cameras = Camera::AllCameras();
    return !cameras.empty() && cameras.front()->ClearFlags() == CameraClearFlags::SolidColor;
}

void WorldRenderer::SetCachesEnabled(bool enabled) {
    auto& state = State();
    state.cachesEnabled = enabled;
    ScaledCopies::SetEnabled(enabled);
    if (!enabled) {
        state.layer.Release();
        state.last = {};
    }
}

bool WorldRenderer::CachesEnabled() {
    return State().cachesEnabled;
}

size_t WorldRenderer::CachedDrawCount() {
    return State().layer.draws.size();
}

size_t WorldRenderer::LastDrawCount() {
    return DrawCount();
}

} // namespace Engine
