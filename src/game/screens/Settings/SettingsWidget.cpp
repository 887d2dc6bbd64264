/*
 * Shows and hides the menus' settings panel and turns the issue-report button into a mailto: link.
 * Show sets the values before it activates the root, so the panel does not appear with old ones. A
 * report goes through SendEmail, which escapes subject and body separately before joining them, so
 * their characters cannot be taken for the link's own "?", "&" and "=".
 */
#include "game/screens/Settings/SettingsWidget.hpp"

#include "engine/core/IfPresent.hpp"
#include "engine/core/Persistent.hpp"
#include "engine/ui/UiBuilder.hpp"

#include "engine/platform/Application.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/platform/Url.hpp"
#include "game/screens/SharedPanels/TopBarWidget.hpp"

#include <cstdint>

namespace {
constexpr std::string_view IssueSubject = "Tarnvale | Issue Report";
constexpr std::string_view IssueBody = "Describe your issue here\n";
// Printable ASCII that still has a meaning inside an address.
constexpr std::string_view Reserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";

bool NeedsEscape(std::uint8_t byte) {
    return byte < 0x20 || byte > 0x7E || Reserved.find(static_cast<char>(byte)) != Reserved.npos;
}
} // namespace

void SettingsWidget::Awake() {
    if (!KeepFirstAcrossLoads(Instance, this)) return;
}

void SettingsWidget::WireOwnButtons() {
    UiBuilder::Wire(BackButton.get(), this, &SettingsWidget::BackButtonClicked);
}

void SettingsWidget::Show() {
    InitValues();
    IfPresent(&TopBarWidget::Show);
    if (SettingsScreenWidgetRoot) SettingsScreenWidgetRoot->SetActive(true);
}

void SettingsWidget::Hide() {
    if (SettingsScreenWidgetRoot) SettingsScreenWidgetRoot->SetActive(false);
}

void SettingsWidget::ReportProblemButtonClicked() {
    SendEmail();
}

void SettingsWidget::PrivacyButtonClicked() {
    // Calling an empty std::function throws, so an unset page has to be caught here.
    if (privacyPage) privacyPage();
}

void SettingsWidget::BackButtonClicked() {
    Hide();
}

void SettingsWidget::SendEmail() {
    // The address is checked when it is set; encoded too, so no text can turn into a header.
    Application::OpenURL("mailto:" + Url::Encode(Settings::Current().supportEmail, "@+") +
                         "?subject=" + MyEscapeURL(IssueSubject) +
                         "&body=" + MyEscapeURL(IssueBody));
}

// Not for text that is already encoded: "%" is escaped too, so "%20" would come out as "%2520".
std::string SettingsWidget::MyEscapeURL(std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string escaped;
    // The worst case is three characters for each byte, so the string never has to grow in the
    // loop.
    escaped.reserve(text.size() * 3);
    for (char c : text) {
        // Where char is signed, a byte from 0x80 up would be negative and the shift below would
        // index outside Hex.
        const auto byte = static_cast<std::uint8_t>(c);
        // A space is 0x20, which NeedsEscape lets through, so it needs its own branch.
        if (byte == ' ') {
            escaped += "%20";
        } else if (NeedsEscape(byte)) {
            escaped += '%';
            // High half first: "|" is 0x7C and becomes "%7c", a newline is 0x0A and becomes "%0a".
            escaped += Hex[byte >> 4];
            escaped += Hex[byte & 0x0F];
        } else {
            escaped += c;
        }
    }
    return escaped;
}
