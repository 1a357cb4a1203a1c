#pragma once
// The game's sounds, made at start-up from the clip names: no sound files ship with the game.
// A name is matched by the words in it (any case):
//   music, tune, theme -> a soft looping tune; "home" and "level" tunes differ in key and tempo
//   click, tap, button -> a short click (variants differ in pitch)
//   rich, coin, collect, confirm, bling -> bright blips rising in pitch
//   poor, snip, cut, scissor, razor -> a dull snip
//   win, success, victory -> a bright chord
//   refus, fail, error, deny -> a low double tone
//   ball, bounce, hit, collision -> a soft thump
//   brush -> a gentle swish
// Any other name gets a soft blip pitched from the name. Everything is quieter than the music.
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform::sound {

struct Pcm {
    int rate = 22050;
    std::vector<std::int16_t> samples;  // mono
    [[nodiscard]] float Seconds() const {
        return static_cast<float>(samples.size()) / static_cast<float>(rate);
    }
};

enum class SoundKind { Music, Click, Rich, Poor, Win, Refusal, Thump, Brush, Blip };

[[nodiscard]] SoundKind KindOfClip(std::string_view name);

// The clip's samples. Music is made as one loop of its tune (the mixer repeats it to fill the
// clip's length); other sounds last their own short time whatever the clip says.
[[nodiscard]] Pcm SynthesizeClip(std::string_view name);

// A RIFF/WAVE file of 16-bit mono samples, for the mixer to load from memory.
[[nodiscard]] std::vector<std::uint8_t> WavBytes(const Pcm& pcm);

}  // namespace platform::sound
