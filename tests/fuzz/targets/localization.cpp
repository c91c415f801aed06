// The game's texts (LocalizationData.json in the data folder). A file that does not read leaves
// every text empty; a file that reads gives a language the game can show and a text for every key.
#include "engine/core/EnumTable.h"
#include "engine/io/DataPath.h"
#include "framework/localization/LocalizationManager.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Quiet();
    Engine::DataPath::SetDataDir(Fuzz::Scratch());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Vesk::Localization;
    Fuzz::Write("LocalizationData.json", Fuzz::Text(data, size));
    LocalizationManager manager(LocalizationData::Load());
    LocalizationData& texts = manager.GetData();
    // Texts asked for before the game sets its language are in the asset's own.
    (void)manager["No Videos"];
    for (const TermData& term : texts.Terms)
        (void)manager[term.Key];
    for (const auto& entry : Engine::EnumInfo<Engine::SystemLanguage>::Table) {
        manager.SetCurrentLanguage(entry.Value);
        if (!Engine::IsEnumDefined(manager.CurrentLanguage())) Fuzz::Broken("a language the game has not");
    }
    manager.SetCurrentLanguage(texts.Languages.empty() ? Engine::SystemLanguage::English
                                                       : texts.Languages[0]);
    for (const TermData& term : texts.Terms) {
        (void)manager[term.Key];
        (void)manager.Find(term.Key);
    }
    (void)manager["No Videos"];
    return 0;
}
