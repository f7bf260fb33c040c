/*
 * Checks how the server reads its settings: once through a data folder that starts out empty, and
 * once as bare JSON text that must be refused. A refusal has to carry a message that names the
 * setting or value at fault, so each bad text is paired with a piece of the expected message.
 */
#include "server/settings.h"

#include "common/scratch_folder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace iron::server {
namespace {

using testing::HasSubstr, testing::ThrowsMessage;

TEST(Settings, AFolderStartsFromTheSampleAndKeepsItsEdits) {
    const ScratchFolder folder;
    const Settings sample = settingsOfFolder(folder.path());
    EXPECT_THAT(sample.notice, HasSubstr(sample.giftCodes.at(0).code));
    EXPECT_EQ(sample.startingTickets, 0);

    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // folder is read again.
    std::ofstream(folder.path() / "server.json") << R"({"zoneCount": 9})";
    EXPECT_EQ(settingsOfFolder(folder.path()).zoneCount, 9);
}

TEST(Settings, ABadSettingIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"{", "not valid JSON"},
        {"[]", "one JSON object"},
        {R"({"zonecount": 2})", "zonecount"},
        {R"({"zoneCount": 0})", "zoneCount"},
        {R"({"startingTickets": 3000000000})", "startingTickets"},
        {R"({"notice": ""})", "notice"},
        {R"({"newestVersion": "two"})", "newestVersion"},
        {R"({"downloadUrl": "file:///etc"})", "downloadUrl"},
        {R"({"giftCodes": [{"code": "ABCDEFGHIJKL21"}]})", "ABCDEFGHIJKL21"},
        {R"({"giftCodes": [{"code": "ABCDEFGHIJKL11", "sure": "1001:5"}]})", "sure"},
        {R"({"giftCodes": [{"code": "ABCDEFGHIJKL11"}, {"code": "abcdefghijkl11"}]})", "twice"},
        {R"({"barredAccounts": ["cao"]})", "barredAccounts"},
        {R"({"trustedProxies": "127.0.0.1"})", "trustedProxies"},
        {R"({"trustedProxies": [1]})", "trustedProxies"},
        {R"({"trustedProxies": ["127.0.0.1", "localhost"]})", "\"localhost\" is no address"},
        {R"({"trustedProxies": ["10.0.0.0/33"]})", "10.0.0.0/33"},
        {R"({"trustedProxies": ["10.0.0.1/8"]})", "10.0.0.1/8"},
        {R"({"trustedProxies": ["[::1]"]})", "[::1]"},
    };
    // The number 3000000000 is past 2147483647, the largest 32-bit signed integer. The two gift
    // codes differ in case alone, yet must count as the same code.
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { parseSettings(bad.first); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(bad.second)));
    }
}

} // namespace
} // namespace iron::server
