/*
 * Carries out what leaves the game: signing in, asking for a review, sharing and opening
 * addresses. The first two go through Dialogs, with a scripted answer or the player's own. The
 * other two write to the call log and hand a file or an address to the desktop's opener, after
 * narrowing what the caller passed in.
 */
#include "device/local/local_outward.h"

#include "device/local/answers.h"
#include "device/local/desktop.h"
#include "device/local/dialogs.h"
#include "device/local/files.h"
#include "device/local/local_info.h"
#include "device/local/script.h"
#include "engine/core/strings.h"
#include "engine/storage/player_folder.h"

#include <algorithm>

namespace lanternook {
namespace {

constexpr const char* SystemOpener = "xdg-open";

/// The name comes from content, so it must not decide the folder, nor the program that opens the file.
std::filesystem::path SharedPicturePath(const std::string& fileName) {
    // Drops folders and extension alike: "../tools/photo.sh" ends up as "photo.png" in the share
    // folder, and an empty name as "picture.png".
    const std::string stem = std::filesystem::path(fileName).stem().string();
    return absolute(PlayerFolder::Path()) / "share" / ((stem.empty() ? "picture" : stem) + ".png");
}

/// A mail program takes more than a subject and a body from the address, and some attach whatever file it names, so
/// an address from the settings may carry those two and nothing else.
bool IsPlainMail(std::string_view address) {
    const std::size_t query = address.find('?');
    if (query == std::string_view::npos)
        return true;
    return std::ranges::all_of(Split(address.substr(query + 1), '&'), [](const std::string& field) {
        // A field without an equals sign is refused. "Subject=Hi&body=Yes" passes, as case is
        // ignored, while "subject=Hi&attach=x" fails on its second field.
        const std::size_t equals = field.find('=');
        const std::string name = ToLower(field.substr(0, equals));
        return equals != std::string::npos && (name == "subject" || name == "body");
    });
}

} // namespace

void LocalSignIn::SignIn(SignInProvider provider, const Callback& onAnswer) {
    using enum DeviceScript::SignIn;
    const DeviceScript& script = DeviceScript::Get();
    const bool isSocial = provider == SignInProvider::Social;
    // When the player is asked, the id is derived from the device, so it is the same in each run
    // and differs between the two kinds of account. It is settled before the dialog opens, so a
    // later change of script doesn't affect it.
    const std::string id = script.signIn == Ask ? DerivedId(isSocial ? "social" : "phone") : script.userId;
    Dialogs::Open({.kind = DialogKind::SignIn,
                   .subjectKey = isSocial ? "signInSocialAccountKey" : "signInPhoneAccountKey",
                   .scriptedAnswer = script.signIn == Ask ? std::nullopt : std::optional(script.signIn == Succeed)},
                  Unbound([id, onAnswer = onAnswer.Pinned()](bool isAccepted) {
                      onAnswer(isAccepted ? std::optional(id) : std::nullopt);
                  }));
}

void LocalReview::Request(const ServiceCallback& onDone) {
    _isRequested = true;
    AnswerLater(onDone, ServiceResult{});
}

void LocalReview::Launch(const ServiceCallback& onDone) {
    // Launching uses up the request, so every launch needs a Request before it. The flag is set as
    // soon as Request is called, not when its answer arrives.
    if (!std::exchange(_isRequested, false)) {
        AnswerLater(onDone, ServiceResult{"no review was requested"});
        return;
    }
    CallLog::Add({"review", "launch"});
    const bool asks = DeviceScript::Get().review == DeviceScript::Review::Ask;
    // The callback takes no answer from the dialog: the caller gets the same empty result however
    // the player closes it.
    Dialogs::Open({.kind = DialogKind::Review, .scriptedAnswer = asks ? std::nullopt : std::optional(true)},
                  Unbound([onDone = onDone.Pinned()] { onDone({}); }));
}

void LocalShareSheet::Open(const ShareRequest& request, const Delegate<void(const ShareResult&)>& onClosed) {
    const bool hasPicture = !request.picture.empty();
    const std::string file = hasPicture ? SharedPicturePath(request.pictureFileName).string() : "";
    // Logged before the file is written, so the entry names the intended path even if saving
    // fails.
    CallLog::Add({"share", request.subject, Json::Map{{"text", request.text}, {"url", request.url}, {"file", file}}});

    // The test for a picture comes first, so nothing is written to an empty path. Sharing only
    // text or a link ends in a default ShareResult.
    const bool isSaved = hasPicture && ReplaceFile(file, request.picture);
    if (isSaved)
        StartDesktopProgram({SystemOpener, file});
    AnswerLater(onClosed, isSaved ? ShareResult{true, "share_folder"} : ShareResult{});
}

void LocalOpener::Open(const std::string& address) {
    // The comparison is case-sensitive. As the address must begin with one of these schemes, the
    // opener can't take it for an option or a local path. Refused addresses get a warning but no
    // call log entry.
    if (!address.starts_with("https://") && !address.starts_with("http://") && !address.starts_with("mailto:")) {
        Console::Warning(Format("'{}' is neither a web nor a mail address", address));
        return;
    }
    if (address.starts_with("mailto:") && !IsPlainMail(address)) {
        Console::Warning(Format("'{}' asks the mail program for more than a subject and a body", address));
        return;
    }
    CallLog::Add({"open_url", address});
    StartDesktopProgram({SystemOpener, address});
}

} // namespace lanternook
