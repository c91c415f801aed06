/*
 * Turns sound descriptions in JSON into 16-bit mono samples and writes them as WAV. ReadSounds
 * checks the list and keeps each entry's JSON, which Synthesize reads later. Synthesize expands
 * each voice into notes and adds them all into one buffer of doubles, then trims or wraps the mix,
 * scales it to its peak and only then rounds to integers. Noise comes from fixed seeds, so the
 * same description gives the same noise sequence on each run.
 */
#include "tools/art/SoundSynth.h"

#include "tools/art/Names.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <stdexcept>

namespace Vesk::Quillo::Art {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double MaxEffectSeconds = 1.6;

// Note 69 is 440 Hz and twelve notes make an octave, so 81 gives 880 Hz.
double MidiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12);
}

// One note of a voice: when it starts and how long it lasts, at which pitch.
struct Note {
    double Start;
    double Length;
    double Frequency;
    double FrequencyEnd;
};

// A xorshift generator. A state of zero would stay zero for good, so a zero seed is replaced.
class NoiseSource {
public:
    explicit NoiseSource(uint32_t seed) : _state(seed ? seed : 0x9E3779B9u) {}
    double Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return (_state / 4294967295.0) * 2 - 1;
    }

private:
    uint32_t _state;
};

// The phase counts whole cycles and only its fraction matters. Taking the floor also handles the
// negative phases that frequency modulation can produce.
double Wave(const std::string& wave, double phase, double duty) {
    double t = phase - std::floor(phase);
    if (wave == "Sine") return std::sin(2 * Pi * t);
    if (wave == "Triangle") return t < 0.5 ? 4 * t - 1 : 3 - 4 * t;
    // Shifted so every duty cycle averages zero: a narrow pulse must not push the speaker aside.
    if (wave == "Square") return 1.6 * ((t < duty ? 1.0 : 0.0) - duty);
    if (wave == "Saw") return (2 * t - 1) * 0.8;
    throw std::runtime_error("Unknown wave " + wave);
}

// A voice gives its notes in one of three forms, tried in this order: a Sequence of start, length
// and pitch with times in beats, a list of Notes at a fixed step in seconds, or one note given by
// its frequency.
std::vector<Note> NotesOf(const Json& voice, double tempo) {
    std::vector<Note> notes;
    double start = voice.value("Start", 0.0);
    if (voice.contains("Sequence")) {
        // Seconds per beat: a tempo of 120 gives 0.5.
        double beat = 60.0 / tempo;
        for (const Json& n : voice.at("Sequence")) {
            double f = MidiToHz(n.at(2).get<double>());
            double glide = voice.value("Glide", 0.0);
            notes.push_back({start + n.at(0).get<double>() * beat, n.at(1).get<double>() * beat, f,
                             f * std::pow(2.0, glide / 12)});
        }
    } else if (voice.contains("Notes")) {
        double step = voice.at("Step").get<double>();
        double length = voice.at("NoteLength").get<double>();
        // The glide is in semitones over the length of the note, so 12 ends an octave higher and 0
        // holds the pitch.
        double glide = voice.value("Glide", 0.0);
        int i = 0;
        for (const Json& n : voice.at("Notes")) {
            double f = MidiToHz(n.get<double>());
            // The step sets only the starts; a NoteLength above Step makes neighbouring notes
            // overlap.
            notes.push_back({start + i++ * step, length, f, f * std::pow(2.0, glide / 12)});
        }
    } else {
        double f = voice.value("Frequency", 440.0);
        notes.push_back({start, voice.at("Length").get<double>(), f, voice.value("FrequencyEnd", f)});
    }
    return notes;
}

void RenderVoice(const Json& voice, double tempo, uint32_t seed, std::vector<double>& out) {
    std::string wave = voice.value("Wave", std::string("Sine"));
    double gain = voice.value("Gain", 1.0);
    // The lower limit keeps the division by attack valid and gives even the hardest start a short
    // ramp.
    double attack = std::max(0.0005, voice.value("Attack", 0.005));
    double decay = voice.value("Decay", 0.2);
    double sustain = voice.value("Sustain", 0.0);
    double release = std::max(0.003, voice.value("Release", 0.02));
    double fmRatio = voice.value("FmRatio", 0.0), fmIndex = voice.value("FmIndex", 0.0);
    double fmDecay = voice.value("FmDecay", 0.0);
    double vibratoDepth = voice.value("VibratoDepth", 0.0), vibratoRate = voice.value("VibratoRate", 6.0);
    double duty = voice.value("Duty", 0.5);
    double lowpass = voice.value("Lowpass", 0.0), highpass = voice.value("Highpass", 0.0);
    // Without an end value the ratio used below is 1, so the cutoff stays constant.
    double lowpassEnd = voice.value("LowpassEnd", lowpass);
    // The multiplication wraps in 32 bits and spreads the small voice numbers over the whole
    // range. One source serves all notes of the voice, so repeated notes do not repeat the same
    // noise.
    NoiseSource noise(seed * 2654435761u + voice.value("Seed", 1u));
    for (const Note& note : NotesOf(voice, tempo)) {
        size_t first = static_cast<size_t>(note.Start * SoundSampleRate);
        size_t count = static_cast<size_t>(note.Length * SoundSampleRate);
        // Phases and filter memory start afresh for each note, so nothing carries over from the
        // one before.
        double phase = 0, modPhase = 0, low = 0, high = 0, lastIn = 0, held = 0;
        int holdCounter = 0;
        for (size_t i = 0; i < count; ++i) {
            double t = static_cast<double>(i) / SoundSampleRate;
            double progress = note.Length > 0 ? t / note.Length : 0;
            // Rises in a line to 1, then falls exponentially towards the sustain level. With
            // sustain 0.5 and decay 0.2, the level 0.2 seconds after the attack is 0.5 + 0.5 *
            // 0.368, about 0.68.
            double env = t < attack
                             ? t / attack
                             : sustain + (1 - sustain) * std::exp(-(t - attack) / std::max(decay, 1e-4));
            double left = note.Length - t;
            // The release lies inside the note's length, so a note never sounds longer than its
            // length says.
            if (left < release) env *= std::max(0.0, left / release);
            // Interpolates by ratio, so the pitch moves evenly to the ear: from 440 to 880 Hz the
            // halfway point is about 622. Both frequencies must be above zero.
            double f = note.Frequency * std::pow(note.FrequencyEnd / note.Frequency, progress);
            if (vibratoDepth > 0) f *= std::pow(2.0, vibratoDepth / 12 * std::sin(2 * Pi * vibratoRate * t));
            double sample;
            if (wave == "Noise") {
                // Pitched noise: a new random value every 1/f seconds gives it a tone colour.
                if (holdCounter <= 0) {
                    held = noise.Next();
                    // At 441 Hz each random value is held for 100 samples. The limits keep the
                    // divisor and the count at 1 or more.
                    holdCounter = std::max(1, static_cast<int>(SoundSampleRate / std::max(f, 1.0)));
                }
                --holdCounter;
                sample = held;
            } else {
                double mod = 0;
                if (fmRatio > 0 && fmIndex > 0) {
                    double index = fmDecay > 0 ? fmIndex * std::exp(-t / fmDecay) : fmIndex;
                    mod = index * std::sin(2 * Pi * modPhase);
                    modPhase += f * fmRatio / SoundSampleRate;
                }
                // The modulation is in radians while Wave expects cycles, hence the division by 2
                // pi.
                sample = Wave(wave, phase + mod / (2 * Pi), duty);
                phase += f / SoundSampleRate;
            }
            if (lowpass > 0) {
                double cutoff = lowpass * std::pow(lowpassEnd / lowpass, progress);
                double a = 1 - std::exp(-2 * Pi * cutoff / SoundSampleRate);
                // A one-pole low-pass: the output moves a fraction a of the way to the input at
                // each sample, and a lower cutoff makes that fraction smaller.
                low += a * (sample - low);
                sample = low;
            }
            if (highpass > 0) {
                double a = std::exp(-2 * Pi * highpass / SoundSampleRate);
                // A one-pole high-pass: it passes on changes of the input and lets a constant
                // level die away.
                high = a * (high + sample - lastIn);
                lastIn = sample;
                sample = high;
            }
            size_t at = first + i;
            // The buffer grows to the latest sample of any voice. Samples are added, not stored,
            // so that notes and voices mix.
            if (at >= out.size()) out.resize(at + 1, 0.0);
            out[at] += sample * env * gain;
        }
    }
}

} // namespace

std::vector<SoundSpec> ReadSounds(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Could not read " + path.string());
    Json json;
    try {
        json = Json::parse(in);
    } catch (const Json::exception& e) {
        throw std::runtime_error(path.string() + " is not valid JSON: " + e.what());
    }
    if (json.value("SampleRate", SoundSampleRate) != SoundSampleRate)
        throw std::runtime_error(path.string() + ": the sample rate must be " +
                                 std::to_string(SoundSampleRate));
    std::vector<SoundSpec> sounds;
    std::set<std::string> names;
    const Json& list = json.at("Sounds");
    for (size_t i = 0; i < list.size(); ++i) {
        SoundSpec sound;
        sound.Name = list[i].at("Name").get<std::string>();
        sound.Loop = list[i].value("Loop", false);
        sound.Source = list[i];
        // The first entries must match AudioTypes by position, since that position becomes the
        // sound's index. Anything after them must be a loop and keeps the index -1.
        if (i < AudioTypes.size()) {
            if (sound.Name != AudioTypes[i])
                throw std::runtime_error(path.string() + ": sound " + std::to_string(i) + " must be " +
                                         std::string(AudioTypes[i]) + ", not " + sound.Name);
            sound.Index = static_cast<int>(i);
        } else if (!sound.Loop) {
            throw std::runtime_error(path.string() + ": " + sound.Name +
                                     " is not one of the game's sounds; only loops may follow them");
        }
        if (!names.insert(sound.Name).second)
            throw std::runtime_error(path.string() + ": " + sound.Name + " is listed twice");
        if (!sound.Source.contains("Voices") || sound.Source.at("Voices").empty())
            throw std::runtime_error(path.string() + ": " + sound.Name + " has no voices");
        sounds.push_back(std::move(sound));
    }
    // The checks above cannot notice a list that ends too early, so the count is compared once it
    // is complete.
    if (sounds.size() < AudioTypes.size())
        throw std::runtime_error(path.string() + " lists " + std::to_string(sounds.size()) +
                                 " sounds, the game has " + std::to_string(AudioTypes.size()));
    return sounds;
}

std::vector<int16_t> Synthesize(const SoundSpec& sound) {
    const Json& source = sound.Source;
    double tempo = source.value("Tempo", 120.0);
    std::vector<double> mix;
    uint32_t seed = 1;
    for (const Json& voice : source.at("Voices"))
        RenderVoice(voice, tempo, seed++, mix);
    if (source.contains("Length")) {
        size_t length = static_cast<size_t>(source.at("Length").get<double>() * SoundSampleRate);
        if (sound.Loop) {
            // Whatever rings past the loop's end is heard again at its start.
            for (size_t i = length; i < mix.size(); ++i)
                mix[i % length] += mix[i];
        }
        // This must come after the wrap, which needs the tail that is cut off here. A mix shorter
        // than the length is padded with silence.
        mix.resize(length, 0.0);
    }
    if (!sound.Loop) {
        // A gentle DC blocker: noise held at low rates and glides can leave the mix off centre.
        double previousIn = 0, previousOut = 0, r = std::exp(-2 * Pi * 15.0 / SoundSampleRate);
        for (double& v : mix) {
            double out = v - previousIn + r * previousOut;
            previousIn = v;
            previousOut = out;
            v = out;
        }
    }
    if (!sound.Loop && mix.size() > MaxEffectSeconds * SoundSampleRate)
        throw std::runtime_error("lasts " + std::to_string(mix.size() / double(SoundSampleRate)) +
                                 " s; effects stay short");
    double peak = 0;
    for (double v : mix)
        peak = std::max(peak, std::abs(v));
    // A silent mix cannot be scaled, as the next step divides by the peak.
    if (peak <= 0) throw std::runtime_error("is silent");
    // Gain sets the loudest sample whatever the voices add up to: at 0.8 it becomes 26214 of
    // 32767.
    double scale = source.value("Gain", 0.8) / peak;
    std::vector<int16_t> samples(mix.size());
    // 220 samples, or about 5 ms, but at most a quarter of a very short sound.
    size_t fade = std::min<size_t>(mix.size() / 4, SoundSampleRate / 200);
    for (size_t i = 0; i < mix.size(); ++i) {
        double v = mix[i] * scale;
        // A few milliseconds of fade at the very end, so no effect stops with a click.
        if (!sound.Loop && i + fade >= mix.size()) v *= static_cast<double>(mix.size() - i) / (fade + 1);
        // The clamp matters when Gain is above 1; the peaks are then cut flat instead of
        // overflowing 16 bits.
        samples[i] = static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
    }
    return samples;
}

void WriteWav(const fs::path& path, const std::vector<int16_t>& samples, int sampleRate) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // Writes the bytes one by one, lowest first, as WAV requires whatever the machine's own byte
    // order.
    auto u32 = [&](uint32_t v) {
        char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char((v >> 24) & 0xFF)};
        out.write(b, 4);
    };
    auto u16 = [&](uint16_t v) {
        char b[2] = {char(v & 0xFF), char((v >> 8) & 0xFF)};
        out.write(b, 2);
    };
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The size counts everything after this field: 36 bytes of header and the samples. One second
    // at 44100 Hz has 88200 data bytes, so 88236 is written.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(static_cast<uint32_t>(sampleRate));
    // Bytes per second, then bytes per sample frame, then bits per sample; all three follow from
    // 16-bit mono.
    u32(static_cast<uint32_t>(sampleRate * 2));
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (int16_t s : samples)
        u16(static_cast<uint16_t>(s));
    // A stream stays failed after its first error, so this one check also covers a file that did
    // not open.
    if (!out) throw std::runtime_error("Could not write " + path.string());
}

} // namespace Vesk::Quillo::Art
