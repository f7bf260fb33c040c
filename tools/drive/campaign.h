#pragma once

// A player who starts with nothing and plays the story to its end by touches alone: he fights, takes his
// cards, wears what drops, learns his skills, plays a level again when he is too weak for the next, then
// takes on the dungeons and one duel in the arena.

#include "drive/harness.h"

namespace iron::drive {

struct CampaignGoal {
    int role = 0;
    std::string account = "campaign";
    int lastLevel = 10; ///< The story level that ends the campaign.
    bool dungeons = true;
    bool duel = true;
    /// He gives up after so many stage entries, cleared or not.
    int mostEntries = 1500;
    /// Told of every stage entry and its end, for a log.
    std::function<void(const std::string&)> note;
};

struct CampaignReport {
    int heroLevel = 0;
    int highestLevel = 0;             ///< The highest story level cleared.
    std::vector<std::string> cleared; ///< Every stage cleared at least once, in order of the first clear.
    int entries = 0;                  ///< Stages entered from the map.
    int deaths = 0;                   ///< Each defeat, revived or not.
    int retries = 0;                  ///< Stages entered again after a loss.
    int replays = 0;                  ///< Stages cleared before, entered again to grow stronger.
    int piecesWorn = 0;
    int skillsLearned = 0;
    int advanced = 0; ///< Pieces that the smithy advanced to their next grade.
    int starAttempts = 0;
    int starsGained = 0;
    int daysWaited = 0; ///< Days skipped when a stage's plays for the day were spent.
    std::optional<bool> duelWon;
    bool finished = false; ///< Everything the goal asks for is done.
    std::string stoppedAt; ///< Why not, if it is not.
    long frames = 0;
};

/// Logs in to a new account, makes the hero in the first slot and plays. There must be no character yet.
CampaignReport playCampaign(Harness& game, const CampaignGoal& goal);

} // namespace iron::drive
