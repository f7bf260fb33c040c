/*
 * Checks how a figure's move becomes an atlas of body frames and how its boxes are tested against
 * the picture. Each test passes attributes for one move to bakeMove(), which writes the source and
 * bakes it, and then reads the errors or the frame rectangles. The frames' widths tell the poses
 * apart.
 */
#include "bake/art_project.h"

namespace iron::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A post 40 high with an arm that is `reach` long, whose feet are at 60,50 in the foe's coordinates.
class Figure : public ArtProject {
protected:
    BakeReport bakeMove(const std::string& attributes) {
        // The rectangle runs from -10 to `reach`. The empty key at 0 is the stance with a reach of
        // 10, and frame 2 has 50, so the widths are 20, 40 and 60.
        write("level/foe.svg",
              "<g id='puppet'><g motion='{play}'><r b='-10 -40 {10+reach} 40' fill='red'/></g></g>"
              "<motion id='out'>reach=50</motion><motion id='punch'>0: ; 2: out</motion>"
              "<figure name='Post' body='50 10 20 40' with='reach=10'><move name='Punch' play='punch' "
              "frames='3' " +
                  attributes + "/></figure>");
        return run();
    }

    std::vector<int> frame(const char* name) {
        return measures(layout("level/PostPunch.xml").find_child_by_attribute("name", name),
                        {"width", "frameX", "frameY", "frameWidth"});
    }
};

TEST_F(Figure, FacesLeftOnItsBodyBoxAndMovesFromItsStance) {
    ASSERT_THAT(bakeMove("attack='10 10 50 40' needs='3'").errors, IsEmpty());
    // Facing left, the arm ends 50 before the feet at x = 60, and the post rises 40 above y = 50.
    EXPECT_THAT(measures(layout("level/PostPunch.xml"), {"offsetX", "offsetY"}), ElementsAre(10, 10));
    // The back edge stays put: 40 + 20, 20 + 40 and 0 + 60 all end at 60.
    EXPECT_THAT(frame("body0000"), ElementsAre(20, -40, 0, 60));
    EXPECT_THAT(frame("body0001"), ElementsAre(40, -20, 0, 60));
    EXPECT_THAT(frame("body0002"), ElementsAre(60, 0, 0, 60));
}

TEST_F(Figure, SticksOutOfAFrameThatTheGamePlaces) {
    ASSERT_THAT(bakeMove("offset='30 4'").errors, IsEmpty());
    // The frame now starts at 30,4 instead of 10,10, so frameX grows by 20 and frameY falls by 6.
    // In the last frame the arm therefore begins 20 before the frame.
    EXPECT_THAT(frame("body0000"), ElementsAre(20, -20, -6, 40));
    EXPECT_THAT(frame("body0002"), ElementsAre(60, 20, -6, 40));
}

TEST_F(Figure, IsBakedDenserWhereTheGameEnlargesIt) {
    ASSERT_THAT(bakeMove("enlarged='1.5'").errors, IsEmpty());
    // The picture's name carries the density, while the measures in the XML stay as they are
    // without it.
    EXPECT_TRUE(std::filesystem::exists(output("level/PostPunch@1.5x.png")));
    EXPECT_THAT(frame("body0002"), ElementsAre(60, 0, 0, 60));
}

TEST_F(Figure, FailsByNameWhenPictureAndRulesDisagree) {
    const std::pair<const char*, const char*> faults[] = {
        {"needs='4'", "PostPunch: has 3 frames and needs 4"},
        {"attack='-20 10 80 40'", "PostPunch: reaches 50 ahead, but its attack box 80"},
        {"room='30 60 30 10'", "PostPunch: is cut off ahead"},
    };
    for (const auto& [attributes, complaint] : faults) {
        EXPECT_THAT(bakeMove(attributes).errors, ElementsAre(HasSubstr(complaint)));
    }
}

} // namespace
} // namespace iron::bake
