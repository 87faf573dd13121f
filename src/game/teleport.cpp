/*
 * Moves the player to the waypoint on the map, together with the vehicle if there is one. The
 * waypoint is found among the blips by its type. Its ground height has to be discovered by going
 * there, so probeGround puts the entity at one height after another until the game reports ground.
 */
#include "game/teleport.h"

#include <optional>

#include "helpers/feed.h"
#include "host/natives.h"

namespace {

constexpr int waypointBlipType = 4;
constexpr Hash parachute = 0xFBAB5776;

// Metres above sea level, the likeliest first.
constexpr float probeHeights[] = {100, 150, 50, 0, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 750, 800};

std::optional<Vector3> findWaypoint() {
  const int iterator = _GET_BLIP_INFO_ID_ITERATOR();
  for (Blip blip = GET_FIRST_BLIP_INFO_ID(iterator); DOES_BLIP_EXIST(blip); blip = GET_NEXT_BLIP_INFO_ID(iterator)) {
    if (GET_BLIP_INFO_ID_TYPE(blip) == waypointBlipType) return GET_BLIP_INFO_ID_COORD(blip);
  }
  return std::nullopt;
}

void placeAbove(Entity entity, const Vector3& waypoint, float height) {
  SET_ENTITY_COORDS_NO_OFFSET(entity, waypoint.x, waypoint.y, height, false, false, true);
}

// The game knows the ground only where it has streamed in, that is, near the player.
std::optional<float> probeGround(Entity entity, const Vector3& waypoint) {
  for (const float height : probeHeights) {
    placeAbove(entity, waypoint, height);
    // Gives the game time to stream in the ground around the new position before it is asked for.
    WAIT(100);
    float ground = 0.0f;
    if (GET_GROUND_Z_FOR_3D_COORD(waypoint.x, waypoint.y, height, &ground, false)) return ground;
  }
  return std::nullopt;
}

}  // namespace

void teleportToWaypoint() {
  Entity entity = PLAYER_PED_ID();
  // Moving the vehicle takes the player along in it.
  if (IS_PED_IN_ANY_VEHICLE(entity, false)) entity = GET_VEHICLE_PED_IS_USING(entity);

  const std::optional<Vector3> waypoint = findWaypoint();
  if (!waypoint) {
    PrintText("No waypoint set.");
    return;
  }

  const std::optional<float> ground = probeGround(entity, *waypoint);
  if (!ground) GIVE_DELAYED_WEAPON_TO_PED(PLAYER_PED_ID(), parachute, 1, false);
  // Ground at 42 metres puts the entity at 45. Without any, it starts from 1000 metres, hence the
  // parachute.
  placeAbove(entity, *waypoint, ground ? *ground + 3.0f : 1000.0f);
  WAIT(0);
  PrintText("Teleported to waypoint.");
}
