// The desktop's Russian voice: the stress a learner's form marks is the one
// heard, and a word starts at once.
#include <gtest/gtest.h>

#include <cmath>

#include "backends/speech/espeak_voice.h"
#include "backends/speech/speaker.h"
#include "backends/speech/stress_phonemes.h"

namespace {

using speech::MarkedStress;

TEST(StressPhonemes, FindsTheMarkedOrYoVowel) {
    struct Case {
        const char* form;
        std::optional<int> vowel;
        const char* sound;
    };
    const Case cases[] = {
        {"за́мок", 0, "a"},   {"замо́к", 1, "o"},         {"орёл", 1, "o"},
        {"звони́ть", 1, "i"}, {"дом", std::nullopt, ""}, {"ЯБЛОКО\xcc\x81", 2, "o"},
    };
    for (const Case& c : cases) {
        auto s = speech::marked_stress(c.form);
        ASSERT_EQ(s.has_value(), c.vowel.has_value()) << c.form;
        if (!s) continue;
        EXPECT_EQ(s->vowel, *c.vowel) << c.form;
        EXPECT_EQ(s->sound, c.sound) << c.form;
    }
}

TEST(StressPhonemes, MovesTheStressOnlyWhereTheVoiceDisagrees) {
    // The voice's own reading of замок stresses the second vowel.
    EXPECT_EQ(speech::restressed("zam'ok", {0, "a"}, 2), "z'am@k");
    EXPECT_EQ(speech::restressed("zam'ok", {1, "o"}, 2), std::nullopt);
    EXPECT_EQ(speech::restressed("tvVr'ok", {0, "o"}, 2), "tv'or@k");
    // A schwa that only eases a cluster is not counted as a vowel.
    EXPECT_EQ(speech::restressed("k@-ras;'ivyj", {2, "y"}, 3), "k@-ras;iv'yj");
    // Vowels that cannot be matched to the letters: read as written.
    EXPECT_EQ(speech::restressed("zam'ok", {0, "a"}, 3), std::nullopt);
    EXPECT_EQ(speech::vowel_letters("красивый"), 3);
}

float peak(const engine::Sound& s) {
    float p = 0;
    for (float v : s.samples)
        p = std::max(p, std::abs(v));
    return p;
}

TEST(EspeakVoice, SpeaksTheFormAsMarkedAndStartsWithTheWord) {
    speech::EspeakVoice voice;
    ASSERT_TRUE(voice.load()) << "the Russian voice of espeak-ng-data is missing";
    EXPECT_EQ(voice.phonemes("замок"), "zam'ok");
    auto castle = voice.say("за́мок");
    auto lock = voice.say("замо́к");
    ASSERT_TRUE(castle && lock);
    ASSERT_GT(castle->samples.size(), static_cast<std::size_t>(castle->sample_rate / 5));
    EXPECT_NE(castle->samples, lock->samples);
    EXPECT_GT(peak(*castle), 0.05f);
    EXPECT_LE(peak(*castle), 1.f);
    // Leading silence is cut: the word is audible within 20 ms.
    auto first = std::find_if(castle->samples.begin(), castle->samples.end(),
                              [](float v) { return std::abs(v) > 0.02f; });
    EXPECT_LT(first - castle->samples.begin(), castle->sample_rate / 50);
}

TEST(EspeakVoice, ReadsASentenceAsWritten) {
    speech::EspeakVoice voice;
    ASSERT_TRUE(voice.load()) << "the Russian voice of espeak-ng-data is missing";
    auto marked = voice.say("Я пью молоко́ с мёдом.");
    auto plain = voice.say("Я пью молоко с мёдом.");
    auto word = voice.say("молоко́");
    ASSERT_TRUE(marked && plain && word);
    // The whole sentence is heard, and a mark in it changes nothing much.
    EXPECT_GT(marked->samples.size(), 2 * word->samples.size());
    EXPECT_NEAR(static_cast<double>(marked->samples.size()),
                static_cast<double>(plain->samples.size()), marked->sample_rate / 10.0);
}

TEST(Speaker, KeepsEachWordSoItsSoundOutlivesThePlay) {
    speech::Speaker speaker;
    const engine::Sound* a = speaker.say("молоко́", 0);
    ASSERT_NE(a, nullptr);
    const engine::Sound* b = speaker.say("хлеб", 10);
    EXPECT_EQ(speaker.say("молоко́", 20), a);
    EXPECT_NE(a, b);
    EXPECT_EQ(speaker.kept(), 2u);
}

}  // namespace
