#include "game/account/zones.h"

#include "platform/device_store.h"
#include "wire/body.h"
#include "wire/json.h"
#include "wire/tables.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <charconv>

namespace iron {
namespace {

using wire::Json;

constexpr std::string_view kStore = "ironoathServer";
constexpr std::size_t kRecentCount = 3;
constexpr int kMaxZoneId = 99'999;

const pugi::xml_document& Serverxml() {
    static const pugi::xml_document document = wire::parsedTable("zones");
    return document;
}

/// Nothing for an empty pair, or for whatever else a damaged store holds.
std::optional<Zone> zoneOf(const Json& pair) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
        return std::nullopt;
    }
    const auto text = pair[0].get<std::string>();
    int id = -1;
    std::from_chars(text.data(), text.data() + text.size(), id);
    return id >= 0 && id <= kMaxZoneId ? std::optional(Zone{id, pair[1].get<std::string>()}) : std::nullopt;
}

} // namespace

Zone Zone::withId(int id) {
    return {
        id,
        Serverxml().document_element().child(fmt::format("eq{}", id).c_str()).attribute("server").value()};
}

std::string Zone::label() const {
    return fmt::format("{}区 - {}", id + 1, name);
}

std::string Zone::platformCode() const {
    return id == 0 ? std::string(wire::kPlatformCode) : fmt::format("{}_{}", wire::kPlatformCode, id);
}

RecentZones::RecentZones() {
    const Json store = wire::parseJson(DeviceStore::read(kStore).value_or("")).value_or(Json());
    firstserver_ = !store.contains("server");
    if (firstserver_) {
        return;
    }
    for (const Json& pair : store["server"]) {
        const auto zone = zoneOf(pair);
        if (!zone || zones_.size() == kRecentCount) {
            break;
        }
        zones_.push_back(*zone);
    }
}

Zone RecentZones::preferred(int zoneCount) const {
    if (!zones_.empty()) {
        return zones_.front();
    }
    return Zone::withId(firstserver_ ? 0 : std::max(zoneCount, 1) - 1);
}

void RecentZones::recordStart(const Zone& zone) {
    if (!zones_.empty() && zones_.front().id == zone.id) {
        return;
    }
    // The old third always drops out, also when the second moves up and leaves its place empty.
    zones_.resize(std::min(zones_.size(), kRecentCount - 1));
    std::erase_if(zones_, [&](const Zone& recent) { return recent.id == zone.id; });
    zones_.insert(zones_.begin(), zone);

    Json pairs(kRecentCount, Json::array({"", ""}));
    for (std::size_t i = 0; i < zones_.size(); ++i) {
        pairs[i] = Json::array({std::to_string(zones_[i].id), zones_[i].name});
    }
    DeviceStore::write(kStore, wire::writeJson({{"server", pairs}}));
}

} // namespace iron
