/*
 * Reads the equipment table once into lists of records and sets, then answers lookups by id, icon
 * number and slot word. The readers turn XML nodes into structs and share `readBonus` for the
 * stats of grades and set tiers. The lookups return pointers into the lists, or null; the pointers
 * stay good because `init` leaves lists alone once they are filled. The searches walk the lists
 * from one end, so the order of the table decides between duplicates.
 */
#include "game/goods/equipments.h"

#include "wire/tables.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>

namespace iron {

namespace {

/// In the order of `WornSlot`.
constexpr std::array<std::string_view, kWornSlotCount> kSlotWords{
    "necklace", "helmet", "amulet", "ring", "coat", "sword", "suit", "trousers", "shoes"};

/// The table's attribute for each stat, in the order of `Stat`.
constexpr std::array<std::string_view, 18> kStatAttributes{
    "attack", "defence", "defencePercent", "hp",        "mp",   "hpRegen", "mpRegen",
    "crit",   "dodge",   "speed",          "anger",     "heal", "luck",    "lifesteal",
    "frenzy", "revival", "emergencyHeal",  "invincible"};

// Attributes that name no stat, such as "quality" or "worth", are passed over, so a whole grade
// node can be handed in.
StatBonus readBonus(const pugi::xml_node& node) {
    StatBonus bonus;
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        const auto* found = std::ranges::find(kStatAttributes, std::string_view(attribute.name()));
        if (found != kStatAttributes.end()) {
            // The position in the array is the enum value: "defencePercent" stands at 2 and
            // becomes the stat numbered 2. A new stat must therefore take the same place in both.
            bonus.add(static_cast<Stat>(found - kStatAttributes.begin()), attribute.as_double());
        }
    }
    return bonus;
}

Suit readSuit(const pugi::xml_node& node) {
    Suit suit;
    // A missing number reads as 0 and a missing text as "", so an incomplete node still gives a
    // usable struct.
    suit._suitID = node.attribute("id").as_int();
    suit._suitName = node.attribute("name").value();
    suit._suitCount = node.attribute("count").as_int();
    suit.firstIcon = node.attribute("firstIcon").as_int();
    suit.lastIcon = node.attribute("lastIcon").as_int();
    for (const pugi::xml_node& tier : node.children("tier")) {
        // The order of the nodes in the table sets the tier numbers, starting at 0.
        suit._suitProperty.push_back(readBonus(tier));
    }
    return suit;
}

EquipmentData readRecord(const pugi::xml_node& node) {
    EquipmentData record;
    record.id = node.attribute("id").as_int();
    record._itemIndex = node.attribute("icon").as_int();
    record._frame = node.attribute("stage").as_int();
    record._name = node.attribute("name").value();
    record._type = node.attribute("type").value();
    record._user = node.attribute("user").value();
    record._category = node.attribute("slot").value();
    record._instruction = node.attribute("text").value();
    for (const pugi::xml_node& grade : node.children("grade")) {
        // A grade without a quality still adds a worth and a bonus below. An ornament can thus
        // have no qualities and yet a price at index 0.
        if (const pugi::xml_attribute quality = grade.attribute("quality")) {
            record._quality.emplace_back(quality.value());
            record.property.push_back(grade.attribute("base").as_int());
        }
        // The counts are matched to qualities by position, so in the table the grades with slots
        // must come first, without a gap between them.
        if (const pugi::xml_attribute slots = grade.attribute("gemSlots")) {
            record.stoneNum.push_back(slots.as_int());
        }
        record.worth.push_back(grade.attribute("worth").as_int());
        record.additionalProperty.push_back(readBonus(grade));
    }
    return record;
}

} // namespace

WornSlot getIndex(std::string_view category) {
    const auto* found = std::ranges::find(kSlotWords, category);
    // The offset in the word list doubles as the enum value: "sword" is at 5, which is
    // `kSlotSword`.
    return found == kSlotWords.end() ? kSlotNecklace : static_cast<WornSlot>(found - kSlotWords.begin());
}

std::string_view slotWord(WornSlot slot) {
    // Throws `std::out_of_range` for a value that is no slot, such as `kWornSlotCount`.
    return kSlotWords.at(slot);
}

Equipments& Equipments::getInstance() {
    static Equipments catalog;
    return catalog;
}

void Equipments::init() {
    // A second pass would append every record again and could move those that pieces already point
    // to.
    if (!records_.empty()) {
        return;
    }
    const pugi::xml_document table = wire::parsedTable("equipment");
    for (const pugi::xml_node& node : table.document_element().children("suit")) {
        suits_.push_back(readSuit(node));
    }
    for (const pugi::xml_node& node : table.document_element().children("item")) {
        records_.push_back(readRecord(node));
    }
}

const EquipmentData* Equipments::getEquipmentDataByID(int id) const {
    // From the back: the four keepsakes share the id 0, which means the last of them.
    const auto found = std::ranges::find(records_.rbegin(), records_.rend(), id, &EquipmentData::id);
    // Dereferencing the reverse iterator first gives the address of the element itself inside the
    // list.
    return found == records_.rend() ? nullptr : &*found;
}

const Suit* Equipments::getSuitByID(int itemIndex) const {
    const auto found = std::ranges::find_if(suits_, [itemIndex](const Suit& suit) {
        // Both ends belong to the set: icons 10 to 14 include 10 and 14 but not 15. Where ranges
        // overlap, the earlier set wins.
        return suit.firstIcon <= itemIndex && itemIndex <= suit.lastIcon;
    });
    return found == suits_.end() ? nullptr : &*found;
}

// Searches by the set's own id, whereas `getSuitByID` takes the icon number of a piece.
const Suit* Equipments::getSuitID(int suitId) const {
    const auto found = std::ranges::find(suits_, suitId, &Suit::_suitID);
    return found == suits_.end() ? nullptr : &*found;
}

} // namespace iron
