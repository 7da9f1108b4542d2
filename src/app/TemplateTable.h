// The table of every template that the game can instantiate.
#pragma once

namespace tavorin {

void registerTemplates();

} // namespace tavorin
