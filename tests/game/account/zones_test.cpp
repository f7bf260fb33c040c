/*
 * Checks how zones are named and which one a player is offered, against a device store kept in a
 * scratch folder. Starts are recorded through one RecentZones object and read through another, so
 * a fresh object plays the part of a restarted game.
 */
#include "game/account/zones.h"

#include "common/scratch_folder.h"
#include "platform/device_store.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace iron {
namespace {

class Zones : public testing::Test {
protected:
    // The folder is a member, so it already exists when this body asks for its path.
    Zones() { DeviceStore::setFolder(folder.path()); }

    ScratchFolder folder;
};

TEST_F(Zones, HaveLabelsCodesAndMarks) {
    EXPECT_EQ(Zone::withId(106).label(), "107区 - 指南攻北");
    EXPECT_EQ(Zone::withId(107).label(), "108区 - ");
    EXPECT_EQ(Zone::withId(0).platformCode(), "android_7185");
    EXPECT_EQ(Zone::withId(12).platformCode(), "android_7185_12");
    // A position in marks is a zone id: with 4 zones, ids 2 and 3 are new, and id 0 is not new at
    // any of these counts.
    for (const auto& [count, marks] : {std::pair{1, "....."}, {2, ".n..."}, {3, ".nn.."}, {4, "..nn."}}) {
        for (int id = 0; id < 5; ++id) {
            EXPECT_EQ(Zone::withId(id).isNew(count), marks[id] == 'n') << id << " of " << count;
        }
    }
}

TEST_F(Zones, TheLastThreeStartedSurviveARestart) {
    // After 5, 7 and 9, starting 3 pushes 5 out, while starting 7 again leaves only 7 and 9.
    const std::pair<int, std::vector<int>> cases[] = {
        {3, {3, 9, 7}}, {5, {5, 9, 7}}, {7, {7, 9}}, {9, {9, 7, 5}}};
    for (const auto& [started, expected] : cases) {
        // The cases share one folder, so the starts of the case before must go first.
        DeviceStore::erase("ironoathServer");
        for (const int id : {5, 7, 9, started}) {
            RecentZones().recordStart(Zone::withId(id));
        }
        const RecentZones recent;
        std::vector<int> ids;
        std::ranges::transform(recent.list(), std::back_inserter(ids), &Zone::id);
        EXPECT_EQ(ids, expected);
        EXPECT_EQ(recent.preferred(20).label(), Zone::withId(started).label());
    }
}

TEST_F(Zones, WithoutARecentOneANewDeviceGetsTheFirstAndAnyOtherTheNewest) {
    // Text that breaks off, as "[1," does, gives zone 0; a readable record whose entries name no
    // usable zone gives 7, the last of 8.
    const std::pair<const char*, int> cases[] = {{"", 0},
                                                 {"[1,", 0},
                                                 {R"({"server":[["",""],["",""],["",""]]})", 7},
                                                 {R"({"server":[["-4","x"],5]})", 7}};
    for (const auto& [store, id] : cases) {
        DeviceStore::write("ironoathServer", store);
        EXPECT_EQ(RecentZones().preferred(8).id, id) << store;
    }
}

} // namespace
} // namespace iron
