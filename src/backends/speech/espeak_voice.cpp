#include "backends/speech/espeak_voice.h"

#include <dlfcn.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "backends/speech/stress_phonemes.h"

namespace speech {

namespace {

constexpr std::string_view kStressMark = "\xcc\x81";
// A little slower than eSpeak's 175 words a minute: this is for learners.
constexpr int kWordsPerMinute = 150;

std::string without_marks(std::string_view form) {
    std::string out;
    for (std::size_t i = 0; i < form.size();) {
        if (form.substr(i).starts_with(kStressMark)) {
            i += kStressMark.size();
        } else {
            out += form[i++];
        }
    }
    return out;
}

// Where the sound begins: the first sample above a whisper, less 10 ms so
// that the attack of the first consonant is kept.
std::size_t first_sound(const std::vector<float>& s, int rate) {
    auto it = std::find_if(s.begin(), s.end(), [](float v) { return std::abs(v) > 0.02f; });
    auto at = static_cast<std::size_t>(it - s.begin());
    auto lead = static_cast<std::size_t>(rate / 100);
    return at > lead ? at - lead : 0;
}

// eSpeak NG, opened when the first word is spoken: until then the game pays
// nothing for it, not even the loading of the library and its own
// dependencies, and where it is missing the game only has no voice.
struct Espeak {
    decltype(&espeak_Initialize) initialize = nullptr;
    decltype(&espeak_SetVoiceByName) set_voice_by_name = nullptr;
    decltype(&espeak_SetParameter) set_parameter = nullptr;
    decltype(&espeak_SetSynthCallback) set_synth_callback = nullptr;
    decltype(&espeak_Synth) synth = nullptr;
    decltype(&espeak_TextToPhonemes) text_to_phonemes = nullptr;
    int rate = 0;  // 0: no voice
};

template <class F>
bool find(void* library, const char* name, F& f) {
    f = reinterpret_cast<F>(dlsym(library, name));
    return f != nullptr;
}

// eSpeak NG holds one voice for the whole process, and once ended it cannot
// be started again in the same process; so it starts once, at the first word
// of the run, and stays until the process ends.
Espeak start_espeak() {
    Espeak e;
    void* library = dlopen("libespeak-ng.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library || !find(library, "espeak_Initialize", e.initialize) ||
        !find(library, "espeak_SetVoiceByName", e.set_voice_by_name) ||
        !find(library, "espeak_SetParameter", e.set_parameter) ||
        !find(library, "espeak_SetSynthCallback", e.set_synth_callback) ||
        !find(library, "espeak_Synth", e.synth) ||
        !find(library, "espeak_TextToPhonemes", e.text_to_phonemes)) {
        std::fprintf(stderr, "No Russian voice: eSpeak NG cannot be loaded\n");
        return {};
    }
    // Synchronous: the samples come back through the callback before
    // espeak_Synth returns, and eSpeak opens no device of its own. It must
    // never end the process over missing data.
    int rate = e.initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) {
        std::fprintf(stderr, "No Russian voice: eSpeak NG did not start\n");
        return {};
    }
    if (e.set_voice_by_name("ru") != EE_OK) {
        std::fprintf(stderr, "No Russian voice: eSpeak NG has no \"ru\"\n");
        return {};
    }
    e.set_parameter(espeakRATE, kWordsPerMinute, 0);
    e.rate = rate;
    return e;
}

// The samples of one espeak_Synth call, into the buffer given as its user data.
int collect(short* wav, int count, espeak_EVENT* events) {
    auto* out = events ? static_cast<std::vector<float>*>(events->user_data) : nullptr;
    if (out && wav) {
        for (int i = 0; i < count; ++i)
            out->push_back(static_cast<float>(wav[i]) / 32768.f);
    }
    return 0;
}

const Espeak& process_voice() {
    static const Espeak espeak = start_espeak();
    return espeak;
}

}  // namespace

bool EspeakVoice::load() {
    if (loaded()) return true;
    if (failed_) return false;
    rate_ = process_voice().rate;
    failed_ = rate_ <= 0;
    return !failed_;
}

std::string EspeakVoice::phonemes(std::string_view text) {
    if (!load()) return {};
    std::string plain(text);
    const void* at = plain.c_str();
    std::string out;
    while (at) {
        const auto to_phonemes = process_voice().text_to_phonemes;
        if (!to_phonemes) break;  // a voice is there only with every entry point
        const char* p = to_phonemes(&at, espeakCHARS_UTF8, 0);
        if (!p) break;
        out += p;
    }
    // eSpeak starts its phoneme list with a space.
    out.erase(0, out.find_first_not_of(' '));
    out.erase(out.find_last_not_of(' ') + 1);
    return out;
}

std::optional<engine::Sound> EspeakVoice::say(std::string_view form) {
    if (!load()) return std::nullopt;
    std::string plain = without_marks(form);
    std::string input = plain;
    unsigned flags = espeakCHARS_UTF8;
    // Where the voice's own dictionary stresses another vowel than the form
    // marks, it is given the word's phonemes with the stress put right. A
    // sentence is read as written: one mark cannot place the stresses of
    // all its words, and the voice stresses whole sentences well.
    const bool sentence = plain.find(' ') != std::string::npos;
    if (auto stress = sentence ? std::nullopt : marked_stress(form)) {
        if (auto fixed = restressed(phonemes(plain), *stress, vowel_letters(plain))) {
            input = "[[" + *fixed + "]]";
            flags |= espeakPHONEMES;
        }
    }
    buffer_.clear();
    const Espeak& espeak = process_voice();
    espeak.set_synth_callback(&collect);
    // Synchronous output: every sample has come back when this returns.
    espeak.synth(input.c_str(), input.size() + 1, 0, POS_CHARACTER, 0, flags, nullptr, &buffer_);
    engine::Sound sound;
    sound.name = std::string(form);
    sound.sample_rate = rate_;
    sound.samples.assign(buffer_.begin() + static_cast<std::ptrdiff_t>(first_sound(buffer_, rate_)),
                         buffer_.end());
    buffer_.clear();
    return sound;
}

}  // namespace speech
