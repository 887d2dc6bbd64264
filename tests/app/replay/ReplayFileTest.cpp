// The replay file read back as written, and every kind of bad file refused with a clear
// reason: cut short, a byte flipped anywhere, a newer layout, another version, too big.
#include "app/replay/ReplayFile.hpp"
#include "engine/core/Digest.hpp"
#include "engine/core/Random.hpp"
#include "engine/platform/TempFolder.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace {
// Replays are encoded to bytes and decoded again, and the result must either equal the original or
// be refused with a fitting reason. Sample gives the same replay on every call, so tests can build
// it afresh and compare. Header and Sealed put files together by hand with a matching check at the
// end, which lets decoding reach faults that the check would otherwise hide. Decoding is told
// Version, the same one Sample and Header write, so a version mismatch arises only where a test
// sets another. The last test goes through real paths on disk instead of bytes in memory.
constexpr std::string_view Version = "1.2.3";

// A few seconds with a bit of everything a frame can hold.
Replay Sample() {
    Replay r;
    r.version = std::string(Version);
    r.seed = 77;
    // Seeding first makes the saved state the same on every call, whatever drew random numbers
    // before.
    Random::InitState(5);
    r.generator = Random::SaveState();
    r.level = "Level 2-3";
    r.episodeId = 1;
    r.levelId = 2;
    r.screenWidth = 1920;
    r.screenHeight = 1080;
    r.clocks = {123.25, 130.5, 1.0f / 60, 1.0f / 60, 0.0166f, 1, 7400};
    r.stored = {
        {"Coins", std::int32_t{850}}, {"Sensitivity", 1.5f}, {"Weapon", std::string("AK47")}};
    // Three full digest blocks and 7 frames over, so the recording does not end on a block's edge:
    // 187 frames at 60 a block.
    for (int f = 0; f < 3 * Replay::FramesPerDigest + 7; ++f) {
        ReplayFrame frame;
        frame.delta = f == 40 ? 0.05f : 1.0f / 60;
        frame.input.axes["Mouse X"] = 0.37f * static_cast<float>(f % 11) - 1.2f;
        if (f > 20 && f < 90) frame.input.axes["Vertical"] = 1;
        // Fire1 runs in cycles of 30 frames: pressed on frame 30, held through 39 and released on
        // 40, where it is no longer in the held set.
        if (f % 30 < 10) frame.input.buttons.insert("Fire1");
        if (f % 30 == 0) frame.input.buttonsDown.insert("Fire1");
        if (f % 30 == 10) frame.input.buttonsUp.insert("Fire1");
        if (f == 100) frame.input.keys = frame.input.keysDown = {"R"};
        frame.input.mouse = {640, static_cast<float>(360 - f)};
        if (f == 5) frame.calls = {{UiCall::Kind::Click, {640, 208}, {}}};
        if (f == 6)
            frame.calls = {{UiCall::Kind::Drag, {10, 20}, {3, -4}}, {UiCall::Kind::Submit, {}, {}}};
        r.frames.push_back(frame);
    }
    // One digest for each full block of frames. The values are made up, as nothing here plays the
    // replay; they only have to come back unchanged.
    r.digests = {0x1111, 0x2222, 0x3333};
    r.endDigest = 0xfeedface12345678ull;
    return r;
}

// A file whose check holds whatever its body: what a damaged copy cannot be, but a made one can.
std::string Sealed(std::string bytes) {
    Digest check;
    check.AddBytes(bytes.data(), bytes.size());
    // The check goes last, low byte first: a value ending in 0xef puts 0xef right after the body.
    for (int i = 0; i < 8; ++i)
        bytes.push_back(static_cast<char>(check.Value() >> (8 * i)));
    return bytes;
}

// The plain header of a file of this version, up to where its body's size comes.
std::string Header(int format = ReplayFormat) {
    std::string bytes = "TVREPLAY";
    bytes.push_back(static_cast<char>(format));
    bytes.push_back(static_cast<char>(Version.size()));
    bytes += Version;
    return bytes;
}

// Expects the refusal itself too, so a bad file that decodes fails the test even before its reason
// is compared.
std::string Problem(std::string_view bytes) {
    const ReadReplay read = DecodeReplay(bytes, Version);
    EXPECT_FALSE(read.replay);
    return read.problem;
}
} // namespace

TEST(ReplayFile, ReadsBackWhatWasWritten) {
    const Replay written = Sample();
    const ReadReplay read = DecodeReplay(EncodeReplay(written), Version);
    ASSERT_TRUE(read.replay) << read.problem;
    EXPECT_EQ(*read.replay, written);
    // Frame 40 lasts 0.05 s in place of 1/60 s, so the 187 frames add up to 3.15 s. The tolerance
    // covers the rounding of the float deltas.
    EXPECT_NEAR(read.replay->Seconds(), 187 / 60.0 + 0.05 - 1 / 60.0, 1e-4);
}

// A player standing still writes long runs of frames alike, far more frames than bytes.
TEST(ReplayFile, ALongStillStretchReadsBack) {
    Replay written = Sample();
    ReplayFrame still;
    still.delta = 1.0f / 60;
    // The pointer stays where the last sampled frame left it, so only the axes and buttons change
    // as the still stretch begins.
    still.input.mouse = written.frames.back().input.mouse;
    written.frames.insert(written.frames.end(), 20000, still);
    const std::string bytes = EncodeReplay(written);
    // Makes sure the case is the intended one: 20,187 frames in fewer bytes, which a reader
    // limiting the frame count by the file's length would refuse.
    ASSERT_LT(bytes.size(), written.frames.size());
    const ReadReplay read = DecodeReplay(bytes, Version);
    ASSERT_TRUE(read.replay) << read.problem;
    EXPECT_EQ(*read.replay, written);
}

TEST(ReplayFile, ABadFileIsRefusedWithItsReason) {
    const std::string good = EncodeReplay(Sample());
    Replay future = Sample();
    std::string newer = good, older = good;
    // Neither copy is sealed again, so its check no longer fits. Getting the format as the reason
    // shows that the layout number is judged before the check.
    newer[8] = static_cast<char>(ReplayFormat + 1); // the layout's number follows the magic
    older[8] = static_cast<char>(ReplayFormat - 1);
    future.version = "9.9.9";
    // What follows the header: the body's size, then the deflated body.
    std::size_t sizeEnds = Header().size();
    // The size is stored seven bits to a byte, with the top bit set on all but the last. This
    // stops on that last byte: for a two-byte size at 15 and 16, sizeEnds is 16 and the body
    // starts at 17.
    while (static_cast<unsigned char>(good[sizeEnds]) & 0x80)
        ++sizeEnds;
    // Leaves out the 8 check bytes at the end, since Sealed adds new ones over the changed header.
    const std::string packed = good.substr(sizeEnds + 1, good.size() - 8 - sizeEnds - 1);
    struct Case {
        const char* what;
        std::string bytes;
        std::string reason;
    };
    // The sizes written by hand are those of the unpacked body, low seven bits first:
    // "\x80\x80\x40" claims 64 << 14, or 1 MiB, "\x01" a single byte, and "\x80\x80\x80\x80\x01" 1
    // << 28, or 256 MiB. The "\x10" stands in a literal of its own because a hex escape would
    // swallow the digits that follow it.
    const std::vector<Case> cases = {
        {"empty", "", "not a Tarnvale replay"},
        {"another kind of file", "PNG\r\n\x1a\n and more", "not a Tarnvale replay"},
        {"only the header", good.substr(0, 12), "damaged"},
        {"cut in the middle", good.substr(0, good.size() / 2), "cut short"},
        {"its last byte gone", good.substr(0, good.size() - 1), "damaged"},
        {"a newer layout", newer,
         "newer Tarnvale (replay format " + std::to_string(ReplayFormat + 1) + ";"},
        {"an older layout", older,
         "older Tarnvale (replay format " + std::to_string(ReplayFormat - 1) + ";"},
        {"a made file whose body is no deflated data",
         Sealed(Header() + "\x10" + "0123456789abcdef"), "body does not unpack"},
        {"a made file whose body unpacks to less than it says",
         Sealed(Header() + "\x80\x80\x40" + packed), "body does not unpack"},
        {"a made file whose body unpacks to more than it says", Sealed(Header() + "\x01" + packed),
         "body does not unpack"},
        {"a made file whose body says it is too big",
         Sealed(Header() + "\x80\x80\x80\x80\x01" + packed), "too many bytes in its body"},
        {"another version", EncodeReplay(future), "recorded by Tarnvale 9.9.9, and this is 1.2.3"},
        {"over the size limit", std::string(MostReplayFileBytes + 1, 'x'), "over 16 MB"},
        {"trailing bytes", good + "xyz", "damaged"},
    };
    for (const Case& c : cases)
        EXPECT_NE(Problem(c.bytes).find(c.reason), std::string::npos)
            << c.what << ": " << Problem(c.bytes);
}

TEST(ReplayFile, EveryFlippedByteIsNoticed) {
    const std::string good = EncodeReplay(Sample());
    // The masks turn over the lowest bit, the top bit and the whole byte. None is zero, so each
    // copy really differs. Only the refusal is checked, as the reason depends on where the byte
    // lies.
    for (std::size_t at = 0; at < good.size(); ++at)
        for (const unsigned char flip : {0x01, 0x80, 0xff}) {
            std::string bad = good;
            bad[at] = static_cast<char>(static_cast<unsigned char>(bad[at]) ^ flip);
            EXPECT_FALSE(DecodeReplay(bad, Version).replay) << "byte " << at << " ^ " << +flip;
        }
}

TEST(ReplayFile, AFileThatCannotBeReadSaysWhichAndWhy) {
    TempFolder folder;
    const auto huge = folder / "huge.tvreplay";
    // The temporary stream closes at the end of this statement, so the file exists with its byte
    // written before it is resized.
    std::ofstream(huge).put('x');
    std::filesystem::resize_file(huge, MostReplayFileBytes + 1); // sparse: no real 16 MB
    struct Case {
        std::filesystem::path file;
        const char* reason;
    };
    const Case cases[] = {
        {folder / "missing.tvreplay", "No such file"},
        {folder.path, "not a regular file"},
        {huge, "over 16 MB"},
    };
    // The message must name the file as well as the reason, which decoding bytes alone could not
    // do.
    for (const Case& c : cases) {
        const ReadReplay read = LoadReplay(c.file, Version);
        EXPECT_FALSE(read.replay);
        EXPECT_NE(read.problem.find(c.file.string()), std::string::npos) << read.problem;
        EXPECT_NE(read.problem.find(c.reason), std::string::npos) << read.problem;
    }
}
