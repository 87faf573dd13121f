/*
 * Adds the rows that edit settings.bodyguard, with links to the model and formation pages. The
 * rows stay when bodyguards are switched off, so they can be set up beforehand.
 */
#include "pages/common.h"
#include "pages/pages.h"

void PAGE_BodyguardSettings() {
  BodyguardSettings& guard = settings.bodyguard;
  pageTitle("Bodyguard Settings");
  toggleRow("Enable Bodyguards", guard.bodyguardsEnabled);
  linkRow("Bodyguard Models", Page::BodyguardModels);
  toggleRow("Invincible", guard.bodyguardInvincible);
  // Both limits are needed: the first stops left steps at 100, the second makes the keyboard
  // refuse a lower number such as 99.
  numberRow("Max Health", guard.bodyguardHealth, {.min = 100, .typed = TypedRange{.min = 100}});
  numberRow("Armour", guard.bodyguardArmour, {.min = 0, .max = 100});
  toggleRow("Map Blips", guard.bodyguardMapBlip);
  toggleRow("Respawn at Level Up", guard.bodyguardsRespawnLevelUp);
  linkRow("Group Formation", Page::BodyguardFormation);
  toggleRow("Bodyguard Can Ragdoll", guard.bodyguardCanRagdoll);
  toggleRow("Bodyguard Suffers Critical Hits", guard.bodyguardSuffersCriticalHits);
  toggleRow("Bodyguard is Fire Proof", guard.bodyguardFireProof);
  toggleRow("Bodyguard is Explosion Proof", guard.bodyguardExplosionProof);
  numberRow("Additional Combat Distance", guard.bodyguardAdditionalDistance, {.min = 0});
}

void PAGE_BodyguardFormation() {
  // In the order of the game's formation numbers.
  static constexpr const char* formations[] = {"Default", "Circle Around Player", "Alternative Circle Around Player",
                                               "Line, with Player at Center"};
  pageTitle("Group Formation");
  // Stores the position of the chosen label, so "Circle Around Player" gives 1; reordering the
  // labels would change the number each one sets.
  radioRows(formations, settings.bodyguard.bodyguardFormation);
}
