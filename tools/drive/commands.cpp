/*
 * Takes one line of text, runs it against the game and answers with one line of JSON. execute puts
 * the line into Arguments, whose first word picks a handler from kCommands; the handler reads its
 * own words from the same stream, so the order of its reads is the syntax of the command. Handlers
 * read their words before they act, so a malformed line fails before it has changed the game.
 * Failures travel as exceptions up to execute, which turns them into an answer.
 */
#include "drive/commands.h"

#include "drive/campaign.h"
#include "drive/fight.h"
#include "drive/harness.h"
#include "drive/hero_shortcut.h"
#include "drive/tour.h"
#include "game/account/game_save_and_load.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/enemy/enemy_manager.h"
#include "game/hero/base_hero_entity.h"
#include "platform/key.h"
#include "platform/runtime.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <sstream>

namespace iron::drive {
namespace {

using Json = nlohmann::ordered_json;

/// What follows a command's name.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    template <class T>
    T next() {
        T value{};
        // Extraction fails alike at the end of the line and on a word that does not parse, hence
        // one message for both.
        if (!(words_ >> value)) {
            throw std::invalid_argument("an argument is missing or malformed");
        }
        return value;
    }

    template <class T>
    T nextOr(T fallback) {
        // Blanks are skipped first, so trailing spaces do not count as an argument. The fallback
        // replaces an absent word, not a bad one: "step" gives 1, "step x" throws. The end stays
        // reached, so several optional arguments in a row can take their fallbacks.
        return (words_ >> std::ws).eof() ? fallback : next<T>();
    }

    // Braces evaluate from left to right, so x is read before y; as arguments in parentheses the
    // two reads could come in either order.
    Point point() { return {next<double>(), next<double>()}; }

    /// The rest of the line, spaces and all.
    std::string rest() {
        // Skips the blanks in front and throws if nothing follows; getline then adds the remainder
        // with its inner spaces, or nothing after a single word.
        std::string text = next<std::string>();
        std::string more;
        std::getline(words_, more);
        return text + more;
    }

    template <class T>
    T choice(const std::map<std::string, T>& choices) {
        // The match is exact, case included. execute looks up the command itself this way too, so
        // a mistyped command and a mistyped argument give the same kind of error.
        const auto word = next<std::string>();
        const auto found = choices.find(word);
        if (found == choices.end()) {
            throw std::invalid_argument("unknown word: " + word);
        }
        return found->second;
    }

private:
    std::istringstream words_;
};

void touch(Harness& game, Arguments& arguments, Json&) {
    const int id = arguments.next<int>();
    const auto phase = arguments.choice<TouchPhase>(
        {{"down", TouchPhase::Began}, {"move", TouchPhase::Moved}, {"up", TouchPhase::Ended}});
    game.touch(id, phase, arguments.point());
}

void key(Harness& game, Arguments& arguments, Json&) {
    std::map<std::string, int> codes;
    for (int code = Key::BACKSPACE; code <= Key::F15; ++code) {
        std::string name = Key::name(code);
        // An argument ends at a blank, so a key's name must not contain one. The map takes the
        // name as Key spells it and in lower case.
        std::ranges::replace(name, ' ', '_');
        codes[name] = code;
        // The parameter is unsigned because tolower is undefined for a negative char.
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        codes[name] = code;
    }
    const int code = arguments.choice(codes);
    game.key(code, arguments.choice<bool>({{"down", true}, {"up", false}}));
}

void hero(Harness& game, Arguments& arguments, Json&) {
    // Read in a statement of its own: two reads within one call could happen in either order and
    // swap the numbers.
    const int role = arguments.next<int>();
    arriveAs(game, role, arguments.next<int>());
}

void tree(Harness& game, Arguments&, Json& answer) {
    Json& nodes = answer["nodes"] = Json::array();
    for (const Node* node : game.visibleNodes()) {
        // The casts give null for nodes of another kind, whose text or texture is then reported as
        // an empty string.
        const auto* field = dynamic_cast<const TextField*>(node);
        const auto* image = dynamic_cast<const Image*>(node);
        const Rect bounds = Harness::boundsOf(*node);
        nodes.push_back({{"name", node->name},
                         {"text", field ? field->text : ""},
                         {"texture", image && image->texture() ? image->texture()->name() : ""},
                         {"x", bounds.x},
                         {"y", bounds.y},
                         {"w", bounds.width},
                         {"h", bounds.height}});
    }
}

Json heroState(const BaseHeroEntity& hero) {
    const HeroData& data = hero.data;
    return {{"role", Consts::role},
            {"level", data.level()},
            {"hp", data.currentHP()},
            {"totalHP", data.totalHP()},
            {"totalMP", data.totalMP()},
            {"attack", data.attack()},
            {"defense", data.defense()},
            {"money", data.money()},
            {"openLevel", data.openLevel},
            {"x", hero.x},
            {"y", hero.y}};
}

void state(Harness&, Arguments&, Json& answer) {
    answer["world"] = Harness::world();
    answer["frame"] = AnimationClock::frame();
    answer["tickets"] = GameSaveAndLoad::getInstance().ticket();
    answer["hero"] = Consts::hero ? heroState(*Consts::hero) : Json();
    // Set before the early return, so that without a world the answer still holds an empty list.
    Json& enemies = answer["enemies"] = Json::array();
    if (!ChangeWorld::currentWorld) {
        return;
    }
    for (const Ptr<TBEntity>& entity : ChangeWorld::currentWorld->getType("enemy")) {
        // A cast to a reference throws on an entity of another type, which fails the command
        // instead of reading wrong memory.
        const auto& enemy = dynamic_cast<const EnemyManager&>(*entity);
        enemies.push_back({{"key", enemy.key},
                           {"state", stateName(enemy.state())},
                           {"hp", enemy.hp},
                           {"x", enemy.x},
                           {"y", enemy.y}});
    }
}

void stage(Harness& game, Arguments& arguments, Json&) {
    const auto stageKey = arguments.next<std::string>();
    const int mode = arguments.next<int>();
    enterStage(game, stageKey, mode, arguments.nextOr(1));
}

void fightCommand(Harness& game, Arguments& arguments, Json& answer) {
    // The frame limit is required. A fight that reaches it is reported as unfinished, not as an
    // error.
    const FightResult result = fight(game, arguments.next<int>());
    answer["outcome"] = outcomeName(result.outcome);
    answer["frames"] = result.frames;
}

/// ROLE [LAST_LEVEL [dungeons|story]]: a whole campaign from a new account, one line of the log per stage.
void campaign(Harness& game, Arguments& arguments, Json& answer) {
    CampaignGoal goal{.role = arguments.next<int>()};
    goal.lastLevel = arguments.nextOr(goal.lastLevel);
    // Just the word "story" switches off both the dungeons and the duel; another word leaves both
    // on.
    goal.dungeons = goal.duel = arguments.nextOr<std::string>("dungeons") != "story";
    // ordered_json keeps its keys in a vector, so adding a key can move the values and leave this
    // reference dangling. The other fields must therefore be added after playCampaign, when no
    // more notes come.
    Json& log = answer["log"] = Json::array();
    goal.note = [&log](const std::string& line) {
        log.push_back(line);
        std::cerr << line << std::endl;
    };
    const CampaignReport report = playCampaign(game, goal);
    answer["heroLevel"] = report.heroLevel;
    answer["highestLevel"] = report.highestLevel;
    answer["cleared"] = report.cleared;
    answer["entries"] = report.entries;
    answer["deaths"] = report.deaths;
    answer["retries"] = report.retries;
    answer["replays"] = report.replays;
    answer["piecesWorn"] = report.piecesWorn;
    answer["skillsLearned"] = report.skillsLearned;
    answer["advanced"] = report.advanced;
    answer["starAttempts"] = report.starAttempts;
    answer["starsGained"] = report.starsGained;
    answer["daysWaited"] = report.daysWaited;
    answer["duel"] = report.duelWon ? (*report.duelWon ? "won" : "lost") : "not fought";
    answer["finished"] = report.finished;
    answer["stoppedAt"] = report.stoppedAt;
    answer["frames"] = report.frames;
}

using Command = void (*)(Harness& game, Arguments& arguments, Json& answer);

// The handlers are plain function pointers, so a lambda in this table must not capture anything.
const std::map<std::string, Command> kCommands{
    {"step", [](Harness& game, Arguments& arguments, Json&) { game.step(arguments.nextOr(1)); }},
    {"tap", [](Harness& game, Arguments& arguments, Json&) { game.tap(arguments.point()); }},
    {"touch", touch},
    {"press", [](Harness& game, Arguments& arguments, Json&) { game.press(arguments.rest()); }},
    {"key", key},
    {"type", [](Harness& game, Arguments& arguments, Json&) { game.type(arguments.rest()); }},
    {"back", [](Harness& game, Arguments&, Json&) { game.back(); }},
    {"background", [](Harness&, Arguments&, Json&) { Runtime::setForeground(false); }},
    {"foreground", [](Harness&, Arguments&, Json&) { Runtime::setForeground(true); }},
    {"clock",
     [](Harness& game, Arguments& arguments, Json&) { game.advanceClock(arguments.next<double>()); }},
    {"shot", [](Harness& game, Arguments& arguments, Json&) { game.shot(arguments.rest()); }},
    {"hero", hero},
    {"tree", tree},
    {"state", state},
    {"stage", stage},
    {"fight", fightCommand},
    {"campaign", campaign},
    {"tour",
     [](Harness& game, Arguments& arguments, Json& answer) {
         const auto folder = arguments.next<std::string>();
         answer["pictures"] = tour(game, folder, arguments.nextOr<std::string>(""));
     }},
};

} // namespace

std::string execute(Harness& game, const std::string& line) {
    Json answer{{"ok", true}};
    try {
        Arguments arguments(line);
        arguments.choice(kCommands)(game, arguments, answer);
    } catch (const std::exception& error) {
        // Replaces the whole answer, so fields that the handler had filled in before it failed are
        // dropped.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Asked after success and failure alike: an answer can have ok true and still carry errors.
    if (const auto errors = game.takeErrors(); !errors.empty()) {
        answer["errors"] = errors;
    }
    // Invalid UTF-8 is replaced because dump would otherwise throw, here outside the try. The
    // indent of -1 keeps the answer on one line.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace iron::drive
