#pragma once

#include "game/foundation/events/event_key.h"

#include <string>

namespace lanternook {

struct SignInEventParameters {
    std::string platform;
    std::string id;
};
/// The player has signed in, and who they are has been stored.
struct SignInEvent : EventKey<SignInEventParameters> {};

/// The account is gone from the server. The stored data are wiped right after this.
struct DeleteAccountSuccessEvent : EventKey<> {};

/// What the player is to be told of their account.
enum class AccountNotice {
    /// The deletion asked for at an earlier start is done. This device is wiped once the player has read it.
    Deleted,
    /// The server refused to delete it, and it stays as it was.
    NotDeleted,
    /// Another device has deleted it, and this one has signed out and plays on with its own progress.
    DeletedElsewhere,
    /// A code that waited for the server's answer since an earlier start was refused.
    CodeRefused,
};

struct AccountNoticeEventParameters {
    AccountNotice notice = AccountNotice::Deleted;
};
/// The player is to be told something of their account. It waits in `AccountNotices::Pending` until they have read
/// it, for a screen that was not there to hear this.
struct AccountNoticeEvent : EventKey<AccountNoticeEventParameters> {};

} // namespace lanternook
