// bake_sounds: turns the text scores under assets/sounds/ into the WAV and
// Ogg Vorbis files the game embeds.
//
//   bake_sounds OUTDIR SCORE...      bake every score into OUTDIR
//   bake_sounds --listing FILE...    print duration, peak and RMS of baked files
//
// A score is named after the file it makes plus ".score"
// ("vlxMainMenu.ogg.score" makes "vlxMainMenu.ogg"); the extension of that name
// picks the container: ".wav" is 16-bit PCM, ".ogg" is Ogg Vorbis.
//
// Score format (one statement a line; "#" at the start of a word starts a
// comment, inside a word it is a sharp):
//
//   include FILE              read FILE (relative to this score) in place
//   format RATE CHANNELS      sample rate and 1 or 2 channels (44100 2)
//   tempo BPM                 beats a minute (a beat is whatever the score
//                             counts in: quarters, or eighths in 6/8)
//   level DB                  target RMS in dBFS; peaks are then limited to
//                             -1 dBFS, so loud and quiet pieces match
//   reverb WET ROOM [DAMP]    stereo room on the send bus (0 wet = none)
//   delay SECONDS FEEDBACK    ping-pong echo on its own send bus
//   tail SECONDS              time kept after the last note is let go, for
//                             its release and the room (default 1.5)
//   fade SECONDS              fade-out over the last SECONDS (default 0.05)
//   seed N                    seed of every noise source (bakes are repeatable)
//   quality Q                 Vorbis quality, -0.1 to 1 (default 0.35)
//
//   instrument NAME TYPE key=value...
//     TYPE synth    oscillators through a resonant low-pass filter
//                   osc=sine|tri|saw|square|pulse|noise pw= voices= detune=
//                   (cents) sub= (octave-down sine) cutoff= (Hz) res= fenv=
//                   (Hz added at the strike) fdecay= ftrack= breath= crackle=
//     TYPE fm       two-operator FM: ratio= index= idecay= isus= ienv=0|1
//     TYPE add      additive: harm=1,0.5,0.3... hdecay= (upper partials die
//                   faster)
//     TYPE pluck    plucked string (Karplus-Strong): decay= (s to -60 dB)
//                   bright= (0..1)
//     TYPE kick snare hat cymbal tom timpani clap block shaker tamb
//                   percussion: pitch= (Hz, used by "x"), decay=, tone=
//     every type:   a= d= s= r= (envelope, seconds and sustain level)
//                   gate= (part of the written length held, default 0.92)
//                   gain= pan= (-1..1) panto= (pan at the end of a note)
//                   rev= dly= (sends) oct= (octave shift) vib= (cents)
//                   vibrate= (Hz) vibdelay= (s) pitch= (Hz of "x")
//
//   pattern NAME [beats=N] [tempo=A] [to=B]
//     INSTRUMENT: TOKEN...          one voice, starting at the pattern's start
//     INSTRUMENT: ... grid STEP CHARS  the rest of the line is a step line:
//                                   x hit, X accent, o soft, . rest; "|"
//                                   and spaces are ignored
//   end
//     A pattern lasts beats=N, else its longest voice. tempo= overrides the
//     global tempo; with to=B the tempo moves smoothly from A to B across the
//     pattern (a ritardando at the end of a piece).
//
//   song ITEM...              appends patterns to the piece, in order.
//                             ITEM is NAME, NAME^T (transposed by T
//                             semitones), NAME*N (N times) or NAME^T*N.
//
// Tokens of a voice: PITCH[:DUR][marks] where PITCH is a note name with
// octave (C4, F#3, Bb5; A4 = 440 Hz), several joined by "+" for a chord
// (C4+E4+G4), "x" for the instrument's own pitch (not transposed) or "r" for
// a rest. DUR is in beats (1, 0.5, 3/2, 1/3) and carries over to the next
// tokens until changed. Marks: "!" accent, "?" soft, "'" staccato.
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Pi for the oscillator phases, the filter prewarp, the pan angle and the fade curve.
constexpr double kPi = 3.14159265358979323846;
// Peak ceiling in dBFS that bake works under: WAV output is limited to 0.05 dB below it, and Ogg
// output is limited to 0.3 dB below it before encoding, then checked against 0.05 dB below it
// after decoding.
constexpr double kCeilingDb = -1.0;

// Carries every error the parser, renderers and writers raise. main catches any std::exception per
// score and prints its message, so messages carry the score path and line or the instrument name
// where one is known.
struct BakeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// ---------------------------------------------------------------- noise
struct Rng {
    // Generator state; every call to next() changes it, so each note's noise depends on how many
    // values were drawn before it.
    uint64_t s;
    // The seed is mixed by a multiply-add before use, so neighbouring seeds such as 1, 2 and 3
    // start far apart. One step is taken at once, so the first value handed out already depends on
    // the mixing.
    explicit Rng(uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) { next(); }
    // Three shift-xor steps update the state. The multiply is applied only to the value returned,
    // never to the state.
    uint64_t next() {
        s ^= s >> 12;
        s ^= s << 25;
        s ^= s >> 27;
        return s * 2685821657736338717ull;
    }
    // The top 53 bits, times 2^-53, give a double spaced evenly in [0, 1). Every such value is
    // exact, because a double's mantissa holds 53 bits.
    double uni() { return (next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
    double bi() { return uni() * 2.0 - 1.0; }                              // [-1, 1)
};

// ---------------------------------------------------------------- score model
struct Instrument {
    std::string name;
    std::string type;
    // Every setting except osc and harm is stored here by keyValues. Renderers read them through
    // get() with their own default, so a key no renderer asks for is kept but has no effect.
    std::map<std::string, double> num;
    // Holds only osc and harm. harm is a comma list that renderAdditive parses per note.
    std::map<std::string, std::string> text;
    double get(const std::string& key, double fallback) const {
        auto it = num.find(key);
        return it == num.end() ? fallback : it->second;
    }
    std::string str(const std::string& key, const std::string& fallback) const {
        auto it = text.find(key);
        return it == text.end() ? fallback : it->second;
    }
};

struct NoteEvent {  // in beats, relative to the pattern
    double beat;
    double length;
    double midi;  // < 0: the instrument's own pitch
    // 0.55 for a "?" mark, 0.8 plain, 1.0 for "!"; grid hits give 0.5, 0.8 or 1.0.
    double velocity;
    // 1.0, or 0.45 for a staccato mark; render multiplies it with the instrument's gate= to get
    // the held time.
    double gateScale;
    // Index into Score::instruments, resolved while the voice line is parsed.
    int instrument;
};

struct Pattern {
    std::string name;
    // Set by beats=, or at "end" to the latest note end. After a pattern's "end", beats is always
    // above zero.
    double beats = 0;
    double tempo = 0;  // 0: the score's tempo
    // 0 means a steady tempo. Any other value makes beatsToSeconds ramp the tempo linearly from
    // the start tempo to this one over the pattern's beats.
    double tempoTo = 0;
    std::vector<NoteEvent> notes;
};

struct SongItem {
    // Index into Score::patterns; the pattern must be defined before the song line that names it.
    int pattern;
    int transpose;
    // Plays the pattern this many times in a row; 0 or less adds nothing to the piece.
    int repeat;
};

struct Score {
    // Output file name with its extension; it is used in render's error message and as the Vorbis
    // title, and its hash picks the Ogg stream serial.
    std::string outputName;
    int rate = 44100;
    int channels = 2;
    double tempo = 120;
    // Target RMS in dBFS that normalise brings the whole piece to before limiting.
    double level = -18;
    double reverbWet = 0, reverbRoom = 0.6, reverbDamp = 0.35;
    double delayTime = 0, delayFeedback = 0;
    double tail = 1.5;
    double fade = 0.05;
    // Combined with each note's index in render, so every note gets its own repeatable noise.
    uint64_t seed = 1;
    double quality = 0.35;
    std::vector<Instrument> instruments;
    std::vector<Pattern> patterns;
    std::vector<SongItem> song;
};

// ---------------------------------------------------------------- parsing
std::string trim(const std::string& s) {
    // Strips spaces, tabs and carriage returns, so CRLF files read like LF ones; an all-blank line
    // comes back empty and parseFile skips it.
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

std::vector<std::string> split(const std::string& s) {
    // Splits on any run of whitespace, so no word is ever empty and a non-empty trimmed line
    // always yields w[0].
    std::istringstream in(s);
    std::vector<std::string> out;
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

double parseNumber(const std::string& s, const std::string& where) {
    // A slash makes a fraction: "3/2" gives 1.5, and "1/0" fails. Without a slash, the whole
    // string must be used, so "1.5x" fails.
    try {
        size_t slash = s.find('/');
        if (slash != std::string::npos) {
            double a = std::stod(s.substr(0, slash));
            double b = std::stod(s.substr(slash + 1));
            if (b == 0) throw BakeError("zero denominator");
            return a / b;
        }
        size_t used = 0;
        double v = std::stod(s, &used);
        if (used != s.size()) throw BakeError("trailing characters");
        return v;
    } catch (const std::exception&) {
        throw BakeError(where + ": not a number: \"" + s + "\"");
    }
}

// Note name with octave to a MIDI number; A4 = 69.
double parsePitch(const std::string& s, const std::string& where) {
    // Semitones above C for the letters A to G, indexed by letter minus 'A'.
    static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (s.empty()) throw BakeError(where + ": empty pitch");
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    if (letter < 'A' || letter > 'G') throw BakeError(where + ": bad pitch \"" + s + "\"");
    int semis = base[letter - 'A'];
    size_t i = 1;
    // Each # adds a semitone and each b takes one off, so "C##4" and "Dbb4" parse. The first
    // letter goes through toupper, so "bb3" is B-flat 3.
    while (i < s.size() && (s[i] == '#' || s[i] == 'b')) {
        semis += s[i] == '#' ? 1 : -1;
        ++i;
    }
    if (i >= s.size()) throw BakeError(where + ": pitch without octave \"" + s + "\"");
    // The octave goes through parseNumber and is truncated, so negative octaves such as "C-1"
    // parse.
    int octave = static_cast<int>(parseNumber(s.substr(i), where));
    // C-1 is 0 and each octave adds 12. A4 gives 12*5+9 = 69, C4 gives 60, and Bb3 gives 12*4+11-1
    // = 58.
    return 12.0 * (octave + 1) + semis;
}

// Fills one Score from a file and its includes. Nested parseFile calls share score_ and current_,
// so a pattern left open stays open across an include.
class Parser {
public:
    explicit Parser(Score& score) : score_(score) {}

    void parseFile(const std::string& path, int depth = 0) {
        // The top file is depth 0, so includes may nest eight levels below it. A file that
        // includes itself ends here with an error rather than recursing without end.
        if (depth > 8) throw BakeError(path + ": includes nested too deeply");
        std::ifstream in(path);
        if (!in) throw BakeError("cannot open " + path);
        std::string dir;
        size_t slash = path.rfind('/');
        // Includes resolve against the including file's directory, kept with its trailing slash. A
        // path without '/' resolves against the working directory.
        if (slash != std::string::npos) dir = path.substr(0, slash + 1);
        std::string line;
        int lineNo = 0;
        while (std::getline(in, line)) {
            ++lineNo;
            for (size_t i = 0; i < line.size(); ++i)  // "#" inside a word is a sharp
                if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
                    // Only the first qualifying '#' counts; the rest of the line goes with it.
                    line.erase(i);
                    break;
                }
            line = trim(line);
            if (line.empty()) continue;
            std::string where = path + ":" + std::to_string(lineNo);
            statement(line, where, dir, depth);
        }
        // An unclosed pattern is reported only when the top-level file ends, so an include may
        // open a pattern that the including score closes.
        if (current_ >= 0 && depth == 0) throw BakeError(path + ": pattern without end");
    }

private:
    Score& score_;
    // -1 when no pattern is open.
    int current_ = -1;  // pattern being read

    int instrumentIndex(const std::string& name, const std::string& where) {
        // Instruments are looked up when a voice line is read, so an instrument must be defined
        // before any pattern that plays it.
        for (size_t i = 0; i < score_.instruments.size(); ++i)
            if (score_.instruments[i].name == name) return static_cast<int>(i);
        throw BakeError(where + ": unknown instrument \"" + name + "\"");
    }

    int patternIndex(const std::string& name, const std::string& where) {
        // Linear search; song items can only name patterns defined above the song line.
        for (size_t i = 0; i < score_.patterns.size(); ++i)
            if (score_.patterns[i].name == name) return static_cast<int>(i);
        throw BakeError(where + ": unknown pattern \"" + name + "\"");
    }

    static void keyValues(const std::vector<std::string>& w, size_t from, Instrument& ins,
                          const std::string& where) {
        // Every word from `from` on must be key=value with a non-empty key. A repeated key keeps
        // its last value, and an empty value fails in parseNumber. osc is checked only when a note
        // is rendered.
        for (size_t i = from; i < w.size(); ++i) {
            size_t eq = w[i].find('=');
            if (eq == std::string::npos || eq == 0) throw BakeError(where + ": expected key=value, got \"" + w[i] + "\"");
            std::string key = w[i].substr(0, eq), value = w[i].substr(eq + 1);
            if (key == "osc" || key == "harm")
                ins.text[key] = value;
            else
                ins.num[key] = parseNumber(value, where);
        }
    }

    void statement(const std::string& line, const std::string& where, const std::string& dir, int depth) {
        std::vector<std::string> w = split(line);
        // w is never empty here, because parseFile passes only non-blank lines.
        const std::string& cmd = w[0];
        // While a pattern is open, only "end" and "NAME:" voice lines are accepted; include and
        // every other statement are rejected until the pattern is closed.
        if (current_ >= 0) {
            if (cmd == "end") {
                Pattern& p = score_.patterns[current_];
                // Without beats=, the pattern lasts until its latest note ends. Rests leave no
                // note, so "C4:1 r:2" lasts 1 beat, not 3.
                if (p.beats <= 0) {
                    for (const NoteEvent& n : p.notes) p.beats = std::max(p.beats, n.beat + n.length);
                }
                if (p.beats <= 0) throw BakeError(where + ": empty pattern \"" + p.name + "\"");
                current_ = -1;
                return;
            }
            // cmd.back() is always valid, because split never yields an empty word.
            if (cmd.back() != ':') throw BakeError(where + ": expected \"instrument:\" or \"end\"");
            voice(instrumentIndex(cmd.substr(0, cmd.size() - 1), where), w, where);
            return;
        }
        // need(n) counts the command word itself, so need(3) means two values.
        auto need = [&](size_t n) {
            if (w.size() < n) throw BakeError(where + ": \"" + cmd + "\" needs more values");
        };
        if (cmd == "include") {
            need(2);
            // The included file adds to the same Score; its instruments and patterns are visible
            // to the lines that follow.
            parseFile(dir + w[1], depth + 1);
        } else if (cmd == "format") {
            need(3);
            score_.rate = static_cast<int>(parseNumber(w[1], where));
            score_.channels = static_cast<int>(parseNumber(w[2], where));
            // The rate and channels go through casts from double, so "44100.7" becomes 44100
            // before the range check.
            if (score_.rate < 8000 || score_.rate > 96000 || score_.channels < 1 || score_.channels > 2)
                throw BakeError(where + ": unsupported format");
        } else if (cmd == "tempo") {
            need(2);
            score_.tempo = parseNumber(w[1], where);
            if (score_.tempo <= 0) throw BakeError(where + ": tempo must be positive");
        } else if (cmd == "level") {
            need(2);
            score_.level = parseNumber(w[1], where);
        } else if (cmd == "reverb") {
            need(3);
            score_.reverbWet = parseNumber(w[1], where);
            score_.reverbRoom = parseNumber(w[2], where);
            if (w.size() > 3) score_.reverbDamp = parseNumber(w[3], where);
        } else if (cmd == "delay") {
            need(3);
            score_.delayTime = parseNumber(w[1], where);
            // Each echo is scaled by at most 0.9 on every bounce, so the echoes die out.
            score_.delayFeedback = std::clamp(parseNumber(w[2], where), 0.0, 0.9);
        } else if (cmd == "tail") {
            need(2);
            score_.tail = parseNumber(w[1], where);
        } else if (cmd == "fade") {
            need(2);
            score_.fade = parseNumber(w[1], where);
        } else if (cmd == "seed") {
            need(2);
            score_.seed = static_cast<uint64_t>(parseNumber(w[1], where));
        } else if (cmd == "quality") {
            need(2);
            // Clamped to -0.1 to 1, the range the Vorbis VBR setup is given.
            score_.quality = std::clamp(parseNumber(w[1], where), -0.1, 1.0);
        } else if (cmd == "instrument") {
            need(3);
            Instrument ins;
            ins.name = w[1];
            ins.type = w[2];
            static const char* types[] = {"synth", "fm",  "add",     "pluck", "kick",  "snare", "hat",
                                          "cymbal", "tom", "timpani", "clap",  "block", "shaker", "tamb"};
            if (std::none_of(std::begin(types), std::end(types), [&](const char* t) { return ins.type == t; }))
                throw BakeError(where + ": unknown instrument type \"" + ins.type + "\"");
            keyValues(w, 3, ins, where);
            // A redefinition overwrites the entry in place and keeps its index. Voice lines
            // already parsed point at that slot, so earlier patterns also play the new definition.
            for (Instrument& old : score_.instruments)
                if (old.name == ins.name) {
                    old = ins;  // a score may redefine what an include gave it
                    return;
                }
            score_.instruments.push_back(ins);
        } else if (cmd == "pattern") {
            need(2);
            // Unlike instruments, a pattern name may be used only once.
            for (const Pattern& p : score_.patterns)
                if (p.name == w[1]) throw BakeError(where + ": pattern \"" + w[1] + "\" defined twice");
            Pattern p;
            p.name = w[1];
            for (size_t i = 2; i < w.size(); ++i) {
                size_t eq = w[i].find('=');
                if (eq == std::string::npos) throw BakeError(where + ": expected key=value");
                std::string key = w[i].substr(0, eq);
                double v = parseNumber(w[i].substr(eq + 1), where);
                if (key == "beats")
                    p.beats = v;
                else if (key == "tempo")
                    p.tempo = v;
                else if (key == "to")
                    p.tempoTo = v;
                else
                    throw BakeError(where + ": unknown pattern setting \"" + key + "\"");
            }
            score_.patterns.push_back(p);
            // From here on, statement routes lines to voice() until "end".
            current_ = static_cast<int>(score_.patterns.size()) - 1;
        } else if (cmd == "song") {
            // Each song line appends, so several song lines play one after another.
            for (size_t i = 1; i < w.size(); ++i) {
                std::string item = w[i];
                SongItem s{0, 0, 1};
                // The repeat count is cut off first: "verse^-2*3" gives repeat 3, then transpose
                // -2, then the name verse. "verse*3^2" fails because "3^2" is not a number.
                size_t star = item.find('*');
                if (star != std::string::npos) {
                    s.repeat = static_cast<int>(parseNumber(item.substr(star + 1), where));
                    item.erase(star);
                }
                size_t caret = item.find('^');
                if (caret != std::string::npos) {
                    s.transpose = static_cast<int>(parseNumber(item.substr(caret + 1), where));
                    item.erase(caret);
                }
                s.pattern = patternIndex(item, where);
                score_.song.push_back(s);
            }
        } else {
            throw BakeError(where + ": unknown statement \"" + cmd + "\"");
        }
    }

    // Each voice line starts at beat 0 of the pattern with a length of one beat, and each token's
    // length carries over to the next. Notes are appended in line order, which is the order render
    // later seeds their noise in.
    void voice(int instrument, const std::vector<std::string>& w, const std::string& where) {
        Pattern& p = score_.patterns[current_];
        double beat = 0, length = 1;
        for (size_t i = 1; i < w.size(); ++i) {
            if (w[i] == "grid") {  // the rest of the line is a step line
                if (i + 2 >= w.size()) throw BakeError(where + ": grid needs a step and a pattern");
                // The grid starts at whatever beat the tokens before it reached: "C4:2 grid 0.5
                // x." puts the hit at beat 2.
                double step = parseNumber(w[i + 1], where);
                for (size_t j = i + 2; j < w.size(); ++j)
                    for (char c : w[j]) {
                        if (c == '|') continue;
                        // X gives 1.0, x gives 0.8 and o gives 0.5. A '.' gives -1, so it adds no
                        // note but still advances one step; any other character is an error.
                        double vel = c == 'X' ? 1.0 : c == 'x' ? 0.8 : c == 'o' ? 0.5 : -1;
                        if (vel < 0 && c != '.')
                            throw BakeError(where + ": bad grid character '" + std::string(1, c) + "'");
                        // Each hit lasts exactly one step, plays the instrument's own pitch (midi
                        // -1) and takes no staccato.
                        if (vel > 0) p.notes.push_back({beat, step, -1, vel, 1.0, instrument});
                        beat += step;
                    }
                return;
            }
            std::string tok = w[i];
            double vel = 0.8, gate = 1.0;
            // Marks are peeled from the end in any mix. Because the loop works backwards, the
            // leftmost velocity mark wins: "C4!?" plays as an accent, and "C4?!" plays soft.
            while (!tok.empty() && (tok.back() == '!' || tok.back() == '?' || tok.back() == '\'')) {
                if (tok.back() == '!') vel = 1.0;
                if (tok.back() == '?') vel = 0.55;
                if (tok.back() == '\'') gate = 0.45;
                tok.pop_back();
            }
            size_t colon = tok.find(':');
            if (colon != std::string::npos) {
                // A new length, such as ":3/2" for 1.5 beats, stays in force for the following
                // tokens of this line.
                length = parseNumber(tok.substr(colon + 1), where);
                if (length <= 0) throw BakeError(where + ": length must be positive");
                tok.erase(colon);
            }
            // Both "r" and "-" are rests: the beat advances, but no note is made.
            if (tok != "r" && tok != "-") {
                std::stringstream parts(tok);
                std::string pitch;
                // Every pitch of a chord shares the beat, length, velocity and gate; "x" inside a
                // chord adds the instrument's own pitch.
                while (std::getline(parts, pitch, '+')) {
                    double midi = pitch == "x" ? -1 : parsePitch(pitch, where);
                    p.notes.push_back({beat, length, midi, vel, gate, instrument});
                }
            }
            // A chord advances the beat once, by its length.
            beat += length;
        }
    }
};

// ---------------------------------------------------------------- synthesis
struct Svf {  // state-variable filter, trapezoidal integration (stable when swept)
    // Until set() is called, the coefficients are zero and run() passes nothing through.
    double ic1 = 0, ic2 = 0, a1 = 0, a2 = 0, a3 = 0, k = 1.4142;
    void set(double cutoff, double q, double rate) {
        // The cutoff is held between 20 Hz and 0.45 of the rate, which keeps tan() away from its
        // pole at half the rate.
        cutoff = std::clamp(cutoff, 20.0, rate * 0.45);
        double g = std::tan(kPi * cutoff / rate);
        // k is the damping, 1/q. q under 0.3 is raised to 0.3, so k is at most about 3.33; a
        // larger q gives a smaller k and a sharper peak at the cutoff.
        k = 1.0 / std::max(q, 0.3);
        // These coefficients solve the two integrators' implicit trapezoidal step for the current
        // input in closed form.
        a1 = 1.0 / (1.0 + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    // Returns the low-pass output; band and high come out through the pointers.
    double run(double v0, double* band = nullptr, double* high = nullptr) {
        double v3 = v0 - ic2;
        double v1 = a1 * ic1 + a2 * v3;
        double v2 = ic2 + a2 * ic1 + a3 * v3;
        // Each integrator state is updated to twice its new output minus its old state, as the
        // trapezoidal rule requires.
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        if (band) *band = v1;
        // High-pass is the input minus the damped band-pass minus the low-pass.
        if (high) *high = v0 - k * v1 - v2;
        return v2;
    }
};

// Smooths a step that sits at phase 0: t is the phase in [0, 1) and dt is the phase step per
// sample. Within one sample after the wrap it returns 2u - u^2 - 1 with u = t/dt, and within one
// sample before it returns u^2 + 2u + 1 with u = (t-1)/dt. t = 0 gives -1, and t just under 1
// gives almost +1, rounding off the jump.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// sin(2 pi p) from a table: the oscillators spend most of the bake here.
constexpr int kSineSize = 8192;
// The extra entry at index kSineSize, sin of one full turn, lets sine01 read t[i + 1] at the last
// step without wrapping.
const std::vector<double> kSineTable = [] {
    std::vector<double> t(kSineSize + 1);
    for (int i = 0; i <= kSineSize; ++i) t[i] = std::sin(2 * kPi * i / kSineSize);
    return t;
}();

inline double sine01(double p) {
    // Any phase is folded into [0, 1), so callers may pass unwrapped phases; the snare body, for
    // one, passes freq * t.
    p -= std::floor(p);
    double x = p * kSineSize;
    // A tiny negative p can fold to exactly 1.0, so x reaches kSineSize. The min then reads the
    // last segment with a fraction of 1.
    int i = std::min(static_cast<int>(x), kSineSize - 1);
    // Linear interpolation: p = 0.25 gives x = 2048, exactly the table's peak of 1.
    return kSineTable[i] + (kSineTable[i + 1] - kSineTable[i]) * (x - i);
}

struct Envelope {
    double a, d, s, r;
    // Each of a, d, s and r set on the instrument overrides the renderer's own default passed in.
    explicit Envelope(const Instrument& ins, double da = 0.005, double dd = 0.1, double ds = 0.8, double dr = 0.1)
        : a(ins.get("a", da)), d(ins.get("d", dd)), s(ins.get("s", ds)), r(ins.get("r", dr)) {}
    // Linear rise over a, then an exponential fall toward s with time constant d/4, so after d
    // seconds only exp(-4), under 2%, of the gap is left. With a at 0 the note starts at full
    // level; with d at 0 or less it jumps straight to s.
    double attackDecay(double t) const {
        if (t < a) return t / a;
        if (d <= 0) return s;
        return s + (1.0 - s) * std::exp(-(t - a) * 4.0 / d);
    }
    // Release starts from the level attackDecay reached at the moment of release, so a note let go
    // during its attack falls from below full level. The fall is (1 - u/r)^2: with held 0.5 and r
    // 0.2, t = 0.6 gives attackDecay(0.5) * 0.25. An r of 0 or less cuts to silence.
    double at(double t, double held) const {
        if (t < held) return attackDecay(t);
        double u = t - held;
        if (u >= r) return 0.0;
        double x = 1.0 - u / r;
        return attackDecay(held) * x * x;
    }
};

// Vibrato as a pitch ratio, fading in after a delay; parameters read once a note.
struct Vibrato {
    double depth, delay, rate;
    explicit Vibrato(const Instrument& ins)
        : depth(ins.get("vib", 0)), delay(ins.get("vibdelay", 0.15)), rate(ins.get("vibrate", 5.5)) {}
    // Depth is in cents. The ramp grows linearly from 0 at vibdelay to full 0.25 s later, or
    // starts at full depth when vibdelay is 0. A depth of 10 swings the pitch ratio by about
    // ±0.58%.
    double at(double t) const {
        if (depth <= 0) return 1.0;
        double ramp = delay > 0 ? std::clamp((t - delay) / 0.25, 0.0, 1.0) : 1.0;
        return std::exp2(depth * ramp * sine01(rate * t) / 1200.0);
    }
};

// One voice of a pitched instrument, held for `held` seconds.
void renderSynth(const Instrument& ins, double freq, double vel, double held, double rate, Rng& rng,
                 std::vector<float>& out) {
    // Synth defaults: 10 ms attack, 0.2 s decay, 0.8 sustain, 0.15 s release; noteSeconds in
    // render assumes the same 0.15 s release.
    Envelope env(ins, 0.01, 0.2, 0.8, 0.15);
    const std::string oscName = ins.str("osc", "saw");
    enum { Saw, Sine, Tri, Square, Noise } osc = Saw;
    if (oscName == "sine") osc = Sine;
    else if (oscName == "tri") osc = Tri;
    else if (oscName == "square" || oscName == "pulse") osc = Square;
    else if (oscName == "noise") osc = Noise;
    else if (oscName != "saw") throw BakeError(ins.name + ": unknown osc \"" + oscName + "\"");
    // pw applies only to osc=pulse; square always runs at half width.
    const double width = oscName == "pulse" ? ins.get("pw", 0.5) : 0.5;
    const Vibrato vibrato(ins);
    const int voices = std::max(1, static_cast<int>(ins.get("voices", 1)));
    const double detune = ins.get("detune", 0), sub = ins.get("sub", 0);
    const double cutoff = ins.get("cutoff", 0), fenv = ins.get("fenv", 0), fdecay = ins.get("fdecay", 0.3);
    const double res = ins.get("res", 0.707), ftrack = ins.get("ftrack", 0.5);
    const double breath = ins.get("breath", 0), crackle = ins.get("crackle", 0);
    const size_t n = out.size();
    std::vector<double> phase(voices), ratio(voices);
    for (int v = 0; v < voices; ++v) {
        // Voices spread evenly across ±detune cents: voices=3 with detune=10 gives -10, 0 and +10
        // cents. A single voice is never detuned.
        double c = voices == 1 ? 0 : detune * (2.0 * v / (voices - 1) - 1.0);
        ratio[v] = std::pow(2.0, c / 1200.0);
        // Random start phases keep unison voices from starting in step; they come from the note's
        // own generator, so every bake repeats them.
        phase[v] = rng.uni();
    }
    double subPhase = 0, grain = 1, grainLeft = 0;
    Svf filter;
    Svf breathBand;
    // The breath noise band is centred on twice the note's pitch and is set once per note, so
    // vibrato does not move it.
    breathBand.set(freq * 2, 1.5, rate);
    // The filter cutoff follows pitch by (freq / 261.63)^ftrack. With the default 0.5, a note an
    // octave above C4 opens the cutoff by about √2; 0 keeps it fixed, and 1 tracks pitch fully.
    const double keyTrack = std::pow(freq / 261.63, ftrack);
    // Summed voices are scaled by 1/sqrt(voices), so 4 voices are halved.
    const double norm = 1.0 / std::sqrt(static_cast<double>(voices));
    for (size_t i = 0; i < n; ++i) {
        double t = i / rate;
        double f = freq * vibrato.at(t);
        double x = 0;
        for (int v = 0; v < voices; ++v) {
            double dt = f * ratio[v] / rate;
            double p = phase[v];
            double y;
            switch (osc) {
                case Sine: y = sine01(p); break;
                // Triangle from the phase: -1 at phase 0 and 1, +1 at phase 0.5.
                case Tri: y = 1.0 - 4.0 * std::fabs(p - 0.5); break;
                case Square: {
                    // The pulse's falling edge sits at phase = width. Shifting the phase by 1 -
                    // width moves that edge to 0, so the same polyBlep smooths it.
                    double q = p + 1.0 - width;
                    y = (p < width ? 1.0 : -1.0) + polyBlep(p, dt) - polyBlep(q >= 1.0 ? q - 1.0 : q, dt);
                    break;
                }
                case Noise: y = rng.bi(); break;
                // Saw: a rising ramp 2p - 1 with its wrap smoothed.
                default: y = 2.0 * p - 1.0 - polyBlep(p, dt);
            }
            x += y;
            p += dt;
            phase[v] = p >= 1.0 ? p - 1.0 : p;
        }
        x *= norm;
        if (sub > 0) {
            x += sub * sine01(subPhase);
            // The sub-oscillator advances at half the note's frequency, an octave down, and
            // follows vibrato.
            subPhase += 0.5 * f / rate;
            subPhase -= std::floor(subPhase);
        }
        // Band-passed noise goes in before the crackle and the filter, so both shape it too.
        if (breath > 0) x += breath * breathBand.run(rng.bi()) * 3.0;
        if (crackle > 0) {
            // Each grain holds a random gain (1 - crackle*u)^2 for 3 to 15 ms. crackle 1 can drop
            // the sound to silence, and crackle 0.5 to a quarter.
            if (grainLeft <= 0) {
                grain = 1.0 - crackle * rng.uni();
                grain *= grain;
                grainLeft = rate * (0.003 + 0.012 * rng.uni());
            }
            grainLeft -= 1;
            x *= grain;
        }
        double e = env.at(t, held);
        if (cutoff > 0) {
            // The coefficients are reset only every 8 samples. The cutoff starts fenv*vel Hz
            // higher, falls back with time constant fdecay, and is scaled by keyTrack. A cutoff of
            // 0, the default, skips the filter, fenv included.
            if ((i & 7) == 0) filter.set((cutoff + fenv * vel * std::exp(-t / fdecay)) * keyTrack, res, rate);
            x = filter.run(x);
        }
        // Adds into out, so the caller must pass a zeroed buffer; render fills it with zeros for
        // each note.
        out[i] += static_cast<float>(x * e);
    }
}

void renderFm(const Instrument& ins, double freq, double vel, double held, double rate, Rng& rng,
              std::vector<float>& out) {
    Envelope env(ins, 0.005, 0.5, 0.5, 0.2);
    // Velocity scales the index from 0.6x at velocity 0 to 1.0x at velocity 1: index 2 at velocity
    // 0.8 gives 1.84.
    const double ratio = ins.get("ratio", 1), index = ins.get("index", 2) * (0.6 + 0.4 * vel);
    const double idecay = ins.get("idecay", 0), isus = ins.get("isus", 0.2);
    const Vibrato vibrato(ins);
    const bool ienv = ins.get("ienv", 0) > 0;
    double pc = rng.uni(), pm = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / rate;
        double e = env.at(t, held);
        double idx = index;
        // The index falls from full to isus times full with time constant idecay; idecay 0 keeps
        // it steady.
        if (idecay > 0) idx *= isus + (1.0 - isus) * std::exp(-t / idecay);
        // With ienv=1 the index also follows the amplitude envelope, so the tone dulls as the note
        // fades.
        if (ienv) idx *= e;
        double f = freq * vibrato.at(t);
        // sine01 works in cycles, so dividing by 2π makes the index a phase deviation in radians.
        out[i] += static_cast<float>(e * sine01(pc + idx * sine01(pm) / (2 * kPi)));
        pc += f / rate;
        pm += f * ratio / rate;
        pc -= std::floor(pc);
        pm -= std::floor(pm);
    }
}

void renderAdditive(const Instrument& ins, double freq, double held, double rate, Rng& rng,
                    std::vector<float>& out) {
    // Additive defaults: 5 ms attack, 0.4 s decay, 0.6 sustain, 0.2 s release, matching the 0.2 s
    // release noteSeconds allows.
    Envelope env(ins, 0.005, 0.4, 0.6, 0.2);
    std::vector<double> amps;
    std::stringstream list(ins.str("harm", "1,0.5,0.33,0.25"));
    std::string item;
    while (std::getline(list, item, ',')) amps.push_back(parseNumber(item, ins.name + " harm"));
    const double hdecay = ins.get("hdecay", 0);
    const Vibrato vibrato(ins);
    std::vector<double> phase(amps.size());
    for (double& p : phase) p = rng.uni();
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / rate;
        double f = freq * vibrato.at(t);
        double x = 0;
        for (size_t h = 0; h < amps.size(); ++h) {
            double fh = f * (h + 1);
            // Partials rise with h, so the loop stops at the first one at or above 0.45 of the
            // rate; partials past it are skipped for that sample.
            if (fh > rate * 0.45) break;
            double a = amps[h];
            // Partial h, counting the fundamental as 0, decays as exp(-t*hdecay*h). The
            // fundamental never decays this way, the second harmonic decays at rate hdecay and the
            // third at 2*hdecay.
            if (hdecay > 0) a *= std::exp(-t * hdecay * h);
            x += a * sine01(phase[h]);
            phase[h] += fh / rate;
            phase[h] -= std::floor(phase[h]);
        }
        out[i] += static_cast<float>(x * env.at(t, held));
    }
}

void renderPluck(const Instrument& ins, double freq, double held, double rate, Rng& rng,
                 std::vector<float>& out) {
    const double decay = ins.get("decay", 2.0), bright = std::clamp(ins.get("bright", 0.6), 0.05, 1.0);
    const double r = ins.get("r", 0.12);
    double period = rate / freq - 0.5;  // the averaging filter delays half a sample
    // The line holds whole samples of the period, at least 2, and frac is what is left over. At
    // 44100 Hz and 440 Hz the period is 99.727, so len is 99, frac is 0.727 and apc is about
    // 0.158.
    int len = std::max(2, static_cast<int>(std::floor(period)));
    double frac = period - len;
    double apc = (1.0 - frac) / (1.0 + frac);  // all-pass for the fractional part
    std::vector<double> line(len);
    double lp = 0;
    // A one-pole low-pass with coefficient bright: 1 leaves the noise as it is, and 0.05 smooths
    // it heavily.
    for (double& v : line) {  // a burst of noise, softened for a darker pluck
        lp += bright * (rng.bi() - lp);
        v = lp;
    }
    double mean = 0;
    for (double v : line) mean += v;
    mean /= len;
    // Taking out the mean leaves no constant offset in the burst to circulate in the loop.
    for (double& v : line) v -= mean;
    // Gain per trip so that freq*decay trips reach 10^-3 (-60 dB). At 220 Hz with decay 2 that is
    // 440 trips and loop ≈ 0.9844.
    const double loop = std::pow(10.0, -3.0 / (freq * decay));
    double prev = 0, apIn = 0, apOut = 0;
    size_t pos = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / rate;
        double cur = line[pos];
        // The sample leaving the line is averaged with the one before it, the low-pass that
        // darkens the string as it rings. It is then scaled by loop and sent through the all-pass
        // before going back in.
        double avg = 0.5 * (cur + prev) * loop;
        prev = cur;
        double ap = apc * avg + apIn - apc * apOut;
        apIn = avg;
        apOut = ap;
        line[pos] = ap;
        pos = (pos + 1) % len;
        // Full level while held, then a straight fall to silence over r seconds.
        double e = t < held ? 1.0 : std::max(0.0, 1.0 - (t - held) / r);
        // The sample read before the update is the one heard.
        out[i] += static_cast<float>(cur * e * 1.6);
    }
}

// Six square waves at clashing ratios: the metal of cymbals and jingles.
double metal(double t, double base) {
    static const double ratios[] = {1.0, 1.4471, 1.6170, 1.9265, 2.5028, 2.6637};
    double x = 0;
    // Each partial is a square wave read straight from time: +1 for the first half of each cycle
    // at base*r Hz.
    for (double r : ratios) x += std::fmod(t * base * r, 1.0) < 0.5 ? 1.0 : -1.0;
    return x / 6.0;
}

// Drums never see the held time: a note's length only spaces the hits, and each sound runs to the
// end of the buffer that render sized from decay.
void renderDrum(const Instrument& ins, double freq, double vel, double rate, Rng& rng, std::vector<float>& out) {
    const std::string& type = ins.type;
    const double decay = ins.get("decay", 0.2), tone = ins.get("tone", 0.5);
    Svf f1, f2;
    double phase = 0, phase2 = 0;
    const size_t n = out.size();
    if (type == "kick") {
        for (size_t i = 0; i < n; ++i) {
            double t = i / rate;
            // Pitch sweeps from 3.5 times freq down to freq with a 30 ms time constant, under a 4
            // ms noise click scaled by tone.
            double f = freq * (1.0 + 2.5 * std::exp(-t / 0.03));
            phase += f / rate;
            double click = t < 0.004 ? rng.bi() * (1.0 - t / 0.004) * tone : 0;
            out[i] += static_cast<float>((sine01(phase) + click) * std::exp(-t / decay));
        }
    } else if (type == "snare") {
        // Noise high-passed at 1800 to 4300 Hz depending on tone is the rattle, which falls with
        // decay.
        f1.set(1800 + 2500 * tone, 0.8, rate);
        for (size_t i = 0; i < n; ++i) {
            double t = i / rate;
            double high;
            f1.run(rng.bi(), nullptr, &high);
            // The body is two sines at freq and 1.78 times freq, falling in 50 ms whatever decay
            // is.
            double body = 0.5 * sine01(freq * t) + 0.3 * sine01(freq * 1.78 * t);
            out[i] += static_cast<float>(body * std::exp(-t / 0.05) + 0.9 * high * std::exp(-t / decay));
        }
    } else if (type == "hat" || type == "cymbal" || type == "tamb" || type == "shaker") {
        // High-pass corner: 5000 Hz for shaker, 6500 Hz for tamb, and 5000 to 7000 Hz rising with
        // tone for hat and cymbal. The second filter low-passes at 1.6 times the corner.
        double hp = type == "shaker" ? 5000 : type == "tamb" ? 6500 : 7000 - 2000 * (1 - tone);
        f1.set(hp, 0.7, rate);
        f2.set(hp * 1.6, 0.5, rate);
        // Share of metal() against noise: none for shaker, 0.4 for hat, 0.5 for cymbal, 0.6 for
        // tamb.
        double metalMix = type == "shaker" ? 0.0 : type == "tamb" ? 0.6 : type == "cymbal" ? 0.5 : 0.4;
        double attack = type == "shaker" ? 0.012 : type == "cymbal" ? 0.002 : 0.0005;
        for (size_t i = 0; i < n; ++i) {
            double t = i / rate;
            double src = (1.0 - metalMix) * rng.bi() + metalMix * metal(t, freq);
            double high;
            f1.run(src, nullptr, &high);
            double y = f2.run(high);  // tame the very top
            // A linear attack over `attack` seconds, then an exponential fall with decay.
            double env = std::min(1.0, t / attack) * std::exp(-t / decay);
            // The gain swings between 0.5 and 1.5 at 18 Hz.
            if (type == "tamb") env *= 1.0 + 0.5 * sine01(18 * t);  // jingles shaking
            out[i] += static_cast<float>(y * env * 2.2);
        }
    } else if (type == "tom" || type == "timpani") {
        bool timp = type == "timpani";
        const double partials[] = {1.0, 1.504, 1.742, 2.0, 2.245};
        const double amps[] = {1.0, 0.5, 0.25, 0.2, 0.1};
        f1.set(timp ? 900 : 1400, 0.7, rate);
        double ph[5] = {0, 0, 0, 0, 0};
        double level[5], fall[5];  // the upper partials die away faster
        for (int k = 0; k < 5; ++k) {
            level[k] = amps[k];
            // A per-sample multiplier that gives partial k a time constant of decay/(1 + 2.5k).
            // With decay 0.2 the fundamental falls with 0.2 s and the second partial with 0.057 s.
            fall[k] = std::exp(-(1.0 + k * 2.5) / (decay * rate));
        }
        // A tom uses the first two partials and a timpani all five. After each sample, count drops
        // while the top partial in use is under 1e-5, so the faded partials cost nothing.
        int count = timp ? 5 : 2;
        for (size_t i = 0; i < n; ++i) {
            double t = i / rate;
            // Pitch starts 35% sharp for a tom and 4% sharp for a timpani, and glides down to
            // freq.
            double glide = 1.0 + (timp ? 0.04 : 0.35) * std::exp(-t / (timp ? 0.08 : 0.04));
            double x = 0;
            for (int k = 0; k < count; ++k) {
                ph[k] += freq * partials[k] * glide / rate;
                ph[k] -= std::floor(ph[k]);
                x += level[k] * sine01(ph[k]);
                level[k] *= fall[k];
            }
            while (count > 1 && level[count - 1] < 1e-5) --count;
            // Low-passed noise for the first 0.2 s makes the stick's thump; it falls in 20 ms and
            // grows with tone.
            double thump = t < 0.2 ? f1.run(rng.bi()) * std::exp(-t / 0.02) * (0.8 + tone) * std::exp(-t / decay) : 0.0;
            out[i] += static_cast<float>(x * 0.8 + thump);
        }
    } else if (type == "clap") {
        f1.set(1100 + 800 * tone, 1.6, rate);
        for (size_t i = 0; i < n; ++i) {
            double t = i / rate;
            double band;
            f1.run(rng.bi(), &band);
            double env = 0;
            // Three bursts 11 ms apart, each falling in 6 ms, then a tail falling with decay from
            // the third burst at 22 ms; env takes the loudest of them.
            for (int b = 0; b < 3; ++b) {
                double u = t - b * 0.011;
                if (u >= 0) env = std::max(env, std::exp(-u / 0.006));
            }
            double u = t - 0.022;
            if (u >= 0) env = std::max(env, std::exp(-u / decay));
            out[i] += static_cast<float>(band * env * 2.5);
        }
    } else if (type == "block") {
        for (size_t i = 0; i < n; ++i) {
            double t = i / rate;
            phase += freq / rate;
            phase2 += freq * 2.76 / rate;
            // The overtone at 2.76 times freq falls 2.5 times faster than the body, and a 2 ms
            // noise knock marks the strike.
            double x = sine01(phase) + 0.4 * sine01(phase2) * std::exp(-t / (decay * 0.4));
            double knock = t < 0.002 ? rng.bi() * 0.5 : 0;
            out[i] += static_cast<float>((x + knock) * std::exp(-t / decay));
        }
    }
    (void)vel;
}

bool isDrum(const std::string& type) {
    // Any type but the four pitched ones counts as a drum; the parser admits only the listed
    // types.
    return type != "synth" && type != "fm" && type != "add" && type != "pluck";
}

// ---------------------------------------------------------------- effects
class Reverb {  // a Schroeder-Moorer room: eight damped combs and four all-passes a side
public:
    // Delay lengths are given in samples at 44100 Hz and scaled to the rate. The right side's
    // lines are 23 samples longer, so the two sides differ and the room sounds stereo.
    Reverb(double rate, double room, double damp) {
        static const int combs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        static const int passes[] = {556, 441, 341, 225};
        double scale = rate / 44100.0;
        for (int side = 0; side < 2; ++side) {
            int spread = side * 23;
            for (int c : combs) comb_[side].push_back({std::vector<float>(static_cast<size_t>((c + spread) * scale)), 0, 0});
            for (int a : passes) pass_[side].push_back({std::vector<float>(static_cast<size_t>((a + spread) * scale)), 0, 0});
        }
        // Room 0 to 1 maps to comb feedback 0.7 to 0.98, so higher room values ring longer.
        feedback_ = static_cast<float>(0.7 + 0.28 * std::clamp(room, 0.0, 1.0));
        damp_ = static_cast<float>(std::clamp(damp, 0.0, 0.95));
    }
    // Mono in, stereo out: the input is scaled by 0.015 and fed to eight parallel combs per side.
    // Their sum runs through four all-passes in series and is scaled by 3.
    void run(float in, float& outL, float& outR) {
        float x = in * 0.015f;
        float o[2];
        for (int side = 0; side < 2; ++side) {
            float sum = 0;
            for (Line& c : comb_[side]) {
                float y = c.buf[c.pos];
                // A one-pole low-pass inside each comb's feedback makes the highs die faster; damp
                // 0 leaves the feedback unfiltered.
                c.store = y * (1 - damp_) + c.store * damp_;
                c.buf[c.pos] = x + c.store * feedback_;
                if (++c.pos >= c.buf.size()) c.pos = 0;
                sum += y;
            }
            for (Line& a : pass_[side]) {
                float b = a.buf[a.pos];
                // Each all-pass stores the input plus half of what it read, and outputs what it
                // read minus the input.
                a.buf[a.pos] = sum + b * 0.5f;
                if (++a.pos >= a.buf.size()) a.pos = 0;
                sum = b - sum;
            }
            o[side] = sum * 3.0f;
        }
        outL = o[0];
        outR = o[1];
    }

private:
    struct Line {
        std::vector<float> buf;
        size_t pos;
        // The comb's low-pass state; the all-passes never use it.
        float store;
    };
    std::vector<Line> comb_[2], pass_[2];
    float feedback_, damp_;
};

// ---------------------------------------------------------------- rendering
struct Audio {
    int rate = 44100;
    int channels = 2;
    std::vector<float> left, right;  // right unused for mono
    // The frame count comes from left, which every Audio fills whether mono or stereo.
    size_t frames() const { return left.size(); }
};

// At a steady tempo, seconds = beat*60/tempo: beat 3 at 120 bpm is 1.5 s. With to=, the tempo
// moves linearly from a to b across p.beats, and the time is the integral of 60/tempo. With 4
// beats from 120 down to 60, beat 4 falls at 2.77 s instead of 2 s.
double beatsToSeconds(const Pattern& p, double globalTempo, double beat) {
    double a = p.tempo > 0 ? p.tempo : globalTempo;
    double b = p.tempoTo > 0 ? p.tempoTo : a;
    if (std::fabs(b - a) < 1e-9) return beat * 60.0 / a;
    return 60.0 * p.beats / (b - a) * std::log(1.0 + (b - a) * beat / (a * p.beats));
}

// Places every note in absolute seconds, renders each into its own buffer, and mixes it into dry
// stereo and two send buses. It then runs the delay, then the reverb, trims the silent end, fades
// out, and folds to mono for one channel.
Audio render(const Score& score) {
    const double rate = score.rate;
    struct Placed {
        double start, held, freq, vel;
        int instrument;
    };
    std::vector<Placed> placed;
    double t0 = 0;
    for (const SongItem& item : score.song) {
        const Pattern& p = score.patterns[item.pattern];
        for (int rep = 0; rep < item.repeat; ++rep) {
            for (const NoteEvent& n : p.notes) {
                const Instrument& ins = score.instruments[n.instrument];
                double start = beatsToSeconds(p, score.tempo, n.beat);
                // A note's end is taken at most 64 beats past the end of its pattern, however long
                // the written length.
                double end = beatsToSeconds(p, score.tempo, std::min(n.beat + n.length, p.beats + 64));
                double midi;
                // The instrument's own pitch takes neither the song's transpose nor oct=.
                if (n.midi < 0) {
                    midi = -1;
                } else {
                    // Transposition and oct= shift only named pitches: C4 (60) in NAME^2 with
                    // oct=-1 plays MIDI 50.
                    midi = n.midi + item.transpose + 12 * ins.get("oct", 0);
                }
                double freq = midi < 0 ? ins.get("pitch", 440) : 440.0 * std::pow(2.0, (midi - 69) / 12.0);
                // Written length in seconds times gate times the staccato scale: a staccato beat
                // at 120 bpm with the default gate is held 0.5*0.92*0.45 = 0.207 s.
                double held = (end - start) * ins.get("gate", 0.92) * n.gateScale;
                placed.push_back({t0 + start, held, freq, n.velocity, n.instrument});
            }
            // Each repeat advances by the pattern's full length, so notes that run past it overlap
            // the next pattern.
            t0 += beatsToSeconds(p, score.tempo, p.beats);
        }
    }
    if (placed.empty()) throw BakeError(score.outputName + ": the song plays no notes");

    double lastEnd = 0;
    // Buffer length per note: a drum gets six decay time constants, or five for timpani and
    // cymbal, plus 50 ms (decay 0.2 gives 1.25 s). Other types get the held time plus their
    // release, using the same defaults as their renderers.
    auto noteSeconds = [&](const Placed& pl) {
        const Instrument& ins = score.instruments[pl.instrument];
        if (isDrum(ins.type)) return ins.get("decay", 0.2) * (ins.type == "timpani" || ins.type == "cymbal" ? 5.0 : 6.0) + 0.05;
        if (ins.type == "pluck") return pl.held + ins.get("r", 0.12);
        return pl.held + ins.get("r", ins.type == "synth" ? 0.15 : 0.2);
    };
    for (const Placed& pl : placed)  // the last note lets go; a drum only strikes
        lastEnd = std::max(lastEnd, pl.start + (isDrum(score.instruments[pl.instrument].type) ? 0.0 : pl.held));
    // Drums add nothing to lastEnd, so the tail alone must cover their ring after the last note;
    // anything past total is cut off when mixing.
    size_t total = static_cast<size_t>((lastEnd + score.tail) * rate) + 1;
    std::vector<float> dryL(total), dryR(total), sendRev(total), sendDly(total);

    std::vector<float> note;
    uint64_t index = 0;
    for (const Placed& pl : placed) {
        const Instrument& ins = score.instruments[pl.instrument];
        // Each note's generator is seeded from the score seed and the note's place in placement
        // order. Bakes repeat exactly, but moving a note changes the noise of every note after it.
        Rng rng(score.seed * 1000003ull + (++index));
        size_t len = static_cast<size_t>(noteSeconds(pl) * rate) + 1;
        note.assign(len, 0.0f);
        // Velocity jitters by up to ±6% and is clamped to 0.05..1, so an accent of 1.0 can only
        // come out softer.
        double vel = std::clamp(pl.vel * (1.0 + 0.06 * rng.bi()), 0.05, 1.0);  // a little life in repeats
        if (ins.type == "synth")
            renderSynth(ins, pl.freq, vel, pl.held, rate, rng, note);
        else if (ins.type == "fm")
            renderFm(ins, pl.freq, vel, pl.held, rate, rng, note);
        else if (ins.type == "add")
            renderAdditive(ins, pl.freq, pl.held, rate, rng, note);
        else if (ins.type == "pluck")
            renderPluck(ins, pl.freq, pl.held, rate, rng, note);
        else
            renderDrum(ins, pl.freq, vel, rate, rng, note);
        // Ramp the first and last 2 ms so that no note starts or stops with a click.
        size_t ramp = std::min(len / 2, static_cast<size_t>(0.002 * rate));
        // Drums other than shaker keep their attack sharp and get only the end ramp; the ramp is
        // at most half the note, so the two ramps never overlap.
        for (size_t i = 0; i < ramp; ++i) {
            float g = static_cast<float>(i) / ramp;
            if (!isDrum(ins.type) || ins.type == "shaker") note[i] *= g;
            note[len - 1 - i] *= g;
        }
        // gain defaults to 0.5 and is multiplied by the jittered velocity.
        const double gain = ins.get("gain", 0.5) * vel;
        const double panA = ins.get("pan", 0), panB = ins.get("panto", panA);
        const double rev = ins.get("rev", 0.25), dly = ins.get("dly", 0);
        size_t start = static_cast<size_t>(pl.start * rate);
        double gl = 0, gr = 0;
        for (size_t i = 0; i < len && start + i < total; ++i) {
            // A moving pan is recomputed every 64 samples; a fixed pan only at the first sample.
            if (i == 0 || (panB != panA && (i & 63) == 0)) {  // equal-power pan
                // The pan moves across the whole buffer, release included, not just the held part.
                double pan = panA + (panB - panA) * (static_cast<double>(i) / len);
                // Pan -1..1 maps to an angle of 0..π/2. With the √2 scale, the centre gets 1 on
                // each side and the left edge gets 1.41 left and 0 right.
                double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
                gl = std::cos(angle) * 1.4142;
                gr = std::sin(angle) * 1.4142;
            }
            float x = static_cast<float>(note[i] * gain);
            dryL[start + i] += static_cast<float>(x * gl);
            dryR[start + i] += static_cast<float>(x * gr);
            // Both sends take the mono signal after gain, before panning.
            sendRev[start + i] += static_cast<float>(x * rev);
            sendDly[start + i] += static_cast<float>(x * dly);
        }
    }

    if (score.delayTime > 0) {  // ping-pong echo; its output also feeds the room
        // Both sides share one delay of at least one sample. A send enters the left line, leaves
        // it d samples later, and goes into the right line scaled by fb, so the echoes alternate
        // sides.
        size_t d = std::max<size_t>(1, static_cast<size_t>(score.delayTime * rate));
        std::vector<float> bl(d), br(d);
        const float fb = static_cast<float>(score.delayFeedback);
        for (size_t i = 0, pos = 0; i < total; ++i) {
            float l = bl[pos], r = br[pos];
            bl[pos] = sendDly[i] + r * fb;
            br[pos] = l * fb;
            pos = (pos + 1) % d;
            // Echoes are added to the dry mix at 0.6, and 0.15 of their sum goes to the reverb
            // send.
            dryL[i] += l * 0.6f;
            dryR[i] += r * 0.6f;
            sendRev[i] += (l + r) * 0.15f;
        }
    }
    // Runs after the delay, so the echoes added to sendRev above reach the room as well.
    if (score.reverbWet > 0) {
        Reverb room(rate, score.reverbRoom, score.reverbDamp);
        const size_t pre = static_cast<size_t>(0.018 * rate);  // pre-delay keeps the attacks clear
        const float wet = static_cast<float>(score.reverbWet);
        for (size_t i = 0; i < total; ++i) {
            float l, r;
            // The first `pre` samples feed silence, and sendRev is read `pre` samples late.
            room.run(i >= pre ? sendRev[i - pre] : 0.0f, l, r);
            dryL[i] += l * wet;
            dryR[i] += r * wet;
        }
    }

    // The piece ends where its last echo falls below -60 dB (never later than
    // `tail` after the last note), with a smooth fade over the last seconds.
    float loudest = 0;
    // The loudest sample over both channels sets the silence threshold.
    for (size_t i = 0; i < total; ++i) loudest = std::max({loudest, std::fabs(dryL[i]), std::fabs(dryR[i])});
    size_t audible = total;
    // Walks back from the end while both channels stay under 0.1% of the loudest sample, which is
    // -60 dB.
    while (audible > 1 && std::fabs(dryL[audible - 1]) < loudest * 0.001f && std::fabs(dryR[audible - 1]) < loudest * 0.001f)
        --audible;
    // Keeps 20 ms past the last audible sample, but never more than was rendered.
    total = std::min(total, audible + static_cast<size_t>(0.02 * rate));
    dryL.resize(total);
    dryR.resize(total);
    // The fade is clamped to the piece's length; a fade of 0 leaves the end as it is.
    size_t fade = std::min(total, static_cast<size_t>(score.fade * rate));
    for (size_t i = 0; i < fade; ++i) {
        // A raised cosine from just under 1 down to 0: at i = fade - 1 it reaches cos(π), so the
        // last sample is silent.
        double g = 0.5 + 0.5 * std::cos(kPi * (i + 1) / fade);
        dryL[total - fade + i] *= static_cast<float>(g);
        dryR[total - fade + i] *= static_cast<float>(g);
    }

    Audio a;
    a.rate = score.rate;
    a.channels = score.channels;
    if (score.channels == 1) {
        // Averaging the two sides keeps a centre-panned sound, gain 1 in each side, at its level.
        for (size_t i = 0; i < total; ++i) dryL[i] = 0.5f * (dryL[i] + dryR[i]);
        a.left = std::move(dryL);
    } else {
        a.left = std::move(dryL);
        a.right = std::move(dryR);
    }
    return a;
}

// Bring the piece to its target loudness, then hold the peaks under the ceiling
// with a look-ahead limiter (gain drops before a peak and recovers slowly).
void normalise(Audio& a, double targetRmsDb, double ceilingDb) {
    const size_t n = a.frames();
    double sum = 0;
    for (size_t i = 0; i < n; ++i) {
        sum += a.left[i] * a.left[i];
        if (a.channels == 2) sum += a.right[i] * a.right[i];
    }
    // RMS over every sample of every channel together.
    double rms = std::sqrt(sum / (n * a.channels));
    // A silent piece is left as it is.
    if (rms <= 0) return;
    // A target of -18 dBFS is an RMS of 0.126, so a piece at RMS 0.05 gets a gain of about 2.52.
    const double gain = std::pow(10.0, targetRmsDb / 20.0) / rms;
    const double ceiling = std::pow(10.0, ceilingDb / 20.0);
    std::vector<float> need(n);
    for (size_t i = 0; i < n; ++i) {
        double peak = std::fabs(a.left[i]);
        if (a.channels == 2) peak = std::max(peak, static_cast<double>(std::fabs(a.right[i])));
        peak *= gain;
        // The gain factor that would bring this sample, after `gain`, exactly to the ceiling; 1
        // where it is already under.
        need[i] = static_cast<float>(peak > ceiling ? ceiling / peak : 1.0);
    }
    // The look-ahead window is 4 ms plus one sample.
    const size_t look = static_cast<size_t>(0.004 * a.rate) + 1;
    std::vector<float> ahead(n);
    std::deque<size_t> window;  // minimum of need[i .. i + look]
    // Scanning from the end, the deque keeps only indices whose need is smaller than that of every
    // later index still in range, so its front is the window's minimum. Each index enters and
    // leaves once.
    for (size_t j = n; j-- > 0;) {
        while (!window.empty() && need[window.back()] >= need[j]) window.pop_back();
        window.push_back(j);
        while (window.front() > j + look) window.pop_front();
        ahead[j] = need[window.front()];
    }
    double acc = 0, g = 1.0;
    // The gain recovers toward 1 with an 80 ms time constant.
    const double release = 1.0 - std::exp(-1.0 / (0.08 * a.rate));
    for (size_t i = 0; i < n; ++i) {
        acc += ahead[i];
        if (i >= look) acc -= ahead[i - look];
        double smooth = acc / std::min(i + 1, look);  // mean of the last window: never above need[i]
        // The gain rises at the release rate but never above the smoothed look-ahead, so it has
        // already started falling before a peak arrives.
        g = std::min(smooth, g + (1.0 - g) * release);
        // g never exceeds need[i], so no sample leaves here above the ceiling.
        g = std::min(g, static_cast<double>(need[i]));
        a.left[i] = static_cast<float>(a.left[i] * gain * g);
        if (a.channels == 2) a.right[i] = static_cast<float>(a.right[i] * gain * g);
    }
}

// ---------------------------------------------------------------- writing
void writeFileAtomically(const std::string& path, const std::vector<unsigned char>& bytes) {
    // Writes a .tmp beside the target and renames it over the target, so the target is replaced
    // only once the whole file has been written. The inner scope closes the stream before the
    // rename.
    std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw BakeError("cannot write " + tmp);
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) throw BakeError("cannot rename " + tmp);
}

// Little-endian, low byte first, as RIFF requires.
void put16(std::vector<unsigned char>& b, uint32_t v) {
    b.push_back(v & 0xff);
    b.push_back((v >> 8) & 0xff);
}
void put32(std::vector<unsigned char>& b, uint32_t v) {
    put16(b, v & 0xffff);
    put16(b, v >> 16);
}

std::vector<unsigned char> encodeWav(const Audio& a) {
    // Two bytes per sample per channel.
    const uint32_t dataBytes = static_cast<uint32_t>(a.frames() * a.channels * 2);
    std::vector<unsigned char> b;
    b.reserve(44 + dataBytes);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size counts everything after its own 8 header bytes: 36 header bytes plus the data.
    put32(b, 36 + dataBytes);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, a.channels);
    put32(b, a.rate);
    // Byte rate, then block align (bytes per frame), then bits per sample.
    put32(b, a.rate * a.channels * 2);
    put16(b, a.channels * 2);
    put16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put32(b, dataBytes);
    for (size_t i = 0; i < a.frames(); ++i)
        for (int c = 0; c < a.channels; ++c) {
            float v = c == 0 ? a.left[i] : a.right[i];
            // Samples are clamped to ±1 and scaled by 32767, so -1.0 gives -32767, not -32768.
            long s = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
            // The signed value goes through int16 so that its two's-complement low 16 bits are
            // written.
            put16(b, static_cast<uint32_t>(static_cast<int16_t>(s)) & 0xffff);
        }
    return b;
}

// libvorbis setup runs in order: info, VBR mode, comment, analysis state and block. The three
// header packets are then flushed to pages of their own before any audio.
std::vector<unsigned char> encodeOgg(const Audio& a, double quality, const std::string& title) {
    std::vector<unsigned char> bytes;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, a.channels, a.rate, static_cast<float>(quality)) != 0) {
        vorbis_info_clear(&vi);
        throw BakeError(title + ": the Vorbis encoder refused the format");
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", title.c_str());
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    uint32_t serial = 2166136261u;  // fixed per file, so the bytes repeat from bake to bake
    // A byte-by-byte hash of the title, so a given output name always gets the same serial.
    for (char c : title) serial = (serial ^ static_cast<unsigned char>(c)) * 16777619u;
    // Masked to a non-negative int, the type ogg_stream_init takes.
    ogg_stream_init(&os, static_cast<int>(serial & 0x7fffffff));
    ogg_page og;
    ogg_packet op, header, headerComm, headerCode;
    auto writePage = [&]() {
        bytes.insert(bytes.end(), og.header, og.header + og.header_len);
        bytes.insert(bytes.end(), og.body, og.body + og.body_len);
    };
    vorbis_analysis_headerout(&vd, &vc, &header, &headerComm, &headerCode);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &headerComm);
    ogg_stream_packetin(&os, &headerCode);
    while (ogg_stream_flush(&os, &og) != 0) writePage();
    // Takes every block the encoder can finish, analyses it, and writes each page as it fills; it
    // runs after each chunk and once more at the end.
    auto drain = [&]() {
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og) != 0) writePage();
            }
        }
    };
    // Frames are handed to the encoder 4096 at a time.
    const size_t chunk = 4096;
    for (size_t pos = 0; pos < a.frames(); pos += chunk) {
        size_t n = std::min(chunk, a.frames() - pos);
        float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
        for (size_t i = 0; i < n; ++i) {
            buf[0][i] = a.left[pos + i];
            // Channel buffers are planar; for mono only buf[0] is filled.
            if (a.channels == 2) buf[1][i] = a.right[pos + i];
        }
        vorbis_analysis_wrote(&vd, static_cast<int>(n));
        drain();
    }
    // Writing zero frames marks the end of the stream, so the last drain and flush emit the final
    // partial block and the end-of-stream page.
    vorbis_analysis_wrote(&vd, 0);
    drain();
    while (ogg_stream_flush(&os, &og) != 0) writePage();
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return bytes;
}

// Silence, or anything at or below 0, reads as -999 dB; 0.5 gives -6.02.
double toDb(double v) { return v > 0 ? 20.0 * std::log10(v) : -999.0; }

// Peak of an Ogg Vorbis stream held in memory, as a decoder will play it.
double decodedPeak(const std::vector<unsigned char>& ogg) {
    struct Memory {
        const std::vector<unsigned char>* bytes;
        size_t pos;
    } mem{&ogg, 0};
    ov_callbacks cb{};
    // Copies up to size*count bytes from the current position and returns whole items; 0 at the
    // end tells the decoder the stream is over. No seek callback is set, so the stream is read
    // straight through.
    cb.read_func = [](void* ptr, size_t size, size_t count, void* source) -> size_t {
        Memory* m = static_cast<Memory*>(source);
        size_t n = std::min(size * count, m->bytes->size() - m->pos);
        std::memcpy(ptr, m->bytes->data() + m->pos, n);
        m->pos += n;
        return size ? n / size : 0;
    };
    OggVorbis_File vf;
    if (ov_open_callbacks(&mem, &vf, nullptr, 0, cb) != 0) throw BakeError("cannot decode what was just encoded");
    double peak = 0;
    float** pcm;
    int section;
    long got;
    const int channels = ov_info(&vf, -1)->channels;
    // Decoded floats can go above 1.0; the peak takes them as they are, which is what bake
    // compares against the ceiling.
    while ((got = ov_read_float(&vf, &pcm, 4096, &section)) > 0)
        for (int c = 0; c < channels; ++c)
            for (long i = 0; i < got; ++i) peak = std::max(peak, static_cast<double>(std::fabs(pcm[c][i])));
    ov_clear(&vf);
    return peak;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Only '/' separates directories here.
std::string baseName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "x.ogg.score" names output "x.ogg" and picks the Vorbis container. The score is parsed,
// rendered, brought to loudness and written into outDir under that name.
void bake(const std::string& scorePath, const std::string& outDir) {
    std::string name = baseName(scorePath);
    if (!endsWith(name, ".score")) throw BakeError(scorePath + ": a score's name must end in .score");
    // Removes ".score", six characters.
    name.erase(name.size() - 6);
    if (!endsWith(name, ".wav") && !endsWith(name, ".ogg"))
        throw BakeError(scorePath + ": makes neither a .wav nor an .ogg file");
    Score score;
    score.outputName = name;
    Parser(score).parseFile(scorePath);
    Audio audio = render(score);
    if (endsWith(name, ".wav")) {
        // WAV stores the samples as they are, so the limiter can aim at 0.05 dB under the ceiling.
        normalise(audio, score.level, kCeilingDb - 0.05);
        writeFileAtomically(outDir + "/" + name, encodeWav(audio));
        return;
    }
    // Vorbis rings over sharp peaks by up to a dB or so: measure what the
    // decoder will give and encode again a little quieter where it went over.
    normalise(audio, score.level, kCeilingDb - 0.3);
    std::vector<unsigned char> ogg = encodeOgg(audio, score.quality, name);
    // At most three re-encodes. Each scales the whole piece down by the decoded overshoot plus
    // 0.05 dB: a decoded peak of -0.8 dBFS is 0.25 dB over, so the scale is 10^(-0.30/20) ≈ 0.966.
    // If the third pass is still over, that encode is written anyway.
    for (int pass = 0; pass < 3; ++pass) {
        double peak = decodedPeak(ogg);
        double over = toDb(peak) - (kCeilingDb - 0.05);
        if (over <= 0) break;
        float scale = static_cast<float>(std::pow(10.0, -(over + 0.05) / 20.0));
        for (float& v : audio.left) v *= scale;
        // right is empty for mono, so this loop does nothing then.
        for (float& v : audio.right) v *= scale;
        ogg = encodeOgg(audio, score.quality, name);
    }
    writeFileAtomically(outDir + "/" + name, ogg);
}

// ---------------------------------------------------------------- listing
bool readWav(const std::string& path, Audio& a) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto u16 = [&](size_t p) { return static_cast<uint32_t>(b[p] | (b[p + 1] << 8)); };
    auto u32 = [&](size_t p) { return u16(p) | (u16(p + 2) << 16); };
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return false;
    int bits = 0;
    for (size_t p = 12; p + 8 <= b.size();) {
        uint32_t size = u32(p + 4);
        if (std::memcmp(b.data() + p, "fmt ", 4) == 0 && p + 24 <= b.size()) {
            a.channels = static_cast<int>(u16(p + 10));
            a.rate = static_cast<int>(u32(p + 12));
            bits = static_cast<int>(u16(p + 22));
        } else if (std::memcmp(b.data() + p, "data", 4) == 0) {
            if (bits != 16 || a.channels < 1 || a.channels > 2) return false;
            // Frames come from the declared chunk size, capped at the bytes the file actually
            // holds.
            size_t frames = std::min<size_t>(size, b.size() - p - 8) / (2 * a.channels);
            a.left.resize(frames);
            if (a.channels == 2) a.right.resize(frames);
            for (size_t i = 0; i < frames; ++i)
                for (int c = 0; c < a.channels; ++c) {
                    // Dividing by 32768 maps -32768 to exactly -1.0.
                    float v = static_cast<int16_t>(u16(p + 8 + (i * a.channels + c) * 2)) / 32768.0f;
                    (c == 0 ? a.left : a.right)[i] = v;
                }
            return true;
        }
        // Chunks are padded to an even size, so an odd size skips one more byte.
        p += 8 + size + (size & 1);
    }
    return false;
}

bool readOgg(const std::string& path, Audio& a) {
    OggVorbis_File vf;
    // ov_fopen opens the file itself, and ov_clear closes it on success.
    if (ov_fopen(path.c_str(), &vf) != 0) return false;
    vorbis_info* vi = ov_info(&vf, -1);
    a.channels = vi->channels;
    a.rate = static_cast<int>(vi->rate);
    float** pcm;
    int section;
    long got;
    while ((got = ov_read_float(&vf, &pcm, 4096, &section)) > 0) {
        a.left.insert(a.left.end(), pcm[0], pcm[0] + got);
        // Only the first two channels are kept; a file with more is read but then rejected.
        if (a.channels >= 2) a.right.insert(a.right.end(), pcm[1], pcm[1] + got);
    }
    ov_clear(&vf);
    // Success needs the read loop to end at 0, the end of the stream, rather than a negative
    // error, and at most two channels.
    return got == 0 && a.channels <= 2;
}

int listing(const std::vector<std::string>& files) {
    std::printf("%-22s %-18s %9s %10s %10s %9s\n", "file", "format", "seconds", "peak dBFS", "RMS dBFS", "bytes");
    int failures = 0;
    for (const std::string& path : files) {
        Audio a;
        // Any name not ending in .wav is tried as Ogg Vorbis.
        bool ok = endsWith(path, ".wav") ? readWav(path, a) : readOgg(path, a);
        // An unreadable or empty file prints "unreadable", and the rest are still listed.
        if (!ok || a.frames() == 0) {
            std::printf("%-22s unreadable\n", baseName(path).c_str());
            ++failures;
            continue;
        }
        double peak = 0, sum = 0;
        for (size_t i = 0; i < a.frames(); ++i) {
            peak = std::max(peak, static_cast<double>(std::fabs(a.left[i])));
            sum += a.left[i] * a.left[i];
            if (a.channels == 2) {
                peak = std::max(peak, static_cast<double>(std::fabs(a.right[i])));
                sum += a.right[i] * a.right[i];
            }
        }
        // Opened at the end, so tellg gives the file's size in bytes.
        std::ifstream size(path, std::ios::binary | std::ios::ate);
        char format[32];
        std::snprintf(format, sizeof format, "%s %d Hz %s", endsWith(path, ".wav") ? "WAV" : "Ogg", a.rate,
                      a.channels == 1 ? "mono" : "stereo");
        std::printf("%-22s %-18s %9.2f %10.1f %10.1f %9lld\n", baseName(path).c_str(), format,
                    static_cast<double>(a.frames()) / a.rate, toDb(peak), toDb(std::sqrt(sum / (a.frames() * a.channels))),
                    static_cast<long long>(size.tellg()));
    }
    // Exits with 1 if any file could not be read.
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // "--listing" with no files prints only the header line and succeeds.
    if (!args.empty() && args[0] == "--listing") return listing({args.begin() + 1, args.end()});
    // Baking needs an output directory and at least one score; a usage error exits with 2.
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bake_sounds OUTDIR SCORE...\n       bake_sounds --listing FILE...\n");
        return 2;
    }
    const std::string outDir = args[0];
    const std::vector<std::string> scores(args.begin() + 1, args.end());
    auto started = std::chrono::steady_clock::now();
    // Workers take the next index from this counter, so each score is baked by exactly one thread.
    // Each bake builds its own Score, Parser, Audio and generators.
    std::atomic<size_t> next{0};
    std::mutex errorLock;
    std::vector<std::string> errors;
    auto worker = [&]() {
        for (size_t i; (i = next++) < scores.size();) {
            try {
                bake(scores[i], outDir);
            } catch (const std::exception& e) {
                // Error messages from several threads are collected under the lock and printed
                // only after every thread has joined.
                std::lock_guard<std::mutex> hold(errorLock);
                errors.push_back(e.what());
            }
        }
    };
    // hardware_concurrency may report 0; clamping gives 1 to 8 threads.
    unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < count; ++i) pool.emplace_back(worker);
    for (std::thread& t : pool) t.join();
    for (const std::string& e : errors) std::fprintf(stderr, "bake_sounds: %s\n", e.c_str());
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Counts the scores that baked without error.
    std::printf("bake_sounds: %zu sounds in %.1f s\n", scores.size() - errors.size(), seconds);
    // Exits with 1 if any score failed; the others are written all the same.
    return errors.empty() ? 0 : 1;
}
