/*
 * Decides what a mystery box gives and runs the countdowns of timed power-ups. Each entry of the
 * powerups table names its settings, its flag and its functions, so the code around it rarely
 * needs to know one power-up from another. setPowerups(true) builds a weighted pool from the
 * settings; mysteryBoxReward draws an entry from it and calls its grant, which for a timed one
 * sets a flag and a start time in gameState. managePowerups counts that time down and calls expire
 * at its end, whereas setPowerups(false) only clears the flags.
 */
#include "game/powerups.h"

#include <algorithm>
#include <iterator>

#include "game/entities.h"
#include "game/mind_control.h"
#include "game/player.h"
#include "game/points.h"
#include "game/powerup_effects.h"
#include "game/spawning.h"
#include "game/weapons.h"
#include "game/world.h"
#include "helpers/feed.h"
#include "helpers/random.h"
#include "helpers/sounds.h"
#include "host/natives.h"

using namespace PowerupId;

namespace {

// Given before the points multiplier. The text in mysteryBoxReward spells out 400 too, so the two
// have to change together.
constexpr int boxPoints = 400;
constexpr int maxRerolls = 3;

void playPickUpSound() { PLAY_SOUND(-1, "PICK_UP", frontendSoundSet, false, 0, true); }

void playCashSound() {
  PLAY_SOUND_FRONTEND(-1, "LOCAL_PLYR_CASH_COUNTER_INCREASE", "DLC_HEISTS_GENERAL_FRONTEND_SOUNDS", true);
}

void playWeaponSound() { PLAY_SOUND_FRONTEND(-1, "PICK_UP_WEAPON", "HUD_FRONTEND_CUSTOM_SOUNDSET", true); }

template <typename Action>
void forEachLivingEnemy(Action action) {
  forEachEnemy([action](Ped ped) {
    if (!IS_PED_DEAD_OR_DYING(ped, true)) action(ped);
  });
}

// The whole grant of a power-up that works through its per-frame effect. Granted again, it runs its full time anew.
void startTimed(const Powerup& granted) {
  // Only for entries with a slot and a flag. BurnAllPeds and MaxAmmo have neither, so their grants
  // must not come through here.
  gameState.powerupStartTimes[granted.slot] = GET_GAME_TIMER();
  gameState.*granted.flag = true;
}

void grantDoublePoints(const Powerup& granted) {
  // Set rather than doubled, so a second grant while the first runs keeps it at 2.
  gameState.pointsMultiplier = 2;
  startTimed(granted);
}

// Three power-ups would burn or blow up the player too. The last of them to end takes the protection away.
void grantWithBlastProofing(const Powerup& granted) {
  setPlayerBlastProof(true);
  startTimed(granted);
}

void expireBlastProofing() {
  // managePowerups has already cleared the flag of the one that is ending, so only the other two
  // can hold the protection. If explosive hits end while fire ammunition runs, it stays.
  if (!gameState.explosiveHitsActive && !gameState.fireAmmoActive && !gameState.valkyrieGunActive) {
    setPlayerBlastProof(false);
  }
}

// These kills count, but the upkeep never sees them: no points, healing or box for each.
void grantBurnAllPeds(const Powerup& /*granted*/) {
  addPoints(boxPoints);
  forEachEnemy([](Ped& ped) {
    // Comes before the fire and the zero health, which an invincible ped could withstand.
    SET_ENTITY_INVINCIBLE(ped, false);
    PLAY_PAIN(ped, 8, 0);
    START_ENTITY_FIRE(ped);
    SET_ENTITY_HEALTH(ped, 0);
    releasePed(ped);
    countKill();
  });
}

void grantMaxAmmo(const Powerup& /*granted*/) {
  const Hash best = GET_BEST_PED_WEAPON(PLAYER_PED_ID(), false);
  Hash current = 0;
  GET_CURRENT_PED_WEAPON(PLAYER_PED_ID(), &current, true);
  // Both limits are read before any ammunition is added. The best weapon may also be the one in
  // hand, which then gets two additions.
  const int bestAmmo = maxAmmo(PLAYER_PED_ID(), best);
  const int currentAmmo = maxAmmo(PLAYER_PED_ID(), current);
  ADD_AMMO_TO_PED(PLAYER_PED_ID(), best, bestAmmo);
  ADD_AMMO_TO_PED(PLAYER_PED_ID(), current, currentAmmo);
}

void grantObjectGun(const Powerup& granted) {
  startTimed(granted);
  // Drawn once per grant: the gun throws the same prop until it is granted again.
  const char* name = randomEntry(objectGunModels);
  PrintDebug(name);
  gameState.objectGunModel = GET_HASH_KEY(name);
}

void grantDrunk(const Powerup& granted) {
  setPlayerDrunk(true);
  startTimed(granted);
}

void grantMindControl(const Powerup& granted) {
  // Read before startTimed raises the flag. A second grant only renews the time, because
  // startMindControl would wipe the list of peds already converted, and endMindControl could no
  // longer send them back.
  const bool wasRunning = gameState.mindControlActive;
  startTimed(granted);
  if (!wasRunning) startMindControl();
}

// Clearing their tasks makes the upkeep give them new ones.
void resetEnemyAim() {
  forEachLivingEnemy([](Ped ped) {
    setEnemyAim(ped);
    CLEAR_PED_TASKS_IMMEDIATELY(ped);
  });
}

void grantInvisibility(const Powerup& granted) {
  SET_ENTITY_ALPHA(gameState.playerPed, 56, false);
  startTimed(granted);
  // Comes after startTimed, so the enemies are aimed anew with invisibilityActive already set.
  resetEnemyAim();
}

// managePowerups has cleared the flag by now, so the enemies are aimed anew as for a visible
// player.
void expireInvisibility() {
  SET_ENTITY_ALPHA(gameState.playerPed, 255, false);
  resetEnemyAim();
}

void grantRadar(const Powerup& granted) {
  // While it runs every enemy has a blip already, and a second one would never be removed.
  const bool haveBlips = gameState.radarActive || settings.ped.throngfallMapBlip;
  // Must follow the reading of haveBlips: it raises radarActive, after which the enemies would
  // seem to have their blips already.
  startTimed(granted);
  if (!haveBlips) forEachLivingEnemy(ADD_BLIP_FOR_ENTITY);
  if (!settings.hud.hudRadarEnabled) {
    DISPLAY_RADAR(true);
    DISPLAY_HUD(true);
  }
}

void expireRadar() {
  // With the map blip setting on, the blips were not added by the power-up and have to outlast it.
  if (!settings.ped.throngfallMapBlip) forEachLivingEnemy(removeEntityBlip);
  applyHudSettings();
}

void grantDisarm(const Powerup& granted) {
  startTimed(granted);
  forEachEnemy([](Ped ped) { REMOVE_ALL_PED_WEAPONS(ped, true); });
}

// Nothing remembers which model an enemy was drawn as, so it may get another model's weapon.
int drawRearmWeaponIndex() {
  const PedSettings& enemy = settings.ped;
  if (enemy.throngfallRandomWeapons) return randomEnemyWeaponIndex();
  // An empty weapon list in the settings means that any entry of weaponNames will do. The check
  // also keeps randomEntry from being given an empty list.
  return enemy.enemyPedWeapons.empty() ? randomIndex(weaponNames) : randomEntry(enemy.enemyPedWeapons).weaponIndex;
}

void expireDisarm() {
  // The weapon is drawn for each enemy separately, so they may end up with different ones.
  forEachEnemy([](Ped ped) { armEnemy(ped, drawRearmWeaponIndex()); });
}

// Indexed by id.
constexpr Powerup powerups[] = {
    {.id = DoublePoints,
     .enabled = &PowerupSettings::powerupDoublePoints,
     .weight = &PowerupSettings::probabilityDoublePoints,
     .message = "Mystery Box: ~y~2x ~y~Points",
     .playSound = playCashSound,
     .grant = grantDoublePoints,
     .slot = 4,
     .flag = &GameState::doublePointsActive,
     .label = "2x Points: ",
     .expire = [] { gameState.pointsMultiplier = 1; }},
    {.id = ExplosiveHits,
     .enabled = &PowerupSettings::powerupExplosiveHits,
     .weight = &PowerupSettings::probabilityExplosiveHits,
     .message = "Mystery Box: ~y~Explosive ~y~Hits",
     .grant = grantWithBlastProofing,
     .slot = 0,
     .flag = &GameState::explosiveHitsActive,
     .label = "Explosive Hits: ",
     .expire = expireBlastProofing},
    {.id = SuperJump,
     .enabled = &PowerupSettings::powerupSuperJump,
     .weight = &PowerupSettings::probabilitySuperJump,
     .message = "Mystery Box: ~y~Super ~y~Jump",
     .grant = startTimed,
     .slot = 2,
     .flag = &GameState::superJumpActive,
     .label = "Super Jump: "},
    {.id = FastSprint,
     .enabled = &PowerupSettings::powerupFastSprint,
     .weight = &PowerupSettings::probabilityFastSprint,
     .message = "Mystery Box: ~y~Fast ~y~Sprint",
     .grant = startTimed,
     .slot = 3,
     .flag = &GameState::fastSprintActive,
     .label = "Fast Sprint: ",
     .expire = [] { SET_RUN_SPRINT_MULTIPLIER_FOR_PLAYER(gameState.playerId, 1.0f); }},
    {.id = BurnAllPeds,
     .enabled = &PowerupSettings::powerupBurnAllPeds,
     .weight = &PowerupSettings::probabilityBurnAllPeds,
     .message = "Mystery Box: ~r~Burn ~r~All ~r~Peds",
     .grant = grantBurnAllPeds},
    {.id = Invincibility,
     .enabled = &PowerupSettings::powerupInvincibility,
     .weight = &PowerupSettings::probabilityInvincibility,
     .isUseless = [] { return settings.player.playerAlwaysInvincible; },
     .message = "Mystery Box: ~y~Invincibility",
     .grant = startTimed,
     .slot = 1,
     .flag = &GameState::invincibilityActive,
     .label = "Invincibility: ",
     .expire = endPlayerInvincible},
    {.id = MaxAmmo,
     .enabled = &PowerupSettings::powerupMaxAmmo,
     .weight = &PowerupSettings::probabilityMaxAmmo,
     .message = "Mystery Box: ~b~Max ~b~Ammo",
     .playSound = playWeaponSound,
     .grant = grantMaxAmmo},
    {.id = ObjectGun,
     .enabled = &PowerupSettings::powerupObjectGun,
     .weight = &PowerupSettings::probabilityObjectGun,
     .message = "Mystery Box: ~y~Object ~y~Gun",
     .grant = grantObjectGun,
     .slot = 5,
     .flag = &GameState::objectGunActive,
     .label = "Object Gun: "},
    {.id = Firefighter,
     .enabled = &PowerupSettings::powerupFireFighter,
     .weight = &PowerupSettings::probabilityFireFighter,
     .message = "Mystery Box: ~y~Firefighter",
     .grant = startTimed,
     .slot = 6,
     .flag = &GameState::fireFighterActive,
     .label = "Firefighter: "},
    {.id = Drunk,
     .enabled = &PowerupSettings::powerupDrunk,
     .weight = &PowerupSettings::probabilityDrunk,
     .message = "Mystery Box: ~r~Drunk",
     .grant = grantDrunk,
     .slot = 7,
     .flag = &GameState::drunkActive,
     .label = "Drunk: ",
     .colour = hudRed,
     .expire = [] { setPlayerDrunk(false); }},
    {.id = MindControl,
     .enabled = &PowerupSettings::powerupMindControl,
     .weight = &PowerupSettings::probabilityMindControl,
     .message = "Mystery Box: ~y~Mind ~y~Control",
     .grant = grantMindControl,
     .slot = 8,
     .flag = &GameState::mindControlActive,
     .label = "Mind Control: ",
     .expire = endMindControl},
    {.id = FireAmmo,
     .enabled = &PowerupSettings::powerupFlamingBullets,
     .weight = &PowerupSettings::probabilityFlamingBullets,
     .message = "Mystery Box: ~y~Fire ~y~Ammo",
     .grant = grantWithBlastProofing,
     .slot = 9,
     .flag = &GameState::fireAmmoActive,
     .label = "Fire Ammo: ",
     .expire = expireBlastProofing},
    {.id = Invisibility,
     .enabled = &PowerupSettings::powerupInvisibility,
     .weight = &PowerupSettings::probabilityInvisibility,
     .message = "Mystery Box: ~y~Invisibility",
     .grant = grantInvisibility,
     .slot = 10,
     .flag = &GameState::invisibilityActive,
     .label = "Invisibility: ",
     .expire = expireInvisibility},
    {.id = Radar,
     .enabled = &PowerupSettings::powerupRadar,
     .weight = &PowerupSettings::probabilityRadar,
     .isUseless = isRadarUseless,
     .message = "Mystery Box: ~y~Radar",
     .grant = grantRadar,
     .slot = 11,
     .flag = &GameState::radarActive,
     .label = "Radar: ",
     .expire = expireRadar},
    {.id = ValkyrieGun,
     .enabled = &PowerupSettings::powerupValkyrieGun,
     .weight = &PowerupSettings::probabilityValkyrieGun,
     .message = "Mystery Box: ~y~Valkyrie ~y~Gun",
     .grant = grantWithBlastProofing,
     .slot = 12,
     .flag = &GameState::valkyrieGunActive,
     .label = "Valkyrie Gun: ",
     .expire = expireBlastProofing},
    {.id = Disarm,
     .enabled = &PowerupSettings::powerupDisarm,
     .weight = &PowerupSettings::probabilityDisarm,
     .message = "Mystery Box: ~y~Disarm",
     .grant = grantDisarm,
     .slot = 13,
     .flag = &GameState::disarmActive,
     .label = "Disarm: ",
     .expire = expireDisarm},
};
// Ids serve directly as indexes into the table, so an entry out of place would grant the wrong
// power-up; here it stops the build instead. The slots are not checked: they have to be kept
// distinct by hand, since two entries with the same slot would share one start time.
static_assert(std::ranges::all_of(powerups, [](const Powerup& entry) { return entry.id == &entry - powerups; }));

// The order in which buildPool appends the ids. How often an id can be drawn depends on its number
// of copies, not on its place here.
constexpr Id poolOrder[] = {BurnAllPeds, DoublePoints, ExplosiveHits, FastSprint,   MaxAmmo,  SuperJump,
                            ObjectGun,   Firefighter,  Drunk,         MindControl,  FireAmmo, Invisibility,
                            ValkyrieGun, Disarm,       Radar,         Invincibility};
// Compares the lengths alone, so a new table entry cannot be forgotten, but an id listed twice in
// place of another would pass.
static_assert(std::size(poolOrder) == std::size(powerups));

// From the top of the screen down.
constexpr Id countdownOrder[] = {DoublePoints, Disarm,        ExplosiveHits, FastSprint,  FireAmmo,
                                 Firefighter,  Invincibility, Invisibility,  MindControl, ObjectGun,
                                 Radar,        SuperJump,     ValkyrieGun,   Drunk};
// Every timed power-up belongs in this list: one left out would neither expire nor be cleared at
// the end of a game. Every id in it needs a flag in its table entry, because the loops over it use
// that pointer unchecked.
static_assert(std::size(countdownOrder) == timedPowerupCount);

void buildPool() {
  // No id is -1, so the first box of a game never counts as a repeat.
  gameState.lastMysteryBoxEffect = -1;
  gameState.mysteryBoxRerollCount = 0;
  std::vector<int>& pool = gameState.powerupPool;
  pool.clear();
  for (const Id id : poolOrder) {
    const Powerup& entry = powerups[id];
    // Judged once, when the pool is built. A power-up that is switched off or would add nothing
    // gets no copies and cannot be drawn in this game.
    if (!(settings.powerup.*entry.enabled) || (entry.isUseless != nullptr && entry.isUseless())) continue;
    // The weight is the number of copies. With weights of 3 and 1 the pool holds four ids, and the
    // first power-up comes in three draws of four. A weight of 0 or less adds none.
    pool.insert(pool.end(), std::max(boundedCount(settings.powerup.*entry.weight), 0), id);
  }
}

// What they did to the player is undone by setPlayerStats.
void clearEffectFlags() {
  for (const Id id : countdownOrder) gameState.*powerups[id].flag = false;
  // These four have no entry in the table, so the loop does not reach them.
  gameState.healthRegenActive = false;
  gameState.tenfoldBulletsActive = false;
  gameState.electricShieldActive = false;
  gameState.ammoRegenActive = false;
}

bool isPowerupNew(int id) { return id != gameState.lastMysteryBoxEffect; }

// Needs a pool that is not empty, which mysteryBoxReward makes sure of.
int drawPowerup() {
  int id = randomEntry(gameState.powerupPool);
  // The limit ends the loop even when the pool holds a single power-up. If the last one fills half
  // the pool, it repeats only when all four draws hit it, once in 16 boxes.
  while (!isPowerupNew(id) && gameState.mysteryBoxRerollCount < maxRerolls) {
    ++gameState.mysteryBoxRerollCount;
    id = randomEntry(gameState.powerupPool);
  }
  // Gives the next box its full three redraws again.
  gameState.mysteryBoxRerollCount = 0;
  return id;
}

}  // namespace

// There is no range check: the id has to be one from the table.
const Powerup& powerup(int id) { return powerups[id]; }

// With a blip on every enemy and the radar always on display, the power-up would change nothing,
// so buildPool leaves it out.
bool isRadarUseless() { return settings.ped.throngfallMapBlip && settings.hud.hudRadarEnabled; }

void setPowerups(bool start) { start ? buildPool() : clearEffectFlags(); }

void mysteryBoxReward() {
  // The pool is empty when each power-up is switched off, useless or without weight. The box then
  // pays points, and the last effect is left as it was.
  if (gameState.powerupPool.empty()) {
    PrintText("Money Box: ~b~400 ~b~Points");
    playPickUpSound();
    addPoints(boxPoints);
    return;
  }
  const Powerup& granted = powerups[drawPowerup()];
  PrintText(granted.message);
  // An entry without a sound of its own gets the common one.
  granted.playSound != nullptr ? granted.playSound() : playPickUpSound();
  // The entry is passed to its own function, which lets startTimed and grantWithBlastProofing
  // serve several power-ups.
  granted.grant(granted);
  gameState.lastMysteryBoxEffect = granted.id;
}

// All timed power-ups share one duration. Each is either ended or, if the HUD is on, drawn with
// its remaining time.
void managePowerups() {
  if (!settings.pickup.mysteryBoxesEnabled) return;
  const int duration = settings.powerup.timedPowerupsDuration;
  float y = hudPointsY;
  for (const Id id : countdownOrder) {
    const Powerup& timed = powerups[id];
    if (!(gameState.*timed.flag)) continue;
    // The setting borrows the power-up's flag for the whole game.
    if (id == Invincibility && settings.player.playerAlwaysInvincible) continue;

    const int elapsed = timeSince(gameState.powerupStartTimes[timed.slot]);
    // With a duration of 30000, a power-up still runs at exactly 30000 and ends from 30001 on.
    if (static_cast<float>(elapsed) > static_cast<float>(duration)) {
      // Cleared before expire is called, because expireBlastProofing reads the flags to see what
      // else is still running.
      gameState.*timed.flag = false;
      if (timed.expire != nullptr) timed.expire();
    } else if (settings.hud.hudEnabled) {
      // Moves down only for a line that is drawn, so the countdowns stay close together below the
      // points and move up when one above them ends.
      y += 0.05f;
      drawHudLine(timed.label, secondsLeft(duration, elapsed), settings.hud.hudPositionX, y, timed.colour);
    }
  }
}
