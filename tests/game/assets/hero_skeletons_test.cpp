/*
 * Builds each hero's skeleton, dresses it from the shared suit images and plays its movements,
 * comparing what is drawn with a table for that hero. The role number ties everything together: it
 * picks the row of the table, the skeleton's name and the role the game runs with. A separate test
 * cuts a tiny handmade layout to show how looks are numbered.
 */
#include "game/assets/hero_skeletons.h"
#include "game/assets/init_texture.h"
#include "game/assets/suit_images.h"
#include "game/core/consts.h"
#include "platform/asset_manager.h"
#include "skeleton/gpu_factory.h"
#include "support/test_game.h"

#include <fmt/format.h>

#include <pugixml.hpp>

namespace iron {
namespace {

using Names = std::vector<std::string>;

// A stack must not be empty: the search for it would return an empty range, which counts as a
// failure, and the message reads its first name.
struct Expected {
    Names movements;
    Names suitParts;
    /// Runs of bones that lie directly on one another, from the bottom up.
    std::vector<Names> stacks;
};

// Rows stand in the order of the role numbers. The heroes name the same kind of movement
// differently, such as 跑 and 跑1, so the lists cannot be shared.
const Expected kHeroes[] = {
    {{"休息", "行走", "跑", "跳", "二级跳", "下落", "被打", "死亡", "攻击1", "攻击2", "攻击3", "跳攻", "跑攻",
      "超刺杀斩", "加防", "补血", "雷刺斩", "龙吐"},
     {"上衣", "右手", "右脚", "左手", "左脚", "帽子", "武器", "裤子", "裤带"},
     {{"脸", "眼睛", "帽子"}, {"sword", "右手", "特效1"}, {"右脚", "右腿"}, {"裙子", "腰带", "上衣"}}},
    {{"休息", "行走", "跑", "跳", "二级跳", "下落", "被打", "死亡", "攻击1", "攻击二", "attack3", "跳攻",
      "跑攻", "风火杀", "冲刺", "武力强化", "飞凤炸裂", "怒斩天"},
     {"上衣", "右手", "右肩", "右脚", "左手", "左肩", "左脚", "帽子", "武器", "裤子"},
     {{"右肩", "脸", "眼睛"}, {"左肩", "特效1"}, {"头纹", "sword"}, {"裙子", "上衣"}, {"右脚", "左脚"}}},
    {{"休息", "走起", "跑1", "跳1", "二级跳1", "下落", "被攻", "死亡", "攻击一", "攻击二", "攻击三", "跳攻1",
      "跑攻", "地裂斩", "穿心刺", "噬血", "神武斩", "风魔狂舞"},
     {"上衣", "右手", "右脚", "左手", "左脚", "帽子", "武器", "裤子"},
     {{"裙摆", "右手", "上衣", "脸", "眼睛", "头纹", "帽子", "嘴巴", "sword", "左手"}}},
};

class HeroSkeleton : public testing::TestWithParam<int> {
protected:
    // The members are built before this body runs, in the order they are declared, so the game is
    // up before the armature is asked for. The two updates come between queuing the pictures and
    // cutting the suits from them.
    HeroSkeleton() {
        Consts::role = GetParam();
        InitTexture::initSecond();
        assets().loadQueue(*armature->display(), [](double) {});
        game.step(2);
        CacherBitmapDataForClothes::CacherSprite();
    }

    TestGame game;
    const Expected& expected = kHeroes[GetParam()];
    const std::string name = kHeroFiles[GetParam()].name;
    const Ptr<skeleton::Armature> armature = skeleton::GpuFactory::lastInstance().buildArmature(name);
    const SuitImages& suits = CacherBitmapDataForClothes::Clothes;
};

TEST_P(HeroSkeleton, KeepsItsSuitItsBodyBoxAndItsDrawingOrderInEveryMovement) {
    ASSERT_THAT(armature->animation.movementList, testing::UnorderedElementsAreArray(expected.movements));
    suits.dress(*armature, {.weapon = 10, .hat = 13, .coat = 7, .shoes = 2});
    const auto shown = [&](const std::string& bone) { return armature->getBone(bone)->display(); };
    // These pictures are taken after dressing. If a movement swapped one for another, the one held
    // here would lose its parent and fail the check below.
    const std::vector kept{shown("sword"), shown("帽子"), shown("上衣"), shown("左脚"), shown("mcState")};
    const Rect body(GetParam() == 0 ? -29 : 0, 0, 76, 100);

    for (const std::string& movement : expected.movements) {
        armature->animation.play(movement);
        // The limit ends movements that do not complete by themselves.
        for (int frame = 0; frame < 110 && !armature->animation.isComplete; ++frame) {
            SCOPED_TRACE(fmt::format("{}, frame {}", movement, frame));
            armature->update();
            ASSERT_EQ(shown("collipse")->bounds(), body);
            ASSERT_TRUE(std::ranges::all_of(kept, &Node::parent));
            Names order;
            std::ranges::transform(armature->display()->children(), std::back_inserter(order), &Node::name);
            // The search wants neighbours, not just the right order: with 右脚 and 右腿 in a stack, a
            // picture drawn between them fails it.
            for (const Names& stack : expected.stacks)
                ASSERT_FALSE(std::ranges::search(order, stack).empty()) << stack.front();
        }
    }
}

TEST_P(HeroSkeleton, HasEveryLookOfEveryPart) {
    for (const std::string& part : expected.suitParts) {
        // Weapons have 10 looks and the other parts 13, counted from 1.
        for (int look = 1; look <= (part == "武器" ? 10 : 13); ++look) {
            const auto image = suits.image(fmt::format("{}_{}{}", name, part, look));
            ASSERT_TRUE(image) << part << look;
            EXPECT_GT(std::min(image->width(), image->height()), 5) << part << look;
        }
    }
    // The first look is the skeleton's own, so wearing it must move nothing.
    std::map<std::string, Rect> bare;
    // Bounds are copied before dressing, since dressing works on the same armature.
    for (const auto& picture : armature->display()->children())
        bare[picture->name] = picture->bounds();
    suits.dress(*armature, {});
    // A name that was absent before gets an empty Rect from the map, so a picture added by
    // dressing fails too unless it is empty itself.
    for (const auto& picture : armature->display()->children())
        EXPECT_EQ(picture->bounds(), bare[picture->name]) << picture->name;
}

// The end is exclusive, giving roles 0, 1 and 2, one for each row of kHeroes.
INSTANTIATE_TEST_SUITE_P(EachRole, HeroSkeleton, testing::Range(0, 3));

TEST(SuitImages, LooksCountAlongEachRunOfAPart) {
    TestGame game;
    pugi::xml_document layout;
    // The right hand splits the coats into two runs, and each run counts from 1 again. So c, with
    // pivot 3, replaces a as look 1, b stays look 2, and there is no look 3.
    layout.load_string(R"(<a><SubTexture name="刘备_上衣a" width="1" pivotX="1"/>
        <SubTexture name="刘备_上衣b" width="1" pivotX="2"/><SubTexture name="刘备_右手" width="0" pivotX="3"/>
        <SubTexture name="刘备_上衣c" width="1" pivotX="3"/></a>)");
    SuitImages suits;
    suits.cut(Texture::placeholder(), layout.document_element());
    const auto pivot = [&](const char* key) {
        // Multiplying by the density turns the pivot back into the layout's own units.
        return suits.image(key)->pivotX * Texture::placeholder()->density();
    };
    EXPECT_EQ(pivot("刘备_上衣1"), 3);
    EXPECT_EQ(pivot("刘备_上衣2"), 2);
    EXPECT_EQ(suits.image("刘备_上衣3"), nullptr);
    EXPECT_EQ(suits.image("刘备_右手1")->alpha, 0);
    EXPECT_THROW(CacherBitmapDataForClothes::aiClothes(1), MissingSuit);
}

} // namespace
} // namespace iron
