#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/types.h"

// A small flat world in the game's place. It remembers what natives do to it and answers their questions; apart from
// falling and walking up to the player, nothing happens in it unless a test makes it happen.
namespace standin {

// The plugin did what would crash or freeze the game, or a driven game did not go as it should.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline constexpr int playerGroup = 7;
inline constexpr Hash crateModel = 0x1F811CE1;
inline constexpr int maxAmmoOfAnyWeapon = 251;
inline constexpr int clipSizeOfAnyWeapon = 12;
inline constexpr int maxHealthOfSave = 228;
inline constexpr int maxArmourOfSave = 60;

enum class Kind { Ped, Object, Vehicle };

struct Thing {
  Kind kind = Kind::Ped;
  Hash model = 0;
  Vector3 position;
  float heading = 0.0f;
  bool held = false;    // created by the plugin, and not yet released to the game
  int framesLeft = -1;  // until the game clears away a released one

  int health = 200;
  int maxHealth = 200;
  int armour = 0;
  bool dead = false;
  bool invincible = false;
  bool blastProof = false;
  bool burning = false;
  bool drunk = false;
  int alpha = 255;
  std::string clipSet;

  int accuracy = 0;
  int shootRate = 0;
  int group = 0;
  Hash relationshipGroup = 0;
  std::string_view task;  // combat, walk, wander, parachute or none
  Entity taskTarget = 0;

  std::map<Hash, int> weapons;  // with their ammunition
  Hash currentWeapon = 0;
  std::optional<int> inClip = 0;  // nothing for a weapon without a clip
  std::set<Hash> components;

  // For tests to set.
  Vehicle vehicle = 0;
  bool inWater = false;
  bool shooting = false;
  bool fleeing = false;
  bool still = false;
};

struct MapBlip {
  Entity entity = 0;  // 0 for one that marks a place
  int colour = 1;
  int type = 2;
  Vector3 position;
};

struct Colour {
  int red = 0;
  int green = 0;
  int blue = 0;
  int alpha = 0;

  bool operator==(const Colour&) const = default;
};

struct DrawnText {
  std::string text;
  float x = 0.0f;
  float y = 0.0f;
  float scaleX = 0.0f;
  float scaleY = 0.0f;
  int font = 0;
  Colour colour;
  bool centred = false;
};

struct OnscreenKeyboard {
  bool open = false;
  std::string title;
  std::string defaultText;
  int maxLength = 0;
  std::optional<std::string> result;
};

struct World {
  World();

  // Time. All three clocks advance together.
  int frameMilliseconds = 20;
  std::uint64_t frameNumber = 0;
  std::uint32_t gameTimer = 600'000;
  std::uint32_t tickCount = 5'000'000;
  std::uint32_t processClock = 600'000;

  std::unordered_map<Entity, Thing> things;
  std::map<Blip, MapBlip> blips;
  std::unordered_map<Entity, Blip> blipOfEntity;
  int nextHandle = 100;
  int firstHandleOfSave = 0;  // those below it are from before the last load
  Ped playerHandle = 2;

  // The ground: one level plane, found by a probe from at most `probeDepth` above it.
  std::optional<float> groundZ = 30.0f;
  float probeDepth = 1000.0f;
  std::optional<Vector3> safeCoord;

  // Every name that has been hashed. Whether a model or weapon exists is told from its name.
  std::unordered_map<Hash, std::string> names;
  bool weaponsValid = true;
  std::map<Hash, std::uint64_t> requestedAssets;  // with the frame from which each is loaded
  std::set<std::string> requestedIpls;
  bool iplsAvailable = true;

  // The player, beyond the ped.
  int maxArmour = 100;
  int maxWantedLevel = 5;
  float sprintMultiplier = 1.0f;
  float specialAbilityMultiplier = 1.0f;
  bool hasSpecialAbility = true;
  bool teleporting = false;
  bool nightVision = false;
  bool thermalVision = false;
  bool cameraShaking = false;
  Vector3 cameraRotation;

  bool hudVisible = true;
  bool radarVisible = true;
  bool pauseMenuOpen = false;
  bool grantsControl = true;
  int gravityLevel = 0;
  float aiDamageModifier = 1.0f;
  std::string weather;
  std::map<std::pair<Hash, Hash>, int> relationships;

  std::set<int> heldControls;
  std::set<int> justPressedControls;  // for the next frame only
  OnscreenKeyboard keyboard;

  std::vector<std::string> feed;
  std::vector<DrawnText> texts;  // of the last frame
  std::vector<float> rectangleYs;

  // While `recording`, every native call as text, such as SET_PED_ACCURACY(100, 10).
  bool recording = false;
  std::vector<std::string> calls;
  std::uint64_t callCount = 0;

  // Windows.
  std::optional<std::string> documentsFolder;
  bool diskFlushes = true;
};

extern World world;
inline const Ped& playerPed = world.playerHandle;

// The game's hash, remembering the name.
Hash hashOf(std::string_view name);
std::string nameOf(Hash hash);

inline Thing& player() { return world.things.at(playerPed); }
inline Thing& thing(Entity entity) { return world.things.at(entity); }

Entity spawn(Kind kind, Hash model, const Vector3& position);
void vanish(Entity entity);
void kill(Ped ped);
void respawnPlayer();

// The world's side of loading a save: every entity and asset is gone, the player is a new ped, and the game timer is
// lower. What else the game resets is not known, so gravity, weather and the like stay as they are.
void replaceWorldWithSave();

Blip addBlip(const MapBlip& blip);
void removeBlip(Blip blip);
Blip blipOf(Entity entity);

// What the plugin holds, oldest first.
std::vector<Ped> heldEnemies();
std::vector<Ped> heldBodyguards();
std::vector<Object> heldBoxes();

// Whether the plugin has left no entity or blip of its own behind.
bool isWorldClean();

bool isInAir(const Thing& thing);
float distance(const Vector3& a, const Vector3& b);

// The world's own part of a frame.
void advanceWorld();

}  // namespace standin
