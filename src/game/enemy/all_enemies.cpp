/*
 * Looks up enemy stats and drop lists in two parsed XML tables and builds animation clips from
 * texture atlases. `load` replaces both documents together; `stats` and `drops` then search them
 * afresh on each call, so they find nothing until a mode has been loaded. The clip makers are
 * static and use only the atlas, so they need no table.
 */
#include "game/enemy/all_enemies.h"

#include "game/assets/init_texture.h"
#include "platform/numbers.h"
#include "wire/tables.h"

#include <pugixml.hpp>

namespace iron {
namespace {

// A row with this role goes into the list for every hero, whatever role is asked for.
constexpr int kEveryRole = 9;
// What the "sp" of a hero's row says that it drops.
constexpr int kArmour = 0;
constexpr int kWeapon = 1;

Textures bodyFrames(std::string_view atlas) {
    return InitTexture::getSmallTextureMovie(std::string(atlas))->getTextures("body");
}

} // namespace

// Kept behind a pointer so that the header does not have to include pugixml.
struct AllEnemies::Tables {
    pugi::xml_document stats;
    pugi::xml_document drops;
};

AllEnemies::AllEnemies() : tables_(std::make_unique<Tables>()) {}
// Defined here because the `unique_ptr` can delete `Tables` only where the type is complete.
AllEnemies::~AllEnemies() = default;

void AllEnemies::load(std::string_view statTable) {
    tables_->stats = wire::parsedTable(statTable);
    tables_->drops = wire::parsedTable("drops");
}

EnemyStatRecord AllEnemies::stats(std::string_view group, std::string_view kind) const {
    // pugixml answers a missing child with an empty node, whose attributes read as 0, so an
    // unknown group or kind runs through the same code without a check.
    const pugi::xml_node row =
        tables_->stats.document_element().child(std::string(group).c_str()).child(std::string(kind).c_str());
    const auto real = [&row](const char* name) { return row.attribute(name).as_double(); };
    return {
        .hp = real("hp"),
        .attack = real("attack"),
        .defense = real("defense"),
        .fixeddamage = toInt(real("fixeddamage")),
        .speed = toInt(real("speed")),
        .facesLeft = std::string_view(row.attribute("direction").value()) == "left",
        .counterattack = real("counterattack"),
        .probability = real("probability"),
        .attackrange = real("attackrange"),
        .visualrange = toInt(real("visualrange")),
        .experience = real("experience"),
        .counterdown = real("counterdown"),
        .sworddown = real("sworddown"),
        .goodsdown = real("goodsdown"),
        .downhp = real("downhp"),
        .downmp = real("downmp"),
        .downglod = real("downglod"),
        .hpvalue = toInt(real("hpvalue")),
        .mpvalue = toInt(real("mpvalue")),
        .glodvalue = toInt(real("glodvalue")),
    };
}

DropLists AllEnemies::drops(std::string_view key, int role) const {
    DropLists lists;
    // An unknown key gives an empty node with no children, and so three empty lists.
    for (const pugi::xml_node row : tables_->drops.document_element().child(std::string(key).c_str())) {
        const auto number = [&row](const char* name) { return row.attribute(name).as_int(); };
        // Shared rows carry their `sp` as the drop's value, while armour and weapons carry `eq`.
        // Rows for another role, or with any other `sp`, are passed over.
        if (number("role") == kEveryRole)
            lists.speciesarray.push_back({number("id"), number("sp")});
        else if (number("role") == role && number("sp") == kArmour)
            lists.equipmentarray.push_back({number("id"), number("eq")});
        else if (number("role") == role && number("sp") == kWeapon)
            lists.swordarray.push_back({number("id"), number("eq")});
    }
    return lists;
}

Ptr<Clip> AllEnemies::getMovie(std::string_view atlas) {
    return make<Clip>(bodyFrames(atlas), kFramesPerSecond);
}

Ptr<Clip> AllEnemies::getMovieThereAndBack(std::string_view atlas) {
    Textures frames;
    // Doubling each picture halves the speed: A B becomes A A B B.
    for (const Ptr<Texture>& picture : bodyFrames(atlas))
        frames.insert(frames.end(), 2, picture);
    // The reversed copy must exist before the insert, since a vector cannot take a range of its
    // own elements. A A B B ends as A A B B B B A A.
    const Textures back(frames.rbegin(), frames.rend());
    frames.insert(frames.end(), back.begin(), back.end());
    return make<Clip>(std::move(frames), kFramesPerSecond);
}

Point AllEnemies::offsetOf(std::string_view atlas) {
    return InitTexture::getSmallTextureMovie(std::string(atlas))->offset;
}

} // namespace iron
