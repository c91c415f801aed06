/*
 * Turns UI triangles into SDL geometry, either sent straight to the renderer or stored as commands
 * for Replay. DrawQuad builds four vertices and goes through DrawTriangles, which maps them to
 * output pixels and attaches the clip last set by SetClip. Both paths end in Submit, so a recorded
 * draw gets the same blend and texture state as a direct one. The world-to-screen map and the clip
 * are read when a draw is made, so they must be set before it; later changes leave recorded
 * commands alone.
 */
#include "engine/ui/draw/UiPainter.h"

#include "engine/render/Geometry.h"
#include "engine/render/RenderPipeline.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {

namespace {
Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255.f));
}
} // namespace

Rect UiPainter::ToScreen(const Rect& world) const {
    // Two opposite corners are mapped; min and fabs keep the origin lowest and the size positive
    // when the map mirrors an axis.
    Vector3 a = _worldToScreen.Apply({world.x, world.y, 0});
    Vector3 b = _worldToScreen.Apply({world.xMax(), world.yMax(), 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

bool UiDrawCommand::operator==(const UiDrawCommand& o) const {
    // Clip counts only when both commands are clipped, because an unclipped one still carries
    // whatever rectangle was set earlier. The empty test keeps memcmp from being given null data
    // pointers.
    return Texture == o.Texture && Additive == o.Additive && Clipped == o.Clipped &&
           (!Clipped || SDL_RectEquals(&Clip, &o.Clip)) && Indices == o.Indices &&
           Vertices.size() == o.Vertices.size() &&
           (Vertices.empty() ||
            std::memcmp(Vertices.data(), o.Vertices.data(), Vertices.size() * sizeof(SDL_Vertex)) == 0);
}

namespace {
void Submit(SDL_Renderer* renderer, const UiDrawCommand& c) {
    SDL_BlendMode blend = c.Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (c.Texture) {
        SDL_SetTextureBlendMode(c.Texture, blend);
        // Sprites are shared with the world's renderers, which tint through the texture.
        SDL_SetTextureColorMod(c.Texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(c.Texture, 255);
    } else {
        SDL_SetRenderDrawBlendMode(renderer, blend);
    }
    Geometry::Render(renderer, c.Texture, c.Vertices, c.Indices);
    // Put back because the texture is shared: a later draw that sets no blend mode of its own
    // would otherwise still add.
    if (c.Texture && c.Additive) SDL_SetTextureBlendMode(c.Texture, SDL_BLENDMODE_BLEND);
}
} // namespace

void UiPainter::Replay(SDL_Renderer* renderer, const std::vector<UiDrawCommand>& commands) {
    // A frame redrawn only in part is drawn inside that part alone.
    const SDL_Rect* partial = RenderPipeline::Partial();
    for (const UiDrawCommand& c : commands) {
        if (partial) {
            SDL_Rect clip = *partial;
            // A command whose clip misses the redrawn part has no pixel to change there, so it is
            // skipped.
            if (c.Clipped && !SDL_IntersectRect(&c.Clip, partial, &clip)) continue;
            SDL_RenderSetClipRect(renderer, &clip);
        } else {
            SDL_RenderSetClipRect(renderer, c.Clipped ? &c.Clip : nullptr);
        }
        Submit(renderer, c);
    }
    // Drops the last command's clip: back to the partial area, or to none when the whole frame is
    // redrawn.
    SDL_RenderSetClipRect(renderer, partial);
}

void UiPainter::SetClip(const std::optional<Rect>& clip) {
    _clip = clip;
    if (!_renderer) return;
    _clipped = clip.has_value();
    if (!clip) {
        if (!_record) SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    // Rounded outwards so a mask on fractional pixels never cuts off a row it partly covers.
    int x0 = static_cast<int>(std::floor(clip->x));
    int x1 = static_cast<int>(std::ceil(clip->xMax()));
    // The flip swaps the edges, so yMax gives the top. With a height of 100, a clip from y 10.5 to
    // 20.25 gives top 79 and bottom 90, 11 rows.
    int top = static_cast<int>(std::floor(_height - clip->yMax()));
    int bottom = static_cast<int>(std::ceil(_height - clip->y));
    SDL_Rect r{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
    if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1}; // SDL treats an empty rectangle as "no clip"
    _clipRect = r;
    if (!_record) SDL_RenderSetClipRect(_renderer, &r);
}

void UiPainter::DrawTriangles(SDL_Texture* texture, const Affine2D& toWorld,
                              const std::vector<UiVertex>& vertices, const std::vector<int>& indices,
                              bool additive) {
    if (!_renderer || vertices.empty() || indices.empty()) return;
    std::vector<SDL_Vertex> out;
    out.reserve(vertices.size());
    // The right-hand map applies first: local to world, then world to screen.
    Affine2D toScreen = _worldToScreen * toWorld;
    for (const UiVertex& v : vertices) {
        Vector3 p = toScreen.Apply({v.Position.x, v.Position.y, 0});
        out.push_back({{p.x, static_cast<float>(_height) - p.y},
                       {ToByte(v.Tint.r), ToByte(v.Tint.g), ToByte(v.Tint.b), ToByte(v.Tint.a)},
                       {v.Uv.x, v.Uv.y}});
    }
    UiDrawCommand command{texture, std::move(out), indices, additive, _clipped, _clipRect};
    if (_record)
        _record->push_back(std::move(command));
    else
        Submit(_renderer, command);
}

void UiPainter::DrawQuad(SDL_Texture* texture, const Affine2D& toWorld, const Rect& local, const Rect& uv,
                         Color tint) {
    // uv's y runs down the texture (row 0 at the top), local y runs up.
    std::vector<UiVertex> v{
        {{local.x, local.y}, {uv.x, uv.yMax()}, tint},
        {{local.x, local.yMax()}, {uv.x, uv.y}, tint},
        {{local.xMax(), local.yMax()}, {uv.xMax(), uv.y}, tint},
        {{local.xMax(), local.y}, {uv.xMax(), uv.yMax()}, tint},
    };
    DrawTriangles(texture, toWorld, v, {0, 1, 2, 0, 2, 3});
}

} // namespace Engine
