/*
 * Keeps the one global world that stands behind the natives: entities and blips in maps, each
 * under its handle. Entity handles come from a counter that goes on rising through a loaded save,
 * so age can be read from the number. Once a frame advanceWorld() moves the clocks, empties what
 * was drawn, moves the peds and removes released entities whose countdown has run out. The queries
 * work on the same maps, and what counts as the plugin's own is decided by the held flag.
 */
#include "standin/world.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace standin {

namespace {

// Letters are lowered first, so "PLAYER" and "player" hash alike. The bytes are taken as unsigned
// char because std::tolower is undefined for negative values.
Hash oneAtATime(std::string_view name) {
  Hash hash = 0;
  for (const unsigned char character : name) {
    hash += std::tolower(character);
    hash += hash << 10;
    hash ^= hash >> 6;
  }
  hash += hash << 3;
  hash ^= hash >> 11;
  return hash + (hash << 15);
}

Thing newPlayer() {
  const Hash rifle = oneAtATime("WEAPON_CARBINERIFLE");
  return {.model = oneAtATime("player_one"),
          .position = {100.0f, 200.0f, 31.0f},
          .group = playerGroup,
          .relationshipGroup = oneAtATime("PLAYER"),
          .weapons = {{rifle, 60}},
          .currentWeapon = rifle};
}

template <typename Predicate>
std::vector<Entity> heldWhere(Predicate predicate) {
  std::vector<Entity> found;
  for (const auto& [handle, entity] : world.things) {
    if (entity.held && predicate(entity)) found.push_back(handle);
  }
  // The unordered map yields its entries in no useful order. Handles are given out in rising
  // order, so sorting them puts the oldest first.
  std::ranges::sort(found);
  return found;
}

void move(Thing& ped, float seconds) {
  if (isInAir(ped)) {
    // isInAir() has already made sure that there is a ground to dereference. A frame of 20 ms
    // lowers the ped by 0.4, and the fall ends once it is no more than 3 above the ground; the
    // limit of 1 above matters only for frames longer than 100 ms.
    ped.position.z = std::max(ped.position.z - 20.0f * seconds, *world.groundZ + 1.0f);
  } else if (ped.task == "walk" && !ped.dead) {
    const Vector3 target = player().position;
    const float way = distance(ped.position, target);
    // Besides stopping the ped next to the player, this keeps the division below away from zero.
    if (way < 1.0f) return;
    // The share of the way covered at 3 units a second: with 20 ms and 6 units to go, 0.06 / 6 =
    // 0.01. Height is left alone.
    const float part = 3.0f * seconds / way;
    ped.position.x += (target.x - ped.position.x) * part;
    ped.position.y += (target.y - ped.position.y) * part;
  }
}

}  // namespace

World world;

World::World() {
  // hashOf() would write to the global world, which may be the very object under construction
  // here, so the names are entered directly.
  for (const char* name : {"PLAYER", "player_one", "s_m_y_swat_01", "WEAPON_CARBINERIFLE"})
    names[oneAtATime(name)] = name;
  things[playerHandle] = newPlayer();
}

Hash hashOf(std::string_view name) {
  const Hash hash = oneAtATime(name);
  // The first spelling stays: hashing the same name later in other case does not replace it.
  world.names.try_emplace(hash, name);
  return hash;
}

std::string nameOf(Hash hash) {
  const auto name = world.names.find(hash);
  // Zero is printed as a number even if a name is stored for it.
  return name != world.names.end() && hash != 0 ? name->second : std::to_string(hash);
}

Entity spawn(Kind kind, Hash model, const Vector3& position) {
  world.things[world.nextHandle] = {.kind = kind, .model = model, .position = position};
  return world.nextHandle++;
}

// Harmless for 0 or an unknown handle: blipOf() then gives 0, which is no blip's number, and
// erase() finds nothing.
void vanish(Entity entity) {
  removeBlip(blipOf(entity));
  world.things.erase(entity);
}

void kill(Ped ped) {
  thing(ped).health = 0;
  thing(ped).dead = true;
}

void respawnPlayer() {
  player().dead = false;
  player().health = player().maxHealth;
}

void replaceWorldWithSave() {
  // With nextHandle at 140 the new player becomes 140 and the next entity 141, so every older
  // handle lies below firstHandleOfSave. This must precede the next line, where playerPed already
  // reads the new handle.
  world.firstHandleOfSave = world.playerHandle = world.nextHandle++;
  world.things = {{playerPed, newPlayer()}};
  player().maxHealth = maxHealthOfSave;
  world.maxArmour = maxArmourOfSave;
  world.blips.clear();
  world.blipOfEntity.clear();
  world.requestedAssets.clear();
  world.keyboard = {};
  world.gameTimer = 30'000;
}

// Blips are numbered apart from entities, which keeps the entities' handles in sequence.
Blip addBlip(const MapBlip& blip) {
  const Blip handle = world.blips.empty() ? 5000 : world.blips.rbegin()->first + 1;
  world.blips[handle] = blip;
  if (blip.entity != 0) world.blipOfEntity[blip.entity] = handle;
  return handle;
}

void removeBlip(Blip blip) {
  // extract() gives an empty node for an unknown blip, and then nothing happens.
  if (const auto removed = world.blips.extract(blip)) world.blipOfEntity.erase(removed.mapped().entity);
}

Blip blipOf(Entity entity) {
  const auto blip = world.blipOfEntity.find(entity);
  return blip != world.blipOfEntity.end() ? blip->second : 0;
}

std::vector<Ped> heldEnemies() {
  return heldWhere([](const Thing& entity) { return entity.kind == Kind::Ped && entity.group != playerGroup; });
}

std::vector<Ped> heldBodyguards() {
  return heldWhere([](const Thing& entity) { return entity.group == playerGroup; });
}

std::vector<Object> heldBoxes() {
  return heldWhere([](const Thing& entity) { return entity.kind == Kind::Object; });
}

bool isWorldClean() {
  return heldWhere([](const Thing&) { return true; }).empty() &&
         std::ranges::none_of(world.blips, [](const auto& blip) { return blip.second.entity != 0; });
}

bool isInAir(const Thing& entity) { return world.groundZ && entity.position.z > *world.groundZ + 3.0f; }

float distance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

void advanceWorld() {
  ++world.frameNumber;
  world.gameTimer += world.frameMilliseconds;
  world.tickCount += world.frameMilliseconds;
  world.processClock += world.frameMilliseconds;
  world.texts.clear();
  world.rectangleYs.clear();

  // Erasing inside the loop would invalidate its iterator, so the handles are collected first. A
  // countdown of 1 ends in this frame, while the default of -1 never runs.
  std::vector<Entity> gone;
  for (auto& [handle, entity] : world.things) {
    if (entity.kind == Kind::Ped && handle != playerPed)
      move(entity, static_cast<float>(world.frameMilliseconds) / 1000.0f);
    if (entity.framesLeft > 0 && --entity.framesLeft == 0) gone.push_back(handle);
  }
  for (const Entity entity : gone) vanish(entity);
}

}  // namespace standin
