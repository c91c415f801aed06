#include "engine/render/WorldRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderView.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"

#include <algorithm>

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

void WorldRenderer::Render(const RenderContext& context) {
    DrawCount() = 0;
    auto cameras = Camera::AllCameras();
    if (cameras.empty()) return;
    auto items = SortedItems();
    for (Camera* camera : cameras) {
        if (camera->ClearFlags() == CameraClearFlags::SolidColor) {
            Color c = camera->BackgroundColor();
            SDL_SetRenderDrawColor(context.Renderer, static_cast<Uint8>(Clamp01(c.r) * 255.f + 0.5f),
                                   static_cast<Uint8>(Clamp01(c.g) * 255.f + 0.5f),
                                   static_cast<Uint8>(Clamp01(c.b) * 255.f + 0.5f), 255);
            SDL_RenderClear(context.Renderer);
        }
        if (camera->OrthographicSize() <= 0) continue;
        Vector3 eye = camera->GetTransform().Position();
        RenderView view(context.Renderer, context.Width, context.Height, eye.XY(),
                        context.Height / (2.f * camera->OrthographicSize()));
        for (auto& item : items) {
            float distance = item.toWorld.tz - eye.z;
            if (distance < camera->NearClipPlane() || distance > camera->FarClipPlane()) continue;
            item.renderer->Draw(view, item.toWorld);
            ++DrawCount();
        }
    }
}

size_t WorldRenderer::LastDrawCount() {
    return DrawCount();
}

} // namespace Engine
