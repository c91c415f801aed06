/*
 * Loads the picture sets and the pixel icons from JSON, checks them, and turns single entries into
 * finished canvases. ReadPictureSets comes first: it stops with an exception at the first bad
 * entry and returns specs that keep each picture's JSON and share one map of icons. DrawPicture
 * then relies on those checks and picks a painter by the kind key the entry holds. Emoji and pixel
 * icons are composed here and given a shadow; the other kinds go to the painters declared
 * elsewhere.
 */
#include "tools/art/PictureSets.h"

#include "tools/art/Fonts.h"
#include "tools/art/Names.h"
#include "tools/art/Style.h"

#include <fstream>
#include <set>
#include <stdexcept>

namespace Vesk::Quillo::Art {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

constexpr int MinimumPictures = 30;
// Must match the branches in DrawPicture. A kind added only here would pass the checks and come
// out as an empty canvas.
constexpr const char* Kinds[] = {"Emoji", "Text", "Pixels", "Gauge", "Star", "Candy", "Ball"};

Json ReadJson(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Could not read " + path.string());
    // The parser's message does not name the file, so it is wrapped with the path. Errors from
    // later lookups, such as a missing key, are thrown outside this function and keep their own
    // type.
    try {
        return Json::parse(in);
    } catch (const Json::exception& e) {
        throw std::runtime_error(path.string() + " is not valid JSON: " + e.what());
    }
}

// Pixel icons are rows of palette letters ("." is transparent). Each gets a one-pixel dark
// outline, so the grid grows by two in each direction.
std::map<std::string, Canvas> ReadPixelIcons(const fs::path& path) {
    Json json = ReadJson(path);
    std::map<char, Color> palette;
    for (auto& [key, value] : json.at("Palette").items()) {
        // size() counts bytes, so a non-ASCII letter is refused too; rows are read one byte at a
        // time and could not match it. "." is reserved for transparent cells.
        if (key.size() != 1 || key == ".")
            throw std::runtime_error(path.string() + ": palette keys are single letters");
        palette[key[0]] = Hex(value.get<std::string>());
    }
    Color outline = Hex(json.at("Outline").get<std::string>());
    std::map<std::string, Canvas> icons;
    for (auto& [name, rows] : json.at("Icons").items()) {
        int h = static_cast<int>(rows.size());
        // The first row sets the width that each later row must match. Testing h first avoids
        // reading rows[0] of an empty icon.
        int w = h > 0 ? static_cast<int>(rows[0].get<std::string>().size()) : 0;
        if (h == 0 || w == 0) throw std::runtime_error(path.string() + ": icon " + name + " is empty");
        Canvas icon(w + 2, h + 2);
        // Records the drawn cells apart from the canvas. If the outline pass looked at the canvas
        // instead, it would take its own outline pixels for drawing and keep spreading.
        std::vector<std::vector<bool>> filled(h + 2, std::vector<bool>(w + 2, false));
        for (int y = 0; y < h; ++y) {
            std::string row = rows[y].get<std::string>();
            if (static_cast<int>(row.size()) != w)
                throw std::runtime_error(path.string() + ": icon " + name + " has rows of different lengths");
            for (int x = 0; x < w; ++x) {
                if (row[x] == '.') continue;
                auto colour = palette.find(row[x]);
                if (colour == palette.end())
                    throw std::runtime_error(path.string() + ": icon " + name + " uses '" + row[x] +
                                             "', not in the palette");
                icon.Set(x + 1, y + 1, colour->second);
                filled[y + 1][x + 1] = true;
            }
        }
        for (int y = 0; y < h + 2; ++y)
            for (int x = 0; x < w + 2; ++x) {
                if (filled[y][x]) continue;
                bool touches = false;
                // Diagonal neighbours count as well, so a lone pixel becomes a full 3 by 3 block.
                // Transparent holes inside an icon get outlined in the same way.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx >= 0 && ny >= 0 && nx < w + 2 && ny < h + 2 && filled[ny][nx]) touches = true;
                    }
                if (touches) icon.Set(x, y, outline);
            }
        icons.emplace(name, std::move(icon));
    }
    return icons;
}

// The soft shadow every picture stands on, so flat emoji and drawn art sit alike on a tile.
Canvas WithShadow(const Canvas& picture) {
    // The shadow is drawn first and 3 pixels lower on a canvas of the same size, so a picture
    // needs some free space at its bottom edge or the shadow is cut off.
    Canvas result(picture.Width(), picture.Height());
    Canvas shadow = picture.Silhouette(Color{0.04f, 0.07f, 0.16f, 0.28f});
    shadow.BoxBlur(2, 2);
    result.Draw(shadow, 0, 3);
    result.Draw(picture, 0, 0);
    return result;
}

void DrawFitted(Canvas& canvas, const Canvas& picture, float box) {
    // The longer side becomes exactly box, whether that means shrinking or enlarging, and the
    // shorter one keeps its proportion. A 200 by 100 picture in a box of 104 becomes 104 by 52.
    float scale = box / std::max(picture.Width(), picture.Height());
    float w = picture.Width() * scale, h = picture.Height() * scale;
    canvas.DrawScaled(picture, (PicturePixels - w) / 2, (PicturePixels - h) / 2, w, h);
}

// Pixel art keeps hard square pixels: every icon at the same whole-pixel block size, centred
// on what it draws.
void DrawPixels(Canvas& canvas, const Canvas& icon) {
    constexpr int Block = 6;
    // Empty margins are trimmed before centring, or an icon drawn to one side of its grid would
    // sit off centre. At 6 pixels a block, a 128-pixel picture holds art of up to 21 cells each
    // way, outline included.
    Canvas art = Cropped(icon);
    int ox = (PicturePixels - art.Width() * Block) / 2, oy = (PicturePixels - art.Height() * Block) / 2;
    for (int py = 0; py < art.Height(); ++py)
        for (int px = 0; px < art.Width(); ++px) {
            Color c = art.At(px, py);
            if (c.a <= 0) continue;
            for (int by = 0; by < Block; ++by)
                for (int bx = 0; bx < Block; ++bx)
                    canvas.Set(ox + px * Block + bx, oy + py * Block + by, c);
        }
}

Canvas DrawEmoji(const PictureSetSpec& set, const std::string& codePoints, Fonts& fonts) {
    Canvas emoji = fonts.Emoji(CodePointsToUtf8(codePoints));
    Canvas canvas(PicturePixels, PicturePixels);
    if (!set.Sticker) {
        DrawFitted(canvas, emoji, 104);
        return WithShadow(canvas);
    }
    Canvas inner(PicturePixels, PicturePixels);
    // Smaller than the plain 104 to make room for the sticker edge: 90 plus 8 on both sides is
    // 106.
    DrawFitted(inner, emoji, 90);
    Canvas border = inner.Dilated(6).Silhouette(Palette::White);
    Canvas edge = inner.Dilated(8).Silhouette(Hex("#C9D6E8"));
    canvas.Draw(edge, 0, 0);
    canvas.Draw(border, 0, 0);
    canvas.Draw(inner, 0, 0);
    return WithShadow(canvas);
}

} // namespace

std::vector<PictureSetSpec> ReadPictureSets(const fs::path& setsPath, const fs::path& pixelIconsPath) {
    Json json = ReadJson(setsPath);
    // Read once and shared by every set, so the icons stay alive as long as any set does and
    // copying a set does not copy them.
    auto icons = std::make_shared<const std::map<std::string, Canvas>>(ReadPixelIcons(pixelIconsPath));
    const Json& list = json.at("Sets");
    // Checked before the loop, which indexes AssetNames by position in the list. The loop then
    // requires the same order as well.
    if (list.size() != AssetNames.size())
        throw std::runtime_error(setsPath.string() + " lists " + std::to_string(list.size()) +
                                 " sets, the game has " + std::to_string(AssetNames.size()));
    std::vector<PictureSetSpec> sets;
    size_t count = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& entry = list[i];
        PictureSetSpec set;
        set.AssetName = entry.at("AssetName").get<std::string>();
        std::string where = setsPath.string() + ", set " + set.AssetName;
        if (set.AssetName != AssetNames[i])
            throw std::runtime_error(setsPath.string() + ": set " + std::to_string(i) + " must be " +
                                     std::string(AssetNames[i]) + ", not " + set.AssetName);
        set.Theme = entry.at("Theme").get<std::string>();
        set.BackgroundColor = entry.at("BackgroundColor").get<std::string>();
        // The result is dropped on purpose: the call is there to throw on a malformed colour now,
        // since the set stores only the text.
        Hex(set.BackgroundColor);
        set.Sticker = entry.value("Sticker", false);
        set.PixelIcons = icons;
        // Starts afresh for each set, so the same picture may appear in two sets but not twice in
        // one.
        std::set<std::string> seen;
        for (const Json& picture : entry.at("Pictures")) {
            PictureSpec spec{picture.at("Name").get<std::string>(), picture};
            int kinds = 0;
            for (const char* kind : Kinds)
                kinds += picture.contains(kind) ? 1 : 0;
            // With exactly one kind per entry, the order of the tests in DrawPicture cannot change
            // what is drawn.
            if (kinds != 1)
                throw std::runtime_error(where + ": picture " + spec.Name + " needs exactly one kind");
            // Two entries that draw the same thing are the same picture, whatever their names.
            Json key = picture;
            key.erase("Name");
            // Compares the entries as text. The JSON type keeps keys in file order, so the same
            // fields written in another order count as a different picture.
            if (!seen.insert(key.dump()).second)
                throw std::runtime_error(where + ": picture " + spec.Name + " is listed twice");
            // Caught here with the set's name in the message, so the icon lookup in DrawPicture
            // finds its entry.
            if (picture.contains("Pixels") && !icons->count(picture.at("Pixels").get<std::string>()))
                throw std::runtime_error(where + ": no pixel icon named " +
                                         picture.at("Pixels").get<std::string>());
            set.Pictures.push_back(std::move(spec));
        }
        if (set.Pictures.size() < MinimumPictures)
            throw std::runtime_error(where + " has " + std::to_string(set.Pictures.size()) +
                                     " pictures, fewer than " + std::to_string(MinimumPictures));
        // The first set fixes the number that all later ones must match.
        if (i == 0) count = set.Pictures.size();
        if (set.Pictures.size() != count)
            throw std::runtime_error(where + " has " + std::to_string(set.Pictures.size()) +
                                     " pictures; every set has " + std::to_string(count));
        sets.push_back(std::move(set));
    }
    return sets;
}

Canvas DrawPicture(const PictureSetSpec& set, const PictureSpec& picture, Fonts& fonts) {
    const Json& source = picture.Source;
    // Returns early because DrawEmoji makes its own canvases and adds the shadow itself.
    if (source.contains("Emoji")) return DrawEmoji(set, source.at("Emoji").get<std::string>(), fonts);
    Canvas canvas(PicturePixels, PicturePixels);
    if (source.contains("Pixels")) {
        DrawPixels(canvas, set.PixelIcons->at(source.at("Pixels").get<std::string>()));
        return WithShadow(canvas);
    }
    // Text passes the whole entry because its key holds the string itself. The other kinds hold an
    // object with their settings, and only that is passed on.
    if (source.contains("Text"))
        DrawTextTile(canvas, source, fonts);
    else if (source.contains("Gauge"))
        DrawGauge(canvas, source.at("Gauge"));
    else if (source.contains("Star"))
        DrawStarPicture(canvas, source.at("Star"));
    else if (source.contains("Candy"))
        DrawCandy(canvas, source.at("Candy"));
    else if (source.contains("Ball"))
        DrawBall(canvas, source.at("Ball"), fonts);
    // No WithShadow here: painters such as DrawBall lay a shadow themselves, and a second one
    // would double it.
    return canvas;
}

} // namespace Vesk::Quillo::Art
