// From a tap on a word to its first sound on the desktop, with the voice
// already loaded: the word is made by eSpeak NG, then waits at most one
// buffer of the sound device.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "backends/sdl/audio_output.h"
#include "backends/speech/espeak_voice.h"
#include "game/catalogue/catalogue.h"
#include "game/words/learner_word.h"

namespace {

std::vector<std::string> catalogue_forms() {
    game::Catalogue catalogue;
    std::vector<std::string> out;
    for (int n : catalogue.puzzle_numbers()) {
        if (auto d = catalogue.get_puzzle_definition(n)) {
            for (auto& w : game::puzzle_words(*d))
                out.push_back(w.form);
        }
    }
    return out;
}

void BM_FirstWordSpoken_VoiceLoaded(benchmark::State& state) {
    speech::EspeakVoice voice;
    auto start = std::chrono::steady_clock::now();
    if (!voice.load()) {
        state.SkipWithError("no Russian voice");
        return;
    }
    // Once a run, at the first word (zero when this process loaded it before).
    state.counters["voice_load_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const auto forms = catalogue_forms();
    std::size_t i = 0;
    double heard = 0;
    for (auto _ : state) {
        // A new word each time: a word said before would come from memory.
        auto sound = voice.say(forms[i++ % forms.size()]);
        if (sound) heard += static_cast<double>(sound->samples.size()) / sound->sample_rate;
        benchmark::DoNotOptimize(sound);
    }
    state.counters["word_length_ms"] = heard * 1000 / static_cast<double>(state.iterations());
    // The device asks for its next buffer at most this long after the word
    // reaches the mixer.
    state.counters["device_buffer_ms"] = 512.0 * 1000 / sdl::AudioOutput::kSampleRate;
}
BENCHMARK(BM_FirstWordSpoken_VoiceLoaded)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
