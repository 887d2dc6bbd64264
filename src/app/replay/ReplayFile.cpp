/*
 * Turns a Replay into a compact string of bytes and back, and loads one from disk. The file holds
 * a magic word, the format, the version, the body's unpacked size, the deflated body and a check
 * over all of that. Body and ReadBody walk the same fields in the same order, as do WriteFrame and
 * ReadFrame, so a change to one side needs the same change on the other. Frames are stored as
 * differences from the one before, with names and axis values in tables ahead of them. Reader
 * throws Malformed on bad data, and DecodeReplay turns that into a problem text.
 */
#include "app/replay/ReplayFile.hpp"

#include "app/system/Deflate.hpp"
#include "engine/core/Digest.hpp"
#include "engine/core/Random.hpp"

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace {
constexpr std::string_view Magic = "TVREPLAY";
// Caps used while reading, so that a damaged count is refused before anything is sized by it.
constexpr std::size_t MostTextBytes = 4096;
constexpr std::size_t MostGeneratorWords = 1024;
constexpr std::size_t MostStoredEntries = 100000;
constexpr std::size_t MostNames = 4096;
constexpr std::size_t MostCallsPerFrame = 4096;
constexpr float WholeLimit = 1 << 24; // every whole float below it is exact

// What a frame holds that differs from the frame before.
enum Changed : unsigned {
    // These bits add up to the number that opens a frame. All nine together make 511, the most
    // ReadBody accepts, so a new flag needs that limit raised as well. 0 is taken: it opens a run
    // of frames alike.
    DeltaChanged = 1,
    AxesChanged = 2,
    ButtonsChanged = 4,
    ButtonsDown = 8,
    ButtonsUp = 16,
    KeysChanged = 32,
    KeysDown = 64,
    MouseChanged = 128,
    Calls = 256,
};

// The browser's C++ library has no std::bit_cast yet.
std::uint32_t BitsOf(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}
std::uint64_t BitsOf(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}
float FloatOf(std::uint32_t bits) {
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}
double DoubleOf(std::uint64_t bits) {
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

class Writer {
  public:
    std::string out;
    void Byte(std::uint8_t b) { out.push_back(static_cast<char>(b)); }
    // Seven bits to a byte, the lowest first, with the top bit set while more follow: 300 becomes
    // AC 02, and anything below 128 is a single byte.
    void Varint(std::uint64_t v) {
        while (v >= 0x80) {
            Byte(static_cast<std::uint8_t>(v | 0x80));
            v >>= 7;
        }
        Byte(static_cast<std::uint8_t>(v));
    }
    void Signed(std::int64_t v) { Varint(Zigzag(v)); }
    // A whole number (a mouse's counts, a stick at rest or full) as itself; any other against
    // the value before: alike floats share their high bits, so the change is short.
    void FloatAfter(float v, float before) {
        // The lowest bit tells the reader which form follows, 0 for a whole number and 1 for
        // changed bits. 3 goes through Zigzag to 6 and is written as 12; -1 becomes 1 and then 2.
        if (IsWhole(v))
            Varint(Zigzag(static_cast<std::int64_t>(v)) << 1);
        else
            Varint((static_cast<std::uint64_t>(BitsOf(v) ^ BitsOf(before)) << 1) | 1);
    }
    // The limit also turns away NaN and the infinities, so the cast to an integer in FloatAfter
    // stays in range.
    static bool IsWhole(float v) {
        // -0 keeps its sign only as bits.
        return std::fabs(v) < WholeLimit && std::trunc(v) == v && !(v == 0 && std::signbit(v));
    }
    // Folds the sign into the lowest bit so that small negative numbers stay short too: 0, -1, 1,
    // -2 become 0, 1, 2, 3. The right shift by 63 gives all ones for a negative number and 0
    // otherwise.
    static std::uint64_t Zigzag(std::int64_t v) {
        return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63);
    }
    void Float(float v) { FloatAfter(v, 0.0f); }
    // Lowest byte first by shifting, so the file is the same whatever the machine's own byte
    // order.
    void Fixed64(std::uint64_t v) {
        for (int i = 0; i < 8; ++i)
            Byte(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void Double(double v) { Fixed64(BitsOf(v)); }
    void Text(std::string_view s) {
        Varint(s.size());
        out.append(s);
    }
};

struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Reader {
  public:
    explicit Reader(std::string_view bytes) : in(bytes) {}
    std::size_t Left() const { return in.size() - at; }
    std::uint8_t Byte() {
        if (at >= in.size()) throw Malformed("it ends early");
        return static_cast<std::uint8_t>(in[at++]);
    }
    std::uint64_t Varint() {
        std::uint64_t v = 0;
        // Ten bytes at most, with shifts from 0 to 63; a number whose tenth byte still says that
        // more follow is refused.
        for (int shift = 0; shift < 64; shift += 7) {
            const std::uint8_t b = Byte();
            v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) return v;
        }
        throw Malformed("a number runs on too long");
    }
    // `what` ends the sentence of the error, so callers pass a plural such as "frames".
    std::uint64_t Varint(std::uint64_t most, const char* what) {
        const std::uint64_t v = Varint();
        if (v > most) throw Malformed(std::string("it claims too many ") + what);
        return v;
    }
    // A count of things at least a byte each, so a count can never outrun the data.
    std::size_t Count(std::size_t most, const char* what) {
        // Left is taken before the count is read: with 10 bytes left, a limit of 4096 shrinks to
        // 10. The count's own bytes are still in that figure, so Bytes checks the length again.
        return static_cast<std::size_t>(Varint(std::min<std::uint64_t>(most, Left()), what));
    }
    std::int64_t Signed() {
        const std::uint64_t v = Varint();
        // Undoes Zigzag: 3 gives 1 ^ -1, which is -2.
        return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
    }
    std::int32_t Int32() {
        const std::int64_t v = Signed();
        if (v < INT32_MIN || v > INT32_MAX) throw Malformed("a number is out of range");
        return static_cast<std::int32_t>(v);
    }
    float FloatAfter(float before) {
        // At most 33 bits: the 32 of a float and the mark below them. The cast to 32 bits further
        // down therefore loses nothing.
        const std::uint64_t code = Varint((std::uint64_t{UINT32_MAX} << 1) | 1, "bits in a number");
        if (!(code & 1)) {
            // Drops the mark and undoes Zigzag in one go: 12 gives 3 with its sign bit clear, and
            // 2 gives 0 ^ -1, which is -1.
            const std::int64_t whole =
                static_cast<std::int64_t>(code >> 2) ^ -static_cast<std::int64_t>((code >> 1) & 1);
            if (std::abs(whole) >= static_cast<std::int64_t>(WholeLimit))
                throw Malformed("a number is out of range");
            return static_cast<float>(whole);
        }
        // `before` must be the very value the writer used, since a different one would turn the
        // same bits into another number.
        const float v = FloatOf(static_cast<std::uint32_t>(code >> 1) ^ BitsOf(before));
        if (!std::isfinite(v)) throw Malformed("a number is not finite");
        return v;
    }
    float Float() { return FloatAfter(0.0f); }
    std::uint64_t Fixed64() {
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i)
            v |= static_cast<std::uint64_t>(Byte()) << (8 * i);
        return v;
    }
    double Double() {
        const double v = DoubleOf(Fixed64());
        if (!std::isfinite(v)) throw Malformed("a clock is not finite");
        return v;
    }
    std::string Text() { return Bytes(Count(MostTextBytes, "letters in a text")); }
    std::string Bytes(std::size_t n) {
        // Without this, substr would quietly return fewer bytes than asked for and `at` would run
        // past the end.
        if (n > Left()) throw Malformed("it ends early");
        std::string s(in.substr(at, n));
        at += n;
        return s;
    }

  private:
    std::string_view in;
    std::size_t at = 0;
};

// The names the frames use, each written once and then referred to by number.
class Names {
  public:
    std::vector<std::string> list;
    // A name's number is its place in order of first use and never changes after, so numbers
    // already written to the frames stay good as the list grows.
    std::size_t Of(const std::string& name) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i] == name) return i;
        list.push_back(name);
        return list.size() - 1;
    }
};

// The axes' values, kept apart from the frames by name and split into their four bytes, each
// byte in a row of its own: a row of sign-and-exponent bytes repeats itself far more than
// whole values do, and deflate finds it.
class AxisValues {
  public:
    void Add(std::size_t name, float value) {
        if (rows.size() <= name) rows.resize(name + 1);
        // 1.0 has the bits 3F800000, so its four rows get 00, 00, 80 and 3F. Each value adds one
        // byte to every row, which keeps the four rows equally long.
        const std::uint32_t bits = BitsOf(value);
        for (std::size_t b = 0; b < 4; ++b)
            rows[name][b].push_back(static_cast<char>(bits >> (8 * b)));
    }
    // For each name: how many values, then their bytes row by row.
    void Write(Writer& w, std::size_t names) const {
        for (std::size_t name = 0; name < names; ++name) {
            // Buttons and keys share the numbering with the axes, so a name can lie past the last
            // row. It still gets a count of 0, because Read expects one for every name.
            if (name >= rows.size()) {
                w.Varint(0);
                continue;
            }
            w.Varint(rows[name][0].size());
            for (const std::string& row : rows[name])
                w.out += row;
        }
    }
    void Read(Reader& r, std::size_t names) {
        rows.assign(names, {});
        // One read position per name, since the frames take values from the axes in any mixture.
        next.assign(names, 0);
        for (auto& name : rows) {
            const std::size_t count = r.Count(MostReplayFrames, "values of an axis");
            for (std::string& row : name)
                row = r.Bytes(count);
        }
    }
    // Hands out a name's values in the order Add took them. `name` must be below the number of
    // names given to Read; ReadFrame makes sure of that when it reads the index.
    float Next(std::size_t name) {
        std::size_t& at = next[name];
        if (at >= rows[name][0].size()) throw Malformed("an axis has fewer values than frames");
        std::uint32_t bits = 0;
        for (std::size_t b = 0; b < 4; ++b)
            bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(rows[name][b][at]))
                    << (8 * b);
        ++at;
        const float v = FloatOf(bits);
        if (!std::isfinite(v)) throw Malformed("a number is not finite");
        return v;
    }
    // Values left over would mean that the frames and the table do not belong together; ReadBody
    // refuses such a body.
    bool AllRead() const {
        for (std::size_t name = 0; name < rows.size(); ++name)
            if (next[name] != rows[name][0].size()) return false;
        return true;
    }

  private:
    std::vector<std::array<std::string, 4>> rows;
    std::vector<std::size_t> next;
};

void WriteSet(Writer& w, Names& names, const std::set<std::string>& set) {
    // Changed sets are written whole, not as a difference, so an empty set is just a 0.
    w.Varint(set.size());
    for (const std::string& name : set)
        w.Varint(names.Of(name));
}

std::set<std::string> ReadSet(Reader& r, const std::vector<std::string>& names) {
    std::set<std::string> set;
    // With no names at all the count can only be 0, so the loop does not run and names.size() - 1
    // never wraps around. ReadFrame relies on the same for its axes.
    for (std::size_t n = r.Count(names.size(), "names in a frame"); n > 0; --n)
        set.insert(names[r.Varint(names.size() - 1, "names")]);
    return set;
}

// Held state counts as changed when it differs from the frame before; the edges and the calls
// count whenever there are any. Two frames running with the same button in buttonsDown therefore
// both carry it.
unsigned ChangesFrom(const ReplayFrame& f, const ReplayFrame& before) {
    const InputFrame &in = f.input, &was = before.input;
    unsigned changed = 0;
    if (f.delta != before.delta) changed |= DeltaChanged;
    if (in.axes != was.axes) changed |= AxesChanged;
    if (in.buttons != was.buttons) changed |= ButtonsChanged;
    if (!in.buttonsDown.empty()) changed |= ButtonsDown;
    if (!in.buttonsUp.empty()) changed |= ButtonsUp;
    if (in.keys != was.keys) changed |= KeysChanged;
    if (!in.keysDown.empty()) changed |= KeysDown;
    if (in.mouse != was.mouse) changed |= MouseChanged;
    if (!f.calls.empty()) changed |= Calls;
    return changed;
}

// Only what changed; nothing at all is a run of frames alike, written as their count.
void WriteFrame(Writer& w, Names& names, AxisValues& values, const ReplayFrame& f,
                const ReplayFrame& before, unsigned changed) {
    const InputFrame &in = f.input, &was = before.input;
    w.Varint(changed);
    if (changed & DeltaChanged) w.FloatAfter(f.delta, before.delta);
    if (changed & AxesChanged) {
        // Only the axes that moved; one let go reads 0 (a frame holds no axis at 0).
        std::vector<std::pair<std::string, float>> moved;
        for (const auto& [name, value] : in.axes)
            if (const auto old = was.axes.find(name); old == was.axes.end() || old->second != value)
                moved.emplace_back(name, value);
        for (const auto& [name, value] : was.axes)
            if (!in.axes.count(name)) moved.emplace_back(name, 0.0f);
        w.Varint(moved.size());
        // The frame keeps only the name's number and the value goes to that name's rows. ReadFrame
        // meets the numbers in the same order, so each Next returns the value that belongs to it.
        for (const auto& [name, value] : moved) {
            const std::size_t index = names.Of(name);
            w.Varint(index);
            values.Add(index, value);
        }
    }
    if (changed & ButtonsChanged) WriteSet(w, names, in.buttons);
    if (changed & ButtonsDown) WriteSet(w, names, in.buttonsDown);
    if (changed & ButtonsUp) WriteSet(w, names, in.buttonsUp);
    if (changed & KeysChanged) WriteSet(w, names, in.keys);
    if (changed & KeysDown) WriteSet(w, names, in.keysDown);
    if (changed & MouseChanged) {
        w.FloatAfter(in.mouse.x, was.mouse.x);
        w.FloatAfter(in.mouse.y, was.mouse.y);
    }
    if (changed & Calls) {
        w.Varint(f.calls.size());
        for (const UiCall& c : f.calls) {
            // The reader takes this back as a Varint, which is the same single byte as long as the
            // kinds stay below 128.
            w.Byte(static_cast<std::uint8_t>(c.kind));
            w.Float(c.point.x);
            w.Float(c.point.y);
            w.Float(c.delta.x);
            w.Float(c.delta.y);
        }
    }
}

// What a frame keeps of the one before when nothing changed: the held state, not the edges.
ReplayFrame Carried(const ReplayFrame& before) {
    // The down and up sets and the calls start out empty, which is just what ChangesFrom takes for
    // no change. A new held field must be added both here and there.
    ReplayFrame f;
    f.delta = before.delta;
    f.input.axes = before.input.axes;
    f.input.buttons = before.input.buttons;
    f.input.keys = before.input.keys;
    f.input.mouse = before.input.mouse;
    return f;
}

ReplayFrame ReadFrame(Reader& r, const std::vector<std::string>& names, AxisValues& values,
                      const ReplayFrame& before, unsigned changed) {
    // Starts from the state carried over, so a field whose bit is not set keeps its value without
    // being read.
    ReplayFrame f = Carried(before);
    if (changed & DeltaChanged) f.delta = r.FloatAfter(before.delta);
    // Put as a negated range so that a NaN would fail it as well.
    if (!(f.delta >= 0 && f.delta <= 1)) throw Malformed("a frame's length is out of range");
    if (changed & AxesChanged) {
        for (std::size_t n = r.Count(names.size(), "axes in a frame"); n > 0; --n) {
            const std::size_t index = r.Varint(names.size() - 1, "names");
            const std::string& name = names[index];
            const float value = values.Next(index);
            // The writer's mark for an axis let go. Erasing it, rather than storing 0, gives back
            // the same map that was recorded.
            if (value == 0)
                f.input.axes.erase(name);
            else
                f.input.axes[name] = value;
        }
    }
    if (changed & ButtonsChanged) f.input.buttons = ReadSet(r, names);
    if (changed & ButtonsDown) f.input.buttonsDown = ReadSet(r, names);
    if (changed & ButtonsUp) f.input.buttonsUp = ReadSet(r, names);
    if (changed & KeysChanged) f.input.keys = ReadSet(r, names);
    if (changed & KeysDown) f.input.keysDown = ReadSet(r, names);
    if (changed & MouseChanged) {
        f.input.mouse.x = r.FloatAfter(before.input.mouse.x);
        f.input.mouse.y = r.FloatAfter(before.input.mouse.y);
    }
    if (changed & Calls) {
        for (std::size_t n = r.Count(MostCallsPerFrame, "taps in a frame"); n > 0; --n) {
            UiCall c;
            c.kind = static_cast<UiCall::Kind>(r.Varint(UiCall::KindCount - 1, "kinds of tap"));
            // Braces fix the order of the two reads from left to right, so x comes before y as
            // written.
            c.point = {r.Float(), r.Float()};
            c.delta = {r.Float(), r.Float()};
            f.calls.push_back(c);
        }
    }
    return f;
}

void WriteStored(Writer& w, const std::map<std::string, PrefValue>& stored) {
    w.Varint(stored.size());
    for (const auto& [key, value] : stored) {
        w.Text(key);
        // The place of the type within PrefValue is the tag that ReadStored switches on, so
        // reordering the variant would change the format.
        w.Byte(static_cast<std::uint8_t>(value.index()));
        if (const auto* i = std::get_if<std::int32_t>(&value)) w.Signed(*i);
        if (const auto* f = std::get_if<float>(&value)) w.Float(*f);
        if (const auto* s = std::get_if<std::string>(&value)) w.Text(*s);
    }
}

std::map<std::string, PrefValue> ReadStored(Reader& r) {
    std::map<std::string, PrefValue> stored;
    for (std::size_t n = r.Count(MostStoredEntries, "stored entries"); n > 0; --n) {
        std::string key = r.Text();
        // 0 is a whole number, 1 a float and 2 a text. Should a key come twice, the later entry
        // replaces the earlier.
        switch (r.Byte()) {
        case 0:
            stored[key] = r.Int32();
            break;
        case 1:
            stored[key] = r.Float();
            break;
        case 2:
            stored[key] = r.Text();
            break;
        default:
            throw Malformed("a stored entry is of no known kind");
        }
    }
    return stored;
}

// The generator's state is a few hundred numbers as text: kept as four bytes each.
void WriteGenerator(Writer& w, const std::string& state) {
    std::istringstream in(state);
    std::vector<std::uint32_t> words;
    // Stops at the end of the text or at the first thing that is not a 32-bit number. "1 258"
    // becomes the count 2 and then 01 00 00 00 02 01 00 00.
    for (std::uint32_t word = 0; in >> word;)
        words.push_back(word);
    w.Varint(words.size());
    for (const std::uint32_t word : words)
        for (int i = 0; i < 4; ++i)
            w.Byte(static_cast<std::uint8_t>(word >> (8 * i)));
}

std::string ReadGenerator(Reader& r) {
    std::string state;
    for (std::size_t n = r.Count(MostGeneratorWords, "numbers in the generator"); n > 0; --n) {
        std::uint32_t word = 0;
        for (int i = 0; i < 4; ++i)
            word |= static_cast<std::uint32_t>(r.Byte()) << (8 * i);
        // Puts the numbers back as decimal text with one space between them and none at either
        // end.
        state += (state.empty() ? "" : " ") + std::to_string(word);
    }
    // Any four bytes make a number, so only this test tells whether together they are a state the
    // generator can take.
    if (!Random::IsState(state)) throw Malformed("its generator's state is no such state");
    return state;
}

std::string Body(const Replay& replay) {
    Writer w;
    w.Varint(replay.seed);
    WriteGenerator(w, replay.generator);
    w.Text(replay.level);
    w.Signed(replay.episodeId);
    w.Signed(replay.levelId);
    w.Signed(replay.screenWidth);
    w.Signed(replay.screenHeight);
    const Time::Clocks& c = replay.clocks;
    w.Double(c.time);
    w.Double(c.unscaledTime);
    w.Float(c.deltaTime);
    w.Float(c.unscaledDeltaTime);
    w.Float(c.smoothDeltaTime);
    w.Float(c.timeScale);
    w.Signed(c.frameCount);
    WriteStored(w, replay.stored);
    // The frames first into their own buffer: the names they use come before them.
    Names names;
    AxisValues values;
    Writer frames;
    // The first frame is compared with an empty one, with no time and nothing held; ReadBody
    // starts from the same.
    ReplayFrame before;
    for (std::size_t i = 0; i < replay.frames.size();) {
        std::size_t alike = 0;
        // Counts how many frames from here on add nothing to `before`. For A A A B with no edges,
        // A is written in full, then 0 and 2 for the two that follow, then B. `before` can stay as
        // it is through a run, since only its held state is compared.
        while (i + alike < replay.frames.size() &&
               ChangesFrom(replay.frames[i + alike], before) == 0)
            ++alike;
        if (alike > 0) {
            frames.Varint(0);
            frames.Varint(alike);
            i += alike;
            continue;
        }
        WriteFrame(frames, names, values, replay.frames[i], before,
                   ChangesFrom(replay.frames[i], before));
        before = replay.frames[i++];
    }
    w.Varint(names.list.size());
    for (const std::string& name : names.list)
        w.Text(name);
    // Asks for as many entries as there are names, now that the frames have added all of theirs.
    values.Write(w, names.list.size());
    w.Varint(replay.frames.size());
    w.out += frames.out;
    w.Varint(replay.digests.size());
    for (const std::uint64_t d : replay.digests)
        w.Fixed64(d);
    w.Fixed64(replay.endDigest);
    return w.out;
}

Replay ReadBody(std::string_view body, std::string version) {
    Reader r(body);
    Replay replay;
    replay.version = std::move(version);
    replay.seed = static_cast<std::uint32_t>(r.Varint(UINT32_MAX, "seeds"));
    replay.generator = ReadGenerator(r);
    replay.level = r.Text();
    replay.episodeId = r.Int32();
    replay.levelId = r.Int32();
    replay.screenWidth = r.Int32();
    replay.screenHeight = r.Int32();
    // Checked here because the numbers go on to become the screen's size when the replay is
    // played.
    if (replay.screenWidth < 16 || replay.screenHeight < 16 || replay.screenWidth > 8192 ||
        replay.screenHeight > 8192)
        throw Malformed("its screen size is out of range");
    Time::Clocks& c = replay.clocks;
    c.time = r.Double();
    c.unscaledTime = r.Double();
    c.deltaTime = r.Float();
    c.unscaledDeltaTime = r.Float();
    c.smoothDeltaTime = r.Float();
    c.timeScale = r.Float();
    c.frameCount = r.Signed();
    replay.stored = ReadStored(r);
    std::vector<std::string> names(r.Count(MostNames, "names"));
    for (std::string& name : names)
        name = r.Text();
    AxisValues values;
    values.Read(r, names.size());
    // Not a Count: a run of frames alike takes two bytes however long it is.
    const auto frames = static_cast<std::size_t>(r.Varint(MostReplayFrames, "frames"));
    replay.frames.reserve(frames);
    ReplayFrame before;
    while (replay.frames.size() < frames) {
        const auto changed = static_cast<unsigned>(r.Varint(511, "changes in a frame"));
        if (changed != 0) {
            // ReadFrame has finished with the old `before` by the time the new frame is copied
            // over it.
            before = replay.frames.emplace_back(ReadFrame(r, names, values, before, changed));
            continue;
        }
        // Capped by the frames still to come, so a run cannot overshoot and the loop ends at
        // exactly the number promised.
        const std::size_t alike = r.Varint(frames - replay.frames.size(), "frames alike");
        // Body never writes an empty run, and one would bring the loop no nearer to its end.
        if (alike == 0) throw Malformed("a run of frames is empty");
        // Every frame of the run is the same: the held state of the last one read, without its
        // edges or calls.
        replay.frames.insert(replay.frames.end(), alike, Carried(before));
    }
    // No more than one for each full 60 frames: 150 frames allow 2.
    const std::size_t digests = r.Count(frames / Replay::FramesPerDigest, "fingerprints");
    for (std::size_t i = 0; i < digests; ++i)
        replay.digests.push_back(r.Fixed64());
    replay.endDigest = r.Fixed64();
    // Bytes left over and axis values never asked for both mean that the body says more than its
    // frames use.
    if (r.Left() != 0 || !values.AllRead()) throw Malformed("there is more after its end");
    return replay;
}

// Over every byte before it: any one byte changed, or the file cut, and it no longer matches.
constexpr std::size_t CheckBytes = 8;

std::uint64_t Check(std::string_view bytes) {
    Digest d;
    d.AddBytes(bytes.data(), bytes.size());
    return d.Value();
}

bool Checks(std::string_view bytes) {
    // Without this the subtractions below would wrap around on a very short file.
    if (bytes.size() < CheckBytes) return false;
    Reader tail(bytes.substr(bytes.size() - CheckBytes));
    return Check(bytes.substr(0, bytes.size() - CheckBytes)) == tail.Fixed64();
}
} // namespace

double Replay::Seconds() const {
    // Summed as a double, so that a long run of small steps loses little to rounding; no frames
    // give 0.
    double seconds = 0;
    for (const ReplayFrame& f : frames)
        seconds += f.delta;
    return seconds;
}

std::string EncodeReplay(const Replay& replay) {
    Writer w;
    w.out.append(Magic);
    w.Varint(ReplayFormat);
    w.Text(replay.version);
    const std::string body = Body(replay);
    // The unpacked size goes ahead of the packed bytes because Inflate is given it when reading.
    w.Varint(body.size());
    w.out += Deflate(body);
    // The check is worked out before its own bytes are appended, so it covers the magic word, the
    // format and the version as well as the body.
    w.Fixed64(Check(w.out));
    return w.out;
}

// Answers with either a replay or a problem text, never both. The tests run from the outside in:
// size, magic word, format, version, check and only then the body.
ReadReplay DecodeReplay(std::string_view bytes, std::string_view version) {
    if (bytes.size() > MostReplayFileBytes)
        return {std::nullopt, "it is over " + std::to_string(MostReplayFileBytes >> 20) + " MB"};
    if (!bytes.starts_with(Magic)) return {std::nullopt, "it is not a Tarnvale replay"};
    try {
        Reader r(bytes.substr(Magic.size()));
        const std::uint64_t format = r.Varint();
        if (format > ReplayFormat)
            return {std::nullopt, "it was made by a newer Tarnvale (replay format " +
                                      std::to_string(format) + "; this one reads up to " +
                                      std::to_string(ReplayFormat) + ")"};
        if (format == 0) throw Malformed("it has no known layout");
        if (format < ReplayFormat)
            return {std::nullopt, "it was made by an older Tarnvale (replay format " +
                                      std::to_string(format) + "; this one reads only " +
                                      std::to_string(ReplayFormat) + ")"};
        std::string recordedBy = r.Text();
        // The versions must be the same text exactly; neither an older nor a newer one is let
        // through.
        if (recordedBy != version)
            return {std::nullopt, "it was recorded by Tarnvale " + recordedBy + ", and this is " +
                                      std::string(version) +
                                      ": another version plays differently, so it cannot be "
                                      "played back"};
        // The version is read first, so another's replay says whose it is even if its layout
        // is not ours; the rest is checked whole before it is read.
        if (!Checks(bytes)) throw Malformed("it is cut short or changed");
        const std::size_t bodySize = r.Varint(MostReplayBodyBytes, "bytes in its body");
        // The reader began after the magic word, but what it has left ends where the file does, so
        // this is a place in the whole file. With 1000 bytes and 960 left, the packed data starts
        // at 40 and runs for 952, up to the check.
        const std::size_t packedStart = bytes.size() - r.Left();
        // Keeps the length worked out below from wrapping around.
        if (packedStart + CheckBytes > bytes.size()) throw Malformed("it is cut short");
        const std::optional<std::string> body =
            Inflate(bytes.substr(packedStart, bytes.size() - CheckBytes - packedStart), bodySize);
        if (!body) throw Malformed("its body does not unpack");
        return {ReadBody(*body, std::move(recordedBy)), ""};
    } catch (const Malformed& e) {
        return {std::nullopt, std::string("it is damaged: ") + e.what()};
    }
}

ReadReplay LoadReplay(const std::filesystem::path& file, std::string_view version) {
    const std::string name = file.string();
    // With an error code these calls report a failure here instead of throwing it.
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (error) return {std::nullopt, "cannot read the replay " + name + ": " + error.message()};
    // Directories, pipes and devices are turned away before their size is asked for.
    if (!std::filesystem::is_regular_file(status))
        return {std::nullopt, "cannot read the replay " + name + ": not a regular file"};
    const auto size = std::filesystem::file_size(file, error);
    if (error) return {std::nullopt, "cannot read the replay " + name + ": " + error.message()};
    if (size > MostReplayFileBytes)
        return {std::nullopt, "cannot play the replay " + name + ": it is over " +
                                  std::to_string(MostReplayFileBytes >> 20) + " MB"};
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, "cannot read the replay " + name};
    // Read one past the size it had: a file that grew meanwhile still meets the limit.
    std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Asking for one byte too many makes the read end at the file's end as a rule, so gcount and
    // not the stream's state tells how much came.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    ReadReplay read = DecodeReplay(bytes, version);
    // DecodeReplay knows only the bytes, so the file's name is put in front of its problem here.
    if (!read.replay) read.problem = "cannot play the replay " + name + ": " + read.problem;
    return read;
}
