/*
 * Loads the skill table into a map keyed by skill and level, on the first call of Getskillxml(),
 * and answers lookups from it.
 */
#include "game/skills/skillxml.h"

#include "wire/tables.h"

#include <pugixml.hpp>

namespace iron {

const Skillxml& Skillxml::Getskillxml() {
    static const Skillxml table;
    return table;
}

Skillxml::Skillxml() {
    const pugi::xml_document document = wire::parsedTable("skills");
    for (const pugi::xml_node node : document.document_element().children()) {
        // The last digit is the level and the rest the skill: 1013 is skill 101 at level 3.
        // Attributes that are absent read as 0 or an empty text.
        const int idAndLevel = node.attribute("id").as_int();
        rows_[{idAndLevel / 10, idAndLevel % 10}] = {
            .name = node.attribute("name").value(),
            .description = node.attribute("description").value(),
            .requireGold = node.attribute("requireGold").as_int(),
            .damage = node.attribute("damage").as_int(),
            .coolDown = node.attribute("coolDown").as_int(),
            .needMp = node.attribute("needMp").as_int(),
            .point = node.attribute("point").as_int(),
            .durationTimer = node.attribute("durationTimer").as_int(),
        };
    }
}

const SkillRow& Skillxml::row(int skillId, int level) const {
    // Static, because the caller receives a reference that must outlive this call.
    static const SkillRow kNone;
    const auto found = rows_.find({skillId, level});
    return found == rows_.end() ? kNone : found->second;
}

} // namespace iron
