/*
 * Builds a screen with one row for each switch and passes taps on to the switch rules. The rows
 * come from console_rows.inc, which is expanded here into ROWS and in the header into the handlers
 * and the Row enum, so one index fits the enum, ROWS and rowTexts alike. A tap runs the rule's
 * step on the flags, rewords the rows and then saves the flags.
 */
#include "tools/console/production_debug_console_ui.h"

#include "device/analytics.h"
#include "device/phone.h"
#include "engine/localization/localization.h"
#include "game/flow/game_manager.h"
#include "game/util/transform_utils.h"
#include "screens/meta/currency/currency_manager.h"
#include "screens/meta/packs/level_pack_managers.h"
#include "services/notifications/notification_manager.h"
#include "tools/console/debug_console.h"
#include "tools/console/switch_rules.h"
#include "tools/console/tuning_overlays.h"

namespace quellor {
namespace {

struct RowDefinition {
    void (ProductionDebugConsoleUI::*handler)();
    const char* name;
    const char* label;
    SwitchRule rule;
};

const List<RowDefinition> ROWS = {
#define ROW(handler, name, label, rule) {&ProductionDebugConsoleUI::handler, #name, label, switch_rules::rule},
#include "tools/console/console_rows.inc"
#undef ROW
};

template <class Overlay>
void openOnce(const Ref<Overlay>& overlay) {
    if (!TransformUtils::findInScene<Overlay>(2, true)) instantiate(overlay);
}

}  // namespace

COMPONENT(ProductionDebugConsoleUI, UIManager,
          FIELDS(rowTemplate, versionText, notificationText, localeText, levelCompatibilityVersionText,
                 adManagerDebugUITemplate, hapticSensitivityDebugUITemplate),
          ACTIONS(handleLocaleClick, clickAddCoinsText, showAdStats, showHapticSensitivityDebugUI, refreshText));

void ProductionDebugConsoleUI::OnStart() {
    // validate() counts its one second from here.
    startTimestamp = Time::now();
    // The rows must exist before refreshText(), which walks rowTexts and would otherwise leave
    // them with the template's text.
    createRows();
    refreshText();
    versionText->text = "v" + device::phone().appVersion();
    // Instance can be empty while reminders are off, so it is tested before its text is read.
    const Ref<NotificationManager> reminders = NotificationManager::Instance;
    if (flags().notifications && reminders && !reminders->issuedNotification.empty()) {
        notificationText->text = "Issued notification: " + reminders->issuedNotification;
    }
    UIManager::OnStart();
}

void ProductionDebugConsoleUI::createRows() {
    for (const RowDefinition& definition : ROWS) {
        const Ref<Button> row = instantiate(rowTemplate, rowTemplate->transform().parent());
        row->object().setName(definition.name);
        // A copy of the inactive template is inactive too until this call.
        row->object().setActive(true);
        row->onClick.add(this, definition.handler);
        // Pushed in the order of ROWS, since refreshText() pairs each text with its rule by index.
        rowTexts.push_back(find<Text>(row, 1, true));
    }
}

void ProductionDebugConsoleUI::handleRowClick(int index) {
    if (!validate()) return;
    ROWS[index].rule.step(flags());
    refreshText();
    flags().saveState();
}

void ProductionDebugConsoleUI::refreshText() {
    // The rows are all worded afresh, because a step can change several flags and some rules show
    // live values, such as the phone's reachability.
    for (int i = 0; i < rowTexts.count(); ++i) rowTexts[i]->text = ROWS[i].label + ROWS[i].rule.state(flags());
    localeText->text = localization().selectedLocale().displayName;
    levelCompatibilityVersionText->text = formatText(
        "Compatibility Version: {} ({}{}) {} {}", flags().compatibilityVersion,
        GameManager::sztuczka() ? "szt" : "prod", LovePosesLevelPackManager::shouldUseMildLovePoses() ? ", mild" : "",
        device::analytics().abTestingId(), device::analytics().abTestingVariantId());
}

void ProductionDebugConsoleUI::handleLocaleClick() {
    selectNextLocale();
    refreshText();
}

void ProductionDebugConsoleUI::clickAddCoinsText() {
    CurrencyManager::Instance->addCurrency(300);
}

void ProductionDebugConsoleUI::showAdStats() const {
    if (validate()) openOnce(adManagerDebugUITemplate);
}

void ProductionDebugConsoleUI::showHapticSensitivityDebugUI() const {
    if (validate()) openOnce(hapticSensitivityDebugUITemplate);
}

}  // namespace quellor
