/*
 * Checks a hero's skeleton: how keys become joint positions, how the second hand follows the
 * weapon and how rules are applied to each look. Every test starts with writeHero(), which puts
 * the given keys into a fixed skeleton. It then either bakes and reads the errors and the XML, or
 * calls path(), which builds the Hero from the sources without baking.
 */
#include "bake/art_project.h"
#include "bake/hero/body.h"
#include "bake/hero/hero.h"

#include <fmt/format.h>

namespace iron::bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class HeroArt : public ArtProject {
protected:
    /// A hero who is all arms and sword; his first sword is 100 long and his second 40.
    void writeHero(const std::string& move) {
        // Doubled braces come out single, for the art's own expressions; the lone pair takes the
        // move. The stance sets every channel, while "thrust" changes two and puts the hand at
        // 500, far out of reach, to stretch the arm fully. The bones' order gives path() its
        // indices: 0 is the sword and 1 the fist.
        write("two/test/hero.svg", fmt::format(R"(
            <pose id="stance" hip="0 0" broad="0" lean="0" head="0" skirt="0" flap="0" twist="0" front="20 0 0"
                  back="-20 0 0" hand="60 -46" aim="0" slide="0" depth="1" edge="1" free="0 0" elbow="1" both="0"
                  gap="40" roll="0" facing="1" shift="0 0" dropped="0" lies="0 0 0"/>
            <pose id="thrust" hand="500 -46" aim="90"/>
            <skeleton name="某人" file="hero" box="0 0 80 100" stance="stance" density="2">
              <bone name="sword" joint="weapon" suit="武器"><r b="-4 {{-long}} 8 {{long}}" fill="red"/></bone>
              <bone name="fist" joint="nearFist"/>
              <look with="long=100"/><look with="long=40"/>
              <move name="cut" frames="4">{}</move>
            </skeleton>)",
                                               move));
    }

    /// Where a bone is in each frame of the move, rounded.
    std::vector<Spot> path(std::size_t bone) {
        std::vector<std::string> errors;
        const Library art(root, errors);
        std::vector<Spot> places;
        // The project holds the palette and the hero's file, and the hero is taken to be the last
        // source.
        rootOf(art, art.sources().back()).forEachInside([&](const Declaration& skeleton) {
            const Hero hero(skeleton);
            for (const Hero::Frame& frame : hero.moves.at(0).frames) {
                const Spot at = frame[bone].joint.at;
                places.emplace_back(std::round(at.real()), std::round(at.imag()));
            }
        });
        return places;
    }
};

TEST_F(HeroArt, ARuleMustHoldWithEveryWeapon) {
    // Half the box, the shoulder, the arm and the shorter sword: (80 + 24 + 55 + 40) / 2 * 1.3 = 129.35.
    writeHero(R"(<key f="2" pose="thrust"/><rule check="reach > 129 and held lt 100"/>)");
    EXPECT_THAT(run().errors, IsEmpty());
    const pugi::xml_node second = layout("two/test/herosuitxml.xml").last_child();
    EXPECT_STREQ(second.attribute("name").value(), "某人_武器0002");
    // The second look's sword spans -4,-40 to 4,0, so its joint lies 4 from the left and 40 from
    // the top.
    EXPECT_THAT(measures(second, {"width", "height", "pivotX", "pivotY"}), ElementsAre(8, 40, 4, 40));

    // The longer sword gives (80 + 24 + 55 + 100) / 2 * 1.3 = 168.35 and would pass. The error
    // thus comes from the shorter one.
    writeHero(R"(<key f="2" pose="thrust"/><rule check="reach >= 130" why="too short"/>)");
    EXPECT_THAT(run().errors, ElementsAre(AllOf(HasSubstr("某人 cut"), HasSubstr("too short"))));
}

TEST_F(HeroArt, KeysCarryOnAndTheSecondHandStaysOnTheShaft) {
    writeHero(
        R"(<key f="0" hand="40 -46" aim="90" both="1"/><key f="2" hand="60 -46"/><key f="4" facing="-1" gap="4"/>)");
    // The hand moves evenly from 40 to 60 and then holds, as the last key does not name it. Facing
    // is not blended: it flips at its own key, so frame 3 is still at 60.
    EXPECT_THAT(path(0),
                ElementsAre(Spot(40, -111), Spot(50, -111), Spot(60, -111), Spot(60, -111), Spot(-60, -111)));
    // His arm is 55 long from x = -27, so the hand slides back along the shaft to 28.
    EXPECT_THAT(path(1),
                ElementsAre(Spot(0, -111), Spot(10, -111), Spot(20, -111), Spot(28, -111), Spot(-28, -111)));
}

TEST_F(HeroArt, AMisspeltChannelIsAnError) {
    // The stance's attributes are the full set of channels, so a typing error cannot pass as a new
    // one.
    writeHero(R"(<key f="2" aimm="90"/>)");
    EXPECT_THAT(run().errors, ElementsAre(HasSubstr("a channel that the stance lacks")));
}

} // namespace
} // namespace iron::bake
