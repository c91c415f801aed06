/*
 * Builds two preview pictures out of canvases that are already painted. ContactSheet lays entries
 * out in a grid, each fitted into its cell over a checkerboard with an optional label.
 * BoardPreview looks sprites up by name and stacks them on a seven by seven board. Both borrow
 * their input through pointers, paint strictly back to front because later draws cover earlier
 * ones, and return a new canvas. Text comes from Fonts in white and is recoloured here before it
 * is placed.
 */
#include "tools/art/ContactSheet.h"

#include "tools/art/Fonts.h"
#include "tools/art/Style.h"

#include <algorithm>

namespace Vesk::Quillo::Art {

namespace {

// Shrinks text that is wider than maxWidth but never enlarges it: a label 200 wide in 128 gets
// scale 0.64, one 50 wide keeps scale 1. Fonts::Text returns at least one pixel, so the division
// holds.
void DrawLabel(Canvas& sheet, Fonts& fonts, const std::string& text, int size, float centreX, float top,
               float maxWidth) {
    if (text.empty()) return;
    Canvas label = fonts.Text(text, size);
    float scale = std::min(1.f, maxWidth / label.Width());
    float w = label.Width() * scale, h = label.Height() * scale;
    sheet.DrawScaled(label.Silhouette(Color{0.1f, 0.12f, 0.2f, 1}), centreX - w / 2, top, w, h);
}

} // namespace

Canvas ContactSheet(const std::string& title, const std::vector<SheetEntry>& entries, int columns,
                    int cellSize, Fonts& fonts) {
    // Cells under 96 pixels get neither label space nor labels; the zero is tested again in the
    // loop.
    int labelHeight = cellSize >= 96 ? 18 : 0;
    int pad = 8, header = 36;
    // Rounds up so a part-filled last row still counts: 10 entries in 4 columns give 13 / 4 = 3
    // rows. No entries give 0 rows and just the header. columns must be above zero.
    int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
    int cellW = cellSize + pad, cellH = cellSize + pad + labelHeight;
    // Each cell carries its own padding on the right and below, so one extra pad supplies the left
    // margin and one the bottom. Four columns of 128 give 4 * 136 + 8 = 552 pixels.
    Canvas sheet(columns * cellW + pad, header + rows * cellH + pad);
    sheet.FillRect(0, 0, sheet.Width(), sheet.Height(), Hex("#F3F5F9"));
    DrawLabel(sheet, fonts, title, 20, sheet.Width() / 2.f, 8, sheet.Width() - 16.f);
    for (size_t i = 0; i < entries.size(); ++i) {
        int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        float x = pad + col * cellW, y = header + row * cellH;
        // A checkerboard behind each picture shows what is transparent.
        int squares = 8, square = cellSize / squares, ix = static_cast<int>(x), iy = static_cast<int>(y);
        // The square size is a whole number, so the squares fill the cell exactly when cellSize is
        // a multiple of 8.
        for (int sy = 0; sy < squares; ++sy)
            for (int sx = 0; sx < squares; ++sx)
                sheet.FillRect(ix + sx * square, iy + sy * square, ix + (sx + 1) * square,
                               iy + (sy + 1) * square, (sx + sy) % 2 ? Hex("#C9D0DB") : Hex("#E4E8EE"));
        // The pointer is used unchecked: it must not be null, and the canvas must live until this
        // function returns.
        const Canvas& picture = *entries[i].Picture;
        float scale =
            std::min(1.f, static_cast<float>(cellSize) / std::max(picture.Width(), picture.Height()));
        // Doubling still fits because both sides are at most half a cell: 64 by 40 in a 128 cell
        // becomes 128 by 80. A picture 65 wide stays at its own size.
        if (picture.Width() <= cellSize / 2 && picture.Height() <= cellSize / 2) scale = 2;
        float w = picture.Width() * scale, h = picture.Height() * scale;
        sheet.DrawScaled(picture, x + (cellSize - w) / 2, y + (cellSize - h) / 2, w, h);
        if (labelHeight > 0)
            DrawLabel(sheet, fonts, entries[i].Label, 11, x + cellSize / 2.f, y + cellSize + 3,
                      static_cast<float>(cellSize));
    }
    return sheet;
}

// The map must hold each name used below, since a missing one makes at() throw std::out_of_range,
// and pictures must not be empty because its size is a divisor.
Canvas BoardPreview(const std::map<std::string, const Canvas*>& sprites,
                    const std::vector<const Canvas*>& pictures, Color setColour) {
    constexpr int Cell = 96, Columns = 7, Rows = 7, Margin = 40;
    const Color tileMaterial = Hex("#A8CFEB");
    Canvas board(Columns * Cell + Margin * 2, Rows * Cell + Margin * 2);
    auto sprite = [&](const std::string& name) -> const Canvas& { return *sprites.at(name); };
    // Sprites are drawn at 128 pixels to a cell and placed by their centre, so art larger than a
    // cell spills evenly over its neighbours: 160 pixels become 120 in a 96 cell, 12 over on each
    // side. cells moves the centre without changing the size; 3 cells from column 0 centre at 40 +
    // 1.5 * 96 = 184.
    auto put = [&](const std::string& name, float col, float row, Color tint = Color{1, 1, 1, 1},
                   float cells = 1) {
        const Canvas& art = sprite(name);
        float w = art.Width() * Cell / 128.f, h = art.Height() * Cell / 128.f;
        float cx = Margin + (col + cells / 2) * Cell, cy = Margin + (row + 0.5f) * Cell;
        board.DrawScaled(art.Tinted(tint), cx - w / 2, cy - h / 2, w, h);
    };
    // The index wraps round, so a short list repeats its pictures: with 10 of them, 26 shows
    // number 6. Any proportions are stretched to a square of 0.72 cell.
    auto picture = [&](int index, float col, float row, Color tint = Color{1, 1, 1, 1}) {
        const Canvas& art = *pictures[index % pictures.size()];
        float size = Cell * 0.72f;
        float cx = Margin + (col + 0.5f) * Cell, cy = Margin + (row + 0.5f) * Cell;
        board.DrawScaled(art.Tinted(tint), cx - size / 2, cy - size / 2, size, size);
    };
    board.DrawScaled(sprite("Background"), 0, 0, static_cast<float>(board.Width()),
                     static_cast<float>(board.Height()));
    const Canvas& frame = sprite("BoardFrame");
    board.DrawScaled(frame, Margin - 16.f, Margin - 16.f, Columns * Cell + 32.f, Rows * Cell + 32.f);
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c)
            put("Cell", static_cast<float>(c), static_cast<float>(r),
                Color{1, 1, 1, (r + c) % 2 ? 0.4f : 0.2f});
    // A block of picture tiles, drawn as the game stacks it; dim for a preview row.
    auto block = [&](int col, int row, std::vector<int> pics, bool frozen = false, bool dim = false) {
        int n = static_cast<int>(pics.size());
        for (int i = 0; i < n; ++i) {
            // Single is tested first because a lone tile is both the first and the last. Four
            // tiles give Left, Middle, Middle, Right.
            std::string edge = n == 1 ? "Single" : i == 0 ? "Left" : i == n - 1 ? "Right" : "Middle";
            float a = dim ? 0.3f : 1;
            put(edge + "Block", col + i, row, tileMaterial.WithAlpha(a));
            put(edge + "BlockBackground", col + i, row, setColour.WithAlpha(dim ? 0.1f : 1));
            picture(pics[i], col + i, row, Color{1, 1, 1, a});
            put(edge + "BlockShiny", col + i, row, Color{1, 1, 1, a});
            if (frozen) put(edge + "Freeze", col + i, row, Color{1, 1, 1, dim ? 0.5f : 1});
        }
    };
    auto run = [&](const std::string& word, int col, int row, int n) {
        for (int i = 0; i < n; ++i) {
            std::string edge = n == 1 ? "Single" : i == 0 ? "Left" : i == n - 1 ? "Right" : "Middle";
            put(edge + word, col + i, row);
        }
    };
    block(0, 0, {0});
    block(1, 0, {1, 2, 3});
    put("Jelly", 4, 0);
    run("Stone", 5, 0, 2);
    block(0, 1, {4, 5}, true);
    run("Wooden", 2, 1, 3);
    // The barriers come after the run of wood so that they lie on top of it.
    put("WoodenBarrierRight", 3, 1);
    put("WoodenBarrierLeft", 3, 1);
    put("WoodenBarrierLeft", 2, 1);
    put("HorizontalRocket", 5, 1);
    put("VerticalRocket", 6, 1);
    run("Sliding", 0, 2, 3);
    put("SingleSlidingBackground", 0, 2);
    picture(6, 0, 2);
    run("Wide", 3, 2, 2);
    put("SingleWideBackground", 4, 2);
    picture(7, 4, 2);
    put("Dynamite", 5, 2);
    put("Rainbow", 6, 2);
    put("SingleBlock", 0, 3, tileMaterial);
    put("SingleBlockBackground", 0, 3, setColour);
    picture(8, 0, 3);
    put("JailDoor", 0, 3);
    put("SingleBlock", 1, 3, tileMaterial);
    put("SingleBlockBackground", 1, 3, setColour);
    picture(9, 1, 3);
    put("VaultDoor", 1, 3);
    block(2, 3, {10, 11, 12, 13});
    put("SingleBlock", 6, 3, tileMaterial);
    put("SingleBlockBackground", 6, 3, setColour);
    picture(14, 6, 3);
    put("JailDoorOpen", 6, 3);
    put("Shadow3", 0, 4, Color{1, 1, 1, 1}, 3);
    // Row 3.5 puts the centre on the line between rows 3 and 4. The block placed next in that
    // column paints over it where they overlap.
    put("Selection", 4, 3.5f, Color{1, 1, 1, 1}, 1);
    block(4, 4, {15});
    block(5, 4, {16, 17}, true);
    block(0, 5, {18, 19});
    run("Stone", 2, 5, 3);
    put("VaultDoorOpen", 5, 5);
    block(6, 5, {20});
    block(0, 6, {21, 22, 23}, false, true);
    put("VaultDisabled", 3, 6, Color{1, 1, 1, 0.3f});
    block(4, 6, {24, 25, 26}, false, true);
    for (int c = 0; c < Columns; ++c) {
        float x = Margin + (c + 0.5f) * Cell, y = Margin - 0.4f * Cell;
        board.DrawScaled(sprite("WarningLamp"), x - 24, y - 24, 48, 48);
        if (c == 2) board.DrawScaled(sprite("WarningLight"), x - 48, y - 48, 96, 96);
    }
    return board;
}

} // namespace Vesk::Quillo::Art
