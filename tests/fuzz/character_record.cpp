// A character record from a save: whatever AMF3 it comes as, a record is refused or loads into a profile
// with finite figures, which writes a sound record that loads again to the same. The save is the player's
// own, so figures that only an edited one could hold, such as negative training, are taken as they stand.

#include "game/account/character_record.h"
#include "fuzz/target.h"
#include "game/goods/equipments.h"
#include "game/hero/hero_data.h"
#include "game/hero/hero_role.h"
#include "platform/device_clock.h"
#include "support/rich_record.h"
#include "wire/amf3.h"

#include <cmath>

namespace iron::fuzz {
namespace {

/// A fixed day, so that the same record loads the same way in every run.
constexpr std::int64_t kTodayMs = 1'773'000'000'000;
constexpr std::size_t kExperienceField = 2;

void prepare() {
    static const bool ready = [] {
        DeviceClock::setSource([] { return kTodayMs; });
        Equipments::getInstance().init();
        return true;
    }();
    static_cast<void>(ready);
}

void requireFiniteFigures(const HeroData& profile) {
    for (const double figure : {profile.attack(), profile.defense(), profile.crit(), profile.dodge(),
                                profile.speed(), profile.revertHP(), profile.revertMP(), profile.totalEXP(),
                                profile.currentEXP(), profile.currentHP(), profile.currentMP()}) {
        require(std::isfinite(figure), "a loaded profile's figures are finite");
    }
    require(profile.level() >= 1, "a loaded profile has a level");
}

bool loadRecord(std::string_view bytes) {
    prepare();
    const std::optional<wire::Value> record = wire::readAmf3(bytes);
    if (!record || !isSoundRecord(*record)) {
        return false;
    }
    // Such a record gains levels as it loads and tells the player so, on a screen that this program lacks.
    HeroData atItsLevel;
    atItsLevel.setLevel(record->at(record::kLevel).asInt());
    if (record->at(kExperienceField).asNumber() >= atItsLevel.totalEXP()) {
        return false;
    }
    const RecordHead head = readRecordHead(*record);
    require(head.role >= 0 && head.role < kRoleCount, "a sound record names a hero");
    HeroData profile;
    readProfile(*record, profile);
    requireFiniteFigures(profile);

    const wire::Value written = getSaveArray(head, profile);
    require(isSoundRecord(written), "a loaded record is written sound");
    const RecordHead headAgain = readRecordHead(written);
    require(headAgain.role == head.role && headAgain.skills == head.skills && headAgain.number == head.number,
            "a record keeps its head");
    HeroData again;
    readProfile(written, again);
    require(wire::writeAmf3(getSaveArray(headAgain, again)) == wire::writeAmf3(written),
            "a written record loads to the same profile");
    return true;
}

/// A rich record, one of an earlier and shorter version, and that of a new character.
std::vector<std::string> seeds() {
    prepare();
    wire::Value::List shortRecord = richRecord();
    shortRecord.resize(27);
    HeroData fresh;
    return {wire::writeAmf3(wire::Value::list(richRecord())), wire::writeAmf3(wire::Value::list(shortRecord)),
            wire::writeAmf3(getSaveArray({.role = 2}, fresh))};
}

} // namespace
} // namespace iron::fuzz

IRON_FUZZ_TARGET("character_record", iron::fuzz::loadRecord, iron::fuzz::seeds)
