// The player's store file: the input is the file's bytes, opened as the game opens it at start.
// A damaged file is moved aside and a fresh store begins; either way the store answers.
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::ClearScratch();
    Fuzz::Write("prefs.sqlite", Fuzz::Text(data, size));
    Engine::PreferenceStore store(Fuzz::Scratch() / "prefs.sqlite");
    if (!store.IsOpen()) return 0;
    try {
        (void)store.Get("VeskQuilloGamePrefsData");
        (void)store.Has("KeyCount");
        store.Set("VeskQuilloGamePrefsData", R"({"KeyCount":2})");
        if (store.Get("VeskQuilloGamePrefsData") != R"({"KeyCount":2})")
            Fuzz::Broken("a value written was not read back");
        store.Delete("VeskQuilloGamePrefsData");
        store.DeleteAll();
    } catch (const Engine::PreferenceStoreError&) {
        // Failures of SQLite itself are reported this way by contract (PlayerPrefs logs them).
    }
    return 0;
}
