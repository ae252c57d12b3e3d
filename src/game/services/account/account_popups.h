#pragma once

#include "game/foundation/popups/popup.h"

namespace lanternook {

class TextInput;
class ZorlaButton;
class ZorlaTMPText;
enum class SignInPlatform;

/// Says so in a toast over the popup when the device is offline.
bool CheckConnection(const IPopup& popup);

struct RedeemPopupView {
    void Describe(Fields& fields);

    Ref<TextInput> inputField;
    Ref<ZorlaButton> closeButton;
    Ref<ZorlaButton> okButton;
};

struct RedeemPopupProperties {
    Action openAction = nullptr;
    Action closeAction = nullptr;
};

/// Takes a code, and stays open until one is granted or the player gives up.
class RedeemPopup final : public Popup<RedeemPopupView, RedeemPopupProperties> {
public:
    void Describe(Fields& fields) override;

private:
    void Initialize() override;
    void OnOpeningAnimationComplete() override;
    void SetButtonsInteractable(bool interactable) override;

    void SetOkInteractable(bool interactable);
    void OnInputFieldValueChanged();
    void RedeemButtonOnClick();
    void CloseButtonOnClick();
};

struct SaveProgressPopupView {
    void Describe(Fields& fields);

    Ref<Node> facebookLoginButton;
    Ref<Node> googleLoginButton;
};

struct SaveProgressPopupProperties {
    Action openAction = nullptr;
    Action successCallback = nullptr;
    Action closeCallback = nullptr;
};

/// Offers the ways of signing in. A failed attempt leaves it open.
class SaveProgressPopup final : public Popup<SaveProgressPopupView, SaveProgressPopupProperties> {
public:
    void Describe(Fields& fields) override;

private:
    void Refresh() override;
    void OnOpeningAnimationComplete() override { _properties.openAction(); }

    void SignIn(SignInPlatform platform);
    void OnCloseButtonClicked();
};

struct QuestionView {
    void Describe(Fields& fields);

    Ref<ZorlaTMPText> headerText;
    Ref<ZorlaTMPText> contentText;
};

struct QuestionProperties {
    Action openAction = nullptr;
    Action acceptCallback = nullptr;
    Action declineCallback = nullptr;
    /// Read by `ConsentPopup` only.
    std::string headerText = {};
    std::string contentText = {};
};

/// Asks for a yes or a no, closes, and passes the answer on.
class QuestionPopup : public Popup<QuestionView, QuestionProperties> {
public:
    void Describe(Fields& fields) override;

private:
    virtual bool MayAccept() const { return true; }
    void OnOpeningAnimationComplete() override { _properties.openAction(); }

    void AcceptButtonOnClick();
    void DeclineButtonOnClick();
};

/// A question in the caller's words.
class ConsentPopup final : public QuestionPopup {
    void Refresh() override;
};

/// It cannot be accepted offline.
class DeleteAccountPopup final : public QuestionPopup {
    bool MayAccept() const override { return CheckConnection(*this); }
};

struct AccountNoticePopupView {
    void Describe(Fields& fields);

    Ref<ZorlaButton> okButton;
};

struct AccountNoticePopupProperties {
    Action okAction = nullptr;
};

/// Tells the player something of their account in the words of its layout, and goes on once they have read it.
class AccountNoticePopup : public Popup<AccountNoticePopupView, AccountNoticePopupProperties> {
public:
    void Describe(Fields& fields) override;

private:
    void OkButtonOnClick();
};

/// The server refused to delete the account, which stays as it was.
class DeletionRefusedPopup final : public AccountNoticePopup {};

/// Another device deleted the account, and this one has signed out of it.
class SignedOutPopup final : public AccountNoticePopup {};

/// Says that the account is gone, and lets the player read it before the game closes.
class AccountDeletedPopup final : public AccountNoticePopup {};

} // namespace lanternook
