/*
 * Turns WAV bytes or float samples held in memory into AudioClip objects. FromWav lets SDL parse
 * the bytes and FromSamples checks its arguments; both then pass the samples through Convert,
 * which leaves interleaved stereo floats at the source's rate. Failure gives nullptr, and only
 * FromWav can say why.
 */
#include "engine/media/AudioClip.h"

#include <SDL.h>

namespace Engine {

namespace {

// Converts any SDL audio format into stereo floats at the same rate. The rate is left alone:
// the mixer reads every clip at its own rate (SDL's resampling stream drops the tail of a clip).
bool Convert(const void* data, size_t bytes, SDL_AudioFormat format, int channels, int rate,
             std::vector<float>& out, std::string* error) {
    SDL_AudioStream* stream =
        SDL_NewAudioStream(format, static_cast<Uint8>(channels), rate, AUDIO_F32SYS, 2, rate);
    if (!stream) {
        if (error) *error = SDL_GetError();
        return false;
    }
    // Flushing marks the end of the input, so samples the stream still holds back become available
    // to the loop below.
    bool ok =
        SDL_AudioStreamPut(stream, data, static_cast<int>(bytes)) == 0 && SDL_AudioStreamFlush(stream) == 0;
    std::vector<float> chunk;
    while (ok) {
        const int available = SDL_AudioStreamAvailable(stream);
        if (available <= 0) break;
        // The extra float makes room for a partial one: 10 available bytes give 10 / 4 + 1 = 3
        // floats, or 12 bytes.
        chunk.resize(static_cast<size_t>(available) / sizeof(float) + 1);
        const int got = SDL_AudioStreamGet(stream, chunk.data(), available);
        if (got < 0) ok = false;
        if (got <= 0) break;
        out.insert(out.end(), chunk.begin(), chunk.begin() + got / static_cast<int>(sizeof(float)));
    }
    // Frames() counts pairs, so an odd last float is dropped: 2001 floats become 2000.
    out.resize(out.size() / 2 * 2);
    if (!ok && error) *error = SDL_GetError();
    SDL_FreeAudioStream(stream);
    return ok;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, const std::vector<uint8_t>& bytes,
                                              std::string* error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close rw itself, on failure too, so neither path closes it here.
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    std::vector<float> stereo;
    const bool ok = Convert(buffer, length, spec.format, spec.channels, spec.freq, stereo, error);
    SDL_FreeWAV(buffer);
    if (!ok) return nullptr;
    return std::make_shared<AudioClip>(std::move(name), std::move(stereo), spec.freq);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, const std::vector<float>& samples,
                                                  int channels, int sampleRate) {
    std::vector<float> stereo;
    if (channels < 1 || channels > 2 || sampleRate <= 0) return nullptr;
    // No samples is not an error: Convert is skipped and the clip has zero frames.
    if (!samples.empty() && !Convert(samples.data(), samples.size() * sizeof(float), AUDIO_F32SYS, channels,
                                     sampleRate, stereo, nullptr))
        return nullptr;
    return std::make_shared<AudioClip>(std::move(name), std::move(stereo), sampleRate);
}

float AudioClip::Length() const {
    // 22050 frames at 44100 give 0.5 s. The constructor raises a rate below 1 to 1, so this never
    // divides by zero.
    return static_cast<float>(Frames()) / static_cast<float>(_sampleRate);
}

} // namespace Engine
