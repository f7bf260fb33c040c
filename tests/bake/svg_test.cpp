/*
 * Checks the picture language from its text up to its pixels. The first two tests compare strings:
 * braces worked out with variables, and keyed attributes read at a frame. The last writes sources
 * into a project, bakes them and probes single pixels of the result.
 */
#include "bake/art_project.h"
#include "bake/svg/expression.h"
#include "bake/svg/keys.h"

namespace iron::bake {
namespace {

TEST(Expression, WorksOutTheBracesInAText) {
    Variables variables;
    variables.set("w", 120);
    variables.set("dip", -4);
    variables.set("code", "007");
    variables.set("face", "calm");
    // Here -7%3 gives 2, angles are in degrees, and pick counts from 0 and wraps, so 4 among three
    // choices is 'b'. The branch not chosen is not evaluated, or unset would throw. A minus before
    // a negative value cancels: L-{dip} becomes L 4.
    const std::pair<const char*, const char*> cases[] = {
        {"M{w/2-4},{2+3*4}", "M56,14"},
        {"{-7%3} {sin(30)} {clamp(w,0,10)}", "2 0.5 10"},
        {"{code} {code+1} {pad(7,3)}", "007 8 007"},
        {"{face == 'calm' and w gt 100 ? 'yes' : unset}", "yes"},
        {"{not w or w lt 0}", "0"},
        {"{pick(4,'a','b','c')}{'-'+face}", "b-calm"},
        {"L-{dip}", "L 4"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(substitute(text, variables), expected) << text;
    }
    for (const char* fault : {"{unset}", "{1/0}", "{face*2}", "{w", "{(w}", "{w w}", "{sin(1,2)}", "{}"}) {
        EXPECT_THROW(substitute(fault, variables), BakeError) << fault;
    }
}

TEST(Keys, InterpolateNumbersAndSwapEverythingElse) {
    // With 11 frames, 100% is frame 10, so frame 6 is halfway from frame 2. An at that leaves out
    // turn and scale counts as 0 and 1, hence 45 and 2 midway. Colours and names keep the earlier
    // key's value.
    const struct {
        const char *attribute, *keys;
        double frame;
        const char* expected;
    } cases[] = {
        {"opacity", "2: 1; 100%: 0", 0, "1"},
        {"opacity", "2: 1; 100%: 0", 6, "0.5"},
        {"x", "0: 0; 4 in: 8", 2, "2"},
        {"x", "0: 0; 4 hold: 8", 3, "0"},
        {"at", "0: 0 0; 2: 4 2 90 3", 1, "2 1 45 2 2"},
        {"d", "0: M0,0L4-2; 2: M2,2L8,2", 1, "M1,1L6 0"},
        {"fill", "0: #100; 2: #900", 1, "#100"},
        {"of", "0: head1; 2: head3", 1, "head1"},
    };
    for (const auto& [attribute, keys, frame, expected] : cases) {
        EXPECT_TRUE(isKeyed(keys));
        EXPECT_EQ(valueAt(attribute, keys, {frame, 11}), expected) << keys;
    }
    // A plain style declaration has a colon too, but no frame before it.
    EXPECT_FALSE(isKeyed("fill:red"));
}

using Shorthands = ArtProject;

TEST_F(Shorthands, PaintWhatTheyPromise) {
    write("lib/parts.svg",
          "<r id='block' default='hue=red' b='0 0 10 10' fill='hue'/><r id='own' b='0 0 40 40' fill='red'/>"
          "<g id='shifted' at='20 0'><slot/></g><clipPath id='corner'><g at='20 20'><u "
          "of='block'/></g></clipPath>");
    // The block scaled by 2 at 10 spans 10 to 30, and its contour of 3 ends at 33: x 31 is blue,
    // 34 clear. Nested shifts add up, 20 - 10 + 20 = 30, which puts the block under x 35. An id in
    // the picture beats the library's, even inside a group that is switched off.
    const struct {
        const char* source;
        int x, y;
        std::uint32_t expected;
    } cases[] = {
        {"<r b='5 5 30 30' paint='red' light='6 0'/>", 20, 20, kRed},
        {"<r b='5 5 30 30' paint='red' light='6 0'/>", 8, 20, kDarkRed},
        {"<r b='5 5 30 30' paint='red' light='6 0'/>", 5, 20, kInk},
        {"<r b='5 5 30 30' paint='red' light='6 0'/>", 38, 20, kClear},
        {"<r b='0 0 10 10' fill='red'><r b='0 0 40 40' fill='blue'/></r>", 20, 20, kClear},
        {"<u of='block' with='hue=red-'/>", 5, 5, kDarkRed},
        {"<u of='block' with='red=blue'/>", 5, 5, kBlue},
        {"<g if='0'><r id='own' b='0 0 40 40' fill='blue'/></g><u of='own'/>", 5, 5, kBlue},
        {"<u of='shifted'><u of='shifted' at='-10 0'><u of='block'/></u></u>", 35, 5, kRed},
        {"<u of='block' mirror='20'/>", 35, 5, kRed},
        {"<g contour='3 blue'><u of='block' at='10 10 0 2'/></g>", 31, 20, kBlue},
        {"<g contour='3 blue'><u of='block' at='10 10 0 2'/></g>", 34, 20, kClear},
        {"<repeat n='3' step='12 0'><u of='block' if='i == 2'/></repeat>", 29, 5, kRed},
        {"<each x='0 20' hue='red blue'><u of='block' at='{x} 0'/></each>", 25, 5, kBlue},
        {"<u of='own' clip-path='url(#corner)'/>", 25, 25, kRed},
        {"<u of='own' clip-path='url(#corner)'/>", 5, 5, kClear},
        {"<u of='block' delay='1'/><u of='block' show='1-'/><u of='block' span='1 3'/>", 5, 5, kClear},
    };
    for (const auto& [source, x, y, expected] : cases) {
        write("hud/a.svg", std::string("<picture name='a' size='40 40'>") + source + "</picture>");
        ASSERT_THAT(run().errors, testing::IsEmpty());
        EXPECT_EQ(picture("hud/a.png").at(x, y), expected) << source << " at " << x << "," << y;
    }
}

} // namespace
} // namespace iron::bake
