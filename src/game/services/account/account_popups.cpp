/*
 * Runs the popups in which the player redeems a code, signs in, answers a yes or no question or
 * reads a notice of their account. The Describe methods tie view fields and click handlers to
 * names, and a handler ends in an action that the opener passed in the properties. Closing,
 * answering and the OK of a notice close the popup first and then run that action, while a
 * successful sign-in runs it before closing. Redeeming and signing in are handed to managers whose
 * answer may come after the popup has gone, so both callbacks check for that before they touch it.
 */
#include "game/services/account/account_popups.h"

#include "device/device.h"
#include "device/device_info.h"
#include "engine/core/strings.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text_input.h"
#include "game/foundation/remote/remote_values.h"
#include "game/foundation/service_locator.h"
#include "game/foundation/widgets/toast_message.h"
#include "game/foundation/widgets/zorla_button.h"
#include "game/foundation/widgets/zorla_text.h"
#include "game/services/account/redeem_manager.h"
#include "game/services/account/sign_in_manager.h"

namespace lanternook {

// Only the final popups are listed: QuestionPopup and AccountNoticePopup serve as their bases.
const ComponentTypes<RedeemPopup, SaveProgressPopup, ConsentPopup, DeleteAccountPopup, AccountDeletedPopup,
                     DeletionRefusedPopup, SignedOutPopup>
    Types;

namespace {

// Checked only to enable the OK button; the redeem handler passes on the text as it is.
constexpr std::size_t CodeLength = 6;
constexpr Color UnavailableTint{1, 1, 1, 0.4f};

// The toast is given the popup's parent node, not the popup's own.
void ShowToast(const IPopup& popup, std::string_view key, Action onShown = nullptr) {
    Service<ToastMessageController>().ShowToastMessage(popup.GetNode().Parent(), Localization::Get(key), nullptr,
                                                       ToastMessageTargetDirection::UP, std::move(onShown));
}

// Changes ASCII letters only, 'd' (100) to 100 - 97 + 65 = 68, 'D'. The bytes of other UTF-8
// characters pass unchanged, so the text stays valid and its character count the same.
char ToUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

bool CheckConnection(const IPopup& popup) {
    const bool isOnline = Device::Info().IsNetworkReachable();
    if (!isOnline)
        ShowToast(popup, "noConnectionToastMessageKey");
    return isOnline;
}

void RedeemPopup::Initialize() {
    _view.inputField->changed.Add(Bind(&RedeemPopup::OnInputFieldValueChanged));
}

void RedeemPopup::OnOpeningAnimationComplete() {
    _view.inputField->Focus();
    _properties.openAction();
}

// Enabling the popup does not by itself enable OK: with four characters typed, the close button
// comes back and OK stays dimmed.
void RedeemPopup::SetButtonsInteractable(bool interactable) {
    _view.closeButton->interactable = interactable;
    SetOkInteractable(interactable && CountCharacters(_view.inputField->GetText()) == CodeLength);
}

void RedeemPopup::SetOkInteractable(bool interactable) {
    _view.okButton->interactable = interactable;
    _view.okButton->bgImage->SetColor(interactable ? White : UnavailableTint);
}

void RedeemPopup::OnInputFieldValueChanged() {
    std::string code = _view.inputField->GetText();
    std::ranges::transform(code, code.begin(), ToUpper);
    // Written back only when a letter changed, so a change raised by SetText itself would find
    // nothing more to write. "ab12cd" becomes "AB12CD", and its six characters enable OK.
    if (code != _view.inputField->GetText())
        _view.inputField->SetText(code);
    SetOkInteractable(CountCharacters(code) == CodeLength);
}

// The callback is for refusals alone, and comes at once for a code already paid to this player. A
// grant reloads the game scene instead.
void RedeemPopup::RedeemButtonOnClick() {
    // The refusal is kept, as one that comes at a start is, until its toast has been shown whole: a stop before that
    // tells it at the next start. The popup may have gone with its scene by the time the answer comes.
    RedeemManager::Redeem(_view.inputField->GetText(), Unbound([popup = Ref<RedeemPopup>(this)] {
                              Service<SignInManager>().Notices().Tell(AccountNotice::CodeRefused);
                              // With the popup gone there is no toast and the notice is not marked
                              // as read, so it stays pending.
                              if (popup)
                                  ShowToast(*popup, "redeemPopupFailText", Unbound([] {
                                      Service<SignInManager>().NoticeRead(AccountNotice::CodeRefused);
                                  }));
                          }));
}

void RedeemPopup::CloseButtonOnClick() {
    _view.inputField->SetText("");
    CloseSelf();
    _properties.closeAction();
}

void RedeemPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Handle("RedeemButtonOnClick", Bind(&RedeemPopup::RedeemButtonOnClick));
    fields.Handle("CloseButtonOnClick", Bind(&RedeemPopup::CloseButtonOnClick));
}

void RedeemPopupView::Describe(Fields& fields) {
    fields("inputField", inputField);
    fields("closeButton", closeButton);
    fields("okButton", okButton);
}

// Remote values switch only these two buttons; the Apple and editor sign-ins are not touched here.
void SaveProgressPopup::Refresh() {
    _view.facebookLoginButton->SetActive(Remote().SignInConfig.FacebookLogin);
    _view.googleLoginButton->SetActive(Remote().SignInConfig.GoogleLogin);
}

void SaveProgressPopup::SignIn(SignInPlatform platform) {
    const auto onAnswer = [this](const SignInParameters& result) {
        // A failure leaves the popup open for another try. A success that comes after the player
        // closed it is ignored here, as closeCallback has already run and successCallback must not
        // follow it.
        if (!result.success || !IsOpen())
            return;
        _properties.successCallback();
        CloseSelf();
    };
    Service<SignInManager>().SignIn(platform, Bind(onAnswer));
}

void SaveProgressPopup::OnCloseButtonClicked() {
    CloseSelf();
    _properties.closeCallback();
}

void SaveProgressPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Handle("OnFacebookLoginButtonClicked", Bind([this] { SignIn(SignInPlatform::FACEBOOK); }));
    fields.Handle("OnGoogleLoginButtonClicked", Bind([this] { SignIn(SignInPlatform::GOOGLE); }));
    fields.Handle("OnAppleLoginButtonClicked", Bind([this] { SignIn(SignInPlatform::APPLE); }));
    fields.Handle("OnEditorLogIn", Bind([this] { SignIn(SignInPlatform::EDITOR); }));
    fields.Handle("OnCloseButtonClicked", Bind(&SaveProgressPopup::OnCloseButtonClicked));
}

void SaveProgressPopupView::Describe(Fields& fields) {
    fields("facebookLoginButton", facebookLoginButton);
    fields("googleLoginButton", googleLoginButton);
}

void QuestionPopup::AcceptButtonOnClick() {
    // When refused, the popup stays open and no callback runs. DeleteAccountPopup shows its
    // offline toast from within this check; declining has no such condition.
    if (!MayAccept())
        return;
    CloseSelf();
    _properties.acceptCallback();
}

void QuestionPopup::DeclineButtonOnClick() {
    CloseSelf();
    _properties.declineCallback();
}

void QuestionPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Handle("AcceptButtonOnClick", Bind(&QuestionPopup::AcceptButtonOnClick));
    fields.Handle("DeclineButtonOnClick", Bind(&QuestionPopup::DeclineButtonOnClick));
}

void QuestionView::Describe(Fields& fields) {
    // The name given here differs from the member's, so renaming the member must leave the string
    // alone.
    fields("ribbonText", headerText);
    fields("contentText", contentText);
}

// DeleteAccountPopup has no such step, so texts passed to it in the properties are not shown.
void ConsentPopup::Refresh() {
    _view.headerText->SetText(_properties.headerText);
    _view.contentText->SetText(_properties.contentText);
}

void AccountNoticePopup::OkButtonOnClick() {
    CloseSelf();
    _properties.okAction();
}

void AccountNoticePopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Handle("OkButtonOnClick", Bind(&AccountNoticePopup::OkButtonOnClick));
}

void AccountNoticePopupView::Describe(Fields& fields) {
    fields("okButton", okButton);
}

} // namespace lanternook
