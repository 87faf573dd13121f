/*
 * Looks for ground where a ped can be put, by drawing random offsets from the player and probing
 * one column of heights at each. A public function describes its search in a Search, and
 * findGround repeats probeColumn on it until a point is found or the attempts run out. The two
 * "Safe" variants then hand that point to nearestSafePoint. The player's height comes from
 * gameState and the distances from the settings.
 */
#include "game/spawn_points.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "game/entities.h"
#include "game/player.h"
#include "game/state.h"
#include "helpers/feed.h"
#include "helpers/random.h"
#include "host/natives.h"
#include "settings/settings.h"

namespace {

// Metres above the player, in the order in which they are tried.
constexpr float heightsBothWays[] = {0,  2,  5,   10,  15,  25,  35,  50,  75,   100,  150, 200,
                                     -2, -5, -10, -15, -25, -35, -50, -75, -100, -150, -200};
constexpr float heightsUpwards[] = {0,   10,  20,  30,  40,  50,  60,  70,  80,  90,
                                    100, 110, 120, 130, 140, 150, 160, 170, 180, 190};

// Both draws are called anew for each attempt. With checksHeight on, ground further above or below
// the player than enemyPedMaxSpawnHeight is turned down.
struct Search {
  int (*drawLateral)();
  int (*drawForward)();
  std::span<const float> heights;
  bool checksHeight;
  const char* givingUpNote;
};

// A draw that comes too close is replaced by a positive one, so enemies favour the player's front and right.
int drawOffset(int max, int min) {
  const int offset = randomOffset(max);
  // With max 25 and min 5, a draw of -3 is replaced by one from 5 to 29, so the result can exceed
  // max by up to min - 1.
  return std::abs(offset) < min ? saturatingAdd(randomInt(max), min) : offset;
}

int drawSpawnOffset() { return drawOffset(maxSpawnDistance(), settings.ped.throngfallSpawnDistMin); }

int drawCloseOffset() { return drawOffset(25, 5); }

// One attempt; leaves the last probed point in `point` either way.
bool probeColumn(const Search& search, Vector3& point) {
  const auto lateral = static_cast<float>(search.drawLateral());
  const auto forward = static_cast<float>(search.drawForward());
  for (const float height : search.heights) {
    point = offsetFromPlayer(lateral, forward, height);
    // The game looks downwards from the given height, so a point under the terrain finds nothing
    // and the next height is tried. On success the ground's height replaces point.z.
    if (!GET_GROUND_Z_FOR_3D_COORD(point.x, point.y, point.z, &point.z, false)) continue;
    const float heightDifference = std::abs(gameState.playerPosition.z - point.z);
    // Ground at the wrong height ends the whole column: the next attempt draws new offsets.
    if (search.checksHeight && heightDifference > static_cast<float>(settings.ped.enemyPedMaxSpawnHeight)) return false;
    point.z += 1.0f;
    return true;
  }
  return false;
}

Vector3 findGround(const Search& search) {
  Vector3 point;
  for (int attempts = 1;; ++attempts) {
    const bool found = probeColumn(search, point);
    // Tested before the result, so the search ends here even where no column has ground.
    if (attempts > 15) {
      PrintDebug(search.givingUpNote);
      return point;
    }
    if (found) return point;
  }
}

Vector3 nearestSafePoint(const Vector3& point, bool onGround) {
  Vector3 safe;
  return GET_SAFE_COORD_FOR_PED(point.x, point.y, point.z, onGround, &safe, 16) ? safe : point;
}

}  // namespace

// A setting of 0 or less would leave randomOffset no range to draw from.
int maxSpawnDistance() { return std::max(settings.ped.throngfallSpawnDistMax, 1); }

int randomOffset(int radius) { return randomInt(saturatingMultiply(2, radius)) - radius; }

Vector3 getNewPedCoords() {
  return findGround({drawSpawnOffset, drawSpawnOffset, heightsBothWays, true,
                     "'getNewPedCoords' Taking long to determine ped coords. Disabled Checks"});
}

Vector3 getPedCoordsOutOfWater() {
  return findGround({drawCloseOffset, drawCloseOffset, heightsUpwards, false,
                     "'getPedCoordsOutOfWater' Taking long to determine ped coords. Disabled checks to avert crash."});
}

Vector3 getSafeNewPedCoords(bool onGround) { return nearestSafePoint(getNewPedCoords(), onGround); }

Vector3 getSafePedCoordsOutOfWater(bool onGround) { return nearestSafePoint(getPedCoordsOutOfWater(), onGround); }

void spawnInFrontOfPlayer(Ped ped) {
  // From 15 metres left to 14 right, and 90 to 249 ahead.
  const Search ahead{[] { return randomOffset(15); }, [] { return randomInt(160) + 90; }, heightsUpwards, false,
                     "'spawnInFrontOfPlayer' Taking long to determine ped coords. Disabled checks to avert crash."};
  moveEntity(ped, findGround(ahead));
}
