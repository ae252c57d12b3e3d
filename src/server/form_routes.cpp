#include "server/form_routes.h"

#include "server/connections.h"
#include "server/database.h"
#include "server/redeem_codes.h"
#include "server/served_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <iostream>
#include <limits>
#include <map>
#include <mutex>
#include <set>

#include <fmt/format.h>
#include <httplib.h>

namespace lanternook {
namespace {

using Form = httplib::Request;

constexpr std::size_t LongestWord = 128;
constexpr const char* Done = "ok";
constexpr const char* NoSuchUser = "error: no such user";

/// Its text goes to the client, so it never quotes what the client sent.
struct Refusal : std::runtime_error {
    using runtime_error::runtime_error;
};

bool IsWordCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           std::string_view("-_.@:").find(c) != std::string_view::npos;
}

std::string Word(const Form& form, const char* field) {
    std::string value = form.get_param_value(field);
    if (value.empty() || value.size() > LongestWord || !std::ranges::all_of(value, IsWordCharacter))
        throw Refusal(fmt::format("bad {}", field));
    return value;
}

// A million levels is years of play at a level a minute, and keeps every sum of levels or counts far from overflow.
constexpr int MostOfAnyCount = 1'000'000;
/// Of a count that grows by one at a time, a deletion or a use, and of what a code grants: as far as a session, and a
/// number in the file of codes, can go.
constexpr int MostOfAnyTally = std::numeric_limits<int>::max();

/// A value in the records that the server never writes there, left by another program, say. It is read as no other
/// number: it is the server's own failure for each form that would read it, until the operator mends it. Its text says
/// which value it is, and is for the operator alone.
struct FaultInRecords : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A value as the operator is shown it: a text only as far as it is plain.
std::string Describe(const StoredValue& value) {
    constexpr std::size_t LongestShown = 32;
    switch (value.kind) {
    case StoredValue::Kind::Integer: return std::to_string(value.integer);
    case StoredValue::Kind::Real: return value.bytes;
    case StoredValue::Kind::Blob: return fmt::format("a blob of {} bytes", value.bytes.size());
    case StoredValue::Kind::Null: return "NULL";
    case StoredValue::Kind::Text: break;
    }
    std::string shown;
    for (const char c : std::string_view(value.bytes).substr(0, LongestShown))
        shown += c >= ' ' && c <= '~' ? std::string(1, c) : fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
    return fmt::format("'{}'{}", shown, value.bytes.size() > LongestShown ? "..." : "");
}

/// The whole number that `value` holds from `least` to `most`: stored as an integer, since the server writes no other.
/// `column` and `of` name it for the operator.
int Whole(const StoredValue& value, int least, int most, std::string_view column, std::string_view of) {
    if (value.kind != StoredValue::Kind::Integer || value.integer < least || value.integer > most)
        throw FaultInRecords(
            fmt::format("{} of {} is {}, not a whole number from {} to {}", column, of, Describe(value), least, most));
    return static_cast<int>(value.integer);
}

/// In SQL, whether the stored `column` is a whole number from `least` to `most`, as `Whole` reads one. A statement that
/// writes holds to it what it compares, so that it writes nothing because of a value that the server never writes; what
/// it did not write for is then read, and a value that is none is the server's failure.
std::string IsWholeInSql(std::string_view column, int least, int most) {
    return fmt::format("(typeof({0}) = 'integer' AND {0} BETWEEN {1} AND {2})", column, least, most);
}

/// A stored player's record, in the order that a load answers it, and the least of each; a save reads only its levels.
constexpr std::array RecordColumns{std::pair{"players.level", 1},   std::pair{"players.legendary", 0},
                                   std::pair{"players.endless", 0}, std::pair{"players.epic", 0},
                                   std::pair{"players.hint", 0},    std::pair{"players.rocket", 0}};
constexpr const char* SelectRecord = "SELECT level, legendary, endless, epic, hint, rocket FROM players WHERE id = ?";
constexpr const char* SelectLevels = "SELECT level, legendary, endless FROM players WHERE id = ?";

std::string Number(const Form& form, const char* field, int least = 0) {
    std::string value = Word(form, field);
    const char* const end = value.data() + value.size();
    int number = 0;
    const auto [stop, failure] = std::from_chars(value.data(), end, number);
    if (failure != std::errc{} || stop != end || number < least || number > MostOfAnyCount)
        throw Refusal(fmt::format("bad {}", field));
    return value;
}

class Forms {
public:
    Forms(const std::filesystem::path& folder, std::chrono::milliseconds databaseWait, int mostWaiting,
          int mostWaitingFromOneAddress)
        : _database(folder.empty() ? folder : folder / "players.sqlite", databaseWait, mostWaiting,
                    mostWaitingFromOneAddress),
          _codes(folder.empty() ? folder : folder / "redeem_codes.txt") {}

    Database& Records() { return _database; }

    /// Tells the operator of a fault in the records the first time a form meets it, so that one that stays until it
    /// is mended does not fill the log.
    void SayOnce(const std::string& path, const FaultInRecords& fault) {
        {
            const std::scoped_lock lock(_saidMutex);
            if (!_said.emplace(fault.what()).second)
                return;
        }
        std::cerr << fmt::format("{}: {}\n", path, fault.what());
    }

    // A redeem of a session begun before the account's latest deletion is refused as its save is: it takes no use and
    // records no grant, so that the account made anew since can still be granted the code. A form without a session is
    // of the session before any deletion; a device's own id, which no account deletes, is as it was.
    std::string Redeem(const Form& form) {
        const std::string code = Word(form, "code");
        const std::optional<int> session = SessionOf(form);
        if (form.has_param("id") && IsBeforeADeletion(Word(form, "id"), session.value_or(0)))
            throw Refusal("the account was deleted");
        if (!form.has_param("id") || !form.has_param("ask")) {
            const std::optional<RedeemCode> found = FindCode(code);
            if (!found || !TakeUse(code, found->uses))
                throw Refusal("no such code");
            return GrantReply(found->grants);
        }
        // An ask sent again, because its answer never reached the player, hears what was granted the first time. Any
        // other ask of a code that the player was granted, from a new install say, is refused as a used code is.
        const std::string player = Word(form, "id");
        const std::string ask = Word(form, "ask");
        if (auto granted = GrantedTo(code, player, ask))
            return GrantReply(*granted);
        const std::optional<RedeemCode> found = FindCode(code);
        if (!found)
            throw Refusal("no such code");
        if (TakeUseFor(code, player, ask, *found))
            return GrantReply(found->grants);
        // Both of two asks at once have found no grant; the other one took the use.
        if (auto granted = GrantedTo(code, player, ask))
            return GrantReply(*granted);
        throw Refusal("no such code");
    }

    // A device that has not heard of another's progress, or a save that comes late, never takes a player back. Behind
    // is the game's own order: the normal level, then normal and legendary together, then the loop level.
    // A save of a session begun before the account was deleted, which may have been on its way meanwhile or come from
    // a device that was never told, does not bring it back, nor write into the account made anew since.
    std::string Save(const Form& form) {
        static const std::string Upsert = fmt::format(
            "INSERT INTO players SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8 WHERE NOT EXISTS (SELECT 1 FROM deleted_players "
            "WHERE id = ?1 AND NOT ({} AND deletions <= CAST(?9 AS INTEGER))) "
            "ON CONFLICT (id) DO UPDATE SET "
            "platform = excluded.platform, level = excluded.level, legendary = excluded.legendary, "
            "endless = excluded.endless, epic = excluded.epic, hint = excluded.hint, rocket = excluded.rocket "
            "WHERE {} AND {} AND {} AND NOT (excluded.level < level OR "
            "excluded.level + excluded.legendary < level + legendary OR "
            "(excluded.level + excluded.legendary = level + legendary AND excluded.endless < endless)) RETURNING 1",
            IsWholeInSql("deletions", 1, MostOfAnyTally), IsWholeInSql("level", 1, MostOfAnyCount),
            IsWholeInSql("legendary", 0, MostOfAnyCount), IsWholeInSql("endless", 0, MostOfAnyCount));
        const std::vector<std::string> record{
            Word(form, "id"),          Word(form, "platform"),  Number(form, "level", 1),
            Number(form, "legendary"), Number(form, "endless"), Number(form, "epic"),
            Number(form, "hint"),      Number(form, "rocket"),  std::to_string(SessionOf(form).value_or(0))};
        if (!_database.Run(Upsert.c_str(), record).empty())
            return Done;
        // Nothing was written: the account was deleted, the stored record is further, or what the statement compared is
        // no number that the server writes.
        if (SessionOf(form).value_or(0) < DeletionsOf(record[0]))
            throw Refusal("the account was deleted");
        RecordOf(record[0], SelectLevels);
        throw Refusal("the stored progress is further");
    }

    // A deleted account stays deleted for every device signed in to it before, also once it is made anew. A session
    // begins with the load that follows a sign-in: its answer says which (only once the account has been deleted), and
    // the session's later forms carry it. A form without one is from before any deletion.
    std::string Load(const Form& form) {
        const std::string id = Word(form, "id");
        const bool isSignIn = IsSignIn(form);
        const std::optional<int> session = SessionOf(form);
        if (!isSignIn && IsBeforeADeletion(id, session.value_or(0)))
            throw Refusal("the account was deleted");
        const int deletions = DeletionsOf(id);
        const std::vector<int> row = RecordOf(id, SelectRecord);
        if (row.empty())
            return deletions == 0 ? NoSuchUser : fmt::format("{} (session {})", NoSuchUser, deletions);
        const std::string sessionMember = deletions == 0 ? "" : fmt::format(R"(,"Session":{})", deletions);
        return fmt::format(
            R"({{"Level":{},"LegendaryLevel":{},"EndlessLevel":{},"EpicLevel":{},"HintCount":{},"RocketCount":{}{}}})",
            row[0], row[1], row[2], row[3], row[4], row[5], sessionMember);
    }

    // A deletion asked again, because its answer was lost, is done as well, and takes nothing that was made since: the
    // account of its session is gone already. The deletion is counted, and its trigger takes the record with it in the
    // same statement. A form without a session deletes the account as it is, as the version before did.
    std::string Delete(const Form& form) {
        // One more than the most would be a count that no session can say.
        static const std::string Count =
            fmt::format("INSERT INTO deleted_players VALUES (?1, 1) ON CONFLICT (id) DO UPDATE SET "
                        "deletions = deletions + 1 WHERE {} AND deletions <= CAST(?2 AS INTEGER) RETURNING 1",
                        IsWholeInSql("deletions", 1, MostOfAnyTally - 1));
        const std::string id = Word(form, "id");
        const int session = SessionOf(form).value_or(std::numeric_limits<int>::max());
        if (!_database.Run(Count.c_str(), {id, std::to_string(session)}).empty())
            return Done;
        // Not counted: a session that the account is gone from already, unless the count is none, or as far as it goes.
        // Either would keep the record, and is never answered as done.
        const int deletions = DeletionsOf(id);
        if (session >= deletions)
            throw FaultInRecords(
                fmt::format("deleted_players.deletions of {} is {}, the most that it can count", id, deletions));
        return Done;
    }

private:
    /// The session a form was sent in, when it says: the number of deletions of the account before it began.
    static std::optional<int> SessionOf(const Form& form) {
        if (!form.has_param("session"))
            return std::nullopt;
        const std::string value = form.get_param_value("session");
        const char* const end = value.data() + value.size();
        int session = 0;
        const auto [stop, failure] = std::from_chars(value.data(), end, session);
        if (value.empty() || value.size() > 10 || !std::isdigit(static_cast<unsigned char>(value[0])) ||
            failure != std::errc{} || stop != end)
            throw Refusal("bad session");
        return session;
    }

    int DeletionsOf(const std::string& id) {
        const std::vector<StoredValue> row = _database.Run("SELECT deletions FROM deleted_players WHERE id = ?", {id});
        return row.empty() ? 0 : Whole(row[0], 1, MostOfAnyTally, "deleted_players.deletions", id);
    }

    /// The numbers of the player's record that `select` reads, in the order of `RecordColumns`; none without a record.
    std::vector<int> RecordOf(const std::string& id, const char* select) {
        const std::vector<StoredValue> row = _database.Run(select, {id});
        std::vector<int> numbers;
        for (std::size_t column = 0; column < row.size(); ++column)
            numbers.push_back(
                Whole(row[column], RecordColumns[column].second, MostOfAnyCount, RecordColumns[column].first, id));
        return numbers;
    }

    /// How often the code has been redeemed, when a use was not taken.
    void CheckUses(const std::string& code) {
        const std::vector<StoredValue> row = _database.Run("SELECT uses FROM redemptions WHERE code = ?", {code});
        if (!row.empty())
            Whole(row[0], 0, MostOfAnyTally, "redemptions.uses", code);
    }

    /// Whether a session was begun before the account's latest deletion.
    bool IsBeforeADeletion(const std::string& id, int session) { return session < DeletionsOf(id); }

    /// Whether the load follows a sign-in: `signin` is 1. Without the field, or with 0, it does not.
    static bool IsSignIn(const Form& form) {
        if (!form.has_param("signin"))
            return false;
        const std::string value = form.get_param_value("signin");
        if (value != "0" && value != "1")
            throw Refusal("bad signin");
        return value == "1";
    }

    // A file of codes that is no plain file of codes, or a malformed line, refuses the code as one that is not there,
    // and the operator hears why. One that the system would not read is the server's own failure.
    std::optional<RedeemCode> FindCode(const std::string& code) const {
        try {
            return FindRedeemCode(_codes, code);
        } catch (const UnreadableServedFile&) {
            throw;
        } catch (const std::runtime_error& failure) {
            std::cerr << fmt::format("/redeem.php: {}\n", failure.what());
            throw Refusal("no such code");
        }
    }

    // One statement, so that two players cannot both take the last use.
    bool TakeUse(const std::string& code, int limit) {
        static const std::string Count =
            fmt::format("INSERT INTO redemptions VALUES (?, 1) ON CONFLICT (code) DO UPDATE SET uses = uses + 1 "
                        "WHERE {} AND uses < CAST(? AS INTEGER) RETURNING uses",
                        IsWholeInSql("uses", 0, MostOfAnyTally));
        if (limit <= 0)
            return false;
        if (!_database.Run(Count.c_str(), {code, std::to_string(limit)}).empty())
            return true;
        CheckUses(code);
        return false;
    }

    static constexpr std::array RedeemerColumns{
        std::pair{"level", "Level"},          std::pair{"legendary", "LegendaryLevel"},
        std::pair{"endless", "EndlessLevel"}, std::pair{"hint", "Hint"},
        std::pair{"rocket", "Rocket"},        std::pair{"no_ad", "NoAd"}};

    static std::string GrantReply(const std::map<std::string, int>& grants) {
        std::string members;
        for (const auto& [name, amount] : grants)
            members += fmt::format(R"({}"{}":{})", members.empty() ? "" : ",", name, amount);
        return "{" + members + "}";
    }

    /// What the player was granted for this ask of the code. Throws a refusal when the code was granted to them for
    /// another ask. A grant of the version before asks, which kept none, is the first ask's: its answer may have been
    /// lost, and the player never paid.
    std::optional<std::map<std::string, int>> GrantedTo(const std::string& code, const std::string& player,
                                                        const std::string& ask) {
        const std::vector<StoredValue> row =
            _database.Run("SELECT level, legendary, endless, hint, rocket, no_ad, ask IS ?3, "
                          "ask IS NULL FROM redeemers WHERE code = ?1 AND player = ?2",
                          {code, player, ask});
        if (row.empty())
            return std::nullopt;
        const bool isThisAsk = row[RedeemerColumns.size()].integer == 1;
        const bool isAskedBefore = row[RedeemerColumns.size() + 1].integer == 0;
        if (!isThisAsk && isAskedBefore)
            throw Refusal("no such code");
        std::map<std::string, int> grants;
        for (std::size_t column = 0; column < RedeemerColumns.size(); ++column)
            grants[RedeemerColumns[column].second] =
                Whole(row[column], 0, MostOfAnyTally, fmt::format("redeemers.{}", RedeemerColumns[column].first),
                      fmt::format("{} for {}", code, player));
        if (!isThisAsk)
            _database.Run("UPDATE redeemers SET ask = ?3 WHERE code = ?1 AND player = ?2 AND ask IS NULL",
                          {code, player, ask});
        return grants;
    }

    // One statement, so that two players cannot both take the last use, nor one player two uses. The table's trigger
    // counts the use.
    bool TakeUseFor(const std::string& code, const std::string& player, const std::string& ask,
                    const RedeemCode& found) {
        static const std::string Take =
            fmt::format("INSERT INTO redeemers (code, player, ask, level, legendary, endless, hint, rocket, no_ad) "
                        "SELECT ?1, ?2, ?3, ?5, ?6, ?7, ?8, ?9, ?10 WHERE NOT EXISTS (SELECT 1 FROM redemptions "
                        "WHERE code = ?1 AND NOT ({} AND uses < CAST(?4 AS INTEGER))) "
                        "ON CONFLICT DO NOTHING RETURNING 1",
                        IsWholeInSql("uses", 0, MostOfAnyTally));
        std::vector<std::string> values{code, player, ask, std::to_string(found.uses)};
        for (const auto& [column, name] : RedeemerColumns)
            values.push_back(std::to_string(found.grants.at(name)));
        if (found.uses <= 0)
            return false;
        if (!_database.Run(Take.c_str(), values).empty())
            return true;
        CheckUses(code);
        return false;
    }

    Database _database;
    std::filesystem::path _codes;
    std::mutex _saidMutex;
    /// The faults in the records that the operator has been told of.
    std::set<std::string> _said;
};

using Answer = std::string (Forms::*)(const Form&);

// Any other failure is the server's own, and is answered with its status; whatever the form did is undone.
std::string Reply(Forms& forms, Answer answer, const Form& form) {
    return forms.Records().Answer(
        [&] {
            try {
                return (forms.*answer)(form);
            } catch (const Refusal& refusal) {
                return fmt::format("error: {}", refusal.what());
            }
        },
        form.remote_addr, answer == &Forms::Save || answer == &Forms::Delete);
}

// The game reads the body of no other status, so a form too large to reach its handler is refused with 200 as well.
void RefuseOversizedForm(const Form& form, httplib::Response& response) {
    constexpr int Ok = 200;
    constexpr int TooLarge = 413;
    if ((response.status != TooLarge && !IsRequestCutOff()) || !form.path.ends_with(".php"))
        return;
    response.status = Ok;
    response.set_content("error: too large", "text/plain");
}

} // namespace

void AddFormRoutes(httplib::Server& http, const std::filesystem::path& folder, std::chrono::milliseconds databaseWait,
                   int mostWaiting, int mostWaitingFromOneAddress) {
    const auto forms = std::make_shared<Forms>(folder, databaseWait, mostWaiting, mostWaitingFromOneAddress);
    const auto add = [&](const std::string& name, Answer answer) {
        http.Post("/" + name + R"(\.php)", [forms, answer](const Form& form, httplib::Response& response) {
            try {
                response.set_content(Reply(*forms, answer, form), "text/plain");
            } catch (const FaultInRecords& fault) {
                // Answered as every failure of the server's own is.
                constexpr int Unavailable = 503;
                forms->SayOnce(form.path, fault);
                response.status = Unavailable;
                response.set_content("the server failed", "text/plain");
            }
        });
    };
    add("redeem", &Forms::Redeem);
    add("saveuserv2", &Forms::Save);
    add("loaduser", &Forms::Load);
    add("deleteuser", &Forms::Delete);
    http.set_error_handler(httplib::Server::Handler(RefuseOversizedForm));
}

} // namespace lanternook
