/*
 * Turns the server's JSON settings into a Settings value, and refuses the whole text at the first
 * thing that does not fit. settingsOfFolder() makes the file when it is missing and hands it to
 * loadSettings(), which reads it and calls parseSettings(); that gives each key to applySetting().
 * The small readers at the top check one value each and throw std::runtime_error through
 * require(), naming the setting or the text at fault. Settings that the file leaves out keep the
 * defaults of the type.
 */
#include "server/settings.h"

#include "server/database.h"

#include "wire/json.h"
#include "wire/tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <regex>
#include <sstream>

namespace iron::server {
namespace {

using wire::Json;

/// As many as have a name in the game.
constexpr int kMaxZones = 107;

void require(bool condition, std::string_view setting, std::string_view rule) {
    if (!condition) {
        throw std::runtime_error(fmt::format("\"{}\" {}", setting, rule));
    }
}

std::string text(const Json& value, std::string_view setting) {
    require(value.is_string(), setting, "must be a text");
    return value.get<std::string>();
}

// regex_match() must match the whole text, so a form needs no anchors. The forms wrapped in an
// optional or repeated group also let an empty text pass.
std::string textLike(const Json& value, std::string_view setting, const char* form, std::string_view rule) {
    std::string result = text(value, setting);
    require(std::regex_match(result, std::regex(form)), setting, rule);
    return result;
}

// The range is tested on the JSON number itself, before get<int>() could cut a larger one down to
// size. A number written with a fraction, even 3.0, is refused.
int number(const Json& value, std::string_view setting, int least, int most) {
    require(value.is_number_integer() && value >= least && value <= most, setting,
            fmt::format("must be a whole number from {} to {}", least, most));
    return value.get<int>();
}

// Hands back the argument itself, so callers can loop over the list without copying it; it must
// outlive the loop.
const Json& list(const Json& value, std::string_view setting) {
    require(value.is_array(), setting, "must be a list");
    return value;
}

std::string goods(const Json& value, std::string_view setting) {
    return textLike(value, setting, R"((\d{1,9}:\d{1,9}\|)*)", "must list goods like \"1001:500|1002:3|\"");
}

/// The game sends no code of another form.
std::string code(const Json& value) {
    std::string result = text(value, "code");
    const std::size_t size = result.size();
    // The thirteenth character says how many digits follow: "ABCDEFGHIJKL3123" has 3 there and 13
    // + 3 = 16 characters. The pattern is tested first, which makes sure that result[12] exists
    // and is a digit from 1 to 9.
    require(std::regex_match(result, std::regex("[!-~]{12}[1-9][0-9]+")) &&
                size == 13 + static_cast<std::size_t>(result[12] - '0'),
            result, "is no gift code: it takes 12 characters, a digit d, then d digits");
    return inCapitals(result);
}

GiftCode giftCode(const Json& entry) {
    require(entry.is_object() && entry.contains("code"), "giftCodes", "must hold objects with a \"code\"");
    GiftCode gift;
    for (const auto& [key, value] : entry.items()) {
        if (key == "code") {
            gift.code = code(value);
        } else if (key == "role") {
            gift.role = number(value, key, 0, 2);
        } else if (key == "sure") {
            gift.sure = goods(value, key);
        } else {
            // The last key left to allow, so an unknown or misspelt one is refused here instead of
            // being passed over.
            require(key == "random", key, "is not a setting of a gift code");
            for (const Json& choice : list(value, key)) {
                gift.random.push_back(goods(choice, key));
            }
        }
    }
    return gift;
}

// Codes arrive here already in capitals, so two that differ only in case count as the same one.
void addGiftCode(Settings& settings, GiftCode gift) {
    require(std::ranges::count(settings.giftCodes, gift.code, &GiftCode::code) == 0, gift.code,
            "is listed twice");
    settings.giftCodes.push_back(std::move(gift));
}

void addBarredAccount(Settings& settings, const Json& entry) {
    // Must come before entry["name"]: on a const object, that lookup is undefined for a missing
    // key.
    require(entry.is_object() && entry.contains("name"), "barredAccounts",
            "must hold objects with a \"name\"");
    // A name listed again replaces the earlier message. The default stands in only when "message"
    // is absent; one that is not a text is refused.
    settings.barredAccounts[text(entry["name"], "name")] =
        text(entry.value("message", Json("该账号已被封禁")), "message");
}

void applySetting(Settings& settings, const std::string& key, const Json& value) {
    if (key == "notice") {
        // The game takes an empty answer for no answer, and would wait at its start screen.
        settings.notice = text(value, key);
        require(!settings.notice.empty(), key, "must not be empty");
    } else if (key == "zoneCount") {
        settings.zoneCount = number(value, key, 1, kMaxZones);
    } else if (key == "startingTickets") {
        settings.startingTickets = number(value, key, 0, std::numeric_limits<int>::max());
    } else if (key == "newestVersion") {
        // The group is optional, so an empty text is accepted, as it is for the download address
        // below.
        settings.newestVersion =
            textLike(value, key, R"((\d{1,6}(\.\d{1,6})*)?)", "must read like \"1.0.3\"");
    } else if (key == "downloadUrl") {
        settings.downloadUrl = textLike(value, key, R"((https?://\S+)?)", "must be an http or https address");
    } else if (key == "giftCodes") {
        for (const Json& entry : list(value, key)) {
            addGiftCode(settings, giftCode(entry));
        }
    } else if (key == "trustedProxies") {
        for (const Json& entry : list(value, key)) {
            const std::string written = text(entry, key);
            const auto range = parseRange(written);
            require(range.has_value(), written,
                    "is no address or range of addresses, like \"127.0.0.1\", \"10.0.0.0/8\" or \"::1\"");
            settings.trustedProxies.push_back(*range);
        }
    } else {
        // Every other known key is handled above, so whatever is not this one is unknown and stops
        // the loading.
        require(key == "barredAccounts", key, "is not a setting");
        for (const Json& entry : list(value, key)) {
            addBarredAccount(settings, entry);
        }
    }
}

} // namespace

Settings parseSettings(std::string_view json) {
    Json root;
    try {
        root = Json::parse(json);
    } catch (const Json::exception& error) {
        // The library's exceptions do not derive from std::runtime_error, the only type that
        // loadSettings() catches to add the file's name.
        throw std::runtime_error(fmt::format("not valid JSON: {}", error.what()));
    }
    if (!root.is_object()) {
        throw std::runtime_error("the settings must be one JSON object");
    }
    Settings settings;
    for (const auto& [key, value] : root.items()) {
        applySetting(settings, key, value);
    }
    return settings;
}

Settings loadSettings(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) {
        throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    }
    std::ostringstream content;
    content << stream.rdbuf();
    try {
        return parseSettings(content.str());
    } catch (const std::runtime_error& error) {
        // Puts the file before the reason, as in: server.json: "zoneCount" must be a whole number
        // from 1 to 107.
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

// An existing server.json is read as it is and never written over; the sample is copied only when
// there is none.
Settings settingsOfFolder(const std::filesystem::path& dataDir) {
    const auto file = dataDir / "server.json";
    if (!exists(file)) {
        // Written aside first: half a file would stop every later start.
        const auto draft = dataDir / "server.json.new";
        requireWritableFolder(dataDir);
        // The flush brings out write errors, such as a full disk, while the stream can still be
        // tested. The temporary stream closes at the end of this condition, before the rename.
        if (!(std::ofstream(draft) << wire::table("server_settings") << std::flush)) {
            throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
        }
        rename(draft, file);
    }
    return loadSettings(file);
}

// Changes only the letters a to z, whatever the locale; digits, signs and other bytes stay as they
// are.
std::string inCapitals(std::string code) {
    for (char& c : code) {
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return code;
}

} // namespace iron::server
