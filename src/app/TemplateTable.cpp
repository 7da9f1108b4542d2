#include "app/TemplateTable.h"

#include "core/views/UIFlyText.h"
#include "screens/prompts/UITipNoStars.h"
#include "screens/prompts/UITipPayConfirm.h"

namespace tavorin {

void registerTemplates() {
    Templates& table = templates();

    // Pieces and effects.
    table.add(buildFlyText);

    // The flow of a game.

    // Prompts and tips.
    table.add(buildNoStars);
    table.add(buildPayConfirm);

    // Skins, quests and gifts.

    // The service kit.
}

} // namespace tavorin
