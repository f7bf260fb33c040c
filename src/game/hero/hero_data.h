#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace iron {

class BaseHeroEntity;
class PackageData;
struct CarriedFields;
enum class SkillSlot;

/// What the worn gems add up to. No gem fills the regeneration, dodge and
/// lifesteal entries yet.
struct GemValues {
    double hp = 0; ///< Fractions of the stat, like mp, attack, defense and dodge.
    double mp = 0;
    double attack = 0;
    double revertHP = 0; ///< Points per second.
    double revertMP = 0;
    double defense = 0;
    double speed = 0; ///< Units per frame.
    double crit = 0;
    double dodge = 0;
    double bloodThirsty = 0;
};

/// The tier, 1 to 5, of a VIP code; 0 for a code that is none.
int vipTier(int vipCode);

/// Everything known about a character apart from its body on screen. The
/// player's hero and an arena opponent each own one. Derived values are worked
/// out at every read, so a change shows at once.
class HeroData {
public:
    static constexpr int kMaxAP = 100;
    static constexpr int kScoreCount = 21;
    static constexpr int kCountedStages = 13;

    HeroData();
    HeroData(const HeroData&) = delete;
    HeroData& operator=(const HeroData&) = delete;

    // Identity and links.
    std::string name = "玩家"; ///< Shown over an arena opponent's head.
    BaseHeroEntity* hero = nullptr;
    std::shared_ptr<PackageData> bagsData; ///< Never null.
    int saveid = 0;                        ///< This character's key on the arena's boards.

    // Base and growth stats, set by the hero from its role.
    int initHP = 1;
    int growHP = 1;
    int initMP = 1;
    int growMP = 1;
    int initAttack = 0;
    int growAttack = 0;
    int initDefense = 0;
    double growDefense = 0;

    // Progress.
    int level() const { return level_; }
    void setLevel(int value);
    double currentEXP() const { return currentEXP_; }
    /// Gains every level that the experience pays for.
    void setCurrentEXP(double value);
    int openLevel = 1; ///< Highest story level unlocked.
    int skillpoint = 1;
    int resetskillnum = 1; ///< One more than today's paid skill resets.
    int buyskillpointnum = 0;
    int cultureNum = 1; ///< Training points.

    // Sums over the worn equipment and its sets.
    double additionalAttackPower = 0;
    double additionalResistance = 0;
    double additionalResistancePercentage = 0;
    double additionalHealthPoint = 0;
    double additionalManaPoint = 0;
    double additionalCrit = 0;
    double additionalMiss = 0;
    double additionalHealthPointRegeneration = 0;
    double additionalManaPointRegeneration = 0;
    double additionalMoveSpeed = 0;
    double additionalAngerPercentage = 0;
    double addHealthSkillPoint = 0;
    double addLuckyPoint = 0;
    double addBloodThirsty = 0;

    // Set effects and their state within one stage.
    bool addHealthregain = false; ///< Emergency heals.
    bool addInvincible = false;
    bool addCrazy = false;   ///< Liu Bei's frenzy.
    bool addRevival = false; ///< Guan Yu's second life.
    bool isCrazy = false;
    bool isRevival = false;
    bool isInvincibel = false;
    int addHealthregainNum = 0;

    // Buffs for a full set of 5-, 7- and 9-star pieces.
    double addbuffhp = 0;
    double addbuffattack = 0;
    double addbuffbaoji = 0;

    GemValues stoneproperty;
    /// Rebuilds `stoneproperty` from the gems in the worn items.
    void Getstoneproperty();

    // Values of the three heroes' buff skills.
    double skillShenjiaPoint = 1;
    double skillWuliPoint = 1;
    double skillBloodThirsty = 0;

    // Training bonuses.
    double cultureAttack = 0;
    double cultureDefense = 0;
    double cultureHp = 0;
    double cultureMp = 0;

    // Live values. The setters keep them in range and refresh the HUD.
    double currentHP() const { return currentHP_; }
    /// Kills the hero at 0, and sets off the emergency heal and the invincibility
    /// of worn sets.
    void setCurrentHP(double value);
    double currentMP() const { return currentMP_; }
    void setCurrentMP(double value);
    double currentAP() const { return currentAP_; }
    void setCurrentAP(double value);

    // Derived values.
    int totalHP() const;
    int totalMP() const;
    double attack() const;
    double defense() const;
    double crit() const;
    double dodge() const;
    double speed() const;
    double revertHP() const;
    double revertMP() const;
    double equPossibility() const; ///< Factor of the drop chances.
    double totalEXP() const;       ///< Experience needed to leave the present level.
    double vipAppand() const;      ///< VIP factor of the stats.
    double vipExpAppand() const;   ///< VIP factor of experience.
    double AngerPercentage() const { return additionalAngerPercentage; }
    double bloodThirsty() const { return skillBloodThirsty + addBloodThirsty; }
    double Stonebloodthirsty() const { return stoneproperty.bloodThirsty; }
    int pkAllWin() const { return pk1Vs1Win; }
    int pkAllLost() const { return pk1Vs1Lost; }
    int pkAllTotalScore() const { return pk1Vs1Score; }

    // VIP.
    int vip = 0;            ///< 0, or 11 to 15 or 21 to 25; the last digit is the tier.
    double vipBuyTimer = 0; ///< Milliseconds since the epoch.

    // Currencies and revives.
    int money() const { return money_; }
    void setMoney(int value) { money_ = value < 0 ? 0 : value; }
    int prestige = 0;
    int reviveGold = 10;
    int freeReviveNum = 0;
    bool getReviveGoldBool = true; ///< The day's first boss still gives a revive coin.
    /// Device year, month from 0, day, hour, minute and second of the last daily
    /// revive check.
    std::vector<int> getReviveGoldTime{0, 0, 0};
    std::uint32_t currentSoul = 0;

    // Best scores in modes 1, 2 and 3, by the stage's `levelIndex` - 1.
    std::array<int, kScoreCount> easyScore{};
    std::array<int, kScoreCount> highestScore{};
    std::array<int, kScoreCount> hardScore{};
    /// By stage number - 1; the middle entry counts today's plays.
    std::array<std::array<int, 3>, kCountedStages> levelTotalTime{};
    std::string fbReplyTime; ///< Last clear of the second dungeon: six numbers
                             ///< joined by ":".
    bool firstEnterFb5 = false;
    bool baimafubenopen = false; ///< The fifth dungeon is open.

    // Rank boards (rank_record.cpp).
    std::string rankUploadUID;
    std::string rankUploadUname;
    bool isCommit = false; ///< Registered on the arena's ladder.
    /// Combat power.
    int rankScore() const;
    /// The rank record: the text by which other players know this character.
    std::string rankOb() const;

    // Arena.
    int pknum = 2;       ///< Challenges left.
    int pk1Vs1Score = 5; ///< Merit.
    int pk1Vs1Win = 0;
    int pk1Vs1Lost = 0;
    double pkhuifuTime = 0;       ///< When the first challenge was spent, in milliseconds.
    bool TodayPkcanlinqu = false; ///< Today's rank reward is unclaimed.
    bool levelGiftTime = false;   ///< Today's merit exchange is still open.

    // Sign-in, lottery and shop.
    std::string signTime; ///< Server month (from 0) and day of the last day
                          ///< change, joined by ".".
    int signNum = 1;
    std::array<bool, 9> signlinqu{};
    int todaylotterynum = 1;
    bool isNewday = false;
    std::vector<std::string> tejiaarr; ///< Keys of today's two specials.
    std::array<bool, 2> istejiabuy{};
    int shopUpdateNum = 5;

    bool isyaogan = true; ///< Joystick rather than arrow buttons.

    // Kept in the save and read by nothing else.
    bool cultureGift = false;
    int pkAllCurrentScore = 0;
    int pk1Vs1CurrentTime = 0;
    double pkTime = std::numeric_limits<double>::quiet_NaN();
    double pkRankGiftTime = 0;
    std::uint32_t towerTotalScore = 0;
    std::string remlotterytime;
    int newPlayer = 0;
    bool isError = false;
    /// The save's free-form values (task and tower lists, reserved fields),
    /// defined by the save code.
    std::shared_ptr<CarriedFields> carried;

private:
    double passive(SkillSlot slot) const;
    double classPassive(int role, double neutral) const;
    double dodgePassive() const;
    double critPassive() const;
    double attackPassive() const;
    double baseAttack() const;
    double baseDefense() const;
    // Without gems, buffs and training, as the rank boards count them.
    double calmAttack() const;
    double calmDefense() const;
    double calmCrit() const;
    double handicap(double player, double opponent) const;
    void applySetEffects();
    void gainLevel();

    int level_ = 1;
    int money_ = 0;
    double currentEXP_ = 0;
    double currentHP_ = 1;
    double currentMP_ = 0;
    double currentAP_ = 0;
};

} // namespace iron
