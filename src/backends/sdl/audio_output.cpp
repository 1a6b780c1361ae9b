/*
 * Opens an SDL audio device on demand and lets SDL's thread pull samples from the mixer through
 * feed(). The mixer is shared between that thread and play(), so it is made before the device
 * opens and changed only under the device lock.
 */
#include "backends/sdl/audio_output.h"

#include <cstdio>

namespace sdl {

AudioOutput::~AudioOutput() {
    close();
}

bool AudioOutput::open() {
    if (device_ != 0) return true;
    // One failure is remembered, so later sounds return here without another attempt or message.
    if (failed_) return false;
    if (!subsystem_) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            std::fprintf(stderr, "No sound: %s\n", SDL_GetError());
            failed_ = true;
            return false;
        }
        subsystem_ = true;
    }
    if (!mixer_) mixer_ = std::make_unique<engine::Mixer>(kSampleRate);
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    // About 10 ms: a key click follows the key closely.
    want.samples = 512;
    want.callback = &AudioOutput::feed;
    want.userdata = this;
    // No changes allowed: SDL converts to what the card wants, so the mixer
    // always makes mono floats at its own rate.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        std::fprintf(stderr, "No sound: %s\n", SDL_GetError());
        failed_ = true;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
        return false;
    }
    // SDL opens devices paused; the callback starts running from here.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioOutput::play(const engine::Sound& sound, float gain) {
    if (!open()) return;
    // SDL holds this lock while the callback runs, so a sound is never added in the middle of a
    // mix.
    SDL_LockAudioDevice(device_);
    mixer_->play(sound, gain);
    SDL_UnlockAudioDevice(device_);
}

void AudioOutput::close() {
    if (device_ != 0) {
        // Once this returns the callback no longer runs, so the destructor can let the mixer go
        // afterwards.
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
    }
}

void SDLCALL AudioOutput::feed(void* self, Uint8* stream, int len) {
    auto* out = static_cast<AudioOutput*>(self);
    // len is in bytes: 2048 of them are 512 mono samples.
    out->mixer_->mix(reinterpret_cast<float*>(stream), len / static_cast<int>(sizeof(float)));
}

}  // namespace sdl
