/*
 * Draws the sprites and picture sets, synthesizes the sounds, and writes them with their index
 * files under the output folder. Run reads the source lists before it changes anything on disk,
 * then removes the stamp and empties its folders. One job per asset runs on several threads; the
 * indexes, the optional contact sheets and finally the stamp are written on the calling thread.
 * Problems met at one stage end the run before the next, so a new stamp appears only after all the
 * others have succeeded.
 */
#include "tools/art/AssetGenerator.h"

#include "tools/art/ContactSheet.h"
#include "tools/art/Fonts.h"
#include "tools/art/PictureSets.h"
#include "tools/art/SoundSynth.h"
#include "tools/art/SpriteCatalog.h"
#include "tools/art/Style.h"

#include <SDL2/SDL_image.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace Vesk::Quillo::Art {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Runs independent jobs on a few threads; every job writes its own files, so the order in
// which they finish changes nothing in the output.
class JobRunner {
public:
    // All jobs have to be added before Run, which reads the list from several threads without a
    // lock. The text names the job in its problem message.
    void Add(std::string what, std::function<void()> job) {
        _jobs.push_back({std::move(what), std::move(job)});
    }

    // Runs all the jobs even when some fail, and returns one message for each failure in the order
    // the jobs were added.
    std::vector<std::string> Run(unsigned threads) {
        // The library may report 0 processors, hence the floor of 1; with 16 processors the cap
        // gives 8 threads.
        if (threads == 0) threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
        std::atomic<size_t> next{0};
        std::mutex lock;
        std::vector<std::pair<size_t, std::string>> problems;
        auto work = [&] {
            // Each increment hands an index to exactly one thread, and a thread ends once it draws
            // one past the list.
            for (size_t i = next++; i < _jobs.size(); i = next++) {
                try {
                    _jobs[i].second();
                } catch (const std::exception& e) {
                    // An exception that left a thread's function would end the whole process, so
                    // it becomes a message here and the thread goes on with the next job. The lock
                    // is needed because several jobs can fail at once.
                    std::lock_guard guard(lock);
                    problems.emplace_back(i, _jobs[i].first + ": " + e.what());
                }
            }
        };
        std::vector<std::thread> pool;
        // Counts from 1 because the calling thread works too: 4 threads are three new ones and the
        // caller.
        for (unsigned t = 1; t < threads; ++t)
            pool.emplace_back(work);
        work();
        // The threads use this call's locals by reference, so they must all have ended before the
        // problems are read or the function returns.
        for (auto& t : pool)
            t.join();
        // Failures arrive in whatever order the threads meet them; sorting by job index makes the
        // list the same from run to run.
        std::sort(problems.begin(), problems.end());
        std::vector<std::string> result;
        for (auto& [index, text] : problems)
            result.push_back(text);
        _jobs.clear();
        return result;
    }

private:
    std::vector<std::pair<std::string, std::function<void()>>> _jobs;
};

void WriteText(const fs::path& path, const std::string& text) {
    // Binary mode keeps a line break as one byte on each platform, so the bytes do not depend on
    // where the generator runs.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("Could not write " + path.string());
}

Json BorderJson(const std::array<int, 4>& border) {
    return Json{{"Left", border[0]}, {"Top", border[1]}, {"Right", border[2]}, {"Bottom", border[3]}};
}

} // namespace

AssetGenerator::AssetGenerator(GeneratorOptions options) : _options(std::move(options)) {}

std::vector<std::string> AssetGenerator::Run() {
    std::vector<std::string> problems;
    // Adds a problem and hands back a copy of the list, so that a stage can report and leave in
    // one statement.
    auto fail = [&](std::string text) {
        problems.push_back(std::move(text));
        return problems;
    };

    std::vector<PictureSetSpec> sets;
    std::vector<SoundSpec> sounds;
    // A mistake in the source lists is found before anything is deleted, leaving the earlier
    // output and its stamp as they were.
    try {
        sets = ReadPictureSets(_options.Source / "art" / "picture-sets.json",
                               _options.Source / "art" / "pixel-icons.json");
        sounds = ReadSounds(_options.Source / "audio" / "sounds.json");
    } catch (const std::exception& e) {
        return fail(e.what());
    }

    IMG_Init(IMG_INIT_PNG);
    std::unique_ptr<Fonts> fonts;
    try {
        // Built ahead of the deletions below, so a failure here also leaves the earlier output
        // alone.
        fonts = std::make_unique<Fonts>();
        fs::create_directories(_options.Out);
        // Goes before the first asset is touched: a run that stops halfway then leaves no stamp
        // vouching for a partial output.
        fs::remove(_options.Out / StampName);
        // The generator owns these folders whole: clearing them first leaves no picture of an
        // older list behind.
        for (const char* folder : {"sprites", "picturesets", "sounds"}) {
            // Removing a folder that does not exist is no error, so a first run passes here too.
            fs::remove_all(_options.Out / folder);
            fs::create_directories(_options.Out / folder);
        }
        for (const auto& set : sets)
            fs::create_directories(_options.Out / "picturesets" / set.AssetName);
        if (!_options.ContactSheets.empty()) fs::create_directories(_options.ContactSheets);
    } catch (const std::exception& e) {
        return fail(e.what());
    }

    bool sheets = !_options.ContactSheets.empty();
    std::vector<SpriteSpec> sprites = SpriteCatalog();
    // One slot per picture, all made before the threads start. Each job fills only its own slot,
    // so no lock is needed and no vector moves while others write to it. Without contact sheets
    // the 1 x 1 placeholders stay.
    std::vector<Canvas> spritePictures(sprites.size(), Canvas(1, 1));
    std::vector<std::vector<Canvas>> setPictures(sets.size());
    for (size_t s = 0; s < sets.size(); ++s)
        setPictures[s].assign(sets[s].Pictures.size(), Canvas(1, 1));

    JobRunner jobs;
    // The index is captured by value because the job runs after the loop has moved on. What is
    // captured by reference lives in this function, and Run joins its threads before returning.
    for (size_t i = 0; i < sprites.size(); ++i)
        jobs.Add("sprite " + sprites[i].Name, [&, i] {
            Canvas canvas(sprites[i].Width, sprites[i].Height);
            sprites[i].Painter(canvas, *fonts);
            canvas.SavePng(_options.Out / "sprites" / (sprites[i].Name + ".png"));
            // Comes after saving, since the move empties the canvas.
            if (sheets) spritePictures[i] = std::move(canvas);
        });
    for (size_t s = 0; s < sets.size(); ++s)
        for (size_t p = 0; p < sets[s].Pictures.size(); ++p)
            jobs.Add("picture " + std::to_string(p) + " of " + sets[s].AssetName, [&, s, p] {
                Canvas canvas = DrawPicture(sets[s], sets[s].Pictures[p], *fonts);
                canvas.SavePng(_options.Out / "picturesets" / sets[s].AssetName /
                               (std::to_string(p) + ".png"));
                if (sheets) setPictures[s][p] = std::move(canvas);
            });
    for (size_t i = 0; i < sounds.size(); ++i)
        jobs.Add("sound " + sounds[i].Name, [&, i] {
            WriteWav(_options.Out / "sounds" / (sounds[i].Name + ".wav"), Synthesize(sounds[i]),
                     SoundSampleRate);
        });
    // The list is still empty at this point, as each earlier failure has returned, so assigning
    // over it loses nothing.
    problems = jobs.Run(_options.Threads);
    // The indexes list files by name, so they are written only once all the jobs have succeeded.
    if (!problems.empty()) return problems;

    try {
        Json spriteIndex = Json::array();
        for (const auto& sprite : sprites) {
            Json entry{{"Name", sprite.Name},
                       {"Group", sprite.Group},
                       {"Width", sprite.Width},
                       {"Height", sprite.Height}};
            // Four zeros are left out, so an entry without a Border key is a sprite without
            // borders.
            if (sprite.Border != std::array<int, 4>{0, 0, 0, 0}) entry["Border"] = BorderJson(sprite.Border);
            spriteIndex.push_back(entry);
        }
        WriteText(_options.Out / "sprites" / "index.json",
                  Json{{"PixelsPerCell", CellPixels}, {"Sprites", spriteIndex}}.dump(2) + "\n");

        Json setIndex = Json::array();
        // Each inner pair begins with a string, which makes the JSON library build an object here
        // and not an array of arrays.
        for (const auto& set : sets)
            setIndex.push_back({{"AssetName", set.AssetName},
                                {"Count", set.Pictures.size()},
                                {"BackgroundColor", set.BackgroundColor}});
        WriteText(_options.Out / "picturesets" / "index.json",
                  Json{{"PictureSize", PicturePixels}, {"Sets", setIndex}}.dump(2) + "\n");

        Json soundIndex = Json::array();
        for (const auto& sound : sounds)
            soundIndex.push_back({{"Name", sound.Name}, {"Index", sound.Index}, {"Loop", sound.Loop}});
        WriteText(_options.Out / "sounds" / "index.json",
                  Json{{"SampleRate", SoundSampleRate}, {"Sounds", soundIndex}}.dump(2) + "\n");
    } catch (const std::exception& e) {
        return fail(e.what());
    }

    if (sheets) {
        try {
            std::map<std::string, std::vector<SheetEntry>> groups;
            // Keeps the groups in the order the catalogue first mentions them; the map alone would
            // give them by name.
            std::vector<std::string> order;
            for (size_t i = 0; i < sprites.size(); ++i) {
                if (!groups.count(sprites[i].Group)) order.push_back(sprites[i].Group);
                // The entry points into spritePictures, which must not be resized from here on.
                groups[sprites[i].Group].push_back({sprites[i].Name, &spritePictures[i]});
            }
            for (const auto& group : order)
                ContactSheet("Sprites: " + group, groups[group], 8, 128, *fonts)
                    .SavePng(_options.ContactSheets / ("sprites-" + group + ".png"));
            std::map<std::string, const Canvas*> byName;
            for (size_t i = 0; i < sprites.size(); ++i)
                byName[sprites[i].Name] = &spritePictures[i];
            // Board previews are drawn for these three sets only. A position past the end is
            // skipped, so a list of ten sets gives just the first.
            for (size_t s : {size_t{0}, size_t{14}, size_t{17}}) {
                if (s >= sets.size()) continue;
                std::vector<const Canvas*> pictures;
                for (const auto& p : setPictures[s])
                    pictures.push_back(&p);
                BoardPreview(byName, pictures, Hex(sets[s].BackgroundColor))
                    .SavePng(_options.ContactSheets / ("board-" + sets[s].AssetName + ".png"));
            }
            for (size_t s = 0; s < sets.size(); ++s) {
                std::vector<SheetEntry> entries;
                // The number in the label is also the picture's file name: "0" on the sheet is
                // 0.png in the set's folder.
                for (size_t p = 0; p < sets[s].Pictures.size(); ++p)
                    entries.push_back(
                        {std::to_string(p) + " " + sets[s].Pictures[p].Name, &setPictures[s][p]});
                ContactSheet(sets[s].AssetName + ": " + sets[s].Theme, entries, 9, 112, *fonts)
                    .SavePng(_options.ContactSheets / ("set-" + sets[s].AssetName + ".png"));
            }
        } catch (const std::exception& e) {
            return fail(e.what());
        }
    }

    // Written last, after the contact sheets as well: a sheet that fails has already returned, and
    // the output stays unstamped.
    try {
        WriteText(_options.Out / StampName, std::to_string(sprites.size()) + " sprites, " +
                                                std::to_string(sets.size()) + " picture sets, " +
                                                std::to_string(sounds.size()) + " sounds\n");
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    // Empty here, since each failure has returned earlier.
    return problems;
}

} // namespace Vesk::Quillo::Art
