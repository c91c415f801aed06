/*
 * Finds the generated assets and turns them into forms a test can measure: raw bytes for comparing
 * or parsing, and decoded pixels for judging a picture. DataDir reads the environment on each call
 * and GeneratorPath derives from it, so the two move together. A picture goes from Picture::Load
 * to VisibleBox, which looks at nothing but its alpha. Failures come back as values (an empty
 * string, nullopt, an empty box), and the calling test decides what they mean.
 */
#pragma once
// Reading what the asset generator wrote into the build's data folder ($QUILLO_DATA_DIR).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

inline std::filesystem::path DataDir() {
    const char* dir = std::getenv("QUILLO_DATA_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path("data");
}

// The generator sits in the build folder, the data folder's parent.
inline std::filesystem::path GeneratorPath() {
    return DataDir().parent_path() / "quillo-assets";
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A decoded PNG as 8-bit straight RGBA rows.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Rgba;

    // Rows are packed without padding, four bytes a pixel: in a 128-wide picture, (2, 1) starts at
    // byte (128 + 2) * 4 = 520. x and y must lie inside the picture.
    const uint8_t* At(int x, int y) const { return &Rgba[(static_cast<size_t>(y) * Width + x) * 4]; }
    uint8_t Alpha(int x, int y) const { return At(x, y)[3]; }

    static std::optional<Picture> Load(const std::filesystem::path& path) {
        SDL_Surface* loaded = IMG_Load(path.string().c_str());
        if (!loaded) return std::nullopt;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) return std::nullopt;
        Picture picture;
        picture.Width = rgba->w;
        picture.Height = rgba->h;
        picture.Rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
        for (int y = 0; y < rgba->h; ++y) {
            // A surface row may be padded, so the source steps by pitch while the copy steps by
            // the packed width * 4.
            const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
            std::copy(row, row + rgba->w * 4, picture.Rgba.begin() + static_cast<size_t>(y) * rgba->w * 4);
        }
        SDL_FreeSurface(rgba);
        return picture;
    }
};

// The box around every pixel more than faintly visible; empty (Width 0) when none is.
struct PixelBox {
    int X0 = 0, Y0 = 0, X1 = -1, Y1 = -1;
    int Width() const { return X1 - X0 + 1; }
    int Height() const { return Y1 - Y0 + 1; }
};

inline PixelBox VisibleBox(const Picture& picture, uint8_t threshold = 24) {
    // Starts inside out, so the first visible pixel sets all four edges; X1 is still -1 only when
    // no pixel passed the threshold.
    PixelBox box{picture.Width, picture.Height, -1, -1};
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x)
            if (picture.Alpha(x, y) > threshold) {
                box.X0 = std::min(box.X0, x);
                box.Y0 = std::min(box.Y0, y);
                box.X1 = std::max(box.X1, x);
                box.Y1 = std::max(box.Y1, y);
            }
    if (box.X1 < 0) return PixelBox{};
    return box;
}

} // namespace Testing
