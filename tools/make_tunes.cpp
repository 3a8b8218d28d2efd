// Writes the background tunes as standard MIDI files: three public-domain
// melodies with a plain bass, one file each, named so they play in order.
// Usage: make_tunes OUTDIR
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// One quarter is 480 ticks, which matches the division written in the file header.
constexpr int kTicksPerEighth = 240;  // 480 a quarter

struct Note {
    int pitch;    // MIDI note number, 0 for a rest
    int eighths;  // length
};

struct Tune {
    const char* file;
    int program;  // General MIDI instrument of the melody
    // A tempo of 500000 microseconds a quarter is 120 quarters a minute.
    int tempo;    // microseconds a quarter
    std::vector<Note> melody;
    std::vector<Note> bass;
};

// MIDI note numbers, with C4 = 60.
enum : int {
    G2 = 43,
    A2 = 45,
    C3 = 48,
    D3 = 50,
    F3 = 53,
    G3 = 55,
    A3 = 57,
    B3 = 59,
    C4 = 60,
    D4 = 62,
    E4 = 64,
    F4 = 65,
    G4 = 67,
    A4 = 69
};

// The numeric prefix in each file name makes an alphabetical listing play the tunes in order. Note
// lengths are in eighths, so each bass note of 8 lasts one 4/4 bar.
std::vector<Tune> Tunes() {
    std::vector<Tune> t;
    // Ode to Joy (L. van Beethoven, 1824).
    t.push_back({"01-ode-to-joy.mid",
                 0,
                 500000,
                 {{E4, 2}, {E4, 2}, {F4, 2}, {G4, 2}, {G4, 2}, {F4, 2}, {E4, 2}, {D4, 2}, {C4, 2},
                  {C4, 2}, {D4, 2}, {E4, 2}, {E4, 3}, {D4, 1}, {D4, 4}, {E4, 2}, {E4, 2}, {F4, 2},
                  {G4, 2}, {G4, 2}, {F4, 2}, {E4, 2}, {D4, 2}, {C4, 2}, {C4, 2}, {D4, 2}, {E4, 2},
                  {D4, 3}, {C4, 1}, {C4, 4}, {D4, 2}, {D4, 2}, {E4, 2}, {C4, 2}, {D4, 2}, {E4, 1},
                  {F4, 1}, {E4, 2}, {C4, 2}, {D4, 2}, {E4, 1}, {F4, 1}, {E4, 2}, {D4, 2}, {C4, 2},
                  {D4, 2}, {G3, 4}, {E4, 2}, {E4, 2}, {F4, 2}, {G4, 2}, {G4, 2}, {F4, 2}, {E4, 2},
                  {D4, 2}, {C4, 2}, {C4, 2}, {D4, 2}, {E4, 2}, {D4, 3}, {C4, 1}, {C4, 4}},
                 {{C3, 8},
                  {G2, 8},
                  {C3, 8},
                  {G2, 8},
                  {C3, 8},
                  {G2, 8},
                  {C3, 8},
                  {C3, 8},
                  {G2, 8},
                  {C3, 8},
                  {G2, 8},
                  {G2, 8},
                  {C3, 8},
                  {G2, 8},
                  {C3, 8},
                  {C3, 8}}});
    // Frère Jacques (traditional).
    t.push_back({"02-frere-jacques.mid",
                 11,
                 450000,
                 {{C4, 2}, {D4, 2}, {E4, 2}, {C4, 2}, {C4, 2}, {D4, 2}, {E4, 2}, {C4, 2},
                  {E4, 2}, {F4, 2}, {G4, 4}, {E4, 2}, {F4, 2}, {G4, 4}, {G4, 1}, {A4, 1},
                  {G4, 1}, {F4, 1}, {E4, 2}, {C4, 2}, {G4, 1}, {A4, 1}, {G4, 1}, {F4, 1},
                  {E4, 2}, {C4, 2}, {C4, 2}, {G3, 2}, {C4, 4}, {C4, 2}, {G3, 2}, {C4, 4}},
                 {{C3, 8},
                  {C3, 8},
                  {C3, 8},
                  {C3, 8},
                  {C3, 8},
                  {C3, 8},
                  {C3, 4},
                  {G2, 4},
                  {C3, 4},
                  {G2, 4}}});
    // Au clair de la lune (traditional).
    t.push_back({"03-au-clair-de-la-lune.mid",
                 46,
                 550000,
                 {{C4, 2}, {C4, 2}, {C4, 2}, {D4, 2}, {E4, 4}, {D4, 4}, {C4, 2}, {E4, 2}, {D4, 2},
                  {D4, 2}, {C4, 8}, {C4, 2}, {C4, 2}, {C4, 2}, {D4, 2}, {E4, 4}, {D4, 4}, {C4, 2},
                  {E4, 2}, {D4, 2}, {D4, 2}, {C4, 8}, {D4, 2}, {D4, 2}, {D4, 2}, {D4, 2}, {A3, 4},
                  {A3, 4}, {D4, 2}, {C4, 2}, {B3, 2}, {A3, 2}, {G3, 8}, {C4, 2}, {C4, 2}, {C4, 2},
                  {D4, 2}, {E4, 4}, {D4, 4}, {C4, 2}, {E4, 2}, {D4, 2}, {D4, 2}, {C4, 8}},
                 {{C3, 8}, {G2, 8}, {C3, 4}, {G2, 4}, {C3, 8}, {C3, 8}, {G2, 8},
                  {C3, 4}, {G2, 4}, {C3, 8}, {D3, 8}, {A2, 8}, {F3, 4}, {D3, 4},
                  {G2, 8}, {C3, 8}, {G2, 8}, {C3, 4}, {G2, 4}, {C3, 8}}});
    return t;
}

// The value is split into 7-bit groups, least significant first, then written back most
// significant first. Every byte except the last has its high bit set. For example, 960 = 7 x 128 +
// 64 gives 0x87 0x40.
void PutVarLen(std::vector<uint8_t>& out, uint32_t v) {
    uint8_t bytes[5];
    int n = 0;
    bytes[n++] = v & 0x7F;
    while (v >>= 7) bytes[n++] = 0x80 | (v & 0x7F);
    while (n) out.push_back(bytes[--n]);
}

struct Event {
    uint32_t tick;
    int order;  // note-offs before note-ons at the same tick
    std::vector<uint8_t> bytes;
};

// Rests (pitch 0) only advance the clock. Each note's off event comes 20 ticks before its length
// ends, so an eighth sounds for 220 ticks and the next note starts after a short gap.
void AddVoice(std::vector<Event>& ev, const std::vector<Note>& notes, int channel, int velocity) {
    uint32_t tick = 0;
    for (const Note& n : notes) {
        uint32_t len = static_cast<uint32_t>(n.eighths) * kTicksPerEighth;
        if (n.pitch > 0) {
            auto p = static_cast<uint8_t>(n.pitch);
            ev.push_back(
                {tick,
                 1,
                 {static_cast<uint8_t>(0x90 | channel), p, static_cast<uint8_t>(velocity)}});
            // A short gap keeps repeated notes apart.
            ev.push_back({tick + len - 20, 0, {static_cast<uint8_t>(0x80 | channel), p, 0}});
        }
        tick += len;
    }
}

std::vector<uint8_t> Track(const Tune& t) {
    std::vector<Event> ev;
    // Tempo meta event FF 51 03 with the tempo as three big-endian bytes. Order -1 sorts it and
    // both program changes ahead of any note at tick 0.
    ev.push_back({0,
                  -1,
                  {0xFF, 0x51, 0x03, static_cast<uint8_t>(t.tempo >> 16),
                   static_cast<uint8_t>(t.tempo >> 8), static_cast<uint8_t>(t.tempo)}});
    ev.push_back({0, -1, {0xC0, static_cast<uint8_t>(t.program)}});
    // Program change for channel 1, the bass voice. The melody uses channel 0 with the tune's own
    // program.
    ev.push_back({0, -1, {0xC1, 32}});  // acoustic bass
    AddVoice(ev, t.melody, 0, 88);
    AddVoice(ev, t.bass, 1, 64);
    // Both voices are merged into one time line. The sort is by tick, then by order, so at equal
    // ticks note-offs precede note-ons.
    std::stable_sort(ev.begin(), ev.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<uint8_t> out;
    uint32_t now = 0;
    for (const Event& e : ev) {
        // Delta times are the gaps between sorted ticks, so they are never negative.
        PutVarLen(out, e.tick - now);
        now = e.tick;
        out.insert(out.end(), e.bytes.begin(), e.bytes.end());
    }
    // Half a bar of silence before the next tune.
    PutVarLen(out, 4 * kTicksPerEighth);
    // End-of-track meta event, written 960 ticks after the last note event.
    out.insert(out.end(), {0xFF, 0x2F, 0x00});
    return out;
}

// Writes the 32-bit value big-endian, as MIDI chunk lengths require.
void Put32(std::ofstream& f, uint32_t v) {
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    f.write(b, 4);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_tunes OUTDIR\n");
        return 2;
    }
    std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    for (const Tune& t : Tunes()) {
        std::vector<uint8_t> track = Track(t);
        std::ofstream f(dir / t.file, std::ios::binary | std::ios::trunc);
        f.write("MThd", 4);
        // The header chunk's length is always 6 bytes.
        Put32(f, 6);
        constexpr int kDivision = 2 * kTicksPerEighth;  // ticks a quarter
        // Format 0 with one track, and the division 480 written as the bytes 0x01 0xE0.
        const char header[6] = {0, 0, 0, 1, char(kDivision >> 8), char(kDivision & 0xFF)};
        f.write(header, 6);  // format 0, one track
        f.write("MTrk", 4);
        // The track length counts every event byte, including the end-of-track event.
        Put32(f, static_cast<uint32_t>(track.size()));
        f.write(reinterpret_cast<const char*>(track.data()),
                static_cast<std::streamsize>(track.size()));
        // The stream's fail state persists, so this one check covers every write for the file. The
        // first failure stops the program before later tunes are written.
        if (!f) {
            std::fprintf(stderr, "make_tunes: cannot write %s\n", (dir / t.file).c_str());
            return 1;
        }
    }
    return 0;
}
