#include "backends/speech/espeak_voice.h"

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

// eSpeak NG holds one voice for the whole process, and once ended it cannot
// be started again in the same process; so it starts once, at the first word
// of the run, and stays until the process ends. Answers its sample rate, or
// 0 where there is no Russian voice.
int start_espeak() {
    // Synchronous: the samples come back through the callback before
    // espeak_Synth returns, and eSpeak opens no device of its own. It must
    // never end the process over missing data.
    int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) {
        std::fprintf(stderr, "No Russian voice: eSpeak NG did not start\n");
        return 0;
    }
    if (espeak_SetVoiceByName("ru") != EE_OK) {
        std::fprintf(stderr, "No Russian voice: eSpeak NG has no \"ru\"\n");
        return 0;
    }
    espeak_SetParameter(espeakRATE, kWordsPerMinute, 0);
    return rate;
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

int process_voice() {
    static const int rate = start_espeak();
    return rate;
}

}  // namespace

bool EspeakVoice::load() {
    if (loaded()) return true;
    if (failed_) return false;
    rate_ = process_voice();
    failed_ = rate_ <= 0;
    return !failed_;
}

std::string EspeakVoice::phonemes(std::string_view text) {
    if (!load()) return {};
    std::string plain(text);
    const void* at = plain.c_str();
    std::string out;
    while (at) {
        const char* p = espeak_TextToPhonemes(&at, espeakCHARS_UTF8, 0);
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
    // marks, it is given the word's phonemes with the stress put right.
    if (auto stress = marked_stress(form)) {
        if (auto fixed = restressed(phonemes(plain), *stress, vowel_letters(plain))) {
            input = "[[" + *fixed + "]]";
            flags |= espeakPHONEMES;
        }
    }
    buffer_.clear();
    espeak_SetSynthCallback(&collect);
    // Synchronous output: every sample has come back when this returns.
    espeak_Synth(input.c_str(), input.size() + 1, 0, POS_CHARACTER, 0, flags, nullptr, &buffer_);
    engine::Sound sound;
    sound.name = std::string(form);
    sound.sample_rate = rate_;
    sound.samples.assign(buffer_.begin() + static_cast<std::ptrdiff_t>(first_sound(buffer_, rate_)),
                         buffer_.end());
    buffer_.clear();
    return sound;
}

}  // namespace speech
