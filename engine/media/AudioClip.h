#pragma once
// A sound held in memory, decoded once into interleaved stereo floats at its own sample rate.
// The mixer reads it faster or slower for its rate and pitch, so no conversion happens at load.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioClip {
public:
    // A WAV file's bytes (any format SDL reads); nullptr, with the reason in error, if unreadable.
    static std::shared_ptr<AudioClip> FromWav(std::string name, const std::vector<uint8_t>& bytes,
                                              std::string* error = nullptr);
    // Interleaved float samples, 1 or 2 channels, at any rate (a generated sound, a test tone).
    static std::shared_ptr<AudioClip> FromSamples(std::string name, const std::vector<float>& samples,
                                                  int channels, int sampleRate);

    const std::string& Name() const { return _name; }
    // Seconds at pitch 1.
    float Length() const;
    size_t Frames() const { return _samples.size() / 2; }
    int SampleRate() const { return _sampleRate; }
    // Interleaved left/right pairs at SampleRate().
    const std::vector<float>& Samples() const { return _samples; }

    AudioClip(std::string name, std::vector<float> stereo, int sampleRate)
        : _name(std::move(name)), _samples(std::move(stereo)), _sampleRate(sampleRate > 0 ? sampleRate : 1) {}

private:
    std::string _name;
    std::vector<float> _samples;
    int _sampleRate;
};

} // namespace Engine
