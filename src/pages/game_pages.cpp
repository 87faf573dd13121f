// The rules of a game, the player and the start location.

#include "helpers/feed.h"
#include "host/natives.h"
#include "pages/common.h"
#include "pages/pages.h"

void PAGE_GameSettings() {
  GameSettings& game = settings.game;
  pageTitle("Game Settings");
  numberRow("Starting Level", game.throngfallStartLevel, {.min = 1});
  // The starting and the maximum number of peds bound each other while the cap is on. With 10 and
  // 20, the start can rise to 20 and the maximum can fall to 10; without the cap, the start has no
  // limit short of the largest int.
  numberRow("Starting Peds", game.throngfallStartPeds,
            {.min = 1, .max = game.throngfallMaxPedsEnabled ? game.throngfallMaxPeds : intMax});
  toggleRow("Max Level Enable", game.throngfallMaxLevelEnabled);
  // The starting level is the lower bound here, so that a game starting at level 5 cannot be given
  // a maximum of 4 by this row.
  if (game.throngfallMaxLevelEnabled)
    numberRow("Max Level", game.throngfallMaxLevel, {.min = game.throngfallStartLevel});
  toggleRow("Max Peds Enable", game.throngfallMaxPedsEnabled);
  if (game.throngfallMaxPedsEnabled) numberRow("Max Peds", game.throngfallMaxPeds, {.min = game.throngfallStartPeds});
  numberRow("Kills to Level Up Multiplier", game.throngfallLevelUpRatio, {.min = 1});
  numberRow("Level Up Break Time", game.levelBreakInterval,
            {.step = 100, .leftFrom = 1100, .seconds = true, .decimals = 1});
  linkRow("Location Settings", Page::LocationSettings);
}

void PAGE_PlayerSettings() {
  PlayerSettings& player = settings.player;
  pageTitle("Player Settings");
  toggleRow("Invincibility", player.playerAlwaysInvincible);
  toggleRow("Health Regen", player.playerHealthRegen);
  // The amount and the wait have a meaning just with regeneration on, so their rows appear under
  // the switch.
  if (player.playerHealthRegen) {
    numberRow("- Health Regen Amount", player.playerRegenRateStart, {.min = 0, .typed = TypedRange{.min = 0}});
    numberRow("- Health Regen Wait Time (seconds)", player.playerRegenSpeed,
              {.step = 100, .min = 0, .seconds = true, .decimals = 1});
  }
  toggleRow("Vampire (Kills Restore Health)", player.playerVampireHealth);
  if (player.playerVampireHealth) {
    // Stepped and typed amounts share the maximum health as their upper bound. It is read before
    // the Max Health row below, so a change there moves this bound from the next frame on.
    const int max = player.playerMaxHealthStart;
    numberRow("- Vampire Amount", player.playerVampireAmountStart, {.min = 0, .max = max, .typed = TypedRange{0, max}});
  }
  numberRow("Max Health", player.playerMaxHealthStart, {.min = 0, .decimals = 1, .typed = TypedRange{.min = 100}});
  numberRow("Max Armour", player.playerMaxArmor, {.min = 0, .decimals = 1});
  toggleRow("Start With Only A Pistol", player.playerPistolStart);
  toggleRow("Player Suffers Critical Hits", player.playerSuffersCriticalHits);
}

void PAGE_LocationSettings() {
  LocationSettings& location = settings.location;
  pageTitle("Location Settings");
  toggleRow("Enable Start Point", location.locationStartPointEnabled);
  if (!location.locationStartPointEnabled) return;
  const bool set_start_point = optionRow("Set Current Position As Start Point");
  linkRow("IPL Loading", Page::LoadIpl);

  if (set_start_point) {
    // A position carries no direction, so the heading is read and stored separately. Both are
    // taken at the moment of the select and do not follow the player afterwards.
    location.locationStartPoint = GET_ENTITY_COORDS(PLAYER_PED_ID(), true);
    location.locationStartYaw = GET_ENTITY_HEADING(PLAYER_PED_ID());
    PrintText("Start Point Set");
  }
}

void PAGE_LoadIpl() {
  LocationSettings& location = settings.location;
  pageTitle("Load IPL");
  toggleRow("Enable IPL Loading", location.locationEnableIplLoad);
  if (!location.locationEnableIplLoad) return;
  const bool set_start_point_to_ipl = optionRow("Set Start Point to Selected IPL");
  AddBreak("---- IPL ----");
  // The last argument is the index into iplStartPoints that is stored for this choice, so a new
  // row needs its point at the same place in that table.
  radioRow("Dignity Heist Yacht", location.locationSelectedIpl, 0);
  radioRow("Aircraft Carrier", location.locationSelectedIpl, 1);

  // Choosing an IPL above does not move the start point; this select does. An index that has no
  // point in the table changes nothing and prints no message. The stored heading is left alone.
  if (set_start_point_to_ipl && isIndexOf(iplStartPoints, location.locationSelectedIpl)) {
    location.locationStartPoint = iplStartPoints[location.locationSelectedIpl];
    PrintText("Start Point Set");
  }
}
