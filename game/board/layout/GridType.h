/*
 * Ties up to three things to each board shape: a number in the enum, a cell mask of the same name
 * for shapes that are not plain rectangles, and a table entry joining number, name and
 * GridAttribute. The masks are built at compile time by Cells, so a wrong character stops the
 * build instead of reaching a level. BoardFraming asks for a type's GridAttribute and takes the
 * rows and columns from it. A new shape therefore needs a member, a mask unless it is a full
 * rectangle, a table entry and a matching KindNumbers range.
 */
#pragma once
// The board shapes a level is played on. A member's digits give its rows, then its columns
// (Grid7x6: 7 rows of 6 cells; Heart67: 6 rows of 7). Each member carries its cell mask in the table
// below; the shaped masks are drawn row by row from the top, X a playable cell and . a hole.
#include "engine/core/EnumTable.h"
#include "game/data/progress/KindNumbers.h"
#include "framework/GridAttribute.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace Vesk::Quillo {

// Numbers read from files are checked against the range of these values, so renumbering a member
// would make a stored number pick another shape. New members belong at the end with the next
// number. The values run from 0 to 51 without a gap.
enum class GridType : int32_t {
    // The first eleven members, 0 to 10, are full rectangles. They have no mask in GridShapes, and
    // their table entries give rows and columns only. They range from 36 cells here to 88 in
    // Grid11x8.
    Grid6x6 = 0,
    Grid7x6 = 1,
    Grid8x6 = 2,
    Grid7x7 = 3,
    Grid8x7 = 4,
    Grid9x7 = 5,
    Grid10x7 = 6,
    Grid8x8 = 7,
    Grid9x8 = 8,
    Grid10x8 = 9,
    Grid11x8 = 10,
    // From here on each member has a mask of the same name. Heart67 needs 42 characters, the four
    // names ending in 77 need 49, and the twelve ending in 97 need 63.
    Heart67 = 11,
    Tile77 = 12,
    Caro77 = 13,
    Plus77 = 14,
    Cube77 = 15,
    Twin97 = 16,
    Hone97 = 17,
    Htri97 = 18,
    Spike97 = 19,
    Castle97 = 20,
    Arone97 = 21,
    C97 = 22,
    Stair97 = 23,
    Stail97 = 24,
    Burj97 = 25,
    Artwo97 = 26,
    Smile97 = 27,
    // This member and all later ones are 10 rows of 8 cells, 80 mask characters, whether or not
    // the name carries digits.
    LeanRight = 28,
    LeanLeft = 29,
    Mural = 30,
    Twin108 = 31,
    H108 = 32,
    Apple = 33,
    MFalcon = 34,
    LeftCut = 35,
    RightCut = 36,
    Ghost = 37,
    Platform = 38,
    Tetris = 39,
    Zero = 40,
    LeftBlocks = 41,
    RightBlocks = 42,
    Zipper = 43,
    Spaceship = 44,
    Heart108 = 45,
    Jenga = 46,
    Sling = 47,
    Hourglass = 48,
    Cross = 49,
    Wave = 50,
    Matryoshka = 51,
};

namespace GridShapes {

// One string per row, concatenated: 'X' becomes 1 (playable), '.' becomes 0 (a hole).
template <size_t N> constexpr std::array<int32_t, N - 1> Cells(const char (&rows)[N]) {
    // N comes from the literal and counts its closing null, hence N - 1 cells: Heart67 has 42
    // characters, N is 43 and the array holds 42. Rows are joined without separators, so a cell's
    // index is row * columns + column; in Heart67 column 3 of row 1 is index 10.
    std::array<int32_t, N - 1> cells{};
    // Ends before the closing null, which the check below would reject.
    for (size_t i = 0; i + 1 < N; ++i) {
        // The masks are constexpr variables, and a throw reached while computing one is a compile
        // error, so a stray space or a lower-case x cannot get through. Only characters are
        // checked: a row one character short would pull every later cell one place forward, so
        // keep all rows of a mask equally long.
        if (rows[i] != 'X' && rows[i] != '.') throw std::invalid_argument("A shape row holds only X and .");
        cells[i] = rows[i] == 'X' ? 1 : 0;
    }
    return cells;
}

// Notes on the masks count rows and columns from 0 at the top left. Two humps, two full rows, then
// a narrowing to one cell: 4 + 7 + 7 + 5 + 3 + 1 = 27 playable cells out of 42. This is the only
// mask with 6 rows.
inline constexpr auto Heart67 = Cells(".XX.XX."
                                      "XXXXXXX"
                                      "XXXXXXX"
                                      ".XXXXX."
                                      "..XXX.."
                                      "...X...");
// A diamond whose only full row is the middle one. Each corner loses six cells, which leaves 49 -
// 24 = 25 playable.
inline constexpr auto Tile77 = Cells("...X..."
                                     "..XXX.."
                                     ".XXXXX."
                                     "XXXXXXX"
                                     ".XXXXX."
                                     "..XXX.."
                                     "...X...");
// Each corner loses three cells, two in the outer row and one in the next, leaving 49 - 12 = 37.
inline constexpr auto Caro77 = Cells("..XXX.."
                                     ".XXXXX."
                                     "XXXXXXX"
                                     "XXXXXXX"
                                     "XXXXXXX"
                                     ".XXXXX."
                                     "..XXX..");
// Here the holes form the plus, not the playable cells: five of them around column 3 of row 2, so
// 44 cells remain. The plus sits one row above the middle, with three full rows below it.
inline constexpr auto Plus77 = Cells("XXXXXXX"
                                     "XXX.XXX"
                                     "XX...XX"
                                     "XXX.XXX"
                                     "XXXXXXX"
                                     "XXXXXXX"
                                     "XXXXXXX");
// Widens from one cell to two full rows, then keeps only columns 2 to 4 in the last two rows: 1 +
// 3 + 5 + 7 + 7 + 3 + 3 = 29.
inline constexpr auto Cube77 = Cells("...X..."
                                     "..XXX.."
                                     ".XXXXX."
                                     "XXXXXXX"
                                     "XXXXXXX"
                                     "..XXX.."
                                     "..XXX..");
// Column 3 is a hole except in rows 0, 3 and 6, which join the two halves of three columns. Six
// holes leave 57 playable cells.
inline constexpr auto Twin97 = Cells("XXXXXXX"
                                     "XXX.XXX"
                                     "XXX.XXX"
                                     "XXXXXXX"
                                     "XXX.XXX"
                                     "XXX.XXX"
                                     "XXXXXXX"
                                     "XXX.XXX"
                                     "XXX.XXX");
// Column 3 is playable only in row 4. That one cell joins the halves; as a hole it would split the
// board into two separate blocks of 9 rows by 3. There are 55 playable cells.
inline constexpr auto Hone97 = Cells("XXX.XXX"
                                     "XXX.XXX"
                                     "XXX.XXX"
                                     "XXX.XXX"
                                     "XXXXXXX"
                                     "XXX.XXX"
                                     "XXX.XXX"
                                     "XXX.XXX"
                                     "XXX.XXX");
// Has 57 playable cells like Twin97, but the halves are joined by one band, rows 3 to 5, and the
// holes of column 3 form runs of three above and below it.
inline constexpr auto Htri97 = Cells("XXX.XXX"
                                     "XXX.XXX"
                                     "XXX.XXX"
                                     "XXXXXXX"
                                     "XXXXXXX"
                                     "XXXXXXX"
                                     "XXX.XXX"
                                     "XXX.XXX"
                                     "XXX.XXX");
// A tip of 1, 3 and 5 cells over six full rows: 9 + 42 = 51.
inline constexpr auto Spike97 = Cells("...X..."
                                      "..XXX.."
                                      ".XXXXX."
                                      "XXXXXXX"
                                      "XXXXXXX"
                                      "XXXXXXX"
                                      "XXXXXXX"
                                      "XXXXXXX"
                                      "XXXXXXX");
// The columns start at different heights: 2 and 4 in row 0, columns 0, 3 and 6 in row 1, columns 1
// and 5 in row 2. Seven full rows follow, giving 2 + 5 + 49 = 56.
inline constexpr auto Castle97 = Cells("..X.X.."
                                       "X.XXX.X"
                                       "XXXXXXX"
                                       "XXXXXXX"
                                       "XXXXXXX"
                                       "XXXXXXX"
                                       "XXXXXXX"
                                       "XXXXXXX"
                                       "XXXXXXX");
// A notch in the top edge, 5, 3 and then 1 hole wide, takes nine cells and leaves 54.
inline constexpr auto Arone97 = Cells("X.....X"
                                      "XX...XX"
                                      "XXX.XXX"
                                      "XXXXXXX"
                                      "XXXXXXX"
                                      "XXXXXXX"
                                      "XXXXXXX"
                                      "XXXXXXX"
                                      "XXXXXXX");
// Rows 1 and 4 are cut from opposite sides: row 1 keeps columns 4 to 6 and row 4 keeps columns 0
// to 2. Those three cells are the only link between the rows above and below each cut. 63 - 8 = 55
// playable.
inline constexpr auto C97 = Cells("XXXXXXX"
                                  "....XXX"
                                  "XXXXXXX"
                                  "XXXXXXX"
                                  "XXX...."
                                  "XXXXXXX"
                                  "XXXXXXX"
                                  "XXXXXXX"
                                  "XXXXXXX");
// Each row down to row 6 has one cell more than the row above, aligned to the right edge. The
// steps give 1 + 2 + 3 + 4 + 5 + 6 = 21 cells and the three full rows another 21, 42 in all.
inline constexpr auto Stair97 = Cells("......X"
                                      ".....XX"
                                      "....XXX"
                                      "...XXXX"
                                      "..XXXXX"
                                      ".XXXXXX"
                                      "XXXXXXX"
                                      "XXXXXXX"
                                      "XXXXXXX");
// Stair97 with every row reversed, so it also has 42 playable cells. A change to one needs the
// same change in the other if they are to stay mirror images.
inline constexpr auto Stail97 = Cells("X......"
                                      "XX....."
                                      "XXX...."
                                      "XXXX..."
                                      "XXXXX.."
                                      "XXXXXX."
                                      "XXXXXXX"
                                      "XXXXXXX"
                                      "XXXXXXX");
// Widths of 1, 3 and 5, each held for two rows, over three full rows: 18 + 21 = 39, the fewest
// playable cells of the nine-row masks.
inline constexpr auto Burj97 = Cells("...X..."
                                     "...X..."
                                     "..XXX.."
                                     "..XXX.."
                                     ".XXXXX."
                                     ".XXXXX."
                                     "XXXXXXX"
                                     "XXXXXXX"
                                     "XXXXXXX");
// A notch like the one in Arone97, but each width is held for two rows, so it takes 2 * (5 + 3 +
// 1) = 18 cells and leaves 45.
inline constexpr auto Artwo97 = Cells("X.....X"
                                      "X.....X"
                                      "XX...XX"
                                      "XX...XX"
                                      "XXX.XXX"
                                      "XXX.XXX"
                                      "XXXXXXX"
                                      "XXXXXXX"
                                      "XXXXXXX");
// Seven holes, all in the upper part: columns 2 and 4 in row 0, columns 1 and 5 in row 2, and
// columns 2 to 4 in row 3. The five rows below are full, for 56 playable cells.
inline constexpr auto Smile97 = Cells("XX.X.XX"
                                      "XXXXXXX"
                                      "X.XXX.X"
                                      "XX...XX"
                                      "XXXXXXX"
                                      "XXXXXXX"
                                      "XXXXXXX"
                                      "XXXXXXX"
                                      "XXXXXXX");
// The first mask with 8 columns. The left edge moves out one column per row down to row 4, and the
// right edge moves in from row 6. The halves hold 4 + 5 + 6 + 7 + 8 = 30 cells each, and a half
// turn gives the same shape.
inline constexpr auto LeanRight = Cells("....XXXX"
                                        "...XXXXX"
                                        "..XXXXXX"
                                        ".XXXXXXX"
                                        "XXXXXXXX"
                                        "XXXXXXXX"
                                        "XXXXXXX."
                                        "XXXXXX.."
                                        "XXXXX..."
                                        "XXXX....");
// LeanRight with every row reversed, also 60 playable cells.
inline constexpr auto LeanLeft = Cells("XXXX...."
                                       "XXXXX..."
                                       "XXXXXX.."
                                       "XXXXXXX."
                                       "XXXXXXXX"
                                       "XXXXXXXX"
                                       ".XXXXXXX"
                                       "..XXXXXX"
                                       "...XXXXX"
                                       "....XXXX");
// The hole changes sides from row to row: even rows lack column 7, odd rows lack column 0. The
// last row lacks both, so the total is 9 * 7 + 6 = 69.
inline constexpr auto Mural = Cells("XXXXXXX."
                                    ".XXXXXXX"
                                    "XXXXXXX."
                                    ".XXXXXXX"
                                    "XXXXXXX."
                                    ".XXXXXXX"
                                    "XXXXXXX."
                                    ".XXXXXXX"
                                    "XXXXXXX."
                                    ".XXXXXX.");
// Columns 3 and 4 are holes except in rows 1, 4 and 7. Seven open rows lose two cells each: 80 -
// 14 = 66. Unlike Twin97, the top row is open.
inline constexpr auto Twin108 = Cells("XXX..XXX"
                                      "XXXXXXXX"
                                      "XXX..XXX"
                                      "XXX..XXX"
                                      "XXXXXXXX"
                                      "XXX..XXX"
                                      "XXX..XXX"
                                      "XXXXXXXX"
                                      "XXX..XXX"
                                      "XXX..XXX");
// One band, rows 4 and 5, joins two halves of three columns. Eight open rows lose two cells each,
// leaving 64, and the shape is the same upside down.
inline constexpr auto H108 = Cells("XXX..XXX"
                                   "XXX..XXX"
                                   "XXX..XXX"
                                   "XXX..XXX"
                                   "XXXXXXXX"
                                   "XXXXXXXX"
                                   "XXX..XXX"
                                   "XXX..XXX"
                                   "XXX..XXX"
                                   "XXX..XXX");
// The bite is on the right side only, in rows 3 to 6, and is 2, 3, 3 and 2 holes deep. The other
// rows are symmetric left to right. 56 cells are playable.
inline constexpr auto Apple = Cells("...XX..."
                                    ".XXXXXX."
                                    "XXXXXXXX"
                                    "XXXXXX.."
                                    "XXXXX..."
                                    "XXXXX..."
                                    "XXXXXX.."
                                    "XXXXXXXX"
                                    ".XXXXXX."
                                    "..XXXX..");
// Widens by two cells every second row up to the full rows 6 and 7, then narrows again: 2 + 2 + 4
// + 4 + 6 + 6 + 8 + 8 + 6 + 4 = 50, the fewest of the ten-row masks.
inline constexpr auto MFalcon = Cells("...XX..."
                                      "...XX..."
                                      "..XXXX.."
                                      "..XXXX.."
                                      ".XXXXXX."
                                      ".XXXXXX."
                                      "XXXXXXXX"
                                      "XXXXXXXX"
                                      ".XXXXXX."
                                      "..XXXX..");
// A triangle of 5 + 4 + 3 + 2 + 1 = 15 holes is cut from the top left corner, leaving 65 playable
// cells. Rows 5 to 9 are full.
inline constexpr auto LeftCut = Cells(".....XXX"
                                      "....XXXX"
                                      "...XXXXX"
                                      "..XXXXXX"
                                      ".XXXXXXX"
                                      "XXXXXXXX"
                                      "XXXXXXXX"
                                      "XXXXXXXX"
                                      "XXXXXXXX"
                                      "XXXXXXXX");
// LeftCut with every row reversed: the 15 holes lie in the top right corner.
inline constexpr auto RightCut = Cells("XXX....."
                                       "XXXX...."
                                       "XXXXX..."
                                       "XXXXXX.."
                                       "XXXXXXX."
                                       "XXXXXXXX"
                                       "XXXXXXXX"
                                       "XXXXXXXX"
                                       "XXXXXXXX"
                                       "XXXXXXXX");
// Two enclosed holes of 2 by 2 cells lie in rows 2 and 3, and a gap in columns 3 and 4 opens the
// bottom edge over two rows: 80 - 8 - 4 = 68.
inline constexpr auto Ghost = Cells("XXXXXXXX"
                                    "XXXXXXXX"
                                    "X..XX..X"
                                    "X..XX..X"
                                    "XXXXXXXX"
                                    "XXXXXXXX"
                                    "XXXXXXXX"
                                    "XXXXXXXX"
                                    "XXX..XXX"
                                    "XXX..XXX");
// Steps two rows high and two columns wide descend from the left edge. The last two rows lack
// columns 0 and 1, so those columns end at row 7. 52 cells are playable.
inline constexpr auto Platform = Cells("XX......"
                                       "XX......"
                                       "XXXX...."
                                       "XXXX...."
                                       "XXXXXX.."
                                       "XXXXXX.."
                                       "XXXXXXXX"
                                       "XXXXXXXX"
                                       "..XXXXXX"
                                       "..XXXXXX");
// Has no symmetry to check an edit against. The enclosed holes are columns 3 and 4 in row 3 and
// columns 4 and 5 in row 4; column 0 is open in row 0 and again from row 6 down. 64 cells are
// playable.
inline constexpr auto Tetris = Cells("...XX..."
                                     "X.XXXXX."
                                     "XXXXXXXX"
                                     "XXX..XXX"
                                     "XXXX..XX"
                                     "XXXXXXXX"
                                     ".XXXXXXX"
                                     ".XXXXXXX"
                                     ".XXXXXXX"
                                     ".XXXXXXX");
// The corners lose three cells each and the centre has a hole of 2 by 2: 80 - 12 - 4 = 64. The
// shape is symmetric both ways.
inline constexpr auto Zero = Cells("..XXXX.."
                                   ".XXXXXX."
                                   "XXXXXXXX"
                                   "XXXXXXXX"
                                   "XXX..XXX"
                                   "XXX..XXX"
                                   "XXXXXXXX"
                                   "XXXXXXXX"
                                   ".XXXXXX."
                                   "..XXXX..");
// Matches Platform in rows 0 to 7, but the last two rows are full, which adds four cells: 52 + 4 =
// 56.
inline constexpr auto LeftBlocks = Cells("XX......"
                                         "XX......"
                                         "XXXX...."
                                         "XXXX...."
                                         "XXXXXX.."
                                         "XXXXXX.."
                                         "XXXXXXXX"
                                         "XXXXXXXX"
                                         "XXXXXXXX"
                                         "XXXXXXXX");
// LeftBlocks with every row reversed, so the steps climb towards the right edge.
inline constexpr auto RightBlocks = Cells("......XX"
                                          "......XX"
                                          "....XXXX"
                                          "....XXXX"
                                          "..XXXXXX"
                                          "..XXXXXX"
                                          "XXXXXXXX"
                                          "XXXXXXXX"
                                          "XXXXXXXX"
                                          "XXXXXXXX");
// A gap two holes wide slants to the left: columns 5 and 6 in row 0, 4 and 5 in row 1, then 2 and
// 3, 1 and 2, 0 and 1 in rows 3 to 5. Row 2 is full, so both sides meet there. Ten holes leave 70
// cells.
inline constexpr auto Zipper = Cells("XXXXX..X"
                                     "XXXX..XX"
                                     "XXXXXXXX"
                                     "XX..XXXX"
                                     "X..XXXXX"
                                     "..XXXXXX"
                                     "XXXXXXXX"
                                     "XXXXXXXX"
                                     "XXXXXXXX"
                                     "XXXXXXXX");
// Two wide parts meet at a waist of four cells in row 5, and the last row opens in columns 3 and
// 4. 60 cells are playable.
inline constexpr auto Spaceship = Cells("...XX..."
                                        "..XXXX.."
                                        "XXXXXXXX"
                                        "XXXXXXXX"
                                        ".XXXXXX."
                                        "..XXXX.."
                                        ".XXXXXX."
                                        "XXXXXXXX"
                                        "XXXXXXXX"
                                        "XXX..XXX");
// The heart ends four cells wide in row 5 instead of in a point, and stands on four full rows: 4 +
// 24 + 6 + 4 + 32 = 70.
inline constexpr auto Heart108 = Cells(".XX..XX."
                                       "XXXXXXXX"
                                       "XXXXXXXX"
                                       "XXXXXXXX"
                                       ".XXXXXX."
                                       "..XXXX.."
                                       "XXXXXXXX"
                                       "XXXXXXXX"
                                       "XXXXXXXX"
                                       "XXXXXXXX");
// Rows come in equal pairs. The first three pairs are five cells wide and lie right, left, right,
// so they touch only through columns 3 and 4. The wider pair in rows 6 and 7 spans columns 0 to 6.
// 54 cells are playable.
inline constexpr auto Jenga = Cells("...XXXXX"
                                    "...XXXXX"
                                    "XXXXX..."
                                    "XXXXX..."
                                    "...XXXXX"
                                    "...XXXXX"
                                    "XXXXXXX."
                                    "XXXXXXX."
                                    "..XXXXX."
                                    "..XXXXX.");
// A notch of 4 and then 2 holes in the top edge, and a waist of four cells in rows 4 and 5: 62
// playable cells.
inline constexpr auto Sling = Cells("XX....XX"
                                    "XXX..XXX"
                                    "XXXXXXXX"
                                    ".XXXXXX."
                                    "..XXXX.."
                                    "..XXXX.."
                                    ".XXXXXX."
                                    "XXXXXXXX"
                                    "XXXXXXXX"
                                    "XXXXXXXX");
// Identical to Sling from row 2 down; filling the notch in the first two rows adds six cells, 68
// in all.
inline constexpr auto Hourglass = Cells("XXXXXXXX"
                                        "XXXXXXXX"
                                        "XXXXXXXX"
                                        ".XXXXXX."
                                        "..XXXX.."
                                        "..XXXX.."
                                        ".XXXXXX."
                                        "XXXXXXXX"
                                        "XXXXXXXX"
                                        "XXXXXXXX");
// The holes are enclosed: columns 3 and 4 in rows 2 and 5, columns 2 to 5 in rows 3 and 4. Those
// 12 leave 68 cells, with two full rows above and four below.
inline constexpr auto Cross = Cells("XXXXXXXX"
                                    "XXXXXXXX"
                                    "XXX..XXX"
                                    "XX....XX"
                                    "XX....XX"
                                    "XXX..XXX"
                                    "XXXXXXXX"
                                    "XXXXXXXX"
                                    "XXXXXXXX"
                                    "XXXXXXXX");
// Row 0 keeps only its two end cells, and row 3 has an enclosed gap in columns 2 to 5: 80 - 6 - 4
// = 70.
inline constexpr auto Wave = Cells("X......X"
                                   "XXXXXXXX"
                                   "XXXXXXXX"
                                   "XX....XX"
                                   "XXXXXXXX"
                                   "XXXXXXXX"
                                   "XXXXXXXX"
                                   "XXXXXXXX"
                                   "XXXXXXXX"
                                   "XXXXXXXX");
// Rows 0, 1, 3 and 4 lose 6, 2, 4 and 2 cells, which leaves 66. The holes in rows 0 and 1 are open
// to the top edge; those in rows 3 and 4 are closed in by full rows.
inline constexpr auto Matryoshka = Cells("X......X"
                                         "X.XXXX.X"
                                         "XXXXXXXX"
                                         "XX....XX"
                                         "XX.XX.XX"
                                         "XXXXXXXX"
                                         "XXXXXXXX"
                                         "XXXXXXXX"
                                         "XXXXXXXX"
                                         "XXXXXXXX");

} // namespace GridShapes

} // namespace Vesk::Quillo

// Stands outside Vesk::Quillo because a template may only be specialised in a namespace that
// encloses it, and Engine's template is not enclosed by that one.
template <> struct Engine::EnumInfo<Vesk::Quillo::GridType> {
    static constexpr std::string_view Name = "GridType";
    // Rectangles pass rows, then columns. A flat mask has lost its row breaks, so it passes its
    // column count instead: 42 cells at 7 columns are 6 rows, 80 at 8 are 10. The wrong width
    // would shift every row after the first. Entries follow the enum's order, and the count of 52
    // has to grow with each new member, since a further entry would not fit the array.
    static constexpr std::array<EnumEntry<Vesk::Quillo::GridType, Vesk::GridAttribute>, 52> Table{{
        {Vesk::Quillo::GridType::Grid6x6, "Grid6x6", Vesk::GridAttribute(6, 6)},
        {Vesk::Quillo::GridType::Grid7x6, "Grid7x6", Vesk::GridAttribute(7, 6)},
        {Vesk::Quillo::GridType::Grid8x6, "Grid8x6", Vesk::GridAttribute(8, 6)},
        {Vesk::Quillo::GridType::Grid7x7, "Grid7x7", Vesk::GridAttribute(7, 7)},
        {Vesk::Quillo::GridType::Grid8x7, "Grid8x7", Vesk::GridAttribute(8, 7)},
        {Vesk::Quillo::GridType::Grid9x7, "Grid9x7", Vesk::GridAttribute(9, 7)},
        {Vesk::Quillo::GridType::Grid10x7, "Grid10x7", Vesk::GridAttribute(10, 7)},
        {Vesk::Quillo::GridType::Grid8x8, "Grid8x8", Vesk::GridAttribute(8, 8)},
        {Vesk::Quillo::GridType::Grid9x8, "Grid9x8", Vesk::GridAttribute(9, 8)},
        {Vesk::Quillo::GridType::Grid10x8, "Grid10x8", Vesk::GridAttribute(10, 8)},
        {Vesk::Quillo::GridType::Grid11x8, "Grid11x8", Vesk::GridAttribute(11, 8)},
        {Vesk::Quillo::GridType::Heart67, "Heart67",
         Vesk::GridAttribute(Vesk::Quillo::GridShapes::Heart67, 7)},
        {Vesk::Quillo::GridType::Tile77, "Tile77", Vesk::GridAttribute(Vesk::Quillo::GridShapes::Tile77, 7)},
        {Vesk::Quillo::GridType::Caro77, "Caro77", Vesk::GridAttribute(Vesk::Quillo::GridShapes::Caro77, 7)},
        {Vesk::Quillo::GridType::Plus77, "Plus77", Vesk::GridAttribute(Vesk::Quillo::GridShapes::Plus77, 7)},
        {Vesk::Quillo::GridType::Cube77, "Cube77", Vesk::GridAttribute(Vesk::Quillo::GridShapes::Cube77, 7)},
        {Vesk::Quillo::GridType::Twin97, "Twin97", Vesk::GridAttribute(Vesk::Quillo::GridShapes::Twin97, 7)},
        {Vesk::Quillo::GridType::Hone97, "Hone97", Vesk::GridAttribute(Vesk::Quillo::GridShapes::Hone97, 7)},
        {Vesk::Quillo::GridType::Htri97, "Htri97", Vesk::GridAttribute(Vesk::Quillo::GridShapes::Htri97, 7)},
        {Vesk::Quillo::GridType::Spike97, "Spike97",
         Vesk::GridAttribute(Vesk::Quillo::GridShapes::Spike97, 7)},
        {Vesk::Quillo::GridType::Castle97, "Castle97",
         Vesk::GridAttribute(Vesk::Quillo::GridShapes::Castle97, 7)},
        {Vesk::Quillo::GridType::Arone97, "Arone97",
         Vesk::GridAttribute(Vesk::Quillo::GridShapes::Arone97, 7)},
        {Vesk::Quillo::GridType::C97, "C97", Vesk::GridAttribute(Vesk::Quillo::GridShapes::C97, 7)},
        {Vesk::Quillo::GridType::Stair97, "Stair97",
         Vesk::GridAttribute(Vesk::Quillo::GridShapes::Stair97, 7)},
        {Vesk::Quillo::GridType::Stail97, "Stail97",
         Vesk::GridAttribute(Vesk::Quillo::GridShapes::Stail97, 7)},
        {Vesk::Quillo::GridType::Burj97, "Burj97", Vesk::GridAttribute(Vesk::Quillo::GridShapes::Burj97, 7)},
        {Vesk::Quillo::GridType::Artwo97, "Artwo97",
         Vesk::GridAttribute(Vesk::Quillo::GridShapes::Artwo97, 7)},
        {Vesk::Quillo::GridType::Smile97, "Smile97",
         Vesk::GridAttribute(Vesk::Quillo::GridShapes::Smile97, 7)},
        {Vesk::Quillo::GridType::LeanRight, "LeanRight",
         Vesk::GridAttribute(Vesk::Quillo::GridShapes::LeanRight, 8)},
        {Vesk::Quillo::GridType::LeanLeft, "LeanLeft",
         Vesk::GridAttribute(Vesk::Quillo::GridShapes::LeanLeft, 8)},
        {Vesk::Quillo::GridType::Mural, "Mural", Vesk::GridAttribute(Vesk::Quillo::GridShapes::Mural, 8)},
        {Vesk::Quillo::GridType::Twin108, "Twin108",
         Vesk::GridAttribute(Vesk::Quillo::GridShapes::Twin108, 8)},
        {Vesk::Quillo::GridType::H108, "H108", Vesk::GridAttribute(Vesk::Quillo::GridShapes::H108, 8)},
        {Vesk::Quillo::GridType::Apple, "Apple", Vesk::GridAttribute(Vesk::Quillo::GridShapes::Apple, 8)},
        {Vesk::Quillo::GridType::MFalcon, "MFalcon",
         Vesk::GridAttribute(Vesk::Quillo::GridShapes::MFalcon, 8)},
        {Vesk::Quillo::GridType::LeftCut, "LeftCut",
         Vesk::GridAttribute(Vesk::Quillo::GridShapes::LeftCut, 8)},
        {Vesk::Quillo::GridType::RightCut, "RightCut",
         Vesk::GridAttribute(Vesk::Quillo::GridShapes::RightCut, 8)},
        {Vesk::Quillo::GridType::Ghost, "Ghost", Vesk::GridAttribute(Vesk::Quillo::GridShapes::Ghost, 8)},
        {Vesk::Quillo::GridType::Platform, "Platform",
         Vesk::GridAttribute(Vesk::Quillo::GridShapes::Platform, 8)},
        {Vesk::Quillo::GridType::Tetris, "Tetris", Vesk::GridAttribute(Vesk::Quillo::GridShapes::Tetris, 8)},
        {Vesk::Quillo::GridType::Zero, "Zero", Vesk::GridAttribute(Vesk::Quillo::GridShapes::Zero, 8)},
        {Vesk::Quillo::GridType::LeftBlocks, "LeftBlocks",
         Vesk::GridAttribute(Vesk::Quillo::GridShapes::LeftBlocks, 8)},
        {Vesk::Quillo::GridType::RightBlocks, "RightBlocks",
         Vesk::GridAttribute(Vesk::Quillo::GridShapes::RightBlocks, 8)},
        {Vesk::Quillo::GridType::Zipper, "Zipper", Vesk::GridAttribute(Vesk::Quillo::GridShapes::Zipper, 8)},
        {Vesk::Quillo::GridType::Spaceship, "Spaceship",
         Vesk::GridAttribute(Vesk::Quillo::GridShapes::Spaceship, 8)},
        {Vesk::Quillo::GridType::Heart108, "Heart108",
         Vesk::GridAttribute(Vesk::Quillo::GridShapes::Heart108, 8)},
        {Vesk::Quillo::GridType::Jenga, "Jenga", Vesk::GridAttribute(Vesk::Quillo::GridShapes::Jenga, 8)},
        {Vesk::Quillo::GridType::Sling, "Sling", Vesk::GridAttribute(Vesk::Quillo::GridShapes::Sling, 8)},
        {Vesk::Quillo::GridType::Hourglass, "Hourglass",
         Vesk::GridAttribute(Vesk::Quillo::GridShapes::Hourglass, 8)},
        {Vesk::Quillo::GridType::Cross, "Cross", Vesk::GridAttribute(Vesk::Quillo::GridShapes::Cross, 8)},
        {Vesk::Quillo::GridType::Wave, "Wave", Vesk::GridAttribute(Vesk::Quillo::GridShapes::Wave, 8)},
        {Vesk::Quillo::GridType::Matryoshka, "Matryoshka",
         Vesk::GridAttribute(Vesk::Quillo::GridShapes::Matryoshka, 8)},
    }};
};

// The data room checks numbers read from files against this range without seeing the enum.
static_assert(Vesk::Quillo::TableIsRange(Engine::EnumInfo<Vesk::Quillo::GridType>::Table,
                                         Vesk::Quillo::KindNumbers<Vesk::Quillo::GridType>::Range),
              "KindNumbers<GridType> must list exactly the members of GridType.");
