/*
 * Turns a family name and a bold flag into font files, and those into open SDL_ttf fonts, with
 * everything found or opened cached in one process-wide Library. Find maps a family to a face on
 * disk; on top of it sits a chain of the family plus the fallbacks, from which FaceFor picks a
 * face that has the glyph. Open then gives that face at a pixel size. SDL_ttf starts on first
 * need, and Shutdown drops the fonts and lookups, after which earlier font and chain pointers are
 * dead but the library can be used again.
 */
#include "engine/render/FontLibrary.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>

namespace Engine {

namespace {

// Where Debian's font packages put the families the game uses, so the common case needs no scan.
struct KnownFamily {
    std::string_view Family;
    std::string_view Regular;
    std::string_view Bold;
};

// The CJK families share one collection file per weight, so the path alone does not settle the
// face: FaceInFile still has to find the index whose family name matches.
constexpr KnownFamily KnownFamilies[] = {
    {"DejaVu Sans", "truetype/dejavu/DejaVuSans.ttf", "truetype/dejavu/DejaVuSans-Bold.ttf"},
    {"DejaVu Sans Condensed", "truetype/dejavu/DejaVuSansCondensed.ttf",
     "truetype/dejavu/DejaVuSansCondensed-Bold.ttf"},
    {"DejaVu Sans Mono", "truetype/dejavu/DejaVuSansMono.ttf", "truetype/dejavu/DejaVuSansMono-Bold.ttf"},
    {"DejaVu Serif", "truetype/dejavu/DejaVuSerif.ttf", "truetype/dejavu/DejaVuSerif-Bold.ttf"},
    {"Noto Sans CJK JP", "opentype/noto/NotoSansCJK-Regular.ttc", "opentype/noto/NotoSansCJK-Bold.ttc"},
    {"Noto Sans CJK KR", "opentype/noto/NotoSansCJK-Regular.ttc", "opentype/noto/NotoSansCJK-Bold.ttc"},
    {"Noto Sans CJK SC", "opentype/noto/NotoSansCJK-Regular.ttc", "opentype/noto/NotoSansCJK-Bold.ttc"},
    {"Noto Sans CJK TC", "opentype/noto/NotoSansCJK-Regular.ttc", "opentype/noto/NotoSansCJK-Bold.ttc"},
    {"Noto Sans CJK HK", "opentype/noto/NotoSansCJK-Regular.ttc", "opentype/noto/NotoSansCJK-Bold.ttc"},
};

// Order is priority: a glyph both fonts have comes from the first.
constexpr std::string_view Fallbacks[] = {"DejaVu Sans", "Noto Sans CJK SC"};
constexpr std::string_view FontRoot = "/usr/share/fonts";

// A family's chain, its faces found one by one as far as texts have needed them.
struct LazyChain {
    std::vector<std::string> names; // the family, then the fallbacks
    // Counts names, not faces: it also moves past names that were missing or gave a duplicate, so
    // it can run ahead of faces.size().
    size_t looked = 0;              // names looked up so far
    std::vector<FontFace> faces;    // those found, each once
};

struct Library {
    bool ttfStartedHere = false;
    std::map<std::tuple<std::string, bool>, LazyChain> chains;
    // An empty optional records a family that was looked for and not found, which spares a second
    // walk of the font folders.
    std::map<std::tuple<std::string, bool>, std::optional<FontFace>> found;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> open; // path, face, pixel size
    std::map<std::tuple<std::string, int>, TTF_Font*> probes;    // one small instance per face
    // Survives Close, so a missing family is reported once per process, not once per display.
    std::map<std::string, bool> warned;
    std::set<std::string> opened; // files opened since the last close

    ~Library() { Close(); }
    bool EnsureTtf() {
        if (TTF_WasInit()) return true;
        if (TTF_Init() != 0) {
            Log::Error(std::string("Fonts are unavailable: ") + TTF_GetError());
            return false;
        }
        // Remembered so that Close quits SDL_ttf only when this library started it, leaving it
        // running for another user.
        ttfStartedHere = true;
        return true;
    }
    void Close() {
        // Fonts must be closed before TTF_Quit below. A second call finds empty maps and a cleared
        // flag, so the destructor may follow a Shutdown.
        for (auto& [key, font] : open)
            TTF_CloseFont(font);
        for (auto& [key, font] : probes)
            TTF_CloseFont(font);
        open.clear();
        probes.clear();
        chains.clear();
        found.clear();
        opened.clear();
        if (ttfStartedHere && TTF_WasInit()) TTF_Quit();
        ttfStartedHere = false;
    }
};

Library& L() {
    static Library library;
    return library;
}

TTF_Font* OpenFile(const std::string& path, int pixelSize, long index) {
    // Recorded before the attempt, so files that fail to open are listed too.
    L().opened.insert(path);
    return TTF_OpenFontIndex(path.c_str(), pixelSize, index);
}

// Glyph coverage does not depend on the size, so one 12 pixel instance answers for every size. A
// failed open is cached as null and not retried until Close.
TTF_Font* Probe(const FontFace& face) {
    auto& probes = L().probes;
    auto key = std::make_tuple(face.Path, face.Index);
    if (auto it = probes.find(key); it != probes.end()) return it->second;
    TTF_Font* font = L().EnsureTtf() ? OpenFile(face.Path, 12, face.Index) : nullptr;
    probes[key] = font;
    return font;
}

// The face of a file whose family name matches, if the file holds one.
std::optional<FontFace> FaceInFile(const std::filesystem::path& path, std::string_view family) {
    if (!L().EnsureTtf()) return std::nullopt;
    TTF_Font* first = OpenFile(path.string(), 12, 0);
    if (!first) return std::nullopt;
    // Face 0 is opened first just to learn how many faces the file holds; a plain .ttf normally
    // gives 1, a collection several.
    long faces = TTF_FontFaces(first);
    TTF_CloseFont(first);
    for (long i = 0; i < faces && i < 64; ++i) {
        TTF_Font* font = OpenFile(path.string(), 12, static_cast<long>(i));
        if (!font) continue;
        const char* name = TTF_FontFaceFamilyName(font);
        // Compared before the font closes, because the name belongs to the font.
        bool match = name && family == name;
        TTF_CloseFont(font);
        if (match) return FontFace{path.string(), static_cast<int>(i), std::string(family)};
    }
    return std::nullopt;
}

std::optional<FontFace> Locate(std::string_view family, bool bold) {
    for (const auto& known : KnownFamilies) {
        if (known.Family != family) continue;
        auto path = std::filesystem::path(FontRoot) / (bold ? known.Bold : known.Regular);
        std::error_code error;
        // A known file that is absent, or lacks the family, leads to the folder scan below rather
        // than to failure.
        if (!std::filesystem::exists(path, error)) break;
        if (auto face = FaceInFile(path, family)) return face;
        break;
    }
    // Any other family: look through the font folders once for a file that names it.
    std::error_code error;
    std::filesystem::recursive_directory_iterator it(FontRoot, error), end;
    std::optional<FontFace> regular;
    for (; !error && it != end; it.increment(error)) {
        auto ext = it->path().extension().string();
        if (ext != ".ttf" && ext != ".otf" && ext != ".ttc") continue;
        auto stem = it->path().stem().string();
        bool boldFile = stem.find("Bold") != std::string::npos;
        if (auto face = FaceInFile(it->path(), family)) {
            // The wanted weight ends the scan at once. When bold is wanted, the first regular file
            // is kept meanwhile: with X-Regular.ttf met before X-Bold.ttf the bold one still wins,
            // and without a bold file the regular one is returned. A regular request does not
            // settle for a bold file.
            if (boldFile == bold) return face;
            if (!boldFile && !regular) regular = face;
        }
    }
    return regular;
}

} // namespace

std::optional<FontFace> FontLibrary::Find(std::string_view family, bool bold) {
    auto key = std::make_tuple(std::string(family), bold);
    auto& found = L().found;
    if (auto it = found.find(key); it != found.end()) return it->second;
    auto face = Locate(family, bold);
    if (!face && bold) face = Locate(family, false);
    found[key] = face;
    return face;
}

// Looks up every name right away, unlike the lazy chain used by First, so a missing fallback can
// cost a folder scan here.
std::vector<FontFace> FontLibrary::Chain(std::string_view family, bool bold) {
    std::vector<FontFace> chain;
    auto add = [&](std::string_view name) {
        if (auto face = Find(name, bold))
            if (std::find(chain.begin(), chain.end(), *face) == chain.end()) chain.push_back(*face);
    };
    add(family.empty() ? DefaultFamily : family);
    for (auto fallback : Fallbacks)
        add(fallback);
    if (chain.empty() && !L().warned[std::string(family)]) {
        L().warned[std::string(family)] = true;
        Log::Error("No font found for '" + std::string(family) + "' nor any fallback under " +
                   std::string(FontRoot) + "; texts stay blank.");
    }
    return chain;
}

namespace {

LazyChain& ChainOf(std::string_view family, bool bold) {
    std::string name(family.empty() ? FontLibrary::DefaultFamily : family);
    // Map nodes stay put when others are added, so the returned reference holds until Close.
    auto [it, added] = L().chains.try_emplace(std::make_tuple(name, bold));
    if (added) {
        it->second.names.push_back(name);
        for (auto fallback : Fallbacks)
            it->second.names.emplace_back(fallback);
    }
    return it->second;
}

// Looks up the next name of the chain; false when none is left.
bool LookFurther(LazyChain& chain, bool bold) {
    // True means a name was consumed, not that a face was added, so callers loop until they have
    // the face they need.
    if (chain.looked >= chain.names.size()) return false;
    if (auto face = FontLibrary::Find(chain.names[chain.looked++], bold))
        if (std::find(chain.faces.begin(), chain.faces.end(), *face) == chain.faces.end())
            chain.faces.push_back(*face);
    return true;
}

} // namespace

const FontFace* FontLibrary::First(std::string_view family, bool bold) {
    LazyChain& chain = ChainOf(family, bold);
    while (chain.faces.empty() && LookFurther(chain, bold)) {
    }
    if (chain.faces.empty()) {
        // Cheap despite the full lookup, since Find has already cached these names as missing.
        Chain(family, bold); // reports the missing fonts once
        return nullptr;
    }
    return &chain.faces.front();
}

const FontFace* FontLibrary::FaceFor(std::string_view family, bool bold, char32_t codePoint) {
    const FontFace* first = First(family, bold);
    if (!first || codePoint < 0x21) return first;
    LazyChain& chain = ChainOf(family, bold);
    // Extends the chain only when the known faces lack the glyph. For DejaVu Sans and a Chinese
    // character, face 0 fails, the second name is a duplicate and adds nothing, and the third
    // brings in Noto Sans CJK SC as face 1. If no face has the glyph, the first is returned. A
    // later call that grows the chain may move its faces, so the pointer should not be kept.
    for (size_t i = 0;; ++i) {
        while (i >= chain.faces.size())
            if (!LookFurther(chain, bold)) return &chain.faces.front();
        if (TTF_Font* font = Probe(chain.faces[i]);
            font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint)))
            return &chain.faces[i];
    }
}

const FontFace* FontLibrary::FaceFor(const std::vector<FontFace>& chain, char32_t codePoint) {
    if (chain.empty()) return nullptr;
    // Spaces and line breaks take the face of their neighbours' font, not a fallback's.
    if (codePoint < 0x21) return &chain.front();
    for (const auto& face : chain)
        if (TTF_Font* font = Probe(face); font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint)))
            return &face;
    return &chain.front();
}

// The cache owns the font, so callers must not close it. Asking for a 49th distinct face and size
// closes the 48 held before, so a pointer must not be kept across another call. A failed open is
// cached as null.
TTF_Font* FontLibrary::Open(const FontFace& face, int pixelSize) {
    if (pixelSize < 1) pixelSize = 1;
    auto& open = L().open;
    auto key = std::make_tuple(face.Path, face.Index, pixelSize);
    if (auto it = open.find(key); it != open.end()) return it->second;
    // Zooming cameras ask for many sizes; fonts are only held while a text is drawn, so the whole
    // set can be dropped when it grows.
    if (open.size() >= 48) {
        for (auto& [k, f] : open)
            TTF_CloseFont(f);
        open.clear();
    }
    TTF_Font* font = L().EnsureTtf() ? OpenFile(face.Path, pixelSize, face.Index) : nullptr;
    if (!font)
        Log::Error("Font " + face.Path + " could not be opened: " + TTF_GetError());
    else
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    open[key] = font;
    return font;
}

std::vector<std::string> FontLibrary::OpenedFiles() {
    return {L().opened.begin(), L().opened.end()};
}

void FontLibrary::Shutdown() {
    L().Close();
}

} // namespace Engine
