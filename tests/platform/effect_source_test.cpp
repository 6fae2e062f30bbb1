/*
 * Feeds short effect texts to the parser. A well-formed one is checked field by field in the
 * EffectSource it fills; a table of malformed ones must each be refused with a message.
 */
#include "platform/effect_source.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The parser takes a pointer and a length, which this wrapper draws from the string; error
// receives the reason for a refusal.
bool Parse(const std::string& text, platform::EffectSource* source, std::string* error) {
    return platform::ParseEffectSource(text.data(), text.size(), source, error);
}

TEST(EffectSource, ReadsParametersBlocksAndPasses) {
    // Pass 2 is declared before pass 0 and pass 1 is left out, which shows that the number in the
    // directive, not its position in the text, chooses the entry.
    const std::string text =
        "// comment\n"
        "@parameter float4 tint\n"
        "@parameter float scale\n"
        "@technique Main\n"
        "@vertex shift\n"
        "vec4 TransformVertex() { return a_position; }\n"
        "@common\n"
        "float Half(float v) { return v * 0.5; }\n"
        "@fragment plain\n"
        "vec4 ShadePixel() { return v_color; }\n"
        "@pass 2 shift plain\n"
        "@pass 0 - plain\n";
    platform::EffectSource source;
    std::string error;
    ASSERT_TRUE(Parse(text, &source, &error)) << error;
    ASSERT_EQ(source.parameters.size(), 2u);
    EXPECT_EQ(source.parameters[0].name, "tint");
    EXPECT_EQ(source.parameters[0].components, 4);
    EXPECT_EQ(source.parameters[1].components, 1);
    EXPECT_EQ(source.technique, "Main");
    EXPECT_NE(source.fragment_common.find("Half"), std::string::npos);
    // The list reaches up to the highest number declared, 2, and so has three entries; the gap at
    // 1 stays undefined.
    ASSERT_EQ(source.passes.size(), 3u);
    EXPECT_TRUE(source.passes[0].defined);
    // The "-" in a pass directive stands for no vertex block and is stored as -1, while a name is
    // stored as its index in vertex_blocks, here 0 for shift.
    EXPECT_EQ(source.passes[0].vertex_block, -1);
    EXPECT_FALSE(source.passes[1].defined);
    EXPECT_EQ(source.passes[2].vertex_block, 0);
    // A block's code runs up to the next directive, keeping its newline but not the @vertex line
    // itself.
    EXPECT_EQ(source.vertex_blocks[0].code, "vec4 TransformVertex() { return a_position; }\n");
}

TEST(EffectSource, RefusesMalformedText) {
    const char* const bad[] = {
        "",                                                 // no passes
        "stray text\n@fragment f\n@pass 0 - f\n",           // text outside a block
        "@parameter double d\n@fragment f\n@pass 0 - f\n",  // unknown type
        "@parameter float a\n@parameter float a\n",         // declared twice
        "@parameter float 1a\n@fragment f\n@pass 0 - f\n",  // not an identifier
        "@fragment f\n@pass 0 - g\n",                       // unknown block
        "@fragment f\n@pass 0 v f\n",                       // unknown vertex block
        "@fragment f\n@pass 0 - f\n@pass 0 - f\n",          // pass twice
        "@fragment f\n@pass 99999 - f\n",                   // beyond the pass limit
        "@fragment f\n@pass -1 - f\n",                      // not a number
        "@fragment f\n@fragment f\n@pass 0 - f\n",          // block twice
        "@include other\n",                                 // unknown directive
    };
    for (const char* text : bad) {
        // Both are made anew for each text, so a message left by one case cannot satisfy the check
        // of the next.
        platform::EffectSource source;
        std::string error;
        EXPECT_FALSE(Parse(text, &source, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
