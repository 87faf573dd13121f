/*
 * Draws the score lines and the player's column afresh from gameState at each call, as the HUD
 * settings allow. Everything passes through drawHudText, which fixes the font and size, so callers
 * choose only the text, place and colour. The break countdown is the one part that also changes
 * the game's state.
 */
#include "game/hud.h"

#include "game/state.h"
#include "helpers/text.h"
#include "host/natives.h"
#include "menu/state.h"
#include "settings/settings.h"

namespace {

constexpr RGBA hudWhite{255, 255, 255, 255};
constexpr RGBA hudGreen{114, 200, 108, 255};
constexpr RGBA hudBlue{90, 180, 225, 255};
constexpr RGBA hudGrey{200, 200, 200, 255};

void drawHudText(const char* text, float x, float y, const RGBA& colour) {
  drawText(text, Font::Italic, x, y, 0.75f, 0.75f, colour, false);
}

void drawPlayerColumn() {
  constexpr float x = 0.03f;
  const int health = GET_ENTITY_HEALTH(gameState.playerPed);
  const int armour = GET_PED_ARMOUR(gameState.playerPed);
  const int maxHealth = GET_ENTITY_MAX_HEALTH(gameState.playerPed);

  if (gameState.invincibilityActive) {
    drawHudText("Health: Infinite ", x, 0.04f, hudYellow);
  } else {
    // With a maximum of 200, a health of 70 is exactly 0.35 and already red, while 71 is green.
    // Without the casts, integer division would give 0 for any health below the maximum.
    const bool healthy = static_cast<float>(health) / static_cast<float>(maxHealth) > 0.35f;
    drawHudLine("Health: ", health, x, 0.04f, healthy ? hudGreen : hudRed);
  }

  const bool showsArmour = armour > 0 && !gameState.invincibilityActive;
  if (showsArmour) drawHudLine("Armour: ", armour, x, 0.09f, hudBlue);
  if (settings.bodyguard.bodyguardsEnabled && gameState.bodyguardCount > 0) {
    // Moves up into the armour line's place when that line is not drawn.
    drawHudLine("Bodyguards: ", gameState.bodyguardCount, x, showsArmour ? 0.14f : 0.09f, hudGrey);
  }
}

void runBreakCountdown() {
  // levelBreakTick watches the same start time and interval once a second, so a break also ends
  // when the HUD is off.
  const int elapsed = timeSince(gameState.levelBreakStartTime);
  const int interval = settings.game.levelBreakInterval;
  if (static_cast<float>(elapsed) > static_cast<float>(interval)) {
    gameState.levelBreakActive = false;
  } else {
    drawHudLine("Next Wave In ", secondsLeft(interval, elapsed), settings.hud.hudPositionX - 0.2f, 0.04f, hudRed);
  }
}

}  // namespace

void drawHudLine(const char* label, int number, float x, float y, const RGBA& colour) {
  // The temporary string lives until the end of the whole statement, so its characters stay valid
  // while the text is joined and drawn.
  drawHudText(AddStrings(label, intToNewCString(number).c_str()), x, y, colour);
}

void displayHud() {
  const HudSettings& hud = settings.hud;
  if (!hud.hudEnabled) return;
  drawHudLine("Level: ", gameState.currentLevel, hud.hudPositionX, 0.04f, hudWhite);
  drawHudLine("Total Kills: ", gameState.totalKills, hud.hudPositionX, 0.09f, hudWhite);
  drawHudLine("Points: ", gameState.points, hud.hudPositionX, hudPointsY, hudWhite);
  // The menu stands in the same corner.
  if (hud.hudHealthEnabled && menuState.currentMenu == Page::Closed) drawPlayerColumn();
  // Unlike the player's column, this is drawn with the menu open too.
  if (gameState.levelBreakActive) runBreakCountdown();
}
