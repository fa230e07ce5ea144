/*
 * Registers three packs built on the shared pack logic. Two add behaviour: one may put up its mark
 * at start for players past a set level, the other swaps its level list and initializes again.
 */
#include "screens/meta/packs/level_pack_managers.h"

#include "game/catalogue/level_definition_list.h"
#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "game/util/persistence_utils.h"

namespace quellor {
namespace {

constexpr int COUPLE_DANCING_TEASER_LEVEL = 25;

}  // namespace

COMPONENT(PoleDancingLevelPackManager, SpecialLevelPackManager);
COMPONENT(CoupleDancingLevelPackManager, SpecialLevelPackManager);
COMPONENT(LovePosesLevelPackManager, SpecialLevelPackManager,
          FIELDS(regularLevelDefinitionList, mildAlternateLevelDefinitionList),
          ACTIONS(forceEnableMildLovePoses, cancelMildLovePoses));

void CoupleDancingLevelPackManager::OnStart() {
    SpecialLevelPackManager::OnStart();
    // The base start must run first, since it loads everShowedExclamationMark. A player at level
    // 26 passes the test, one at 25 does not.
    if (!everShowedExclamationMark && flags().compatibilityVersion <= 1 &&
        GameManager::Instance->levelIndex > COUPLE_DANCING_TEASER_LEVEL) {
        addExclamationMark();
    }
}

void LovePosesLevelPackManager::switchList(bool mild) {
    if (PersistenceUtils::getBool(SHOULD_USE_MILD_LOVE_POSES_CONFIG, false) == mild) return;
    PersistenceUtils::setBool(SHOULD_USE_MILD_LOVE_POSES_CONFIG, mild);
    // initialize replaces only levelDefinitionList, so both source lists stay templates for a
    // later switch.
    levelDefinitionList = mild ? mildAlternateLevelDefinitionList : regularLevelDefinitionList;
    initialize();
}

}  // namespace quellor
