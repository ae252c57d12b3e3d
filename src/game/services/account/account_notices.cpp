#include "game/services/account/account_notices.h"

#include "engine/core/console.h"
#include "engine/core/strings.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/prefs/pref.h"

#include <algorithm>
#include <array>

namespace lanternook {
namespace {

/// The names of the notices that are stored. Whatever else a stored list holds is no notice of this game's, and is
/// dropped; above all it can never say that the account was deleted, which would wipe the device.
constexpr std::array<std::pair<AccountNotice, std::string_view>, 3> Stored{{
    {AccountNotice::NotDeleted, "NotDeleted"},
    {AccountNotice::DeletedElsewhere, "DeletedElsewhere"},
    {AccountNotice::CodeRefused, "CodeRefused"},
}};

/// Each name once, and the commas between them: of a longer list, which the game never writes, no more is read.
constexpr std::size_t LongestList = [] {
    std::size_t length = Stored.size() - 1;
    for (const auto& [notice, name] : Stored)
        length += name.size();
    return length;
}();

/// The notices that wait for the player's OK, by name, separated by commas, in the order told.
constexpr TextPref StoredNotices{"zorla_account_notices", "", LongestList};

std::string Names(const std::vector<AccountNotice>& notices) {
    std::string names;
    for (const AccountNotice notice : notices) {
        const auto known = std::ranges::find(Stored, notice, &std::pair<AccountNotice, std::string_view>::first);
        if (known != Stored.end())
            names += (names.empty() ? "" : ",") + std::string(known->second);
    }
    return names;
}

void Store(const std::vector<AccountNotice>& notices) {
    StoredNotices.Set(Names(notices));
}

/// A list that the game would not have written is stored again as it is read, so that it is told of once in the log.
std::vector<AccountNotice> ReadStored() {
    std::vector<AccountNotice> notices;
    const std::string stored = StoredNotices.Get();
    for (const std::string& name : Split(stored, ',')) {
        const auto known = std::ranges::find(Stored, name, &std::pair<AccountNotice, std::string_view>::second);
        if (known != Stored.end() && std::ranges::find(notices, known->first) == notices.end())
            notices.push_back(known->first);
    }
    if (Names(notices) != stored) {
        Console::Warning(Format("[AccountNotices] The stored notices hold more than the game's own, which are kept: {}",
                                Names(notices)));
        Store(notices);
    }
    return notices;
}

} // namespace

void AccountNotices::Tell(AccountNotice notice, const Action& afterwards) {
    const auto kept = std::ranges::find(_afterwards, notice, &std::pair<AccountNotice, Action>::first);
    if (afterwards) {
        if (kept != _afterwards.end())
            kept->second = afterwards;
        else
            _afterwards.emplace_back(notice, afterwards);
    }
    const std::vector<AccountNotice> pending = Pending();
    if (std::ranges::find(pending, notice) != pending.end() || (notice != AccountNotice::Deleted && _isDeletionTold))
        return;
    if (notice == AccountNotice::Deleted) {
        _isDeletionTold = true;
    } else {
        std::vector<AccountNotice> stored = ReadStored();
        stored.push_back(notice);
        Store(stored);
    }
    GlobalBus().Fire<AccountNoticeEvent>({.notice = notice});
}

std::vector<AccountNotice> AccountNotices::Pending() const {
    if (_isDeletionTold)
        return {AccountNotice::Deleted};
    return ReadStored();
}

void AccountNotices::Read(AccountNotice notice) {
    const std::vector<AccountNotice> pending = Pending();
    if (std::ranges::find(pending, notice) == pending.end())
        return;
    if (notice == AccountNotice::Deleted) {
        _isDeletionTold = false;
    } else {
        std::vector<AccountNotice> stored = ReadStored();
        std::erase(stored, notice);
        Store(stored);
    }
    const auto kept = std::ranges::find(_afterwards, notice, &std::pair<AccountNotice, Action>::first);
    if (kept == _afterwards.end())
        return;
    const Action afterwards = kept->second;
    _afterwards.erase(kept);
    afterwards();
}

} // namespace lanternook
