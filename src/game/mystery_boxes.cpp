/*
 * Drops crates at given places, rewards the player for reaching one and clears away those left too
 * long. Two parallel lists in gameState, crate handles and creation times, share their slot index,
 * and a handle of 0 marks a free slot. The model has to be requested through setCrateModel before
 * a crate can be created.
 */
#include "game/mystery_boxes.h"

#include "game/entities.h"
#include "game/powerups.h"
#include "game/state.h"
#include "helpers/random.h"
#include "host/natives.h"
#include "settings/settings.h"

namespace {

constexpr Hash crateModel = 0x1F811CE1;
constexpr float pickupRadius = 4.0f;

bool findFreeMysteryBoxSlot() { return findSlot(gameState.pickupBoxes, 0, gameState.freeMysteryBoxSlot); }

// Takes the slot by reference, so that it ends at 0 and can be filled again. The blip goes first,
// while the crate it belongs to still exists.
void removeBox(Object& slot) {
  removeEntityBlip(slot);
  DELETE_OBJECT(&slot);
  slot = 0;
}

}  // namespace

void setCrateModel(bool start) {
  if (!settings.pickup.mysteryBoxesEnabled) return;
  start ? REQUEST_MODEL(crateModel) : SET_MODEL_AS_NO_LONGER_NEEDED(crateModel);
}

void createMysteryBox(const Vector3& position) {
  const PickupSettings& pickup = settings.pickup;
  if (!pickup.mysteryBoxesEnabled || !findFreeMysteryBoxSlot()) return;
  // The draw starts at 0, so a chance of 25 passes 26 draws in 100.
  if (randomInt(100) > pickup.mysteryBoxesSpawnChance) return;
  // The time is stamped only when a box is really created, so a failed draw does not restart the
  // wait.
  if (timeSince(gameState.lastMysteryBoxTime) < pickup.mysteryBoxesMinTime) return;

  const Object crate = CREATE_OBJECT(crateModel, position.x + 1.0f, position.y + 1.0f, position.z, false, false, false);
  PLACE_OBJECT_ON_GROUND_PROPERLY(crate);
  const Blip blip = ADD_BLIP_FOR_ENTITY(crate);
  SET_BLIP_COLOUR(blip, BlipColour::Green);
  SET_BLIP_SCALE(blip, 0.8f);

  gameState.pickupBoxes[gameState.freeMysteryBoxSlot] = crate;
  gameState.pickupTimes[gameState.freeMysteryBoxSlot] = gameState.gameTimeNow;
  gameState.lastMysteryBoxTime = gameState.gameTimeNow;
}

void checkMysteryBoxPickup() {
  if (!settings.pickup.mysteryBoxesEnabled) return;
  const Vector3& player = gameState.playerPosition;
  const Object crate =
      GET_CLOSEST_OBJECT_OF_TYPE(player.x, player.y, player.z, pickupRadius, crateModel, false, false, false);
  // The map has crates of its own.
  if (crate == 0 || !findSlot(gameState.pickupBoxes, crate, gameState.freeMysteryBoxSlot)) return;
  // The slot is freed before the reward is drawn, so a crate pays once.
  removeBox(gameState.pickupBoxes[gameState.freeMysteryBoxSlot]);
  mysteryBoxReward();
}

void managePickups() {
  if (!settings.pickup.mysteryBoxesEnabled) return;
  for (std::size_t slot = 0; slot < gameState.pickupBoxes.size(); ++slot) {
    Object& crate = gameState.pickupBoxes[slot];
    if (crate != 0 && timeSince(gameState.pickupTimes[slot]) > settings.pickup.mysteryBoxesDisappearTime)
      removeBox(crate);
  }
}
