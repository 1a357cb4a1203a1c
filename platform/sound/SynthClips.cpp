/*
 * Makes up sound effects and music from nothing but a clip's name, and packs samples as a WAV
 * file. SynthesizeClip sorts the lowercased name into a kind by the words in it, then layers tones
 * and noise bursts in a Mix, whose Take gives 16-bit mono samples. A hash of the name varies pitch
 * or noise in several kinds. No random source or clock is involved, so a name gives the same sound
 * each time.
 */
#include "platform/sound/SynthClips.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <string>

namespace platform::sound {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kRate = 22050;

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool Has(const std::string& name, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](const char* w) { return name.find(w) != std::string::npos; });
}

// FNV-1a in unsigned arithmetic: wraps by definition.
std::uint32_t Hash(std::string_view s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// Note 69 is 440 Hz and 12 semitones double the frequency, so 81 gives 880 Hz. Fractions of a note
// work too.
float Midi(float note) {
    return 440.0f * std::pow(2.0f, (note - 69) / 12);
}

// Mixes floats into a buffer, then turns it into clipped 16-bit samples.
class Mix {
  public:
    // The extra sample keeps the buffer from being empty even for a length of zero.
    explicit Mix(float seconds) : buffer_(static_cast<std::size_t>(seconds * kRate) + 1, 0.0f) {}

    // A tone with a soft attack and an exponential fade; `shape` 0 is a sine, 1 adds odd
    // harmonics for a rounder, organ-like voice.
    void Tone(float start, float length, float hz, float gain, float shape = 0, float slide = 0) {
        const auto from = static_cast<std::size_t>(std::max(start, 0.0f) * kRate);
        const auto count = static_cast<std::size_t>(length * kRate);
        float phase = 0;
        for (std::size_t i = 0; i < count && from + i < buffer_.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            // The pitch moves in a straight line to hz * (1 + slide): with -0.3 a tone ends at 70%
            // of its starting frequency. Summing the phase sample by sample keeps the wave
            // continuous while the pitch moves.
            const float f = hz * (1 + slide * t / length);
            phase += 2 * kPi * f / kRate;
            // Ramps of 6 ms in and 20 ms out avoid the clicks that a wave starting or stopping
            // abruptly would make. Between them the exponential falls to about 5% at the end.
            const float attack = std::min(1.0f, t / 0.006f);
            const float release = std::min(1.0f, (length - t) / 0.02f);
            const float env = attack * release * std::exp(-3.0f * t / length);
            const float wave =
                std::sin(phase) + shape * (std::sin(3 * phase) / 3 + std::sin(5 * phase) / 6);
            buffer_[from + i] += gain * env * wave;
        }
    }

    // Band-limited noise: a burst shaped like a snip or a swish.
    void Noise(float start, float length, float gain, float smoothing, std::uint32_t seed) {
        const auto from = static_cast<std::size_t>(start * kRate);
        const auto count = static_cast<std::size_t>(length * kRate);
        float low = 0;
        for (std::size_t i = 0; i < count && from + i < buffer_.size(); ++i) {
            // A linear congruential step that relies on unsigned wrap-around. The top 24 bits,
            // which a float holds exactly, are scaled to the range from -1 up to just below 1.
            seed = seed * 1664525u + 1013904223u;
            const float white = static_cast<float>(seed >> 8) / 8388608.0f - 1.0f;
            // A one-pole low-pass filter: a smaller smoothing follows the noise more slowly and
            // sounds duller, as with 0.05 for the brush against 0.5 for the click.
            low += (white - low) * smoothing;
            const float t = static_cast<float>(i) / static_cast<float>(count);
            // The envelope is zero at the start, peaks about a third of the way in and fades
            // towards zero, so the burst needs no separate ramps.
            buffer_[from + i] += gain * low * std::sin(kPi * t) * (1 - t);
        }
    }

    [[nodiscard]] Pcm Take() const {
        Pcm pcm;
        pcm.rate = kRate;
        pcm.samples.reserve(buffer_.size());
        // Layers can add up beyond full scale, and converting such a value to 16 bits unclamped
        // would not give a usable sample.
        for (float v : buffer_)
            pcm.samples.push_back(static_cast<std::int16_t>(std::clamp(v, -1.0f, 1.0f) * 32767));
        return pcm;
    }

  private:
    std::vector<float> buffer_;
};

Pcm Music(const std::string& name) {
    // Two easy-going tunes: major pentatonic phrases over a root-fifth bass.
    const bool level = Has(name, {"level", "game", "run"});
    const float root = level ? 57.0f : 60.0f;  // A or C
    const float beat = level ? 0.25f : 0.32f;
    static constexpr int kMelodyHome[16] = {0, 4, 7, 9, 7, 4, 2, 4, 0, 2, 4, 7, 9, 12, 9, 7};
    static constexpr int kMelodyLevel[16] = {0, 7, 4, 9, 12, 9, 7, 4, 2, 4, 7, 9, 7, 4, 2, 0};
    const int* melody = level ? kMelodyLevel : kMelodyHome;
    static constexpr int kBass[4] = {0, 7, 5, 7};
    constexpr int kBars = 4;
    // Four bars of eight steps make 32 beats: 8 seconds for the level tune, 10.24 for the other.
    // The 16-note melody therefore plays twice.
    const float seconds = beat * 16 * kBars / 2;
    Mix mix(seconds);
    for (int bar = 0; bar < kBars; ++bar) {
        for (int step = 0; step < 8; ++step) {
            // The step's place in the whole tune sets its time. Melody notes last 1.6 beats and
            // overlap the next one; the last, starting at beat 31, is cut at beat 32 by the
            // buffer's end. The bass enters on even steps and holds for two beats, an octave below
            // the root, while the melody lies an octave above.
            const float t = (static_cast<float>(bar * 8 + step)) * beat;
            const int note = melody[(bar * 8 + step) % 16];
            mix.Tone(t, beat * 1.6f, Midi(root + 12 + static_cast<float>(note)), 0.14f, 0.6f);
            if (step % 2 == 0)
                mix.Tone(t, beat * 2, Midi(root - 12 + static_cast<float>(kBass[(step / 2) % 4])),
                         0.16f, 0.3f);
        }
        // A soft pad chord per bar keeps it warm.
        for (int n : {0, 4, 7})
            mix.Tone(static_cast<float>(bar) * beat * 8, beat * 8,
                     Midi(root + static_cast<float>(n)), 0.04f);
    }
    return mix.Take();
}

}  // namespace

// Matches parts of words, and the first matching line wins, so the order matters: "confirm_button"
// is a Click because "button" is tested before "confirm". A name that matches nothing becomes a
// Blip.
SoundKind KindOfClip(std::string_view raw) {
    const std::string name = Lower(raw);
    if (Has(name, {"music", "tune", "theme", "song"})) return SoundKind::Music;
    if (Has(name, {"click", "tap", "button"})) return SoundKind::Click;
    if (Has(name, {"refus", "fail", "error", "deny"})) return SoundKind::Refusal;
    if (Has(name, {"poor", "snip", "cut", "scissor", "razor"})) return SoundKind::Poor;
    if (Has(name, {"rich", "coin", "collect", "confirm", "bling"})) return SoundKind::Rich;
    if (Has(name, {"win", "success", "victory"})) return SoundKind::Win;
    if (Has(name, {"ball", "bounce", "hit", "collision"})) return SoundKind::Thump;
    if (Has(name, {"brush"})) return SoundKind::Brush;
    return SoundKind::Blip;
}

Pcm SynthesizeClip(std::string_view raw) {
    const std::string name = Lower(raw);
    const std::uint32_t h = Hash(name);
    // The value runs from 0 to 6 and is used by Click, Rich and Thump. Win and Refusal ignore the
    // hash, so all names of those kinds sound alike.
    const float detune = static_cast<float>(h % 7);  // semitones, so variants differ
    switch (KindOfClip(name)) {
        case SoundKind::Music:
            return Music(name);
        case SoundKind::Click: {
            Mix mix(0.08f);
            mix.Tone(0, 0.06f, Midi(84 + detune), 0.30f, 0, -0.3f);
            mix.Noise(0, 0.015f, 0.10f, 0.5f, h);
            return mix.Take();
        }
        case SoundKind::Rich: {
            Mix mix(0.45f);
            // Three notes four semitones apart, each starting 0.07 s after the last; the third
            // ends at 0.36 s, within the buffer.
            for (int i = 0; i < 3; ++i)
                mix.Tone(0.07f * static_cast<float>(i), 0.22f,
                         Midi(79 + detune + static_cast<float>(i * 4)), 0.22f, 0.2f);
            return mix.Take();
        }
        case SoundKind::Poor: {
            Mix mix(0.3f);
            mix.Noise(0, 0.09f, 0.45f, 0.18f, h);
            // Another seed gives the second burst different noise from the first.
            mix.Noise(0.11f, 0.09f, 0.35f, 0.15f, h + 1);
            mix.Tone(0, 0.2f, Midi(45), 0.12f, 0, -0.4f);
            return mix.Take();
        }
        case SoundKind::Win: {
            Mix mix(1.4f);
            for (int n : {0, 4, 7, 12})
                mix.Tone(0, 1.3f, Midi(72 + static_cast<float>(n)), 0.09f, 0.4f);
            // The added semitone from the third note on makes the run 84, 87, 91, 94 over the held
            // chord.
            for (int i = 0; i < 4; ++i)
                mix.Tone(0.09f * static_cast<float>(i), 0.3f,
                         Midi(84 + static_cast<float>(i * 3 + (i > 1 ? 1 : 0))), 0.12f);
            return mix.Take();
        }
        case SoundKind::Refusal: {
            Mix mix(0.4f);
            mix.Tone(0, 0.14f, Midi(52), 0.25f, 0.5f);
            mix.Tone(0.17f, 0.18f, Midi(49), 0.25f, 0.5f);
            return mix.Take();
        }
        case SoundKind::Thump: {
            Mix mix(0.2f);
            // A slide of -0.5 halves the frequency, so the tone drops a full octave as it fades.
            mix.Tone(0, 0.16f, Midi(50 + detune), 0.35f, 0, -0.5f);
            return mix.Take();
        }
        case SoundKind::Brush: {
            Mix mix(0.8f);
            mix.Noise(0, 0.8f, 0.25f, 0.05f, h);
            return mix.Take();
        }
        case SoundKind::Blip:
            break;
    }
    // Blip leaves the switch and ends up here, with one of twelve pitches from note 72 to 83.
    Mix mix(0.25f);
    mix.Tone(0, 0.2f, Midi(72 + static_cast<float>(h % 12)), 0.22f);
    return mix.Take();
}

std::vector<std::uint8_t> WavBytes(const Pcm& pcm) {
    std::vector<std::uint8_t> out;
    out.reserve(44 + pcm.samples.size() * 2);
    // Shifting the bytes out lowest first gives the little-endian order WAV requires, whatever the
    // machine's own order.
    const auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    const auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v & 0xff));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    // Writes exactly four characters, so a tag must be that long; "fmt " needs its trailing space.
    const auto text = [&](const char* s) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(s[i]));
    };
    const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(pcm.rate);
    text("RIFF");
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes, hence 36.
    // With 100 samples the data takes 200 bytes, this field says 236 and the file has 244.
    u32(36 + dataBytes);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    // Bytes per second, then bytes per sample frame and bits per sample; all three assume one
    // 16-bit channel and must change together.
    u32(rate * 2);
    u16(2);
    u16(16);
    text("data");
    u32(dataBytes);
    for (std::int16_t s : pcm.samples) u16(static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace platform::sound
