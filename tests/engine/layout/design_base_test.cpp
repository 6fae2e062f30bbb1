/*
 * Builds layouts with CDesignWriter, writes their bytes into a temporary folder and loads them
 * through CDesignBase, while RecordingDrawBackend keeps the texture loads, releases and quads that
 * result. The tests compare those records with values worked out by hand. Objects draw in file
 * order; one with a nonzero id starts hidden and can be fetched through GetObject, and DrawUntil
 * leaves a cursor in the layout from which the next draw call continues. The last tests damage or
 * shorten a valid layout and expect a failed load to leave no objects or textures behind.
 */
#include "engine/layout/design_base.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "devtools/layout/design_writer.h"
#include "engine/layout/design_gage.h"
#include "engine/layout/design_number.h"
#include "engine/layout/design_sprite.h"
#include "support/recording_draw_backend.h"
#include "support/temp_dir.h"

namespace {

constexpr TextureHandle kTextureA = 11;
constexpr TextureHandle kTextureB = 12;

// Layout files live in "ui/" below a fresh folder that is the current folder, since data
// files are opened by relative name.
class DesignBaseTest : public ::testing::Test {
  protected:
    DesignBaseTest() : current_(folder_.Path()) {
        // The texture sizes matter to the tests: expected u values are pixel positions divided by
        // 256 for a.bmp and by 128 for b.bmp.
        backend_.AddLoadableTexture(Path("a.bmp"), kTextureA, 256, 256);
        backend_.AddLoadableTexture(Path("b.bmp"), kTextureB, 128, 64);
    }

    static std::string Path(const std::string& name) { return "ui/" + name; }

    // Uses one fixed file name, so a test that loads several layouts replaces the file each time.
    // The returned path is relative and works only while current_ keeps the temporary folder as
    // the current one.
    std::string Write(const std::vector<uint8_t>& bytes) {
        folder_.Write(Path("layout.dat"), bytes);
        return Path("layout.dat");
    }

    bool Load(const CDesignWriter& writer) { return layout_.Load(Write(writer.Bytes()).c_str()); }

    // Left edges of the quads drawn since the last call, without the half-pixel offset.
    std::vector<float> DrawnLefts() {
        // Vertex 0 is the corner at the rectangle's own left edge, drawn at x - 0.5, so adding 0.5
        // gives back whole numbers that compare exactly. Emptying the list makes the next call see
        // only newer quads.
        std::vector<float> lefts;
        for (const auto& q : backend_.quads) lefts.push_back(q.vertices[0].x + 0.5f);
        backend_.quads.clear();
        return lefts;
    }

    // The declaration order matters. current_ is initialised from folder_, and since members are
    // destroyed in reverse, layout_ goes while backend_ still exists and the current folder is
    // given up before the folder itself.
    TempDir folder_;
    ScopedCurrentDir current_;
    RecordingDrawBackend backend_;
    CDesignBase layout_;
};

TEST_F(DesignBaseTest, SpritesShowTheirRectangleWhereItLiesMovedByTheirPosition) {
    CDesignWriter writer;
    uint32_t a = writer.AddTexture("a.bmp", {100, 40, 50, 20});
    writer.AddSprite(0, a, 0, 0);
    writer.AddSprite(0, a, 10, 0);
    writer.AddSprite(0, a, 200, 0, CDesignWriter::kMirror);
    ASSERT_TRUE(Load(writer));
    // The file names the texture "a.bmp", yet the load asks for "ui/a.bmp": names inside a layout
    // are relative to the folder of the layout file.
    EXPECT_EQ(backend_.loaded_paths, std::vector<std::string>{Path("a.bmp")});
    EXPECT_EQ(layout_.GetTextures(), std::vector<TextureHandle>{kTextureA});

    layout_.Draw();
    ASSERT_EQ(backend_.quads.size(), 3u);
    const auto& at_origin = backend_.quads[0];
    EXPECT_EQ(at_origin.texture, kTextureA);
    // The rectangle starts at (100, 40) and measures 50 by 20, so at position 0 it covers 100..150
    // by 40..60, and each edge is drawn half a pixel lower: 99.5 to 149.5 and 39.5 to 59.5.
    EXPECT_FLOAT_EQ(at_origin.vertices[0].x, 99.5f);
    EXPECT_FLOAT_EQ(at_origin.vertices[0].y, 39.5f);
    EXPECT_FLOAT_EQ(at_origin.vertices[3].x, 149.5f);
    EXPECT_FLOAT_EQ(at_origin.vertices[3].y, 59.5f);
    EXPECT_FLOAT_EQ(at_origin.vertices[0].u, 100 / 256.0f);
    EXPECT_FLOAT_EQ(backend_.quads[1].vertices[0].x, 109.5f);
    // Mirrored about the vertical line through x = 200: 300..350 shows at 50..100.
    const auto& mirrored = backend_.quads[2];
    // Mirroring swaps the sides on screen and leaves the texture coordinates alone: vertex 0 lands
    // at 200 - 100 - 0.5 = 99.5 and vertex 1 at 200 - 150 - 0.5 = 49.5, while u stays 100 / 256.
    EXPECT_FLOAT_EQ(mirrored.vertices[0].x, 99.5f);
    EXPECT_FLOAT_EQ(mirrored.vertices[1].x, 49.5f);
    EXPECT_FLOAT_EQ(mirrored.vertices[0].u, 100 / 256.0f);
    EXPECT_FLOAT_EQ(mirrored.vertices[3].y, 59.5f);
}

// Damaged rectangles found by fuzzing under UBSan: the centre is minus the corner, and
// minus the smallest int does not exist; the loader saturates instead of overflowing.
TEST_F(DesignBaseTest, ExtremeRectanglesLoadWithoutOverflow) {
    CDesignWriter writer;
    // Written as a difference because 2147483648 does not fit a 32-bit int, and the minus sign
    // would be applied only after the literal had taken a wider type.
    const int32_t smallest = -2147483647 - 1;
    const int32_t largest = 2147483647;
    writer.AddSprite(0, writer.AddTexture("a.bmp", {smallest, smallest, largest, largest}), 0, 0);
    writer.AddSprite(0, writer.AddTexture("b.bmp", {largest, largest, largest, largest}), 0, 0);
    writer.AddNumber(0, 0, 0, 0, largest, smallest, 10, 1, 2, 0);
    ASSERT_TRUE(Load(writer));
    CDesignSprite* first = dynamic_cast<CDesignSprite*>(layout_.GetObjectAt(0));
    ASSERT_NE(first, nullptr);
    // Minus the smallest int would be 2147483648, one more than an int can hold, so the expected
    // centre is the largest int. A wrapped result would be negative and fail here.
    EXPECT_FLOAT_EQ(first->sprite.centre_x, static_cast<float>(largest));
    EXPECT_FLOAT_EQ(first->sprite.centre_y, static_cast<float>(largest));
    CDesignSprite* second = dynamic_cast<CDesignSprite*>(layout_.GetObjectAt(1));
    ASSERT_NE(second, nullptr);
    // Left edge plus width is 2147483647 + 2147483647, which would wrap to -2 in 32 bits and put
    // the right edge before the left one.
    EXPECT_GT(second->sprite.vertices[3].u, second->sprite.vertices[0].u);
    layout_.Draw();
}

TEST_F(DesignBaseTest, ObjectsWithAnIdStartHiddenAndTheFirstKeepsTheId) {
    CDesignWriter writer;
    uint32_t a = writer.AddTexture("a.bmp", {0, 0, 8, 8});
    // Id 0 stands for no id, so this sprite is visible from the start, unlike the two that share
    // id 7.
    writer.AddSprite(0, a, 1, 0);
    writer.AddSprite(7, a, 2, 0);
    writer.AddSprite(7, a, 3, 0);
    ASSERT_TRUE(Load(writer));
    layout_.Draw();
    EXPECT_EQ(DrawnLefts(), std::vector<float>{1});

    CDesignSprite* seven = nullptr;
    ASSERT_TRUE(layout_.GetObject(&seven, 7));
    EXPECT_FLOAT_EQ(seven->position_x, 2);
    // Only the sprite at 2 appears after this. The second holder of id 7, at 3, stays hidden
    // because the lookup finds the first one.
    seven->visible = 1;
    layout_.Draw();
    EXPECT_EQ(DrawnLefts(), (std::vector<float>{1, 2}));

    // A lookup needs both the id and the type to match: id 7 exists but is a sprite, so asking for
    // a gauge fails. Id 0 also finds nothing, although an object was stored with it.
    CDesignGage* wrong_type = nullptr;
    EXPECT_FALSE(layout_.GetObject(&wrong_type, 7));
    CDesignObjectBase* missing = nullptr;
    EXPECT_FALSE(layout_.GetObject(&missing, 0));
    EXPECT_FALSE(layout_.GetObject(&missing, 8));
}

// Follows the cursor through a run of calls on one layout. Each expectation depends on where the
// call before it stopped, so the calls cannot be reordered or removed singly.
TEST_F(DesignBaseTest, DrawingUpToAnIdSlicesTheLayout) {
    CDesignWriter writer;
    uint32_t a = writer.AddTexture("a.bmp", {0, 0, 8, 8});
    writer.AddSprite(0, a, 1, 0);  // A
    writer.AddSprite(5, a, 2, 0);  // B
    writer.AddSprite(0, a, 3, 0);  // C
    ASSERT_TRUE(Load(writer));
    CDesignObjectBase* b = nullptr;
    ASSERT_TRUE(layout_.GetObject(&b, 5));
    // B has an id and therefore starts hidden; without this line it would still mark the stop but
    // leave no quad to check.
    b->visible = 1;

    // The marked object is included in the slice: A and B are drawn and the cursor rests on C,
    // which the following Draw shows before rewinding.
    layout_.DrawUntil(5);
    EXPECT_EQ(DrawnLefts(), (std::vector<float>{1, 2}));
    layout_.Draw();
    EXPECT_EQ(DrawnLefts(), std::vector<float>{3});
    // No object has id 99, so the call runs to the end and rewinds, just as Draw does.
    layout_.DrawUntil(99);
    EXPECT_EQ(DrawnLefts(), (std::vector<float>{1, 2, 3}));
    layout_.DrawUntil(5);
    EXPECT_EQ(DrawnLefts(), (std::vector<float>{1, 2}));
    // The marker lies before the cursor now: draw to the end and rewind.
    layout_.DrawUntil(5);
    EXPECT_EQ(DrawnLefts(), std::vector<float>{3});
    // The offset is added to the object's own position, 1 + 100 = 101. It belongs to this call
    // alone: the next call passes 100 again and C lands at 3 + 100 = 103, not 203.
    layout_.DrawAtUntil(100, 50, 5);
    EXPECT_EQ(DrawnLefts(), (std::vector<float>{101, 102}));
    layout_.DrawAt(100, 0);
    EXPECT_EQ(DrawnLefts(), std::vector<float>{103});
}

TEST_F(DesignBaseTest, StoppingOnTheLastObjectRewinds) {
    CDesignWriter writer;
    uint32_t a = writer.AddTexture("a.bmp", {0, 0, 8, 8});
    writer.AddSprite(0, a, 1, 0);
    writer.AddSprite(5, a, 2, 0);
    ASSERT_TRUE(Load(writer));
    CDesignObjectBase* last = nullptr;
    ASSERT_TRUE(layout_.GetObject(&last, 5));
    last->visible = 1;
    // The marker is the last object, so nothing is left after it. If the cursor stayed at the end,
    // the following Draw would show nothing; the two calls together must give the full layout
    // twice.
    layout_.DrawUntil(5);
    layout_.Draw();
    EXPECT_EQ(DrawnLefts(), (std::vector<float>{1, 2, 1, 2}));
}

TEST_F(DesignBaseTest, GaugesNumbersAnchorsAndUnknownRecords) {
    CDesignWriter writer;
    uint32_t a = writer.AddTexture("a.bmp", {64, 64, 100, 20});
    uint32_t b = writer.AddTexture("b.bmp", {0, 0, 0, 0});
    writer.AddGage(1, 1, a, 10, 30);
    // The loader skips a record of unknown type and must go on reading at the right byte, which
    // the number and anchor after it confirm. Four records were written and three objects are
    // counted.
    writer.AddRecord(0, 9, {});  // no fields follow an unknown type
    writer.AddNumber(2, b, 200, 100, 16, 16, 8, 2, 3, 0);
    writer.AddAnchor(3, 320, 240);
    ASSERT_TRUE(Load(writer));
    EXPECT_EQ(layout_.GetObjectCount(), 3u);

    CDesignGage* gage = nullptr;
    ASSERT_TRUE(layout_.GetObject(&gage, 1));
    EXPECT_EQ(gage->gage.kind, 1);
    EXPECT_EQ(gage->gage.texture, kTextureA);
    int16_t value = 50;
    // The source is handed the address of a local variable, so the layout must not be drawn after
    // this test body ends.
    gage->gage.value_source = std::make_unique<TGageValue<int16_t>>(&value, 0.0f, 100.0f);
    gage->visible = 1;

    CDesignNumber* number = nullptr;
    ASSERT_TRUE(layout_.GetObject(&number, 2));
    int score = 42;
    number->number.value_source = std::make_unique<TNumberValue<int>>(&score);
    number->visible = 1;

    CDesignObjectBase* anchor = nullptr;
    ASSERT_TRUE(layout_.GetObject(&anchor, 3));
    EXPECT_FLOAT_EQ(anchor->position_x, 320);
    EXPECT_FLOAT_EQ(anchor->position_y, 240);
    anchor->visible = 1;

    layout_.Draw();
    // One quad for the gauge and three for the digits; the anchor is visible too but adds none.
    ASSERT_EQ(backend_.quads.size(), 4u);
    // The gauge shows the texture from its origin, its top-left corner at (10, 30), the
    // lower half for a ratio of one half.
    const auto& g = backend_.quads[0].vertices;
    // The texture rectangle is 20 high and the ratio is 50 / 100, so the lower 10 rows show: y
    // runs from 30 + 10 - 0.5 = 39.5 to 30 + 20 - 0.5 = 49.5. The right u is 100 / 256, not 164 /
    // 256, because the rectangle's corner at 64 is not used.
    EXPECT_FLOAT_EQ(g[0].x, 9.5f);
    EXPECT_FLOAT_EQ(g[0].y, 39.5f);
    EXPECT_FLOAT_EQ(g[3].y, 49.5f);
    EXPECT_FLOAT_EQ(g[3].u, 100 / 256.0f);
    // Three digits, the right edge at x 200, cells from the texture's origin.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(backend_.quads[i].texture, kTextureB);
    // Digits are drawn from the right. Quad 1 is the 2 of 42, with its left edge at 200 - 16 = 184
    // and u = 32 / 128 = 0.25; quad 3 is the leading zero that fills the third place.
    EXPECT_FLOAT_EQ(backend_.quads[1].vertices[0].x, 200 - 16 - 0.5f);
    EXPECT_FLOAT_EQ(backend_.quads[1].vertices[0].u, 2 * 16 / 128.0f);
    EXPECT_FLOAT_EQ(backend_.quads[3].vertices[0].u, 0.0f);
}

TEST_F(DesignBaseTest, ColourOperationsReachEveryObject) {
    CDesignWriter writer;
    uint32_t a = writer.AddTexture("a.bmp", {0, 0, 8, 8});
    writer.AddSprite(0, a, 0, 0);
    writer.AddAnchor(0, 0, 0);
    writer.AddSprite(0, a, 0, 0);
    ASSERT_TRUE(Load(writer));
    layout_.SetColor(0xFF808080);
    // Multiplying works per channel with 255 as one: alpha 0xFF times 0x80 gives 0x80, and 0x80
    // times 0xFF stays 0x80, hence 0x80808080. The anchor between the sprites must let the call
    // pass on to the second one.
    layout_.MultiplyColor(0x80FFFFFF);
    layout_.Draw();
    ASSERT_EQ(backend_.quads.size(), 2u);
    for (const auto& q : backend_.quads) EXPECT_EQ(q.vertices[2].color, 0x80808080u);
    // Takes one colour per vertex, so the fourth argument shows up on vertex 3.
    layout_.SetColors(1, 2, 3, 4);
    backend_.quads.clear();
    layout_.Draw();
    EXPECT_EQ(backend_.quads[1].vertices[3].color, 4u);
}

// The menu kit's gear layouts name their sheet once per gear, each with the gear's own
// rectangle: the sheet is loaded and released once, and every gear keeps its rectangle.
TEST_F(DesignBaseTest, ASheetNamedOncePerPieceIsLoadedOnce) {
    CDesignWriter writer;
    const uint32_t first = writer.AddTexture("a.bmp", {0, 0, 10, 10});
    writer.AddTexture("b.bmp", {0, 0, 8, 8});
    const uint32_t second = writer.AddTexture("a.bmp", {40, 20, 30, 10});
    writer.AddSprite(0, first, 0, 0);
    writer.AddSprite(0, second, 0, 0);
    ASSERT_TRUE(Load(writer));
    EXPECT_EQ(backend_.loaded_paths, (std::vector<std::string>{Path("a.bmp"), Path("b.bmp")}));
    // The table keeps one entry per AddTexture call, so indices stored in the objects stay valid;
    // entries 0 and 2 merely hold the same handle.
    EXPECT_EQ(layout_.GetTextures(), (std::vector<TextureHandle>{kTextureA, kTextureB, kTextureA}));

    layout_.Draw();
    ASSERT_EQ(DrawnLefts(), (std::vector<float>{0.0f, 40.0f}));
    layout_.Clear();
    std::vector<TextureHandle> released = backend_.released;
    // Sorted because the order of release is left open; what counts is that the shared handle
    // appears once.
    std::sort(released.begin(), released.end());
    EXPECT_EQ(released, (std::vector<TextureHandle>{kTextureA, kTextureB}));
}

TEST_F(DesignBaseTest, ClearReleasesTexturesAndAllowsReloading) {
    CDesignWriter writer;
    uint32_t a = writer.AddTexture("a.bmp", {0, 0, 8, 8});
    // A texture that cannot be loaded does not fail the layout. Its entry holds handle 0, and
    // Clear must not release that 0.
    writer.AddTexture("missing.bmp", {0, 0, 8, 8});
    writer.AddSprite(4, a, 0, 0);
    ASSERT_TRUE(Load(writer));
    EXPECT_EQ(layout_.GetTextures(), (std::vector<TextureHandle>{kTextureA, 0}));
    layout_.Clear();
    EXPECT_EQ(backend_.released, std::vector<TextureHandle>{kTextureA});
    EXPECT_EQ(layout_.GetObjectCount(), 0u);
    CDesignObjectBase* object = nullptr;
    EXPECT_FALSE(layout_.GetObject(&object, 4));
    ASSERT_TRUE(Load(writer));
    EXPECT_TRUE(layout_.GetObject(&object, 4));
}

// The table has one entry, so index 1 is just past its end, and 7 and 0xFFFFFFFF lie further out.
// The objects are still created, with handle 0 in place of a texture.
TEST_F(DesignBaseTest, ABadTextureIndexMeansNoTexture) {
    CDesignWriter writer;
    writer.AddTexture("a.bmp", {0, 0, 8, 8});
    writer.AddSprite(0, 1, 5, 5);
    writer.AddGage(0, 0, 0xFFFFFFFF, 5, 5);
    writer.AddNumber(0, 7, 5, 5, 8, 8, 10, 0, 1, 0);
    ASSERT_TRUE(Load(writer));
    ASSERT_EQ(layout_.GetObjectCount(), 3u);
    layout_.Draw();
    // Only the sprite draws: the gauge and the number have no value source.
    ASSERT_EQ(backend_.quads.size(), 1u);
    EXPECT_EQ(backend_.quads[0].texture, 0u);
}

// Two textures and one object of each kind. The offsets in MalformedLayoutsFailCleanly rely on
// both names being five characters long, so changing a name here means recomputing them.
std::vector<uint8_t> ValidLayout() {
    CDesignWriter writer;
    uint32_t a = writer.AddTexture("a.bmp", {0, 0, 8, 8});
    uint32_t b = writer.AddTexture("b.bmp", {0, 0, 8, 8});
    writer.AddSprite(1, a, 0, 0);
    writer.AddGage(2, 2, b, 0, 0);
    writer.AddNumber(3, a, 0, 0, 8, 8, 10, 0, 2, 1);
    writer.AddAnchor(4, 0, 0);
    return writer.Bytes();
}

TEST_F(DesignBaseTest, MalformedLayoutsFailCleanly) {
    // Overwrites four bytes of a valid layout, lowest byte first: 250 becomes FA 00 00 00.
    // Everything else stays intact, so a failure can be put down to that one field.
    auto with_u32_at = [](size_t offset, uint32_t value) {
        std::vector<uint8_t> bytes = ValidLayout();
        for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
        return bytes;
    };
    const size_t texture_count = 4;
    const size_t first_name_length = 8;
    // Each texture entry takes 4 bytes of name length, 5 of name and 16 of rectangle, so two
    // entries after the 8 leading bytes put the object count at 8 + 2 * 25 = 58.
    const size_t object_count = 8 + 2 * (4 + 5 + 16);
    auto long_name = [] {
        CDesignWriter writer;
        writer.AddTexture(std::string(260, 'x'), {0, 0, 8, 8});
        return writer.Bytes();
    };
    auto huge_digit_count = [] {
        CDesignWriter writer;
        writer.AddNumber(0, 0, 0, 0, 8, 8, 10, 0, 1 << 30, 0);
        return writer.Bytes();
    };
    // The digit count is 0 here, so the load can be refused only for the decimals; the case above
    // does the reverse.
    auto huge_decimals = [] {
        CDesignWriter writer;
        writer.AddNumber(0, 0, 0, 0, 8, 8, 10, 0, 0, 1 << 30);
        return writer.Bytes();
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"empty file", {}},
        {"header cut short", {0, 0, 0, 0, 1, 0}},
        {"texture count past the end", with_u32_at(texture_count, 0xFFFFFFFF)},
        {"texture count one too many", with_u32_at(texture_count, 3)},
        {"name of 260 bytes", long_name()},
        {"name length past the end", with_u32_at(first_name_length, 250)},
        {"object count past the end", with_u32_at(object_count, 0x40000000)},
        {"object count one too many", with_u32_at(object_count, 5)},
        {"digit count beyond any display", huge_digit_count()},
        {"decimals beyond any display", huge_decimals()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder keeps adding to its lists, so they are emptied to make the counts below
        // belong to this case alone.
        backend_.released.clear();
        backend_.loaded_paths.clear();
        EXPECT_FALSE(layout_.Load(Write(c.bytes).c_str()));
        EXPECT_EQ(layout_.GetObjectCount(), 0u);
        EXPECT_TRUE(layout_.GetTextures().empty());
        // Every texture loaded before the fault was released again.
        size_t loaded = 0;
        // Only these two paths yield a handle that needs releasing. A shifted read can ask for
        // some other name, and that must not count.
        for (const auto& path : backend_.loaded_paths) {
            loaded += path == Path("a.bmp") || path == Path("b.bmp");
        }
        EXPECT_EQ(backend_.released.size(), loaded);
    }
    EXPECT_FALSE(layout_.Load(Path("no_such_layout.dat").c_str()));
    EXPECT_FALSE(layout_.Load(nullptr));
}

TEST_F(DesignBaseTest, EveryTruncationFailsCleanly) {
    const std::vector<uint8_t> full = ValidLayout();
    // The uncut file has to load first, or the failures below would prove nothing. It also fills
    // the layout, so the cut to length 0 shows that a failed load drops the earlier objects.
    ASSERT_TRUE(layout_.Load(Write(full).c_str()));
    EXPECT_EQ(layout_.GetObjectCount(), 4u);
    for (size_t length = 0; length < full.size(); ++length) {
        std::vector<uint8_t> cut(full.begin(), full.begin() + static_cast<ptrdiff_t>(length));
        EXPECT_FALSE(layout_.Load(Write(cut).c_str())) << length;
        EXPECT_EQ(layout_.GetObjectCount(), 0u) << length;
    }
}

}  // namespace
