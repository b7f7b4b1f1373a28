#pragma once
// The thin platform layer the game is written against: display, drawing,
// images, fonts, sound, input, timer and events, files, embedded files,
// random numbers, text values and time. It knows nothing of the game.
//
// Two backends sit behind the same calls: the SDL backend (a real window or
// the full screen, a real sound device when there is one) and the headless
// backend used by the tests (an 800 by 600 frame buffer in memory, a virtual
// clock, scripted input and a log of the sounds played; see headless.h).

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace plat {

// ---------------------------------------------------------------- set-up
enum class Backend { Sdl, Headless };

// Initialises the layer once; later calls do nothing. The game's first call
// decides the backend; the tests call InitHeadless() (headless.h) first.
void Init(Backend backend = Backend::Sdl);
Backend CurrentBackend();

// ---------------------------------------------------------------- display
// depth 0: an 800 by 600 window centred on the desktop, captioned with the
// program's name. Any other depth: fullscreen on the desktop's resolution with
// the frame scaled to fit and letterboxed; pointer positions stay in frame
// pixels. Returns false (with LastError()) when no display can be opened.
bool OpenGraphics(int width, int height, int depth = 0, int rate = 60, int flags = 0);
void EndGraphics();
bool GraphicsOpen();
void Cls();
// Presents the frame: at the vertical blank in fullscreen, paced to 60 frames
// a second in the window (and wherever the vertical blank is not waited for).
// Drawing calls take effect at the flip: a frame made of the very calls of
// the frame on the screen is neither drawn nor presented again, and only its
// time passes, so a screen may redraw its frame at every pass while it waits.
void Flip(int sync = -1);
std::string LastError();
void SetAppTitle(const std::string& title);

// ---------------------------------------------------------------- drawing state
void SetColor(int r, int g, int b);
void GetColor(int& r, int& g, int& b);
void SetAlpha(double alpha);
double GetAlpha();
enum BlendMode { MASKBLEND = 1, SOLIDBLEND = 2, ALPHABLEND = 3, LIGHTBLEND = 4, SHADEBLEND = 5 };
void SetBlend(int mode);

// ---------------------------------------------------------------- images
class Image;
using ImagePtr = std::shared_ptr<Image>;

// One frame; in an image without alpha the pure black pixels become
// transparent. Gives nullptr when the file cannot be opened or decoded.
ImagePtr LoadImage(const std::string& url, int flags = -1);
// A sheet cut row by row into cellCount frames of cellWidth by cellHeight,
// starting at cell firstCell.
ImagePtr LoadAnimImage(const std::string& url, int cellWidth, int cellHeight,
                       int firstCell, int cellCount, int flags = -1);
void DrawImage(const ImagePtr& image, float x, float y, int frame = 0);
int ImageWidth(const ImagePtr& image);
int ImageHeight(const ImagePtr& image);
int ImageFrames(const ImagePtr& image);

// ---------------------------------------------------------------- text
class ImageFont;
using FontPtr = std::shared_ptr<ImageFont>;

// The TrueType font at a pixel size, antialiased. A size the font rejects is
// retried one pixel smaller. Loading the same name and size again shares the
// font and its glyph cache.
FontPtr LoadImageFont(const std::string& url, int size, int style = 4);
void SetImageFont(const FontPtr& font);
FontPtr GetImageFont();
// (x, y) is the top-left corner of the line.
void DrawText(const std::string& text, float x, float y);
int TextWidth(const std::string& text);
int FontSize(const FontPtr& font);

// ---------------------------------------------------------------- sound
class Sound;
using SoundPtr = std::shared_ptr<Sound>;
class Channel;
using ChannelPtr = std::shared_ptr<Channel>;

// WAV or Ogg Vorbis, played once. nullptr when it cannot be loaded.
SoundPtr LoadSound(const std::string& url, int flags = 0);
// A channel that lasts for the whole run.
ChannelPtr AllocChannel();
// Stops what the channel plays and starts the sound from its beginning; with
// no channel, plays on a fresh channel so that the sound may overlap itself.
void PlaySound(const SoundPtr& sound, const ChannelPtr& channel = nullptr);
void SetChannelPaused(const ChannelPtr& channel, int paused);
bool ChannelPlaying(const ChannelPtr& channel);
// Length in milliseconds (0 when unknown).
int SoundLength(const SoundPtr& sound);

// ---------------------------------------------------------------- input
// Game key codes.
enum Key {
    KEY_BACKSPACE = 8, KEY_TAB = 9, KEY_ENTER = 13, KEY_ESCAPE = 27, KEY_SPACE = 32,
    KEY_LEFT = 37, KEY_UP = 38, KEY_RIGHT = 39, KEY_DOWN = 40,
    KEY_0 = '0', KEY_9 = '9', KEY_A = 'A', KEY_N = 'N', KEY_Q = 'Q', KEY_S = 'S',
    KEY_Y = 'Y', KEY_Z = 'Z',
    KEY_COUNT = 256
};

void Poll();
int MouseX();
int MouseY();
int MousePressCount(int button = 1);
int MouseDown(int button = 1);
int KeyPressCount(int key);
int IsKeyDown(int key);
int NextTypedChar();
void ClearKeyboardState();
void ClearMouseState();
// A press, a key or a typed character counts only for the screen that was
// waiting for it when it was given: clicks made while the years pass or the
// computer plays, or while a question that ignores clicks is up, were meant
// for nothing that comes later. Call this where a screen begins to wait,
// before its first frame is shown (the main menu as it opens or comes back, a
// person's turn, a question): it takes in what is pending and drops the
// button and key press counts, the typed characters and the queued input
// events. Timer ticks stay queued, and keys and buttons held now stay held.
// The press counts of the keys in keepPressesOf stay too (a game counts
// Escape whenever it is pressed and reads it between phases).
void DropStaleInput(std::initializer_list<int> keepPressesOf = {});
void MoveMouse(int x, int y);
void SetMouseVisible(int visible);
bool MouseVisible();

// ---------------------------------------------------------------- timer and events
constexpr int EVENT_NONE = 0;
constexpr int EVENT_KEYDOWN = 0x101;
constexpr int EVENT_KEYUP = 0x102;
constexpr int EVENT_APPTERMINATE = 0x103;
constexpr int EVENT_KEYCHAR = 0x104;
constexpr int EVENT_MOUSEDOWN = 0x401;
constexpr int EVENT_MOUSEUP = 0x402;
constexpr int EVENT_MOUSEMOVE = 0x403;
constexpr int EVENT_TIMERTICK = 0x801;

class Timer;
using TimerPtr = std::shared_ptr<Timer>;

// A periodic timer (period 1000 / rate ms, truncated) posting tick events. A
// tick that finds an unread tick of the same timer queued takes its place.
TimerPtr CreateTimer(double rate);
void StopTimer(const TimerPtr& timer);
// Blocks until an event is queued and makes it current.
void WaitForEvent();
int CurrentEventId();
// The timer the current tick came from (nullptr for other events).
TimerPtr CurrentEventTimer();

// ---------------------------------------------------------------- files
enum { FILETYPE_NONE = 0, FILETYPE_FILE = 1, FILETYPE_DIR = 2 };
int FileType(const std::string& path);
// The size in bytes of a file, embedded or on disk; -1 when it is no file.
long long FileSize(const std::string& path);
bool CreateEmptyFile(const std::string& path);
bool RemoveFile(const std::string& path);
// Replaces `to` by `from` in one step.
bool RenameFile(const std::string& from, const std::string& to);

class Stream {
public:
    virtual ~Stream() = default;
    // Bytes up to LF; CR dropped; a NUL byte also ends the line.
    virtual std::string ReadLine() = 0;
    // One byte a character, then CR LF. False when the write failed.
    virtual bool WriteLine(const std::string& line) = 0;
    virtual bool Eof() = 0;
    // False when anything written could not be flushed.
    virtual bool Close() = 0;
};
using StreamPtr = std::shared_ptr<Stream>;

// Opens an existing file; "incbin::name" opens an embedded file read-only.
StreamPtr OpenFileStream(const std::string& path, int readable = 1, int writeable = 1);

// ---------------------------------------------------------------- embedded files
constexpr const char* kEmbeddedPrefix = "incbin::";
// Registers bytes (not copied; they must outlive the program) under an exact,
// case-sensitive name. A name registered again keeps its first registration.
void RegisterEmbedded(const std::string& name, const unsigned char* data, std::size_t size);
// The bytes of a registered name, or false.
bool FindEmbedded(const std::string& name, const unsigned char*& data, std::size_t& size);
// Reads a whole file, embedded ("incbin::") or on disk. False when it cannot.
bool ReadWholeFile(const std::string& url, std::vector<unsigned char>& out);

// ---------------------------------------------------------------- random numbers
void SeedRandom(std::int64_t seed);
double Rnd();  // [0, 1)
int RandomInt(int min, int max);

// ---------------------------------------------------------------- time
void Delay(int ms);
// Milliseconds since the layer started (the virtual clock in the headless
// backend).
std::int64_t Milliseconds();
// Milliseconds on the system's clock, since 1970: different in every run, so
// fit to seed the random numbers. The headless backend gives its virtual
// clock, so that the tests stay repeatable.
std::int64_t SystemMilliseconds();
// Ends the program. In the headless backend it throws ProgramEnded instead.
[[noreturn]] void EndProgram(int code = 0);
struct ProgramEnded : std::runtime_error {
    int code;
    explicit ProgramEnded(int c) : std::runtime_error("program ended"), code(c) {}
};

// ---------------------------------------------------------------- text values
std::string FromInt(long long value);
int ToInt(const std::string& text);
std::vector<std::string> Split(const std::string& text, const std::string& separator);
// pos counted from 1; len -1 takes the rest.
std::string MidString(const std::string& text, int pos, int len = -1);

}  // namespace plat
