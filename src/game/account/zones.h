#pragma once

#include <string>
#include <vector>

namespace iron {

struct Zone {
    int id = 0;
    std::string name;

    /// With its name from the table; an id beyond the table has none.
    static Zone withId(int id);

    /// "1区 - 烽火连天".
    std::string label() const;
    /// What requests carry to name this zone's saves.
    std::string platformCode() const;
    /// The newest zone is marked as new, and so is the one before it, but never the first.
    bool isNew(int zoneCount) const { return id > 0 && id >= zoneCount - 2 && id < zoneCount; }
};

/// The three zones last started on this device.
class RecentZones {
public:
    /// Reads them from the device.
    RecentZones();

    /// Most recent first.
    const std::vector<Zone>& list() const { return zones_; }
    /// The zone that the menu offers.
    Zone preferred(int zoneCount) const;
    void recordStart(const Zone& zone);

private:
    std::vector<Zone> zones_;
    bool firstserver_ = true; ///< The device has no such store yet.
};

} // namespace iron
