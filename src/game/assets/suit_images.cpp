/*
 * Cuts a hero's costume sheet into numbered looks and hangs them on the bones of an armature. The
 * loaders at the end pick the sheet and layout by role, `cut` files the regions under text keys,
 * and `dress` builds the same keys from an outfit and asks `image` for a picture. A cache has to
 * be filled before `dress` can find anything in it; with an empty one the bones keep their
 * displays.
 */
#include "game/assets/suit_images.h"

#include "game/assets/hero_skeletons.h"
#include "game/core/consts.h"
#include "platform/asset_manager.h"
#include "platform/utf8.h"
#include "skeleton/gpu_factory.h"

#include <pugixml.hpp>

namespace iron {
namespace {

/// "刘备_上衣": the hero, an underscore and the part.
constexpr std::size_t kPrefixLength = 5;

// `look` points at the Outfit number that picks the picture, so hands and skirts can follow the
// coat without numbers of their own.
struct CostumeBone {
    const char* bone;
    const char* part;
    int Outfit::*look;
};

constexpr CostumeBone kCommonBones[] = {
    {"sword", "武器", &Outfit::weapon}, {"帽子", "帽子", &Outfit::hat}, {"上衣", "上衣", &Outfit::coat}};

/// Some hands and feet wear the picture named for the other side.
const std::map<std::string, std::vector<CostumeBone>> kOwnBones = {
    {"刘备",
     {{"右手", "左手", &Outfit::coat},
      {"左手", "右手", &Outfit::coat},
      {"腰带", "裤带", &Outfit::coat},
      {"裙子", "裤子", &Outfit::coat},
      {"右脚", "左脚", &Outfit::shoes},
      {"左脚", "右脚", &Outfit::shoes}}},
    {"关羽",
     {{"右手", "右手", &Outfit::coat},
      {"左手", "左手", &Outfit::coat},
      {"裙子", "裤子", &Outfit::coat},
      {"左肩", "左肩", &Outfit::coat},
      {"右肩", "右肩", &Outfit::coat},
      {"右脚", "左脚", &Outfit::shoes},
      {"左脚", "右脚", &Outfit::shoes}}},
    {"张飞",
     {{"右手", "右手", &Outfit::coat},
      {"左手", "左手", &Outfit::coat},
      {"裙摆", "裤子", &Outfit::coat},
      {"右脚", "右脚", &Outfit::shoes},
      {"左脚", "左脚", &Outfit::shoes}}},
};

// `role` indexes `kHeroFiles`. All checks come before `cut`, so a throw leaves `images` as it was.
void cutSuit(SuitImages& images, int role) {
    if (role < 0 || role >= std::ssize(kHeroFiles))
        throw MissingSuit();
    const std::string file = kHeroFiles[role].file;
    const auto sheet = assets().getTexture(file + "suit");
    const auto layout = assets().getXml(file + "suitxml");
    if (!sheet || !layout)
        throw MissingSuit();
    images.cut(sheet, layout->document_element());
}

} // namespace

void SuitImages::cut(const Ptr<Texture>& sheet, const pugi::xml_node& layout) {
    std::string previous;
    int look = 0;
    for (const pugi::xml_node entry : layout.children("SubTexture")) {
        // The length counts characters, so the name is decoded first: "刘备_上衣" has 5 characters but
        // 13 bytes, and cutting at byte 5 would split the second character.
        const std::string prefix =
            encodeUtf8(decodeUtf8(entry.attribute("name").value()).substr(0, kPrefixLength));
        // Order in the layout decides the number: three coats in a row become 1, 2 and 3, and a
        // hat after them starts at 1 again. A part that comes back after another one also restarts
        // at 1 and replaces its earlier looks.
        look = prefix == previous ? look + 1 : 1;
        previous = prefix;
        const auto number = [&](const char* attribute) { return entry.attribute(attribute).as_double(); };
        looks_[prefix + std::to_string(look)] = {
            sheet,
            {number("x"), number("y"), number("width"), number("height")},
            {number("pivotX"), number("pivotY")}};
    }
}

Ptr<Image> SuitImages::image(const std::string& key) const {
    const auto found = looks_.find(key);
    if (found == looks_.end())
        return nullptr;
    const auto& [sheet, region, pivot] = found->second;
    // Zero width marks a look with nothing to see. It still yields a 2 x 2 image with alpha 0, so
    // that `dress` replaces the old picture instead of keeping it.
    const bool showsNothing = region.width == 0;
    Ptr<Image> picture = skeleton::cutImage(*sheet, showsNothing ? Rect(0, 0, 2, 2) : region, pivot);
    picture->alpha = showsNothing ? 0 : 1;
    return picture;
}

void SuitImages::dress(skeleton::Armature& armature, const Outfit& outfit) const {
    const auto wear = [&](const CostumeBone& costume) {
        // For armature "刘备", part "上衣" and coat 3 the key is "刘备_上衣3", which has to match the keys
        // `cut` made.
        const auto picture =
            image(armature.name() + '_' + costume.part + std::to_string(outfit.*costume.look));
        // Without a picture the bone keeps what it has: a bare sword bone could never hit.
        if (skeleton::Bone* bone = armature.getBone(costume.bone); bone && picture)
            bone->setDisplay(picture);
    };
    std::ranges::for_each(kCommonBones, wear);
    // An armature name that is not in the table gets the common bones alone.
    if (const auto own = kOwnBones.find(armature.name()); own != kOwnBones.end())
        std::ranges::for_each(own->second, wear);
}

void CacherBitmapDataForClothes::CacherSprite() {
    cutSuit(Clothes, Consts::role);
}

void CacherBitmapDataForClothes::aiClothes(int role) {
    cutSuit(ClothesAi, role);
}

} // namespace iron
