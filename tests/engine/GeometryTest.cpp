#include "engine/render/Geometry.h"
#include "tests/support/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Engine;

namespace {

class GeometryTest : public Testing::HeadlessFixture {};

// A texture of vertical stripes: texel column x is red x / 8 (mod 256), so a pixel tells which
// column it was sampled from.
SDL_Texture* StripedTexture(SDL_Renderer* renderer, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            static_cast<Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x] =
                0xFF000000u | (static_cast<Uint32>((x / 8) & 255) << 16) | 0x40;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    return texture;
}

std::vector<SDL_Vertex> Quad(float width, float height) {
    const SDL_Color white{255, 255, 255, 255};
    // The order the UI draws its quads in: bottom left, top left, top right, bottom right.
    return {{{0, height}, white, {0, 1}},
            {{0, 0}, white, {0, 0}},
            {{width, 0}, white, {1, 0}},
            {{width, height}, white, {1, 1}}};
}

// A wide texture stretched over a large target is past what SDL's software rasteriser can
// interpolate in one triangle; drawn whole it samples the wrong columns (then reads outside the
// texture). Cut up, every pixel comes from its own column.
TEST_F(GeometryTest, WideTextureOverALargeTargetSamplesItsOwnColumns) {
    SDL_Renderer* renderer = GetDisplay().Renderer();
    const int width = 1600, height = 1200, texels = 1536;
    SDL_Texture* target =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    SDL_Texture* texture = StripedTexture(renderer, texels, 64);
    ASSERT_NE(target, nullptr);
    ASSERT_NE(texture, nullptr);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, target);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    EXPECT_EQ(Geometry::Render(renderer, texture, Quad(width, height), {0, 1, 2, 0, 2, 3}), 0);
    std::vector<Uint32> pixels(static_cast<size_t>(width) * height);
    ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4), 0);
    SDL_SetRenderTarget(renderer, previous);
    SDL_DestroyTexture(texture);
    SDL_DestroyTexture(target);

    int wrong = 0;
    for (int y : {5, height / 3, height - 5})
        for (int x = 4; x < width - 4; x += 37) {
            int column = static_cast<int>((x + 0.5f) * texels / width);
            int red = static_cast<int>((pixels[static_cast<size_t>(y) * width + x] >> 16) & 255);
            // A pixel on a stripe's edge may take either neighbour.
            if (std::abs(red - ((column / 8) & 255)) > 1 && std::abs(red - ((column / 8) & 255)) != 255)
                ++wrong;
        }
    EXPECT_EQ(wrong, 0);
}

TEST(GeometrySplit, SmallTrianglesKeepTheirIndicesAndLargeOnesArePiecesThatFit) {
    std::vector<SDL_Vertex> small = Quad(100, 50);
    std::vector<int> smallIndices{0, 1, 2, 0, 2, 3};
    Geometry::Split(small, smallIndices, 100, 50);
    EXPECT_EQ(small.size(), 4u);
    EXPECT_EQ(smallIndices, (std::vector<int>{0, 1, 2, 0, 2, 3}));

    std::vector<SDL_Vertex> large = Quad(3840, 2160);
    std::vector<int> indices{0, 1, 2, 0, 2, 3};
    Geometry::Split(large, indices, 3840, 2160);
    ASSERT_GT(indices.size(), 6u);
    double area = 0, largest = 0;
    for (size_t t = 0; t < indices.size(); t += 3) {
        const SDL_FPoint a = large[indices[t]].position, b = large[indices[t + 1]].position,
                         c = large[indices[t + 2]].position;
        double doubled = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
        area += doubled / 2;
        largest = std::max(largest, doubled);
    }
    EXPECT_NEAR(area, 3840.0 * 2160.0, 1.0);
    // SDL's bound: four times the doubled area times the largest texel coordinate below 2^31.
    EXPECT_LT(4 * largest * 3840, 2147483648.0);
}

TEST(GeometrySplit, ATriangleWithoutAPositionIsDroppedUncut) {
    std::vector<SDL_Vertex> quad = Quad(100, 50);
    quad[1].position.x = std::nanf("");
    std::vector<int> indices{0, 1, 2, 0, 2, 3};
    Geometry::Split(quad, indices, 100, 50);
    EXPECT_EQ(quad.size(), 4u);
    EXPECT_EQ(indices, (std::vector<int>{0, 2, 3}));
}

} // namespace
