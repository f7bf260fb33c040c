// Another player's rank record, as the boards and the ladder hand it out: any text is read into values
// that stay inside their tables, and an opponent made of them has finite strength.

#include "game/hero/rank_record.h"
#include "fuzz/target.h"
#include "game/goods/equipment.h"
#include "game/goods/equipments.h"
#include "game/hero/hero_data.h"
#include "game/pk/hero_ai.h"
#include "wire/tables.h"

#include <pugixml.hpp>

#include <cmath>

namespace iron::fuzz {
namespace {

void prepare() {
    static const bool ready = (Equipments::getInstance().init(), true);
    static_cast<void>(ready);
}

void requireInsideTables(const RankRecord& record) {
    require(record.level >= 1 && record.level <= RankRecord::kMaxLevel, "the level is in range");
    require(record.vip == 0 || vipTier(record.vip) > 0, "the VIP code is one that exists");
    require(record.role.has_value() != record.heroName.empty(), "a hero has a name, and only a hero");
    for (const int level : record.skillLevels) {
        require(level >= 0 && level <= kMaxSkillLevel, "skill levels are in range");
    }
    for (const double training :
         {record.cultureAttack, record.cultureDefense, record.cultureHp, record.cultureMp}) {
        require(training >= 0 && training <= RankRecord::kMaxTraining, "training is in range");
    }
    for (std::size_t slot = 0; slot < record.worn.size(); ++slot) {
        const Equipment* piece = record.worn[slot].get();
        require(!piece || static_cast<std::size_t>(piece->data->slot()) == slot,
                "a piece is worn in its slot");
        require(!piece || (piece->starLevel >= 0 && piece->starLevel <= kMaxStarLevel), "stars are in range");
        require(!piece || (piece->forging >= 0 && piece->forging <= kMaxForging), "forging is in range");
    }
}

/// As the arena dresses an opponent, less the body on screen.
void requireFiniteStrength(const RankRecord& record) {
    HeroData data;
    dressFromRecord(data, record);
    for (const double figure : {data.attack(), data.defense(), data.crit(), data.dodge(), data.speed(),
                                data.revertHP(), data.revertMP()}) {
        require(std::isfinite(figure), "an opponent's figures are finite");
    }
    require(data.totalHP() > 0, "an opponent can be hurt");
}

bool readRankRecord(std::string_view text) {
    prepare();
    const RankRecord record = parseRankRecord(text);
    requireInsideTables(record);
    requireFiniteStrength(record);
    return record.role.has_value();
}

/// The house's duellists, who stand on every new ladder.
std::vector<std::string> seeds() {
    pugi::xml_document table;
    table.load_string(std::string(wire::table("house_opponents")).c_str());
    std::vector<std::string> records;
    for (const pugi::xml_node row : table.document_element().children()) {
        records.emplace_back(row.attribute("record").value());
    }
    return records;
}

} // namespace
} // namespace iron::fuzz

IRON_FUZZ_TARGET("rank_record", iron::fuzz::readRankRecord, iron::fuzz::seeds)
