// Sound over SDL_mixer. Sounds are checked when loaded. Short ones are decoded
// whole by a background worker (or at their first play, if that comes
// first). Long music is never decoded whole, which would cost tens of
// megabytes: it streams from its Ogg bytes into the channel that plays it,
// any number of pieces at once. Without a sound device, and in the headless
// backend, every sound plays silently and the game runs the same; the
// headless backend logs each play and pause.
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/internal.h"

namespace plat {

// A loaded sound. data and size are the bytes that get played; owned holds them only when they
// were read from disk. decode fills chunk at most once while holding decodeLock, either on the
// worker or at the first play, whichever comes first. decodeFailed stops any retry, and a streamed
// sound never gets a chunk.
class Sound {
public:
    ~Sound() {
        if (chunk) Mix_FreeChunk(chunk);
    }
    std::string name;
    std::vector<unsigned char> owned;  // bytes of a file on disk
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    // Comes from checkSound, rounded to whole ms; an Ogg longer than 10000 ms may be streamed.
    int lengthMs = 0;
    bool streamed = false;  // long music, decoded while it plays
    std::mutex decodeLock;
    Mix_Chunk* chunk = nullptr;
    bool decodeFailed = false;
};

// The handle returned by AllocChannel. index is its position in allocated and is the channel
// number written to the sound log. mixerChannel stays -1 when there is no device. startedAt and
// lengthMs let ChannelPlaying answer without a device.
class Channel {
public:
    int index = 0;        // allocation order
    int mixerChannel = -1;
    // Stays -1 until the first play, and while it is -1 ChannelPlaying returns false.
    std::int64_t startedAt = -1;
    int lengthMs = 0;
    bool paused = false;
};

namespace {

bool deviceOpen = false;
// Only the size of this list is used, as the number of reserved mixer channels; entries are
// removed only by resetAudio.
std::vector<std::weak_ptr<Channel>> allocated;
// Grows in steps of 16 whenever channels run short and never shrinks.
int mixerChannels = 0;

// ---- the background decoder
std::mutex queueLock;
std::condition_variable queueSignal;
// Holds weak pointers, so a sound released before the worker reaches it locks to null and is
// skipped.
std::deque<std::weak_ptr<Sound>> decodeQueue;
std::thread worker;
std::atomic<bool> stopping{false};

// The sound's own lock prevents the worker and a play from decoding it twice. An existing chunk or
// an earlier failure returns at once. Mix_LoadWAV_RW is given freesrc 1, so it closes the RWops.
void decode(Sound& sound) {
    std::lock_guard<std::mutex> lock(sound.decodeLock);
    if (sound.chunk || sound.decodeFailed) return;
    SDL_RWops* rw = SDL_RWFromConstMem(sound.data, static_cast<int>(sound.size));
    sound.chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!sound.chunk) {
        sound.decodeFailed = true;
        std::fprintf(stderr, "velmaran: cannot decode sound %s: %s\n", sound.name.c_str(), Mix_GetError());
    }
}

// Takes one sound at a time and decodes it outside the queue lock, so LoadSound can keep queueing
// meanwhile. Because the stop flag is checked before the queue, any entries still waiting are
// dropped.
void workerLoop() {
    for (;;) {
        std::shared_ptr<Sound> next;
        {
            std::unique_lock<std::mutex> lock(queueLock);
            queueSignal.wait(lock, [] { return stopping || !decodeQueue.empty(); });
            if (stopping) return;
            next = decodeQueue.front().lock();
            decodeQueue.pop_front();
        }
        if (next) decode(*next);
    }
}

// Runs both from atexit and from shutdownAudio. On the second run the thread is no longer
// joinable, so the join is skipped.
void stopWorker() {
    {
        std::lock_guard<std::mutex> lock(queueLock);
        stopping = true;
        decodeQueue.clear();
    }
    queueSignal.notify_all();
    if (worker.joinable()) worker.join();
}

// ---- checking a sound without decoding it all
struct MemoryFile {
    // A read cursor over in-memory bytes for the vorbisfile callbacks; memSeek keeps pos within 0
    // to size.
    const unsigned char* data;
    std::size_t size;
    std::size_t pos;
};

// Behaves like fread: it copies at most size*n bytes and returns the number of whole items copied.
// For example, size 1 and n 4096 with 100 bytes left copies 100 and returns 100. A size of 0
// returns 0.
size_t memRead(void* ptr, size_t size, size_t n, void* src) {
    auto* f = static_cast<MemoryFile*>(src);
    const std::size_t want = size * n;
    const std::size_t left = f->size - f->pos;
    const std::size_t take = want < left ? want : left;
    std::memcpy(ptr, f->data + f->pos, take);
    f->pos += take;
    return size ? take / size : 0;
}
// SEEK_SET counts from 0, SEEK_CUR from pos and any other whence from the end. A target outside 0
// to size returns -1 and leaves pos unchanged.
int memSeek(void* src, ogg_int64_t offset, int whence) {
    auto* f = static_cast<MemoryFile*>(src);
    long long base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<long long>(f->pos)
                                                                  : static_cast<long long>(f->size);
    long long at = base + offset;
    if (at < 0 || at > static_cast<long long>(f->size)) return -1;
    f->pos = static_cast<std::size_t>(at);
    return 0;
}
long memTell(void* src) { return static_cast<long>(static_cast<MemoryFile*>(src)->pos); }

// Length in ms, or -1 when the bytes are no Ogg Vorbis or WAV we can play.
int checkSound(const unsigned char* data, std::size_t size) {
    if (size >= 4 && std::memcmp(data, "OggS", 4) == 0) {
        MemoryFile file{data, size, 0};
        OggVorbis_File vf;
        // No close callback is given, because the bytes still belong to the sound.
        ov_callbacks callbacks{memRead, memSeek, nullptr, memTell};
        if (ov_open_callbacks(&file, &vf, nullptr, 0, callbacks) != 0) return -1;
        const double seconds = ov_time_total(&vf, -1);
        // A first packet must decode, or the stream is damaged past its header.
        char buffer[4096];
        int section = 0;
        const long got = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section);
        ov_clear(&vf);
        if (seconds < 0 || got < 0) return -1;
        // Rounds to the nearest ms: 1.2345 s gives 1234.5 + 0.5, which is 1235.
        return static_cast<int>(seconds * 1000.0 + 0.5);
    }
    if (size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0) {
        SDL_AudioSpec spec;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
        if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) return -1;
        SDL_FreeWAV(buffer);
        // frameBytes is the size of one sample frame, 4 for 16-bit stereo. Then 176400 data bytes
        // at 44100 Hz make 44100 frames, which is 1000 ms.
        const int frameBytes = (SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
        if (frameBytes <= 0 || spec.freq <= 0) return -1;
        return static_cast<int>(1000.0 * (length / frameBytes) / spec.freq + 0.5);
    }
    return -1;
}

// The new channel is not in allocated yet, hence the +1. For example, with 2 channels already
// allocated it reserves 3, makes sure at least 19 mixer channels exist, and returns 2, which
// matches the index AllocChannel gives. Channels below reserved are never picked by
// Mix_PlayChannel(-1).
int reserveMixerChannel() {
    // Channels 0..n-1 are kept for AllocChannel; fresh plays use the rest.
    const int reserved = static_cast<int>(allocated.size()) + 1;
    if (mixerChannels < reserved + 16) {
        mixerChannels = reserved + 16;
        Mix_AllocateChannels(mixerChannels);
    }
    Mix_ReserveChannels(reserved);
    return reserved - 1;
}

void log(const Sound& sound, int channel, headless::SoundEvent::Action action) {
    detail::S().soundLog.push_back({detail::now(), sound.name, channel, action});
}

// ---- streamed music: a silent chunk keeps the channel busy for the piece's
// length while a channel effect fills the channel's buffer from the decoder.
constexpr int kStreamAboveMs = 10000;
// The silent chunk loops with a time limit, and the effect overwrites whatever it would have
// mixed.
std::vector<Uint8> silence(8192, 0);
Mix_Chunk* silentChunk = nullptr;
// True only when the device opened at 44100 Hz, stereo and native 16-bit, the same form ov_read
// produces, so decoded bytes can be copied straight into the channel's buffer.
bool deviceSuitsStreams = false;

// Created by startStream and deleted only by streamDone.
struct Stream {
    MemoryFile file;
    OggVorbis_File vf;
    bool ended = false;
};

// Fills the whole buffer with signed 16-bit samples in the platform's byte order until it is full
// or the decoder stops. The rest is zeroed, so once the piece has ended the channel stays silent
// until its time limit.
void streamEffect(int, void* buffer, int length, void* data) {
    auto* st = static_cast<Stream*>(data);
    char* out = static_cast<char*>(buffer);
    int filled = 0;
    int section = 0;
    while (filled < length && !st->ended) {
        const long got = ov_read(&st->vf, out + filled, length - filled, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1,
                                 &section);
        if (got <= 0) {
            st->ended = true;
            break;
        }
        filled += static_cast<int>(got);
    }
    std::memset(out + filled, 0, static_cast<std::size_t>(length - filled));
}

void streamDone(int, void* data) {
    auto* st = static_cast<Stream*>(data);
    ov_clear(&st->vf);
    delete st;
}

// The extra 20 ms keeps the channel busy slightly longer than the piece. If registering fails,
// streamDone is called directly to free the stream. If playing fails, unregistering the effects
// runs streamDone.
bool startStream(const Sound& sound, int mixerChannel) {
    auto* st = new Stream{{sound.data, sound.size, 0}, {}, false};
    ov_callbacks callbacks{memRead, memSeek, nullptr, memTell};
    if (ov_open_callbacks(&st->file, &st->vf, nullptr, 0, callbacks) != 0) {
        delete st;
        return false;
    }
    // The channel is idle here, so the effect is in place before it mixes.
    if (Mix_RegisterEffect(mixerChannel, streamEffect, streamDone, st) == 0) {
        streamDone(0, st);
        return false;
    }
    const bool ok = Mix_PlayChannelTimed(mixerChannel, silentChunk, -1, sound.lengthMs + 20) >= 0;
    if (!ok) Mix_UnregisterAllEffects(mixerChannel);
    return ok;
}

// Looks for an idle unreserved channel. If there is none it adds 16 channels and looks once more,
// returning -1 after two passes.
int freshMixerChannel() {
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (int ch = static_cast<int>(allocated.size()) + 1; ch < mixerChannels; ++ch)
            if (!Mix_Playing(ch)) return ch;
        mixerChannels += 16;
        Mix_AllocateChannels(mixerChannels);
    }
    return -1;
}

}  // namespace

namespace detail {

// In headless mode, or when the device cannot open, deviceOpen stays false, no decode worker
// starts and nothing is ever queued.
void initAudio() {
    if (headlessMode()) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
        std::fprintf(stderr, "velmaran: no sound device, playing silently (%s)\n", SDL_GetError());
        deviceOpen = false;
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    deviceOpen = true;
    mixerChannels = 32;
    Mix_AllocateChannels(mixerChannels);
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    deviceSuitsStreams = freq == 44100 && channels == 2 && format == AUDIO_S16SYS;
    silentChunk = Mix_QuickLoad_RAW(silence.data(), static_cast<Uint32>(silence.size()));
    // Each piece peaks near full scale; leave room for an effect over music.
    Mix_MasterVolume(MIX_MAX_VOLUME * 3 / 4);
    stopping = false;
    worker = std::thread(workerLoop);
    // Registering stopWorker with atexit means the thread is joined even when the program exits
    // without calling shutdownAudio.
    std::atexit(stopWorker);
}

// The worker is stopped before the mixer closes, so no decode runs against a closed mixer.
void shutdownAudio() {
    stopWorker();
    if (!deviceOpen) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    deviceOpen = false;
}

// Every channel is forgotten and none stays reserved. ChannelPtrs still held keep their old mixer
// numbers.
void resetAudio() {
    if (deviceOpen) Mix_HaltChannel(-1);
    allocated.clear();
    if (deviceOpen) Mix_ReserveChannels(0);
}

}  // namespace detail

// Returns null when the bytes cannot be read or checkSound rejects them. Sounds that are not
// streamed are queued for decoding only when a device is open.
SoundPtr LoadSound(const std::string& url, int /*flags*/) {
    Init();
    auto sound = std::make_shared<Sound>();
    sound->name = url;
    if (!detail::fileBytes(url, "sound", sound->owned, sound->data, sound->size)) return nullptr;
    sound->lengthMs = checkSound(sound->data, sound->size);
    if (sound->lengthMs < 0) {
        std::fprintf(stderr, "velmaran: cannot decode sound %s\n", url.c_str());
        return nullptr;
    }
    // For example, a three-minute Ogg at 44100 Hz stereo streams, while the same length at 22050
    // Hz mono is decoded whole.
    if (deviceOpen && deviceSuitsStreams && sound->lengthMs > kStreamAboveMs && std::memcmp(sound->data, "OggS", 4) == 0) {
        // Only Ogg at the device's own rate and layout streams as it is.
        MemoryFile file{sound->data, sound->size, 0};
        OggVorbis_File vf;
        ov_callbacks callbacks{memRead, memSeek, nullptr, memTell};
        if (ov_open_callbacks(&file, &vf, nullptr, 0, callbacks) == 0) {
            const vorbis_info* info = ov_info(&vf, -1);
            sound->streamed = info && info->rate == 44100 && info->channels == 2;
            ov_clear(&vf);
        }
    }
    if (deviceOpen && !sound->streamed) {
        std::lock_guard<std::mutex> lock(queueLock);
        decodeQueue.push_back(sound);
        queueSignal.notify_one();
    }
    return sound;
}

// The mixer channel is reserved before the channel is pushed into allocated, which
// reserveMixerChannel's +1 depends on.
ChannelPtr AllocChannel() {
    Init();
    auto channel = std::make_shared<Channel>();
    channel->index = static_cast<int>(allocated.size());
    if (deviceOpen) channel->mixerChannel = reserveMixerChannel();
    allocated.push_back(channel);
    return channel;
}

// The log entry and the channel's times are written before the device check, so the headless
// backend and silent play still know when a channel is busy. Halting a channel first ends whatever
// it was playing, and resuming clears any pause left by SetChannelPaused.
void PlaySound(const SoundPtr& sound, const ChannelPtr& channel) {
    if (!sound) return;
    log(*sound, channel ? channel->index : -1, headless::SoundEvent::Play);
    if (channel) {
        channel->startedAt = detail::now();
        channel->lengthMs = sound->lengthMs;
        channel->paused = false;
    }
    if (!deviceOpen) return;
    if (sound->streamed) {
        // A streamed play without a channel takes a fresh mixer channel; if none is found (-1) the
        // play is silently skipped.
        int mixerChannel = channel ? channel->mixerChannel : freshMixerChannel();
        if (channel) {
            Mix_HaltChannel(mixerChannel);
            Mix_Resume(mixerChannel);
        }
        if (mixerChannel >= 0 && !startStream(*sound, mixerChannel))
            std::fprintf(stderr, "velmaran: cannot play %s\n", sound->name.c_str());
        return;
    }
    // Decodes synchronously here if the worker has not reached this sound yet.
    decode(*sound);
    if (!sound->chunk) return;
    if (channel) {
        Mix_HaltChannel(channel->mixerChannel);
        Mix_Resume(channel->mixerChannel);
        Mix_PlayChannel(channel->mixerChannel, sound->chunk, 0);
        return;
    }
    // When every unreserved channel is busy, it adds 16 channels and tries once more.
    if (Mix_PlayChannel(-1, sound->chunk, 0) < 0) {
        mixerChannels += 16;
        Mix_AllocateChannels(mixerChannels);
        Mix_PlayChannel(-1, sound->chunk, 0);
    }
}

void SetChannelPaused(const ChannelPtr& channel, int paused) {
    if (!channel) return;
    // The log entry has an empty name; an unpause is logged as Play.
    detail::S().soundLog.push_back({detail::now(), "", channel->index,
                                    paused ? headless::SoundEvent::Pause : headless::SoundEvent::Play});
    channel->paused = paused != 0;
    if (!deviceOpen) return;
    if (paused)
        Mix_Pause(channel->mixerChannel);
    else
        Mix_Resume(channel->mixerChannel);
}

// Without a device, the answer comes from the clock: a sound started at 1000 with a length of 2500
// counts as playing until 3500.
bool ChannelPlaying(const ChannelPtr& channel) {
    if (!channel || channel->paused || channel->startedAt < 0) return false;
    if (deviceOpen) return Mix_Playing(channel->mixerChannel) != 0;
    return detail::now() < channel->startedAt + channel->lengthMs;
}

int SoundLength(const SoundPtr& sound) { return sound ? sound->lengthMs : 0; }

namespace headless {
// Returns -1 for null, the same number the log uses for plays without a channel.
int ChannelIndex(const ChannelPtr& channel) { return channel ? channel->index : -1; }
}  // namespace headless

}  // namespace plat
