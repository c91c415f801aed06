/*
 * Builds the audio settings in one pass, loading a clip for each table entry so that an AudioType
 * value can index AudioClips directly. A compile-time check on the table backs that indexing.
 */
#include "framework/media/GameAudioModel.h"

#include "engine/media/Audio.h"
#include "framework/media/AudioType.h"
#include "framework/media/AudioView.h"

#include <string>

namespace Vesk::Quillo {

namespace {
// A clip's position is its member's value: the table must list the members in order from 0.
constexpr bool MembersNumberedInOrder() {
    const auto& table = Engine::EnumInfo<AudioType>::Table;
    // Values 0, 1, 3 fail at i = 2, since 3 != 2, and the build stops.
    for (size_t i = 0; i < table.size(); ++i)
        if (static_cast<size_t>(Engine::ToUnderlying(table[i].Value)) != i) return false;
    return true;
}
static_assert(MembersNumberedInOrder());
} // namespace

std::shared_ptr<Media::AudioModel> GameAudioModel::Create() {
    Media::AudioView::RegisterTemplate();
    auto model = std::make_shared<Media::AudioModel>();
    model->AudioViewTemplate = std::string(Media::AudioView::TemplateName);
    const auto& table = Engine::EnumInfo<AudioType>::Table;
    model->AudioClips.reserve(table.size());
    // Push for every entry, even when no clip was found: skipping one would shift all later
    // indices.
    for (const auto& entry : table)
        model->AudioClips.push_back(Engine::Audio::LoadClip(std::string(entry.Name)));
    model->MasterAudioClip = Engine::Audio::LoadClip(std::string(MusicClipName));
    return model;
}

} // namespace Vesk::Quillo
