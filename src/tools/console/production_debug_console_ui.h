#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/framework/ui_manager.h"

namespace quellor {

class AdManagerDebugUI;
class HapticSensitivityDebugUI;

/// The hidden screen that shows the switches, a row each. A tap on a row moves it to its next state and saves them all.
class ProductionDebugConsoleUI : public UIManager {
public:
    Ref<Button> rowTemplate;  ///< Inactive, with a text on a child. The rows are copies beside it.
    Ref<Text> versionText, notificationText, localeText, levelCompatibilityVersionText;
    Ref<AdManagerDebugUI> adManagerDebugUITemplate;
    Ref<HapticSensitivityDebugUI> hapticSensitivityDebugUITemplate;
    float startTimestamp = 0;

#define ROW(handler, ...)                               \
    void handler() {                                    \
        handleRowClick(static_cast<int>(Row::handler)); \
    }
#include "tools/console/console_rows.inc"
#undef ROW

    void handleLocaleClick();
    void clickAddCoinsText();
    // Each opens its overlay unless it is open.
    void showAdStats() const;
    void showHapticSensitivityDebugUI() const;

    /// False during the first second, in which the rows and overlays ignore taps.
    bool validate() const {
        return Time::now() - startTimestamp >= 1;
    }
    void refreshText();

protected:
    void OnStart() override;

private:
    enum class Row {
#define ROW(handler, ...) handler,
#include "tools/console/console_rows.inc"
#undef ROW
    };

    void createRows();
    void handleRowClick(int index);

    List<Ref<Text>> rowTexts;
};

}  // namespace quellor
