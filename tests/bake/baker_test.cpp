/*
 * Checks the baker end to end on tiny projects: what is rebuilt after a change, what is removed,
 * how faults are reported and what atlases, strips and fonts contain. Most tests write sources,
 * call run() and look at its report or at the files; a further write and run in the same test then
 * shows what is carried over from the earlier bake. The last two tests do without the fixture and
 * call the packer and the parallel loop directly.
 */
#include "bake/art_project.h"
#include "bake/atlas.h"
#include "bake/parallel.h"
#include "bake/sheet.h"

#include <atomic>

namespace iron::bake {
namespace {

using std::filesystem::exists;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Baker = ArtProject;

// The default content fills the whole picture with red.
std::string square(const std::string& name, const std::string& content = "<r b='0 0 8 8' fill='red'/>") {
    return "<picture name='" + name + "' size='8 8'>" + content + "</picture>";
}

TEST_F(Baker, BakesOnlyWhatAChangeReaches) {
    write("lib/parts.svg", "<r id='tile' b='0 0 8 8' fill='red'/>");
    // Only "user" draws the shared tile, so a change to the library must reach it and leave
    // "loner" alone.
    write("hud/a.svg", square("user", "<u of='tile'/>") + square("loner"));
    EXPECT_EQ(run().baked, 2u);
    EXPECT_EQ(run().baked, 0u);

    write("lib/parts.svg", "<r id='tile' b='0 0 8 8' fill='blue'/>");
    EXPECT_EQ(run().baked, 1u);
    EXPECT_EQ(picture("hud/user.png").at(4, 4), kBlue);

    std::filesystem::remove(output("hud/loner.png"));
    // The missing file belongs to "loner", which this filter leaves out. The full run after it
    // must notice the gap although no source has changed.
    EXPECT_EQ(run("user").baked, 0u);
    EXPECT_EQ(run().baked, 1u);
    EXPECT_TRUE(exists(output("hud/loner.png")));
}

TEST_F(Baker, RemovesItsOwnStaleFilesAndNoOthers) {
    write("hud/a.svg", square("kept") + square("dropped"));
    run();
    writeFile(output("hud/foreign.txt"), "not baked");
    write("hud/a.svg", "<g density='2'>" + square("kept") + "</g>");

    EXPECT_EQ(run().removed, 2u);
    EXPECT_THAT(filesBelow(output("hud")), ElementsAre(output("hud/foreign.txt"), output("hud/kept@2x.png")));
}

TEST_F(Baker, ABrokenSourceIsNamedKeepsItsFilesAndStopsNoOther) {
    const std::pair<std::string, std::string> faults[] = {
        {"<picture", "art/hud/bad.svg:1"},
        {square("bad", "\n<u of='nothing'/>"), "bad: no part \"nothing\" (art/hud/bad.svg:2)"},
        {square("bad", "<r b='0 0 8 8' fill='puce'/>"), "no colour \"puce\""},
        {square("bad", "<r b='0 0 8'/>"), "too few numbers"},
        {square("bad", "<g id='loop'><u of='loop'/></g>"), "uses itself"},
        {square("bad", "<r b='0 0 4 8'/><rule check='right == width' why='no padding'/>"), "no padding"},
        {square("bad") + square("bad"), "is also made by"},
        {"<atlas name='x'><frame name='a0000' size='1 1'/><clip name='a' size='1 1'/></atlas>" +
             square("bad"),
         "twice"},
    };
    // A sound bake comes first, so that there is a bad.png for the broken rounds to keep.
    write("hud/bad.svg", square("bad"));
    run();
    int round = 0;
    for (const auto& [source, complaint] : faults) {
        // A fresh name each round, so that a file left by an earlier round cannot satisfy the
        // check below.
        const std::string good = "good" + std::to_string(round++);
        write("hud/bad.svg", source);
        write("hud/good.svg", square(good));
        EXPECT_THAT(run().errors, ElementsAre(AllOf(HasSubstr("art/hud/bad.svg"), HasSubstr(complaint))));
        EXPECT_TRUE(exists(output("hud/" + good + ".png"))) << source;
        EXPECT_TRUE(exists(output("hud/bad.png"))) << source;
    }
}

TEST_F(Baker, DistrustsWhatAnInterruptedBakeWrote) {
    write("hud/a.svg", square("tile"));
    run();
    write("hud/a.svg", square("tile", "<r b='0 0 8 8' fill='blue'/>"));
    // Takes whatever arguments the bake passes and throws, which ends the bake early.
    const auto interrupt = [](auto&&...) { throw BakeError("interrupted"); };
    EXPECT_THROW(bake(planBake(root), {root / "out", root / "cache", "", interrupt}), BakeError);

    // The source is again what the last complete bake saw. A baker that went by that record alone
    // could take a blue tile for up to date.
    write("hud/a.svg", square("tile"));
    run();
    EXPECT_EQ(picture("hud/tile.png").at(4, 4), kRed);
}

TEST_F(Baker, GivesTheSameBytesWithADamagedCache) {
    write("hud/a.svg", "<picture name='field' size='64 64'><scatter n='9' area='0 0 64 64'><e c='0 0 "
                       "{rand(2,6)}' paint='red'/></scatter></picture>");
    run();
    const std::string first = readFile(output("hud/field.png"));
    // Without outputs the bake must use the cache or draw again. Each cache file is then cut to
    // half its length, and equal bytes also show that the scatter and its random radii repeat.
    std::filesystem::remove_all(root / "out");
    for (const std::filesystem::path& entry : filesBelow(root / "cache")) {
        std::filesystem::resize_file(entry, std::filesystem::file_size(entry) / 2);
    }

    EXPECT_THAT(run().errors, IsEmpty());
    EXPECT_EQ(readFile(output("hud/field.png")), first);
}

TEST_F(Baker, AnAtlasTrimsFramesKeepsTheirRectanglesAndStoresEqualOnesOnce) {
    // The two shapes have the same size and colour and differ only in position, so their trimmed
    // pictures are equal.
    write("hud/a.svg", "<atlas name='set' density='2'><clip name='dot' frames='2' size='20 10'>"
                       "<r b='0: 2 3 4 5; 1: 10 3 4 5' fill='red'/></clip></atlas>");
    write("hud/b.svg", "<atlas name='set'><frame name='blank' size='5 5'/></atlas>");
    ASSERT_THAT(run().errors, IsEmpty());

    const pugi::xml_node atlas = layout("hud/set.xml");
    const pugi::xml_node first = atlas.find_child_by_attribute("name", "dot0000");
    const pugi::xml_node second = atlas.find_child_by_attribute("name", "dot0001");
    // At density 2 the rectangle 10 3 4 5 becomes 8 by 10 pixels at 20,6 in a frame of 40 by 20.
    // The offsets are negative because they lead from the trimmed picture back to the frame's
    // corner.
    EXPECT_THAT(measures(second, {"width", "height", "frameX", "frameY", "frameWidth", "frameHeight"}),
                ElementsAre(8, 10, -20, -6, 40, 20));
    EXPECT_EQ(measures(first, {"x", "y"}), measures(second, {"x", "y"}));
    EXPECT_EQ(picture("hud/set@2x.png").at(first.attribute("x").as_int(), first.attribute("y").as_int()),
              kRed);
    // An empty frame still keeps one pixel. Its width of 10 shows that the density given in the
    // first file also holds for this part of the atlas.
    EXPECT_THAT(measures(atlas.find_child_by_attribute("name", "blank"), {"width", "frameWidth"}),
                ElementsAre(1, 10));
}

TEST_F(Baker, CutsAStripIntoTiles) {
    write("level/a.svg",
          "<strip name='ground{n}' size='25 4' tile='10' first='1'><r b='10 0 10 4' fill='red'/></strip>");
    ASSERT_THAT(run().errors, IsEmpty());
    // A width of 25 makes tiles of 10, 10 and 5, numbered from 1. The red part covers x 10 to 20,
    // exactly the second tile, and the empty first tile is written all the same.
    EXPECT_TRUE(picture("level/ground1.png").paintedBounds().empty());
    EXPECT_EQ(picture("level/ground2.png").paintedBounds(), (PixelRect{0, 0, 10, 4}));
    EXPECT_EQ(picture("level/ground3.png").width, 5);
}

TEST_F(Baker, CentresGlyphsInTheirCells) {
    write("hud/a.svg",
          "<font name='digits' size='20' lineHeight='24' chars='1元' cell='10'><r b='-3 4 6 12'/></font>");
    ASSERT_THAT(run().errors, IsEmpty());
    const pugi::xml_node chars = layout("hud/digits.fnt").child("chars");
    // The shape spans x -3 to 3, and its origin goes to the middle of the advance: 10 / 2 - 3 = 2
    // here, and 20 / 2 - 3 = 7 for the wide character below.
    EXPECT_THAT(measures(chars.first_child(), {"id", "xoffset", "yoffset", "xadvance"}),
                ElementsAre('1', 2, 4, 10));
    EXPECT_THAT(measures(chars.last_child(), {"id", "xoffset", "xadvance"}), ElementsAre(U'元', 7, 20));
}

TEST_F(Baker, ShowsBoxesOnTheSheetOnly) {
    write("hud/a.svg", "<picture name='guided' size='40 40'><box b='4 4 30 30' stroke='blue'/></picture>");
    run();
    // The box is a guide, so it leaves the baked picture empty and appears only on the contact
    // sheet.
    EXPECT_TRUE(picture("hud/guided.png").paintedBounds().empty());
    EXPECT_THAT(contactSheet(planBake(root), {"guided", 4}).pixels, testing::Contains(kBlue));
    EXPECT_THROW(contactSheet(planBake(root), {"unheard"}), BakeError);
}

TEST(Atlas, SpillsOntoFurtherPagesWithoutOverlap) {
    constexpr int kSide = 64;
    std::vector<Sprite> sprites(30);
    for (int i = 0; i < std::ssize(sprites); ++i) {
        // The sprites cover 6655 pixels together and a page has 64 * 64 = 4096, so one page cannot
        // hold them.
        sprites[i].bitmap = Bitmap(5 + i * 7 % 23, 5 + i * 11 % 19);
        // Each sprite has a colour of its own, so an overlap or a mixed-up place shows when its
        // area is compared.
        std::ranges::fill(sprites[i].bitmap.pixels, 0xff000000 + i);
    }
    const Packing packing = pack(sprites, kSide);

    EXPECT_GT(packing.pages.size(), 1u);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Bitmap& page = packing.pages.at(packing.places[i].page);
        EXPECT_LE(std::max(page.width, page.height), kSide);
        EXPECT_TRUE(page.cropped(packing.places[i].area) == sprites[i].bitmap) << i;
    }
    // A sprite as wide as the page itself is already refused.
    EXPECT_THROW(pack({Sprite{Bitmap(kSide, 1)}}, kSide), BakeError);
}

TEST(ParallelFor, NestsAndFinishesAllWorkBeforeItThrowsTheFirstError) {
    std::atomic<int> calls = 0;
    const auto work = [&](std::size_t outer) {
        // Runs before the throw, so even a failing outer call adds its 20: 20 * 20 = 400.
        parallelFor(20, [&](std::size_t) { ++calls; });
        if (outer >= 7) {
            throw BakeError(std::to_string(outer));
        }
    };
    // Calls 7 to 19 all throw, possibly in any order, yet the error of the lowest index must come
    // out.
    EXPECT_THAT([&] { parallelFor(20, work); }, testing::ThrowsMessage<BakeError>(testing::StrEq("7")));
    EXPECT_EQ(calls, 400);
}

} // namespace
} // namespace iron::bake
