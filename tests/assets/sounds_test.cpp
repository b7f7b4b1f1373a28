// The baked sounds as the game embeds them: the right container, rate and
// channels, decodable, of a sensible length, and never clipping.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "model/embedded_files.h"

namespace {

// One row per embedded sound: its rate in Hz, its channel count, and the range in seconds its
// decoded length must fall within.
struct Expected {
    const char* name;
    int rate;
    int channels;
    double minSeconds;
    double maxSeconds;
};

const Expected kSounds[] = {
    {"thunk.wav", 22050, 1, 0.1, 1.5},           {"noBeep.wav", 44100, 1, 0.1, 1.5},
    {"pageTurn.wav", 44100, 2, 0.1, 1.5},        {"productionBeep.ogg", 44100, 2, 0.1, 1.5},
    {"city.ogg", 44100, 2, 1.0, 6.0},            {"conquestWin.ogg", 44100, 2, 1.0, 8.0},
    {"conquestLose.ogg", 44100, 2, 1.0, 8.0},    {"vlxAttackSE.ogg", 44100, 2, 1.0, 8.0},
    {"deathMusic.ogg", 44100, 2, 5.0, 10.0},     {"vlxFanFare.ogg", 44100, 2, 5.0, 10.0},
    {"vlxProduction.ogg", 44100, 2, 30.0, 65.0}, {"vlxTrading.ogg", 44100, 2, 30.0, 65.0},
    {"vlxDevelopment.ogg", 44100, 2, 30.0, 65.0}, {"vlxShipment.ogg", 44100, 2, 30.0, 65.0},
    {"vlxConquest.ogg", 44100, 2, 30.0, 65.0},   {"vlxMainMenu.ogg", 44100, 2, 60.0, 95.0},
};

// Linear search of the null-terminated table by exact name; nullptr when the name is absent.
const velmaran::EmbeddedFile* find(const std::string& name) {
    for (const velmaran::EmbeddedFile* f = velmaran::embeddedFiles(); f->name; ++f)
        if (name == f->name) return f;
    return nullptr;
}

// frames counts sample frames (one sample per channel), so frames / rate gives seconds; peak is
// the largest absolute sample, with full scale as 1.0.
struct Decoded {
    int rate = 0;
    int channels = 0;
    size_t frames = 0;
    double peak = 0;
};

// Little-endian: the last byte is shifted in first, so the bytes 0x44 0xAC give 0xAC44, which is
// 44100.
unsigned le(const unsigned char* p, int bytes) {
    unsigned v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// Walks the RIFF chunks after the 12-byte header; the fmt chunk must come before data, since data
// is refused while bits is still 0.
bool decodeWav(const velmaran::EmbeddedFile& f, Decoded& d) {
    const unsigned char* b = f.data;
    if (f.size < 44 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) return false;
    int bits = 0;
    for (size_t p = 12; p + 8 <= f.size;) {
        size_t size = le(b + p + 4, 4);
        if (std::memcmp(b + p, "fmt ", 4) == 0) {
            // In the fmt chunk the format tag sits at +8, channels at +10, the rate at +12 and
            // bits per sample at +22.
            if (le(b + p + 8, 2) != 1) return false;  // plain PCM only
            d.channels = static_cast<int>(le(b + p + 10, 2));
            d.rate = static_cast<int>(le(b + p + 12, 4));
            bits = static_cast<int>(le(b + p + 22, 2));
        } else if (std::memcmp(b + p, "data", 4) == 0) {
            if (bits != 16 || d.channels == 0 || p + 8 + size > f.size) return false;
            // Two bytes per sample: a mono data chunk of 88200 bytes is 44100 frames, one second
            // at 44100 Hz.
            d.frames = size / (2 * d.channels);
            for (size_t i = 0; i < size / 2; ++i) {
                int16_t s = static_cast<int16_t>(le(b + p + 8 + 2 * i, 2));
                d.peak = std::max(d.peak, std::fabs(s / 32768.0));
            }
            return true;
        }
        // Chunks are padded to an even length, so an odd size skips one extra byte.
        p += 8 + size + (size & 1);
    }
    return false;
}

// Feeds the embedded bytes to vorbisfile through a read callback over an in-memory cursor; cb{}
// leaves seek unset, so the stream is read straight through.
bool decodeOgg(const velmaran::EmbeddedFile& f, Decoded& d) {
    struct Memory {
        const velmaran::EmbeddedFile* file;
        size_t pos;
    } mem{&f, 0};
    ov_callbacks cb{};
    cb.read_func = [](void* ptr, size_t size, size_t count, void* source) -> size_t {
        auto* m = static_cast<Memory*>(source);
        // Hands over at most what is left; once the cursor reaches the end it returns 0, which
        // vorbisfile reads as end of file.
        size_t n = std::min(size * count, m->file->size - m->pos);
        std::memcpy(ptr, m->file->data + m->pos, n);
        m->pos += n;
        return size ? n / size : 0;
    };
    OggVorbis_File vf;
    if (ov_open_callbacks(&mem, &vf, nullptr, 0, cb) != 0) return false;
    d.channels = ov_info(&vf, -1)->channels;
    d.rate = static_cast<int>(ov_info(&vf, -1)->rate);
    float** pcm;
    int section;
    long got;
    // got is the number of frames per channel in this block, and pcm[c][i] is channel c's sample
    // i.
    while ((got = ov_read_float(&vf, &pcm, 4096, &section)) > 0) {
        d.frames += static_cast<size_t>(got);
        for (int c = 0; c < d.channels; ++c)
            for (long i = 0; i < got; ++i) d.peak = std::max(d.peak, static_cast<double>(std::fabs(pcm[c][i])));
    }
    ov_clear(&vf);
    // ov_read_float returns 0 at the end of the stream and a negative code on a decode error, so
    // only a clean end counts as decoded.
    return got == 0;
}

class EmbeddedSound : public testing::TestWithParam<Expected> {};

TEST_P(EmbeddedSound, HasItsFormatLengthAndHeadroom) {
    const Expected& e = GetParam();
    const velmaran::EmbeddedFile* f = find(e.name);
    ASSERT_NE(f, nullptr) << e.name << " is not embedded";
    Decoded d;
    bool isWav = std::string(e.name).ends_with(".wav");
    ASSERT_TRUE(isWav ? decodeWav(*f, d) : decodeOgg(*f, d)) << e.name << " does not decode";
    EXPECT_EQ(d.rate, e.rate);
    EXPECT_EQ(d.channels, e.channels);
    double seconds = static_cast<double>(d.frames) / d.rate;
    EXPECT_GE(seconds, e.minSeconds);
    EXPECT_LE(seconds, e.maxSeconds);
    // Peak must lie between 0.25 and 0.97 of full scale.
    EXPECT_LT(d.peak, 0.97) << "no sample may reach full scale";
    EXPECT_GT(d.peak, 0.25) << "a sound this quiet would go unheard";
}

// Test names may hold only letters, digits and underscores, so "thunk.wav" becomes "thunk_wav".
INSTANTIATE_TEST_SUITE_P(All, EmbeddedSound, testing::ValuesIn(kSounds),
                         [](const testing::TestParamInfo<Expected>& info) {
                             std::string n = info.param.name;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

TEST(EmbeddedFont, DisplayFontIsATrueTypeFile) {
    const velmaran::EmbeddedFile* f = find("plakard_.TTF");
    ASSERT_NE(f, nullptr);
    ASSERT_GE(f->size, 12u);
    // Read little-endian, the leading bytes 00 01 00 00 give 0x00000100.
    EXPECT_EQ(le(f->data, 4), 0x00000100u) << "TrueType outlines begin with version 1.0";
}

}  // namespace
