#pragma once

#include "engine/core/object.h"
#include "game/services/account/account_deletion.h"
#include "game/services/account/account_events.h"
#include "game/services/account/account_notices.h"
#include "game/services/account/sign_in_providers.h"

#include <memory>
#include <optional>
#include <vector>

namespace lanternook {

/// Remembers who is signed in and keeps their progress on the game's server. Nothing is saved until the server has said
/// what it holds for that player, so a fresh device cannot overwrite the progress of another.
class SignInManager final : public Object {
public:
    SignInManager();

    /// A failed attempt also ends an earlier sign-in.
    void SignIn(SignInPlatform platform, const ISignIn::Callback& callback);
    /// The provider is not told.
    void SignOut();
    static bool IsSignedIn() { return !GetUserID().empty(); }
    static std::string GetUserID();
    static std::string GetPlatform();
    /// The session of the account signed in to, as the server counts it. None for a sign-in of the version before
    /// sessions, or while the load that follows the sign-in is not answered yet.
    static std::optional<int> GetSession();
    /// The load that follows the sign-in is not answered yet, so the session is not known.
    static bool IsSessionAwaited();
    /// The session that the answer to a load after a sign-in begins, when it is the server's word of what it holds.
    static std::optional<int> SessionBegunBy(const std::string& reply);
    static void SetFirebaseUserID();

    /// Asks until the server answers. If it is further than this device, its progress is taken and the scene made anew,
    /// once in a row: the load that the new scene makes keeps the device's progress whatever it hears. A deletion that
    /// was asked for and never answered is finished first; when it takes this device's data with it, the player is
    /// told, and the data go once they have read it. An account that another device has deleted is signed out of.
    void LoadUserProgress();
    void SaveUserProgress(const Action& afterwards = {});
    /// Loads again the further progress that waited for a win owed on this device, once that win is paid.
    void LoadProgressAfterOwedWin();
    bool CanSaveUser() const { return _canSaveUser && IsSignedIn(); }

    /// Wipes the account on the server, then this device, and quits. When the server refused, the player is told so,
    /// and that is all: `afterRefusalRead` follows their OK, if `isStillThere` holds as the refusal comes, so that it
    /// takes them back only to where they still are. When its answer was lost, or the server failed, nothing is
    /// shown; the device saves nothing more, and asks again every few seconds, and at each start, until the server has
    /// answered. Asked before the sign-in's load was answered, it waits for that answer, and goes with its session.
    void DeleteUser(const Action& afterRefusalRead, const Delegate<bool()>& isStillThere = {});
    /// The server refused a form of the account's session, as the account was deleted since: the device signs out of
    /// it, if it is still in that session, and tells the player once.
    void OnRefusedAsDeleted(const std::string& id, std::optional<int> session);

    std::vector<AccountNotice> PendingNotices() const { return _notices.Pending(); }
    void NoticeRead(AccountNotice notice) { _notices.Read(notice); }
    AccountNotices& Notices() { return _notices; }

private:
    void SignInCallback(const SignInParameters& result);
    /// Without `mayRemake`, a record further than this device is refused rather than taken.
    void LoadUserSuccessCallback(const std::string& reply, bool mayRemake);
    void LoadUserFailCallback();
    void SendUserProgress(const Action& afterwards);
    /// A load has said which session this is: a deletion asked before then goes now, and nothing is taken or saved;
    /// without one, the codes typed before then go. True when the deletion goes.
    bool OnSessionBegun();

    /// The server has said that another device deleted the account. Only the one signed in here is signed out of, and
    /// not one whose deletion this device has asked for itself: that is finished as such.
    void OnDeletedElsewhere(const std::string& id);

    std::unique_ptr<ISignIn> _signInHelper;
    ISignIn::Callback _callback;
    bool _canSaveUser = false;
    bool _isRetryPending = false;
    /// The server's further progress waits for a win still owed on this device, and is loaded again once it is paid.
    bool _isTakingWaiting = false;
    /// The server's progress has been taken and the scene is being made anew to show it. The first load that starts
    /// after that takes nothing further, so that no answer can make the scene anew again and again.
    bool _isSceneRemade = false;
    AccountNotices _notices;
    std::shared_ptr<AccountDeletion> _deletion;
};

} // namespace lanternook
