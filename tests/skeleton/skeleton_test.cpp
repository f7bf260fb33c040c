/*
 * Builds small skeleton files from text, reads them, and plays the result step by step. Bones and
 * movements are written as XML, wrapped into a document, packed behind an image and handed to the
 * reader; the factory then turns the data into an armature. From there a test starts a movement,
 * calls update once per step, and looks at the bones' values, the order of the children or the
 * events reported. Damaged and randomly altered files go the same way, and must either be refused
 * with InvalidSkeleton or play.
 */
#include "skeleton/gpu_factory.h"
#include "skeleton/skeleton_reader.h"
#include "support/mutation.h"
#include "wire/base64.h"
#include "wire/compression.h"

#include <fmt/format.h>

#include <gmock/gmock.h>

#include <numbers>

namespace iron::skeleton {
namespace {

using std::numbers::pi;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

/// Eight by eight clear pixels.
const std::string kPng = *wire::Base64::decode(
    "iVBORw0KGgoAAAANSUhEUgAAAAgAAAAICAYAAADED76LAAAADUlEQVR4nGNgGAUgAAABCAABgukLHQAAAABJRU5ErkJggg==");

// The density divides the pivots: the 2 and 4 of "one" are read back as 1 and 2 in the test of
// parents below.
const std::string kAtlas = R"(<TextureAtlas name="a" density="2">
    <SubTexture name="one" x="0" y="0" width="8" height="4" pX="2" pY="4"/>
    <SubTexture name="two" x="0" y="4" width="4" height="4"/></TextureAtlas>)";

// The armature and its animation both get the name "s", which the fixture asks for. An empty atlas
// argument leaves the atlas out altogether.
std::string document(const std::string& bones, const std::string& movements = "",
                     const std::string& atlas = kAtlas) {
    return fmt::format(R"(<skeleton name="s"><armatures><armature name="s">{}</armature></armatures>
        <animations><animation name="s">{}</animation></animations>{}</skeleton>)",
                       bones, movements, atlas);
}

// Appends the length as four bytes, highest first: 5 becomes 0, 0, 0, 5. The length is passed in
// rather than measured, so that a test can state a false one.
std::string withLength(std::string bytes, std::uint32_t length) {
    for (const int shift : {24, 16, 8, 0})
        bytes += static_cast<char>(length >> shift);
    return bytes;
}

// A file is the image, then the compressed XML, then the length of that compressed part. The XML
// is therefore found from the end, and what stands before it is the image.
std::string fileOf(const std::string& xml, const std::string& image = kPng) {
    const std::string packed = wire::compressed(xml);
    return withLength(image + packed, packed.size());
}

// Each build replaces the armature, so a bone obtained from an earlier build or play must not be
// used after the next one.
class Skeleton : public testing::Test {
protected:
    Armature& build(const std::string& bones, const std::string& movements = "") {
        factory.setSkeletonData(generateSkeletonData(fileOf(document(bones, movements))), "s");
        armature = factory.buildArmature("s");
        return *armature;
    }

    /// Starts a movement of the one bone "b".
    Bone& play(const std::string& timing, const std::string& keys, const std::string& boneTiming = "") {
        build(R"(<b name="b" img="one"/>)",
              fmt::format(R"(<mov name="m" {}><b name="b" {}>{}</b></mov>)", timing, boneTiming, keys))
            .animation.play("m");
        return *armature->getBone("b");
    }

    // Takes a reference because the value has to be read anew after each update. The first entry
    // is the value after one update, not the one before it.
    std::vector<double> track(const double& value, int steps) {
        std::vector<double> values;
        for (int i = 0; i < steps; ++i) {
            armature->update();
            values.push_back(value);
        }
        return values;
    }

    // Children are listed in the order in which they are drawn, the hindmost first.
    std::vector<std::string> stacking() const {
        std::vector<std::string> names;
        for (const auto& child : armature->display()->children())
            names.push_back(child->name);
        return names;
    }

    static auto near(std::vector<double> values) { return Pointwise(DoubleNear(1e-9), values); }

    GpuFactory factory;
    Ptr<Armature> armature;
};

// The view is passed by reference and shortened: the XML is returned, and the caller's view is
// left holding the image alone.
TEST_F(Skeleton, ReadingCutsTheBytesBackToTheImage) {
    const std::string file = fileOf("<a/>");
    std::string_view bytes = file;
    EXPECT_EQ(extractXML(bytes), "<a/>");
    EXPECT_EQ(bytes, kPng);
}

TEST_F(Skeleton, DamagedFilesAreRefused) {
    const std::string good = document(R"(<b name="b"/>)");
    // Read as a signed number, 0xFFFFFFF0 is -16. The length past the start asks for one byte more
    // than stands before the length field.
    const std::pair<const char*, std::string> cases[] = {
        {"too short", "abc"},
        {"length 0", withLength(kPng, 0)},
        {"negative length", withLength(kPng, 0xFFFFFFF0)},
        {"length past the start", withLength(kPng, kPng.size() + 1)},
        {"not zlib", withLength(kPng + "plain", 5)},
        {"not XML", fileOf("<skeleton")},
        {"bad image", fileOf(good, kPng.substr(0, 40))},
        {"no atlas", fileOf(document("", "", ""))},
        {"parent cycle", fileOf(document(R"(<b name="a" parent="b"/><b name="b" parent="a"/>)"))},
        {"dangling parent", fileOf(document(R"(<b name="a" parent="gone"/>)"))},
        {"no key frames", fileOf(document(R"(<b name="b"/>)", R"(<mov name="m"><b name="b"/></mov>)"))},
    };
    // The undamaged document has to pass first; otherwise the refusals below would prove nothing
    // about the damage.
    EXPECT_NO_THROW(generateSkeletonData(fileOf(good)));
    for (const auto& [what, file] : cases) {
        EXPECT_THAT([&file = file] { generateSkeletonData(file); },
                    testing::ThrowsMessage<InvalidSkeleton>(testing::StrEq("无效的骨骼数据！！！")))
            << what;
    }
}

// Alters a valid document at random a thousand times. InvalidSkeleton is the one exception
// accepted; anything else thrown while reading, building or playing fails the test.
TEST_F(Skeleton, GarbledDescriptionsAreRefusedOrPlay) {
    const std::string xml = document(
        R"(<b name="a" z="1" img="one"/><b name="b" parent="a" x="3" img="s" isArmature="1"/>)",
        R"(<mov name="m" dr="9" to="2" drTW="7" lp="1"><b name="a" sc="0.5" dl="0.25"><f dr="3" twE="2" z="5"/>
           <f dr="2000000000" hide="1"/><f img="two" twR="-1" kX="1e30"/></b><b name="b"><f img="one"/></b></mov>)");
    // The fixed seed gives the same alterations in each run, so a failure can be repeated.
    std::mt19937 random(1);
    int played = 0;
    for (int round = 0; round < 1000; ++round) {
        try {
            factory.setSkeletonData(generateSkeletonData(fileOf(mutated(xml, random))), "s");
        } catch (const InvalidSkeleton&) {
            continue;
        }
        armature = factory.buildArmature("s");
        // Null when the alteration hit the armature's name, since the factory then knows no "s".
        if (armature) {
            armature->animation.play("m");
            track(armature->animation.currentFrame, 20);
            ++played;
        }
    }
    // Guards against a reader that refuses nearly everything, with which the loop would pass
    // without playing much.
    EXPECT_GT(played, 50);
}

TEST_F(Skeleton, OddValuesGetTheirDefaults) {
    const SkeletonData data = parseSkeletonData(
        document(R"(<b name="a" z="9"/><b name="b" z="-2.7" kX="90"/><b name="a" z="-5" x="junk"/>)",
                 R"(<mov name="m" dr="0" to="-5" drTW="-5"><b name="a" sc="0" dl="0.25">
           <f cX="0" cY="-2" hide="true"/><f hide="1" twE="NaN" dr="4"/></b></mov>)"));
    const ArmatureData& bones = *data.getArmatureData("s");
    // The later "a" replaces the earlier one. Its z of -5 sorts it before "b"; with the first z of
    // 9 it would come after. The unreadable x becomes 0, and -2.7 is cut to -2.
    EXPECT_THAT(bones.getSearchList(), ElementsAre("a", "b"));
    EXPECT_EQ(bones.getData("a")->x, 0);
    EXPECT_EQ(bones.getData("b")->z, -2);
    EXPECT_DOUBLE_EQ(bones.getData("b")->skewX, pi / 2);

    const MovementData& movement = *data.getAnimationData("s")->getData("m");
    // A duration of 0 is raised to 1, and the negative transition and tween lengths become 0.
    EXPECT_EQ(std::tuple(movement.duration, movement.durationTo, movement.durationTween),
              std::tuple(1, 0, 0));
    EXPECT_TRUE(std::isnan(movement.tweenEasing));
    const MovementBoneData& keys = *movement.getData("a");
    // A scale of 0 becomes 1, and the delay is stored less one: 0.25 - 1 = -0.75. The duration is
    // the sum of the key frames, 1 by default plus 4.
    EXPECT_EQ(std::tuple(keys.scale, keys.delay, keys.duration), std::tuple(1, -0.75, 5));
    const FrameData& first = keys.frames[0];
    // A scale of 0 falls back to 1 while -2 is kept. The text "true" does not hide a frame; "1"
    // does.
    EXPECT_EQ(std::tuple(first.scaleX, first.scaleY, first.hide, first.tweenEasing),
              std::tuple(1, -2, false, 0));
    EXPECT_TRUE(keys.frames[1].hide && std::isnan(keys.frames[1].tweenEasing));
}

TEST_F(Skeleton, ABoneFollowsItsParentsPlaceAndTurnButNotItsScale) {
    build(R"(<b name="child" parent="root" x="10" z="0" img="two"/>
             <b name="root" x="100" y="50" kX="90" kY="90" z="1" img="one"/><b name="bare" img="missing"/>)");
    armature->getBone("root")->node.scaleX = 1;
    armature->update();
    const Node& child = *armature->getBone("child")->display();
    // The parent stands at (100, 50) and is turned by 90 degrees, so the child's offset of 10
    // along x points down: (100, 50 + 10). The turn is passed on as pi / 2, but the scale stays 1.
    EXPECT_THAT((std::vector{child.x, child.y, child.skewY, child.scaleX}), near({100, 60, pi / 2, 1}));
    const Node& root = *armature->getBone("root")->display();
    EXPECT_THAT((std::vector{root.pivotX, root.pivotY, root.height()}), near({1, 2, 8}));
    // The child has the lower z and lies behind its parent. "bare" names a picture that the atlas
    // lacks, so it has no place in the list.
    EXPECT_THAT(stacking(), ElementsAre("child", "root"));

    armature->addBone("root", "child");
    EXPECT_EQ(armature->getBone("root")->parent(), nullptr) << "A bone cannot hang on its own child.";
    armature->removeBone("child");
    EXPECT_THAT(stacking(), ElementsAre("root"));
    EXPECT_EQ(factory.buildArmature("unknown"), nullptr);
}

// Writes events and frame numbers into one string, so their order is checked too. In the first
// case one update passes in transition, the second starts the play at frame 0, and the fifth
// completes it.
TEST_F(Skeleton, TheControllerCountsTheTransitionAndThenThePlay) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(dr="9" to="2" drTW="3")", "1 start 0 1 2 complete 0 0 "},
        {R"(dr="9" to="0" drTW="3")", "start 0 1 2 complete 0 0 0 "},
        {R"(dr="9" to="2" drTW="0")", "1 start 0 complete 0 0 0 0 "},
        {R"(dr="1" to="3" drTW="9")", "1 2 complete 0 0 0 0 "},
        {R"(dr="9" to="1" drTW="2" lp="1")", "start 0 1 loopComplete 0 1 loopComplete 0 1 "},
    };
    for (const auto& [timing, expected] : cases) {
        play(timing, "<f/><f/>");
        // An unknown name has to leave the current movement running, or the expected strings would
        // not come out.
        armature->animation.play("unknown");
        std::string seen;
        armature->armatureEventCallback = [&](const std::string& type, const std::string&) {
            seen += type + ' ';
        };
        for (int step = 0; step < 6; ++step) {
            armature->update();
            seen += fmt::format("{:g} ", armature->animation.currentFrame);
        }
        EXPECT_EQ(seen, expected) << timing;
        EXPECT_EQ(armature->animation.isComplete, seen.find(" complete") != seen.npos) << timing;
    }
}

// The length of each expected list also sets how many updates are made. In the first case x goes
// from 0 to 8 in four equal steps of 2 and then stays; a scale of 0.6 shortens that to two steps.
TEST_F(Skeleton, BonesTweenBetweenKeyFrames) {
    struct Case {
        const char *timing, *boneTiming, *keys;
        std::vector<double> x;
    };
    const char* const once = R"(dr="5" to="1" drTW="4")";
    const char* const looping = R"(dr="4" to="1" drTW="4" lp="1")";
    // An easing of 2 follows 4 - 4 * cos(pi * t), which at a quarter of the way is 4 - sqrt(8). An
    // easing on the movement overrides the key frame's, and NaN holds a value until the next key.
    // A looping movement also tweens from its last key back to its first; the delay of 0.25 shifts
    // that cycle by one of its four steps.
    const Case cases[] = {
        {once, "", R"(<f dr="4"/><f x="8"/>)", {0, 2, 4, 6, 8, 8}},
        {once, R"(sc="0.6")", R"(<f dr="4"/><f x="8"/>)", {0, 4, 8, 8}},
        {once, "", R"(<f dr="4" twE="2"/><f x="8"/>)", {0, 4 - std::sqrt(8), 4, 4 + std::sqrt(8), 8}},
        {R"(dr="5" to="1" drTW="4" twE="0")", "", R"(<f dr="4" twE="2"/><f x="8"/>)", {0, 2, 4}},
        {once, "", R"(<f dr="3" x="1" twE="NaN"/><f dr="6" x="8" twE="NaN"/>)", {1, 1, 8, 8}},
        {R"(dr="1" to="3")", "", R"(<f x="8"/>)", {4, 4 * std::sqrt(3), 8, 8}},
        {looping, "", R"(<f dr="2"/><f dr="2" x="8"/>)", {0, 4, 8, 4, 0, 4}},
        {looping, R"(dl="0.25")", R"(<f dr="2"/><f dr="2" x="8"/>)", {4, 0, 4, 8, 4, 0}},
    };
    for (const auto& [timing, boneTiming, keys, x] : cases) {
        const Bone& bone = play(timing, keys, boneTiming);
        EXPECT_THAT(track(bone.info.x, std::ssize(x)), near(x)) << timing << boneTiming << keys;
    }
    EXPECT_DOUBLE_EQ(Tween::getEaseValue(0, 0.5), 0.5);
    // An easing of -1 starts slowly: 1 - cos(pi / 3) = 0.5 at two thirds of the way.
    EXPECT_NEAR(Tween::getEaseValue(2.0 / 3, -1), 0.5, 1e-9);
}

TEST_F(Skeleton, TurnsGoTheShortWayUnlessWholeTurnsAreAsked) {
    for (const auto& [from, to, turns, degrees] :
         {std::array{170, -170, 0, 20}, {10, 20, 1, 370}, {10, 20, -1, -350}}) {
        Transform change;
        // The result is the second minus the first. From 170 to -170 the plain difference is -340,
        // which becomes 20 the short way; one whole turn added to 10 gives 370, and one taken away
        // gives -350.
        change.subtract({.skewY = from * pi / 180}, {.skewY = to * pi / 180, .tweenRotate = turns});
        EXPECT_NEAR(change.skewY * 180 / pi, degrees, 1e-9);
    }
}

TEST_F(Skeleton, APausedArmatureStandsStill) {
    const Bone& bone = play(R"(dr="5" to="1" drTW="4")", R"(<f dr="4"/><f x="8"/>)");
    track(bone.info.x, 2);
    armature->animation.pause();
    // The two updates before the pause ended at x = 2, and further updates must not move it.
    EXPECT_THAT(track(bone.info.x, 2), near({2, 2}));
    armature->animation.resume();
    armature->animation.setScale(2);
    // A scale of 2 doubles the step from 2 to 4, so play goes on from 2 to 6 and then 8.
    EXPECT_THAT(track(bone.info.x, 2), near({6, 8}));
}

// Puts a node of the test's own in place of the bone's picture "one", then switches between
// movements to see when that node is shown and when it is not.
TEST_F(Skeleton, ASuitComesBackWithThePictureThatItStandsFor) {
    build(R"(<b name="b" img="one"/><b name="c" z="1" img="two"/>)",
          R"(<mov name="keep"><b name="b"><f img="one" z="7" evt="raised"/></b><b name="c"><f/></b></mov>
             <mov name="other"><b name="b"><f img="two"/></b></mov>
             <mov name="fade" dr="9" to="1" drTW="8"><b name="b"><f img="one" dr="8"/><f hide="1"/></b></mov>)");
    Bone& bone = *armature->getBone("b");
    const Ptr<Node> suit = make<Quad>(1, 1);
    bone.setDisplay(suit);
    std::string events;
    armature->boneEventCallback = [&](const std::string& event, const std::string& name) {
        events += event + name;
    };
    // One update is enough to see the change, as each of these movements takes effect on its first
    // step.
    const auto show = [&](const char* movement) {
        armature->animation.play(movement);
        armature->update();
        return bone.display();
    };

    EXPECT_EQ(show("keep"), suit);
    // The key frame's z of 7 lifts "b" above "c", although "b" starts out behind it.
    EXPECT_THAT(stacking(), ElementsAre("c", "b"));
    EXPECT_EQ(events, "raisedb");
    EXPECT_NE(show("other"), suit);
    EXPECT_THAT(stacking(), ElementsAre("b")) << "A bone that the movement leaves out is hidden.";
    EXPECT_EQ(show("fade"), nullptr) << "It is hidden all the way to a hiding key frame.";
    // Neither the other picture nor the hiding may have lost the replacement: it returns as soon
    // as "one" is shown again.
    EXPECT_EQ(show("keep"), suit);
    EXPECT_THAT(stacking(), ElementsAre("c", "b"));

    // An update after dispose must do no harm. The test still holds the suit, so it can check that
    // the suit was taken off its parent.
    armature->dispose();
    armature->update();
    EXPECT_EQ(suit->parent(), nullptr);
}

} // namespace
} // namespace iron::skeleton
