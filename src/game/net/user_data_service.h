#pragma once

#include "game/net/answers.h"
#include "platform/signal.h"
#include "platform/singleton.h"

namespace iron {

/// The game server's version check, notice, clock, saves, tickets, shop and PK ladder.
///
/// An answer goes to its signal here, which all listeners share, and then to the `reply` of the call that
/// asked. A failure goes to the `reply` alone. A refusal by the server is an answer like any other.
class UserDataService : public Singleton<UserDataService> {
public:
    Signal<const VersionAnswer&> QUERY_VISIONUP;
    Signal<const std::string&> NOTICE_SYSTEM;
    Signal<const std::string&> GET_TIME_SUCCESS;
    Signal<const UserDataAnswer&> QUERY_USERDATA_SUCCESS;
    Signal<const CommitAnswer&> COMMIT_USERDATA_SUCCESS;
    Signal<const TicketAnswer&> QUERY_TICKET_SUCCESS;
    Signal<const TicketAnswer&> ADD_TICKET_SUCCESS;
    Signal<const TicketAnswer&> MINUS_TICKET_SUCCESS;
    Signal<const PurchaseAnswer&> SHOP_GOODSBUY;
    Signal<const PvpEntries&> ADD_PVPINFO_SUCCESS;
    Signal<const PvpEntries&> QUERY_PVPINFO_SUCCESS;
    Signal<const PvpEntries&> COMMIT_PVPINFO_SUCCESS;
    Signal<const PvpEntries&> QUERY_PVPINFOBYLIMIT_SUCCESS;

    /// The platform code names the zone whose save is read and written.
    static void SetPlatform(std::string code) { platform_ = std::move(code); }
    static const std::string& platform() { return platform_; }

    static void VisionUp(const std::string& version, Reply<VersionAnswer> reply = {});
    static void GetNotice(Reply<std::string> reply = {});
    static void ToGetTime(Reply<std::string> reply = {});

    static void ToQueryUserData(const std::string& uid, Reply<UserDataAnswer> reply = {});
    /// A save that has had to wait names its `platform`, since another zone may have been chosen meanwhile.
    static void ToCommitUserData(const std::string& uid, const std::string& uname,
                                 const std::string& saveText, const std::string& platform = platform_,
                                 Reply<CommitAnswer> reply = {});

    static void ToQueryTicket(const std::string& uid, Reply<TicketAnswer> reply = {});
    /// The same call made again with the same `mark` is answered again and counted once; with no mark,
    /// every call counts.
    static void ToAddTicket(const std::string& uid, int amount, const std::string& mark = {},
                            Reply<TicketAnswer> reply = {});
    static void ToMinusTicket(const std::string& uid, int amount, const std::string& mark = {},
                              Reply<TicketAnswer> reply = {});
    /// The same call made again, mark and all, is answered again and charged once.
    static void BuySomthing(const std::string& uid, const std::string& goodsId, int count,
                            const std::string& mark, int spread = 0, Reply<PurchaseAnswer> reply = {});

    /// The answers of these three: whom the character may challenge, then its own row.
    static void ToAddPVPInfo(int board, const std::string& uid, const std::string& uname,
                             const std::string& rankRecord, int recordIndex, Reply<PvpEntries> reply = {});
    /// No rows for a character that is not on the ladder.
    static void ToQueryPVPInfo(int board, const std::string& uid, int recordIndex,
                               Reply<PvpEntries> reply = {});
    static void ToCommitPVPInfo(int board, const std::string& uid, int recordIndex,
                                const std::string& rankRecord, const std::string& beatenUid,
                                int beatenRecordIndex, Reply<PvpEntries> reply = {});
    /// Places count from 1.
    static void ToQueryPVPInfoByLimit(int board, int firstPlace, int count, Reply<PvpEntries> reply = {});

private:
    static inline std::string platform_;
};

} // namespace iron
