/*
 * Looks up a short name in a table that is built once and sends the file it finds to the music
 * track or to an effect channel, depending on its kind. Two pieces of state link the calls:
 * `playing` keeps music from restarting when its name is asked for again, and `heroChannel` lets a
 * cry of pain stop the last swing. Muting changes the master volume alone, so requests are handled
 * the same way while muted.
 */
#include "game/assets/sound_manager.h"

#include "platform/audio.h"

#include <fmt/format.h>

#include <map>

namespace iron {
namespace {

constexpr double kMusicVolume = 0.5;

// Loop and Jingle are both music and differ in the repeat flag; Hurt is an Effect that first stops
// the hero's channel.
enum class Kind { Loop, Jingle, Effect, Hero, Hurt };

struct Sound {
    Kind kind;
    std::string file;
};

using Sounds = std::map<std::string, Sound, std::less<>>;

Sounds listSounds() {
    Sounds sounds{
        {"begin", {Kind::Loop, "start"}},           {"town", {Kind::Loop, "bgTown"}},
        {"over", {Kind::Jingle, "over"}},           {"wanma", {Kind::Effect, "wmbt"}},
        {"Role3_hit0", {Kind::Hero, "Role3_hit1"}}, {"Role3_hit2", {Kind::Hero, "Role3_hit1"}},
        {"Role3_hit5", {Kind::Hero, "Role3_hit4"}}, {"Role1BeHit", {Kind::Hurt, "role1BeHit"}},
        {"Role2BeHit", {Kind::Hurt, "role2BeHit"}}, {"Role3BeHit", {Kind::Hurt, "role2BeHit"}},
    };
    // `insert` keeps an entry that is already there, so a name listed above with a different file
    // would win.
    const auto addOwnName = [&](Kind kind, const std::string& name) { sounds.insert({name, {kind, name}}); };
    const auto addHero = [&](int hero, std::initializer_list<const char*> moves) {
        for (const char* move : moves) {
            addOwnName(Kind::Hero, fmt::format("Role{}_hit{}", hero, move));
        }
    };
    for (int stage = 1; stage <= 5; ++stage) {
        sounds[fmt::format("stage{}", stage)] = {Kind::Loop, fmt::format("bg{}", stage)};
    }
    for (const char* name : {"select", "levelUp", "gogogo", "BeattackByRole1", "BeattackByRole2"}) {
        addOwnName(Kind::Effect, name);
    }
    addHero(1, {"1", "2", "3", "4", "5", "6", "7", "8", "9_1", "9_2", "9_3"});
    addHero(2, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9_1", "9_2", "9_3", "9_4"});
    // Moves 0, 2 and 5 are left out because the table above maps them to the recordings of moves 1
    // and 4.
    addHero(3, {"1", "3", "4", "6", "7", "8", "9", "9_1"});
    return sounds;
}

const Sounds& sounds() {
    static const Sounds all = listSounds();
    return all;
}

// Empty until a first hero move sounds; a later move overwrites it, so a cry cuts off the newest
// one.
std::optional<Audio::Channel> heroChannel;

} // namespace

void SoundManager::play(std::string_view name) {
    const auto found = sounds().find(name);
    if (found == sounds().end()) {
        return;
    }
    const auto& [kind, file] = found->second;
    switch (kind) {
    case Kind::Loop:
    case Kind::Jingle:
        // `exchange` stores the new name and returns the old one in one step, so the same name
        // twice in a row leaves the track alone.
        if (std::exchange(playing, std::string(name)) != name) {
            Audio::setMusicVolume(kMusicVolume);
            Audio::playMusic(file, kind == Kind::Loop);
        }
        break;
    case Kind::Hero:
        heroChannel = Audio::play(file);
        break;
    case Kind::Hurt:
        if (heroChannel) {
            Audio::stop(*heroChannel);
        }
        // The cry now plays like an effect. Its channel is not kept, so a second cry does not cut
        // off the first.
        [[fallthrough]];
    case Kind::Effect:
        Audio::play(file);
    }
}

void SoundManager::controlSound() {
    soundStay = !soundStay;
    Audio::setMasterVolume(soundStay ? 1 : 0);
}

std::vector<std::string> SoundManager::names() {
    std::vector<std::string> all;
    for (const auto& [name, sound] : sounds()) {
        all.push_back(name);
    }
    return all;
}

} // namespace iron
