/*
 * Runs the settings popup: its switches, its rows and the popups reached from it. Initialize sets
 * the switches from stored preferences, Refresh picks the rows to show, and Describe ties handler
 * names to methods. Switch taps go through Flip, which animates the button and stores the new
 * value. Buttons that lead to another popup go through OpenFollowUp, which closes this one first;
 * the follow-up is given the pause action for its opening and a way back through Reopen.
 */
#include "game/services/settings/settings_popup.h"

#include "device/device.h"
#include "device/device_info.h"
#include "device/settings.h"
#include "device/share.h"
#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "engine/text/localization.h"
#include "engine/ui/layout.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/language/font_manager.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_values.h"
#include "game/foundation/service_locator.h"
#include "game/foundation/widgets/zorla_text.h"
#include "game/levels/events/interface_events.h"
#include "game/levels/sections/section_manager.h"
#include "game/monetization/ads/ad_manager.h"
#include "game/monetization/purchases/iap_manager.h"
#include "game/services/account/account_popups.h"
#include "game/services/account/scene_reload.h"
#include "game/services/account/sign_in_manager.h"
#include "game/services/settings/language_popup.h"
#include "game/services/settings/settings_toggle_button.h"
#include "game/services/settings/support_mail.h"

#include <array>

namespace lanternook {

const ComponentTypes<SettingsPopup> Types;

namespace {

struct StoredSwitch {
    int (*get)();
    void (*set)(int);
};

// These are indexes into StoredSwitches and into the view's switches, so all three have to keep
// the same order, and a new switch needs its place in each.
enum Switch { Music, Sfx, Haptic, NightMode, Rockets };

constexpr std::array<StoredSwitch, 5> StoredSwitches{{
    {SettingsPrefs::GetMusic, SettingsPrefs::SetMusic},
    {SettingsPrefs::GetSound, SettingsPrefs::SetSound},
    {SettingsPrefs::GetHaptic, SettingsPrefs::SetHaptic},
    {SettingsPrefs::GetNightMode, SettingsPrefs::SetNightMode},
    {SettingsPrefs::GetRocketEnable, SettingsPrefs::SetRocketEnable},
}};

// IsActive alone is not enough: when it is true but both logins are false, the row is hidden, as
// there would be nothing to sign in with.
bool CanSaveProgress() {
    const SignInConfig& signIn = Remote().SignInConfig;
    return signIn.IsActive && (signIn.FacebookLogin || signIn.GoogleLogin);
}

/// Every text was made in the old language, so the scene is made again, and the running level is given up with it.
void ReloadScene() {
    Service<FontManager>().EditCurrentLanguage();
    SectionManager::SetLanguageChangeSectionsInfo();
    Service<AdManager>().HideBanner();
    ReloadGameScene();
}

Action Opening(std::string Settings::*address) {
    // The settings are read at the tap and not when the handler is made; the member pointer only
    // says which address to open.
    return Unbound([address] { Device::Opener().Open(Settings::Get().*address); });
}

void SupportButtonClicked() {
    Device::Opener().Open(SupportMailAddress(SignInManager::GetUserID()));
}

} // namespace

void SettingsPopup::Initialize() {
    // The call to at() throws if the view has fewer switches than the table. Only a stored 1
    // counts as on.
    for (std::size_t i = 0; i < StoredSwitches.size(); ++i)
        _view.switches.at(i)->Initialize(StoredSwitches[i].get() == 1);
    // Wraps whatever text the link already has, so a second run over the same text would nest the
    // tags.
    for (const Ref<ZorlaTMPText>& link : _view.links)
        link->SetText(Format("<u>{}</u>", link->GetText()));
    _view.versionText->SetText(Device::Info().AppVersion());
}

void SettingsPopup::Refresh() {
    // Shown for each type but MENU, so also for the default NONE.
    _view.homeButtonHolder->SetActive(_properties.type != SettingsPopupType::MENU);
    _view.hapticHolder->SetActive(!Device::Info().IsTablet());
    _view.saveProgressButtonHolder->SetActive(CanSaveProgress());
    ShowSignInState();
    _view.restorePurchaseButtonHolder->Hide();
    _view.rocketButtonHolder->SetActive(Remote().RocketSettingsEnable);
    _view.redeemButton->SetActive(Remote().RedeemConfig.IsActive);
    // Showing and hiding rows changes their total height, so the layout is rebuilt before the size
    // is read for the panel.
    RebuildLayout(*_view.rows);
    _view.panel->SetHeight(_view.rows->Size().y);
}

// The account can change while it is open: a deletion on another device signs the player out under a notice.
void SettingsPopup::OnUpdate() {
    ShowSignInState();
}

void SettingsPopup::ShowSignInState() {
    _view.saveProgressText->SetKey(SignInManager::IsSignedIn() ? "logoutKey" : "saveProgressKey");
}

bool SettingsPopup::Flip(std::size_t switchIndex) {
    const StoredSwitch& stored = StoredSwitches.at(switchIndex);
    // Anything but 1 counts as off, so a stored 0 gives true here and 1 is written back.
    const bool enabling = stored.get() != 1;
    _view.switches.at(switchIndex)->Toggle(enabling);
    stored.set(enabling ? 1 : 0);
    return enabling;
}

void SettingsPopup::MusicButtonClicked() {
    // Flip returns the new state, so false means that music has just been switched off. When
    // switched on, it is started from here only in the GAME type; otherwise just the button and
    // the stored value change.
    if (!Flip(Music))
        Service<AudioManager>().StopMusic();
    else if (_properties.type == SettingsPopupType::GAME)
        Service<AudioManager>().PlayMusic();
}

void SettingsPopup::NightModeButtonClicked() {
    // The new value is stored before the event is fired, so a handler that reads the preference
    // finds it.
    Flip(NightMode);
    GlobalBus().Fire<NightModeChangedEvent>();
}

void SettingsPopup::HomeButtonClicked() {
    CloseSelf();
    _properties.homeButtonAction();
}

void SettingsPopup::LanguageButtonClicked() {
    OpenFollowUp<LanguagePopup>({.openAction = _properties.gamePauseAction,
                                 .closeAction = Bind(&SettingsPopup::Reopen),
                                 .languageChangeAction = ReloadScene});
}

void SettingsPopup::SaveProgressButtonClicked() {
    // Checked first, so that a failed check returns before OpenFollowUp closes the settings.
    if (!CheckConnection(*this))
        return;
    if (!SignInManager::IsSignedIn()) {
        OpenFollowUp<SaveProgressPopup>({.openAction = _properties.gamePauseAction,
                                         .successCallback = _properties.gameContinueAction,
                                         .closeCallback = Bind(&SettingsPopup::Reopen)});
        return;
    }
    // Logging out does not bring the settings back: the game continues, and only declining leads
    // to Reopen.
    const Action logOut = Bind([this] {
        Service<SignInManager>().SignOut();
        _properties.gameContinueAction();
    });
    OpenFollowUp<ConsentPopup>({.openAction = _properties.gamePauseAction,
                                .acceptCallback = logOut,
                                .declineCallback = Bind(&SettingsPopup::Reopen),
                                .headerText = Localization::Get("logoutConsentPopupHeaderText"),
                                .contentText = Localization::Get("logoutConsentPopupContentText")});
}

void SettingsPopup::DeleteAccountProgressButtonClicked() {
    const Action reopen = Bind(&SettingsPopup::Reopen);
    // The player goes on where they were while the server answers. A refusal takes them back to the settings only if
    // they are still there, and over a level pauses it as the gear does.
    const Action reopenPaused = Bind([this] {
        _properties.gamePauseAction();
        Reopen();
    });
    const Action deleteUser = Bind([this, reopenPaused] {
        _properties.gameContinueAction();
        // IsStillHere takes its count when the deletion is confirmed, so popups opened before
        // that, such as the settings, do not matter. If the count is 4 now and 5 when the delegate
        // is asked, it gives false.
        Service<SignInManager>().DeleteUser(reopenPaused, _moves.IsStillHere());
    });
    OpenFollowUp<DeleteAccountPopup>(
        {.openAction = _properties.gamePauseAction, .acceptCallback = deleteUser, .declineCallback = reopen});
}

void SettingsPopup::RedeemButtonOnClick() {
    if (CheckConnection(*this))
        OpenFollowUp<RedeemPopup>(
            {.openAction = _properties.gamePauseAction, .closeAction = Bind(&SettingsPopup::Reopen)});
}

void SettingsPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Handle("MusicButtonClicked", Bind(&SettingsPopup::MusicButtonClicked));
    // Sound, haptic and rockets need nothing beyond the stored value, so they call Flip directly
    // and ignore its result; music and night mode have handlers with a further step.
    fields.Handle("SoundButtonClicked", Bind([this] { Flip(Sfx); }));
    fields.Handle("HapticButtonClicked", Bind([this] { Flip(Haptic); }));
    fields.Handle("NightModeButtonClicked", Bind(&SettingsPopup::NightModeButtonClicked));
    fields.Handle("RocketButtonOnClick", Bind([this] { Flip(Rockets); }));
    fields.Handle("SupportButtonClicked", SupportButtonClicked);
    fields.Handle("PrivacyPolicyButtonOnClick", Opening(&Settings::privacyPolicyUrl));
    fields.Handle("TermsOfUseButtonOnClick", Opening(&Settings::termsOfUseUrl));
    fields.Handle("RestorePurchaseButtonOnClick", IAPManager::RestorePurchases);
    fields.Handle("LanguageButtonClicked", Bind(&SettingsPopup::LanguageButtonClicked));
    fields.Handle("SaveProgressButtonClicked", Bind(&SettingsPopup::SaveProgressButtonClicked));
    fields.Handle("DeleteAccountProgressButtonClicked", Bind(&SettingsPopup::DeleteAccountProgressButtonClicked));
    fields.Handle("RedeemButtonOnClick", Bind(&SettingsPopup::RedeemButtonOnClick));
    fields.Handle("HomeButtonClicked", Bind(&SettingsPopup::HomeButtonClicked));
    fields.Handle("CloseButtonClicked", Bind([this] { CloseSelf(); }));
}

void SettingsPopupView::Describe(Fields& fields) {
    fields("switches", switches);
    fields("panel", panel);
    fields("rows", rows);
    fields("hapticHolder", hapticHolder);
    fields("rocketButtonHolder", rocketButtonHolder);
    fields("restorePurchaseButtonHolder", restorePurchaseButtonHolder);
    fields("saveProgressButtonHolder", saveProgressButtonHolder);
    fields("homeButtonHolder", homeButtonHolder);
    fields("redeemButton", redeemButton);
    fields("saveProgressText", saveProgressText);
    fields("versionText", versionText);
    fields("links", links);
}

} // namespace lanternook
