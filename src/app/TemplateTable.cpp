#include "app/TemplateTable.h"

#include "core/views/UIFlyText.h"
#include "screens/levels/UILevelItem.h"
#include "screens/levels/UIReviewItem.h"
#include "screens/levels/UITipGameLevel.h"
#include "screens/menus/UIOption.h"
#include "screens/prompts/UITipNoStars.h"
#include "screens/prompts/UITipPayConfirm.h"

namespace tavorin {

void registerTemplates() {
    Templates& table = templates();

    // Pieces and effects.
    table.add(buildFlyText);

    // The flow of a game.
    table.add(buildOption);
    table.add(buildLevelItem);
    table.add(buildTipGameLevel);
    addReviewItems(table);

    // Prompts and tips.
    table.add(buildNoStars);
    table.add(buildPayConfirm);

    // Skins, quests and gifts.

    // The service kit.
}

} // namespace tavorin
