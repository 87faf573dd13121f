/*
 * Lets natives act on a small simulated world: a behaviour reads its arguments from the call's
 * slots, reads or changes the shared world, and gives its result back through the call. Natives
 * that touch a single field are built from the get and set templates, while the rest are helpers
 * or lambdas in the table. Natives about an entity mostly find it through subject, which spares
 * them a check for dead handles. Some work only in sequence: a text command is begun, filled and
 * ended, a model is requested some frames before it counts as loaded, and blips are walked with
 * one shared cursor.
 */
#include "standin/natives.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <utility>

#include "standin/world.h"

namespace standin {

namespace {

// An asset requested in frame 10 counts as loaded from frame 12 on.
constexpr int framesToLoad = 2;
constexpr int framesUntilClearedAway = 100;

// The entity in a call's first slot. As in the game, a dead handle reads as nothing and takes no change.
Thing& subject(const Call& call) {
  static Thing nothing;
  const auto found = world.things.find(call.integer(0));
  if (found != world.things.end()) return found->second;
  // Resets the shared dummy on every miss, so nothing written through one dead handle can be read
  // through the next. Zero health matters too: a missing ped reads as having none, whatever a new
  // Thing starts with.
  return nothing = {.health = 0, .maxHealth = 0};
}

// Only the name is put in lower case, so the prefixes have to be given in lower case already.
bool hasPrefix(Hash hash, std::initializer_list<std::string_view> prefixes) {
  std::string name = nameOf(hash);
  for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return std::ranges::any_of(prefixes, [&](std::string_view prefix) { return name.starts_with(prefix); });
}

bool isModel(Hash hash) {
  // The crate is accepted by its hash alone, before any name is looked at.
  if (hash == crateModel) return true;
  return hasPrefix(hash, {"a_", "addon_", "apa_", "cs_", "csb_", "g_", "hc_", "hei_", "ig_", "mp_", "p_", "player_",
                          "prop_", "s_", "u_", "v_"});
}

// Asking again does not restart the loading, because try_emplace keeps the first entry. A script
// that repeats its request in frames 10 and 11 still gets the asset in frame 12; overwriting would
// push it back each time.
void request(Hash asset) { world.requestedAssets.try_emplace(asset, world.frameNumber + framesToLoad); }

bool isLoaded(Hash asset) {
  const auto found = world.requestedAssets.find(asset);
  // An asset that was never requested, or whose request was erased, is not loaded, however many
  // frames pass.
  return found != world.requestedAssets.end() && world.frameNumber >= found->second;
}

Entity create(Kind kind, Hash model, const Vector3& position) {
  const Entity entity = spawn(kind, model, position);
  // Marks what the script created itself; releaseThrough takes the mark away again.
  thing(entity).held = true;
  return entity;
}

// The native gets a pointer to the caller's handle. The exchange sets that handle to 0 and passes
// the old value on, so the caller is left without a stale handle.
void deleteThrough(Call& call) { vanish(std::exchange(call.out<Entity>(0), 0)); }

// Releasing does not remove the thing: it stays in the world, no longer held and with its frames
// left set. The caller's handle becomes 0 even when it named nothing.
void releaseThrough(Call& call) {
  const auto found = world.things.find(std::exchange(call.out<Entity>(0), 0));
  if (found == world.things.end()) return;
  found->second.held = false;
  found->second.framesLeft = framesUntilClearedAway;
}

// Turns the offset counterclockwise by the heading in degrees, around the vertical axis; height is
// added unturned. At heading 90 an offset of 10 along y ends up 10 below the origin's x, with y
// unchanged.
Vector3 offsetFrom(const Vector3& origin, float heading, const Vector3& offset) {
  const float angle = heading * std::numbers::pi_v<float> / 180.0f;
  return {origin.x + offset.x * std::cos(angle) - offset.y * std::sin(angle),
          origin.y + offset.x * std::sin(angle) + offset.y * std::cos(angle), origin.z + offset.z};
}

void setCoords(Call& call) {
  subject(call).position = call.vector(1);
  // The player's position is stored apart from the vehicle's, so moving the vehicle they sit in
  // has to move both.
  if (player().vehicle == call.integer(0)) player().position = call.vector(1);
}

// Task and target are replaced together: a task without a target sets it to 0, so a wandering ped
// keeps no trace of whom it fought before.
void setTask(Call& call, std::string_view task, Entity target = 0) {
  subject(call).task = task;
  subject(call).taskTarget = target;
}

void addAmmo(int& ammo, int amount) {
  // The sum is taken in 64 bits, because two large ints could overflow before the clamp sees them.
  // A negative amount takes ammo away but stops at zero: 10 with -25 added gives 0.
  ammo = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{ammo} + amount, 0, maxAmmoOfAnyWeapon));
}

// The size reaches out from the centre to both sides, edges included: with a centre of 10 and a
// size of 2, positions from 8 to 12 match on that axis.
void isAtCoord(Call& call) {
  const Vector3 position = subject(call).position;
  const Vector3 centre = call.vector(1);
  const Vector3 size = call.vector(4);
  call.give(std::abs(position.x - centre.x) <= size.x && std::abs(position.y - centre.y) <= size.y &&
            std::abs(position.z - centre.z) <= size.z);
}

void groundZ(Call& call) {
  // Looks downwards from the given height, and only as far as the probe depth. With ground at 30
  // and a depth of 100, heights from 30 to 130 find it; lower or higher ones fail and leave the
  // caller's float untouched.
  const bool found =
      world.groundZ && call.real(2) >= *world.groundZ && call.real(2) <= *world.groundZ + world.probeDepth;
  if (found) call.out<float>(3) = *world.groundZ;
  call.give(found);
}

// The nearest ones within 100 metres, but listed oldest first.
void nearbyPeds(Call& call) {
  const Vector3 origin = subject(call).position;
  std::vector<std::pair<float, Ped>> near;
  for (const auto& [handle, entity] : world.things) {
    const float way = distance(origin, entity.position);
    // The asking ped is in the world as well, at distance 0, and would otherwise always be its own
    // nearest neighbour.
    if (entity.kind == Kind::Ped && handle != call.integer(0) && way < 100.0f) near.emplace_back(way, handle);
  }
  int* const words = &call.out<int>(1);
  // The caller's array holds its capacity in the first int, which limits how many handles may be
  // written.
  const auto count = std::min<std::ptrdiff_t>(std::ssize(near), words[0]);
  // The pairs compare by distance first, so this brings the nearest ones to the front. The cut has
  // to come before the sort by handle, or the oldest would be kept instead of the nearest.
  std::ranges::partial_sort(near, near.begin() + count);
  near.resize(count);
  std::ranges::sort(near, {}, &std::pair<float, Ped>::second);
  // Handles go to every second int, starting at index 2: the first to 2, the second to 4, the
  // third to 6. The ints between them are left as they were.
  for (int i = 0; i < count; ++i) words[2 * i + 2] = near[i].second;
  call.give(static_cast<int>(count));
}

void closestObject(Call& call) {
  Object closest = 0;
  // Starts as the caller's search radius and shrinks to the distance of each match, so whatever
  // still passes is at least as near as the last one. With no match the result stays 0.
  float radius = call.real(3);
  for (const auto& [handle, entity] : world.things) {
    if (entity.kind != Kind::Object || entity.model != call.hash(4)) continue;
    const float way = distance(call.vector(0), entity.position);
    if (way > radius) continue;
    closest = handle;
    radius = way;
  }
  call.give(closest);
}

// The handle given last, shared by all walks over the blips, so starting a second walk restarts
// the first.
Blip blipCursor = 0;

void nextBlip(Call& call) {
  // Searching for the next higher handle works even if the script removed the current blip in
  // between. After the last one the cursor returns to 0, which is both the end mark and the start
  // of a new walk.
  const auto next = world.blips.upper_bound(blipCursor);
  blipCursor = next != world.blips.end() ? next->first : 0;
  call.give(blipCursor);
}

// The text command being put together. The game reads a text only when its command ends, so this does too.
struct {
  // Outlives beginCommand and postNotification: only drawing a text resets the style, so it may be
  // set before the command is begun.
  DrawnText style;
  bool open = false;
  // Keeps the caller's pointer, not a copy, so the characters must stay valid until the command
  // ends.
  const char* text = nullptr;
  std::string numbers;
} command;

void beginCommand(Call& /*call*/) {
  command.open = true;
  // A command may hold numbers alone, and endCommand cannot build a string from a null pointer.
  command.text = "";
  command.numbers.clear();
}

std::string endCommand() {
  // Closes the command while checking it, so ending the same one twice throws as well.
  if (!std::exchange(command.open, false)) throw Fault("a text command was ended that had not begun");
  return command.text + command.numbers;
}

void addNumber(double number, int decimals) {
  char text[64];
  // Numbers after the first are set apart by a slash: 3 and then 10 become "3 / 10". The decimals
  // are fixed, so 0.5 with two of them is written as 0.50.
  std::snprintf(text, sizeof text, "%s%.*f", command.numbers.empty() ? "" : " / ", decimals, number);
  command.numbers += text;
}

void postNotification(Call& call) {
  world.feed.push_back(endCommand());
  call.give(1);
}

void drawCommand(Call& call) {
  // Takes the style and puts the defaults back in one step, so each text starts plain unless the
  // script styles it again.
  DrawnText& drawn = world.texts.emplace_back(std::exchange(command.style, {}));
  drawn.text = endCommand();
  drawn.x = call.real(0);
  drawn.y = call.real(1);
}

template <auto value>
void always(Call& call) {
  // The type of the template's value picks the overload: true goes out as 0x100, while the integer
  // 1 goes out as 1.
  call.give(value);
}

// A field of the call's subject, or of the world.
template <auto field>
auto& fieldOf(const Call& call) {
  // The member pointer itself decides: one into World compiles against world, and one into Thing
  // does not, so it falls through to the call's subject. Both branches return a reference, which
  // lets set write through it.
  if constexpr (requires { world.*field; }) {
    return world.*field;
  } else {
    return subject(call).*field;
  }
}

template <auto field>
void get(Call& call) {
  call.give(fieldOf<field>(call));
}

// From the call's last slot, unless another is named.
template <auto field, int slot = -1>
void set(Call& call) {
  auto& value = fieldOf<field>(call);
  // With a handle and a value, the last slot is 1; with a value alone, it is 0. An entry has to
  // name the slot when further arguments follow the value, as with the alpha and the current
  // weapon.
  const std::size_t index = slot < 0 ? call.count - 1 : slot;
  // A float travels as its bits, so it needs its own way of reading: 1.0f taken as an integer
  // would be stored as 1065353216.
  if constexpr (std::is_same_v<decltype(value), float&>) {
    value = call.real(index);
  } else {
    value = call.integer(index);
  }
}

}  // namespace

const std::unordered_map<std::string_view, Behaviour>& nativeBehaviours() {
  // Being local, the table is built on the first call. The loader asks for it while its own
  // globals are initialised, when a global table in this file might not exist yet.
  static const std::unordered_map<std::string_view, Behaviour> behaviours = {
      // Time, screen and input
      {"GET_GAME_TIMER", get<&World::gameTimer>},
      {"GET_CLOCK_HOURS", always<13>},
      {"GET_CLOCK_MINUTES", always<14>},
      {"GET_CLOCK_SECONDS", always<15>},
      {"GET_CLOCK_DAY_OF_WEEK", always<2>},
      {"GET_CLOCK_DAY_OF_MONTH", always<17>},
      {"GET_CLOCK_MONTH", always<8>},
      {"GET_CLOCK_YEAR", always<2013>},
      {"GET_SCREEN_RESOLUTION", [](Call& c) { c.out<int>(0) = 1280, c.out<int>(1) = 720; }},
      {"IS_PAUSE_MENU_ACTIVE", get<&World::pauseMenuOpen>},
      {"IS_DISABLED_CONTROL_PRESSED", [](Call& c) { c.give(c.integer(0) == 2 && world.heldControls.contains(c.integer(1))); }},
      {"IS_DISABLED_CONTROL_JUST_PRESSED", [](Call& c) { c.give(c.integer(0) == 2 && world.justPressedControls.contains(c.integer(1))); }},
      {"DISPLAY_ONSCREEN_KEYBOARD", [](Call& c) { world.keyboard = {true, c.text(1), c.text(3), c.integer(7)}; }},
      {"UPDATE_ONSCREEN_KEYBOARD", [](Call& c) { c.give(world.keyboard.open ? 0 : world.keyboard.result ? 1 : 2); }},
      {"GET_ONSCREEN_KEYBOARD_RESULT", [](Call& c) { c.give(world.keyboard.result ? world.keyboard.result->c_str() : nullptr); }},

      // Text
      {"_SET_NOTIFICATION_TEXT_ENTRY", beginCommand},
      {"BEGIN_TEXT_COMMAND_DISPLAY_TEXT", beginCommand},
      {"ADD_TEXT_COMPONENT_SUBSTRING_PLAYER_NAME", [](Call& c) { command.text = c.text(0); }},
      {"ADD_TEXT_COMPONENT_INTEGER", [](Call& c) { addNumber(c.integer(0), 0); }},
      {"ADD_TEXT_COMPONENT_FLOAT", [](Call& c) { addNumber(c.real(0), c.integer(1)); }},
      {"_DRAW_NOTIFICATION", postNotification},
      {"_DRAW_NOTIFICATION_2", postNotification},
      {"END_TEXT_COMMAND_DISPLAY_TEXT", drawCommand},
      {"SET_TEXT_FONT", [](Call& c) { command.style.font = c.integer(0); }},
      {"SET_TEXT_SCALE", [](Call& c) { command.style.scaleX = c.real(0), command.style.scaleY = c.real(1); }},
      {"SET_TEXT_CENTRE", [](Call& c) { command.style.centred = c.flag(0); }},
      {"SET_TEXT_COLOUR", [](Call& c) { command.style.colour = {c.integer(0), c.integer(1), c.integer(2), c.integer(3)}; }},
      {"DRAW_RECT", [](Call& c) { world.rectangleYs.push_back(c.real(1)); }},
      {"GET_TEXTURE_RESOLUTION", [](Call& c) { c.give(Vector3{64.0f, 72.0f, 0.0f}); }},

      // Streaming
      {"GET_HASH_KEY", [](Call& c) { c.give(hashOf(c.text(0))); }},
      {"IS_MODEL_IN_CDIMAGE", [](Call& c) { c.give(isModel(c.hash(0))); }},
      {"IS_MODEL_VALID", [](Call& c) { c.give(isModel(c.hash(0))); }},
      {"REQUEST_MODEL", [](Call& c) { request(c.hash(0)); }},
      {"HAS_MODEL_LOADED", [](Call& c) { c.give(isModel(c.hash(0)) && isLoaded(c.hash(0))); }},
      {"SET_MODEL_AS_NO_LONGER_NEEDED", [](Call& c) { if (isModel(c.hash(0))) world.requestedAssets.erase(c.hash(0)); }},
      {"REQUEST_WEAPON_ASSET", [](Call& c) { request(c.hash(0)); }},
      {"HAS_WEAPON_ASSET_LOADED", [](Call& c) { c.give(isLoaded(c.hash(0))); }},
      {"REQUEST_ANIM_SET", [](Call& c) { request(hashOf(c.text(0))); }},
      {"HAS_ANIM_SET_LOADED", [](Call& c) { c.give(isLoaded(hashOf(c.text(0)))); }},
      {"REQUEST_STREAMED_TEXTURE_DICT", [](Call& c) { request(hashOf(c.text(0))); }},
      {"HAS_STREAMED_TEXTURE_DICT_LOADED", [](Call& c) { c.give(isLoaded(hashOf(c.text(0)))); }},
      {"REQUEST_IPL", [](Call& c) { world.requestedIpls.insert(c.text(0)); }},
      {"IS_IPL_ACTIVE", [](Call& c) { c.give(world.iplsAvailable && world.requestedIpls.contains(c.text(0))); }},

      // Creating and removing
      {"CREATE_PED", [](Call& c) {
         // Throws instead of giving 0, so a script that does not wait for its model fails at this
         // very call.
         if (!isLoaded(c.hash(1))) throw Fault("CREATE_PED with a model that is not loaded");
         c.give(create(Kind::Ped, c.hash(1), c.vector(2)));
       }},
      {"CREATE_RANDOM_PED", [](Call& c) { c.give(create(Kind::Ped, hashOf("a_m_y_hipster_01"), c.vector(0))); }},
      {"CREATE_OBJECT", [](Call& c) {
         // The model is in slot 0 here and the position starts at slot 1, one earlier than for a
         // ped, whose first slot holds another argument.
         if (!isLoaded(c.hash(0))) throw Fault("CREATE_OBJECT with a model that is not loaded");
         c.give(create(Kind::Object, c.hash(0), c.vector(1)));
       }},
      {"DELETE_PED", deleteThrough},
      {"DELETE_OBJECT", deleteThrough},
      {"SET_PED_AS_NO_LONGER_NEEDED", releaseThrough},
      {"SET_OBJECT_AS_NO_LONGER_NEEDED", releaseThrough},
      {"DOES_ENTITY_EXIST", [](Call& c) { c.give(world.things.contains(c.integer(0))); }},
      {"NETWORK_REQUEST_CONTROL_OF_ENTITY", get<&World::grantsControl>},
      {"NETWORK_HAS_CONTROL_OF_ENTITY", get<&World::grantsControl>},

      // Places
      {"GET_ENTITY_COORDS", get<&Thing::position>},
      {"SET_ENTITY_COORDS", setCoords},
      {"SET_ENTITY_COORDS_NO_OFFSET", setCoords},
      {"GET_ENTITY_HEADING", get<&Thing::heading>},
      {"SET_ENTITY_HEADING", set<&Thing::heading>},
      {"GET_OFFSET_FROM_ENTITY_IN_WORLD_COORDS", [](Call& c) { c.give(offsetFrom(subject(c).position, subject(c).heading, c.vector(1))); }},
      {"_GET_OBJECT_OFFSET_FROM_COORDS", [](Call& c) { c.give(offsetFrom(c.vector(0), c.real(3), c.vector(4))); }},
      {"VDIST", [](Call& c) { c.give(distance(c.vector(0), c.vector(3))); }},
      {"IS_ENTITY_AT_COORD", isAtCoord},
      {"GET_GROUND_Z_FOR_3D_COORD", groundZ},
      {"GET_SAFE_COORD_FOR_PED", [](Call& c) {
         // The position is written only when the world has one to offer; otherwise the caller's
         // vector keeps its old content and the result is false.
         if (world.safeCoord) c.out<Vector3>(4) = *world.safeCoord;
         c.give(world.safeCoord.has_value());
       }},
      {"PLACE_OBJECT_ON_GROUND_PROPERLY", [](Call& c) { subject(c).position.z = world.groundZ.value_or(0.0f), c.give(true); }},
      {"GET_PED_NEARBY_PEDS", nearbyPeds},
      {"GET_CLOSEST_OBJECT_OF_TYPE", closestObject},
      {"IS_ENTITY_IN_AIR", [](Call& c) { c.give(isInAir(subject(c))); }},
      {"IS_ENTITY_IN_WATER", get<&Thing::inWater>},
      {"IS_PED_IN_ANY_BOAT", always<false>},
      {"IS_PED_ON_VEHICLE", always<false>},
      {"IS_PED_IN_ANY_VEHICLE", [](Call& c) { c.give(subject(c).vehicle != 0); }},
      {"GET_VEHICLE_PED_IS_IN", get<&Thing::vehicle>},
      {"GET_VEHICLE_PED_IS_USING", get<&Thing::vehicle>},
      {"GET_GAMEPLAY_CAM_ROT", get<&World::cameraRotation>},
      {"GET_GAMEPLAY_CAM_COORD", [](Call& c) { c.give(offsetFrom(player().position, world.cameraRotation.z, {0.0f, -4.0f, 0.0f})); }},

      // Health
      {"GET_ENTITY_MODEL", get<&Thing::model>},
      {"GET_ENTITY_HEALTH", get<&Thing::health>},
      {"SET_ENTITY_HEALTH", [](Call& c) {
         Thing& ped = subject(c);
         // Health is kept between 0 and the maximum: with a maximum of 200, asking for 250 gives
         // 200 and asking for -5 gives 0. A dead ped ignores the new value, so healing does not
         // bring it back.
         if (!ped.dead) ped.health = std::max(std::min(c.integer(1), ped.maxHealth), 0);
         ped.dead = ped.health == 0;
       }},
      {"GET_ENTITY_MAX_HEALTH", get<&Thing::maxHealth>},
      {"GET_PED_MAX_HEALTH", get<&Thing::maxHealth>},
      {"SET_PED_MAX_HEALTH", set<&Thing::maxHealth>},
      {"GET_PED_ARMOUR", get<&Thing::armour>},
      {"SET_PED_ARMOUR", [](Call& c) { subject(c).armour = c.integer(0) == playerPed ? std::min(c.integer(1), world.maxArmour) : c.integer(1); }},
      {"IS_ENTITY_DEAD", get<&Thing::dead>},
      {"IS_PED_DEAD_OR_DYING", get<&Thing::dead>},
      {"SET_ENTITY_INVINCIBLE", set<&Thing::invincible>},
      {"SET_ENTITY_PROOFS", [](Call& c) { subject(c).blastProof = c.flag(2) && c.flag(3); }},
      {"START_ENTITY_FIRE", [](Call& c) { subject(c).burning = true, c.give(1); }},
      {"START_PARTICLE_FX_NON_LOOPED_ON_ENTITY", always<true>},
      {"SET_ENTITY_ALPHA", set<&Thing::alpha, 1>},
      {"SET_PED_IS_DRUNK", set<&Thing::drunk>},
      {"SET_PED_MOVEMENT_CLIPSET", [](Call& c) { if (isLoaded(hashOf(c.text(1)))) subject(c).clipSet = c.text(1); }},
      {"RESET_PED_MOVEMENT_CLIPSET", [](Call& c) { subject(c).clipSet.clear(); }},

      // Behaviour
      {"SET_PED_ACCURACY", set<&Thing::accuracy>},
      {"SET_PED_SHOOT_RATE", set<&Thing::shootRate>},
      {"GET_PED_GROUP_INDEX", get<&Thing::group>},
      {"SET_PED_AS_GROUP_MEMBER", set<&Thing::group>},
      {"REMOVE_PED_FROM_GROUP", [](Call& c) { subject(c).group = 0; }},
      {"ADD_RELATIONSHIP_GROUP", [](Call& c) { c.out<Hash>(1) = hashOf(c.text(0)), c.give(true); }},
      {"GET_PED_RELATIONSHIP_GROUP_HASH", get<&Thing::relationshipGroup>},
      {"SET_PED_RELATIONSHIP_GROUP_HASH", set<&Thing::relationshipGroup>},
      {"SET_RELATIONSHIP_BETWEEN_GROUPS", [](Call& c) { world.relationships[{c.hash(1), c.hash(2)}] = c.integer(0); }},
      {"TASK_COMBAT_PED", [](Call& c) { setTask(c, "combat", c.integer(1)); }},
      {"TASK_GO_TO_ENTITY", [](Call& c) { setTask(c, "walk", c.integer(1)); }},
      {"TASK_WANDER_STANDARD", [](Call& c) { setTask(c, "wander"); }},
      {"TASK_PARACHUTE_TO_TARGET", [](Call& c) { setTask(c, "parachute"); }},
      {"CLEAR_PED_TASKS", [](Call& c) { setTask(c, ""); }},
      {"CLEAR_PED_TASKS_IMMEDIATELY", [](Call& c) { setTask(c, ""); }},
      {"IS_PED_IN_COMBAT", [](Call& c) { c.give(subject(c).task == "combat" && subject(c).taskTarget == c.integer(1)); }},
      {"IS_PED_SHOOTING", get<&Thing::shooting>},
      {"IS_PED_FLEEING", get<&Thing::fleeing>},
      {"IS_PED_STILL", get<&Thing::still>},
      {"IS_PED_IN_COVER", always<false>},
      {"IS_PED_IN_MELEE_COMBAT", always<false>},

      // Weapons
      {"IS_WEAPON_VALID", [](Call& c) { c.give(world.weaponsValid && hasPrefix(c.hash(0), {"weapon_"})); }},
      {"GIVE_DELAYED_WEAPON_TO_PED", [](Call& c) {
         Thing& ped = subject(c);
         // A weapon the ped did not have is added with no ammo first, so this serves both cases:
         // giving 100 twice leaves 200, if the maximum allows it.
         addAmmo(ped.weapons[c.hash(1)], c.integer(2));
         // The first weapon goes into empty hands even if the call does not ask for it; later ones
         // replace it only on request.
         if (ped.currentWeapon == 0 || c.flag(3)) ped.currentWeapon = c.hash(1);
       }},
      {"ADD_AMMO_TO_PED", [](Call& c) { if (subject(c).weapons.contains(c.hash(1))) addAmmo(subject(c).weapons[c.hash(1)], c.integer(2)); }},
      {"REMOVE_ALL_PED_WEAPONS", [](Call& c) { subject(c).weapons.clear(), subject(c).currentWeapon = 0; }},
      {"HAS_PED_GOT_WEAPON", [](Call& c) { c.give(subject(c).weapons.contains(c.hash(1))); }},
      {"SET_CURRENT_PED_WEAPON", set<&Thing::currentWeapon, 1>},
      {"GET_CURRENT_PED_WEAPON", [](Call& c) { c.give((c.out<Hash>(1) = subject(c).currentWeapon) != 0); }},
      {"GET_BEST_PED_WEAPON", [](Call& c) { c.give(subject(c).weapons.empty() ? 0 : subject(c).weapons.rbegin()->first); }},
      {"GET_MAX_AMMO", [](Call& c) {
         // Without a weapon, hash 0, the answer is false and the caller's int is not written.
         if (c.hash(1) != 0) c.out<int>(2) = maxAmmoOfAnyWeapon;
         c.give(c.hash(1) != 0);
       }},
      {"GET_AMMO_IN_CLIP", [](Call& c) { c.out<int>(2) = subject(c).inClip.value_or(0), c.give(subject(c).inClip.has_value()); }},
      {"SET_AMMO_IN_CLIP", [](Call& c) { subject(c).inClip = c.integer(2), c.give(true); }},
      {"GET_MAX_AMMO_IN_CLIP", always<clipSizeOfAnyWeapon>},
      {"GET_WEAPON_CLIP_SIZE", always<clipSizeOfAnyWeapon>},
      {"GET_WEAPONTYPE_GROUP", [](Call& c) { c.give(hashOf("GROUP_PISTOL")); }},
      {"GIVE_WEAPON_COMPONENT_TO_PED", [](Call& c) { subject(c).components.insert(c.hash(2)); }},
      {"REMOVE_WEAPON_COMPONENT_FROM_PED", [](Call& c) { subject(c).components.erase(c.hash(2)); }},
      {"IS_PED_CURRENT_WEAPON_SILENCED", [](Call& c) { c.give(subject(c).components.contains(hashOf("COMPONENT_AT_PI_SUPP"))); }},
      {"GET_PED_LAST_WEAPON_IMPACT_COORD", [](Call& c) {
         // The impact lies 10 units straight ahead of the ped and is written on every call; only
         // the result tells whether a shot was fired.
         c.out<Vector3>(1) = offsetFrom(subject(c).position, subject(c).heading, {0.0f, 10.0f, 0.0f});
         c.give(subject(c).shooting);
       }},

      // Blips
      {"ADD_BLIP_FOR_ENTITY", [](Call& c) { c.give(addBlip({.entity = c.integer(0)})); }},
      {"GET_BLIP_FROM_ENTITY", [](Call& c) { c.give(blipOf(c.integer(0))); }},
      {"REMOVE_BLIP", [](Call& c) { removeBlip(std::exchange(c.out<Blip>(0), 0)); }},
      {"DOES_BLIP_EXIST", [](Call& c) { c.give(world.blips.contains(c.integer(0))); }},
      {"SET_BLIP_COLOUR", [](Call& c) { if (world.blips.contains(c.integer(0))) world.blips[c.integer(0)].colour = c.integer(1); }},
      {"_GET_BLIP_INFO_ID_ITERATOR", always<8>},
      {"GET_FIRST_BLIP_INFO_ID", [](Call& c) { blipCursor = 0, nextBlip(c); }},
      {"GET_NEXT_BLIP_INFO_ID", nextBlip},
      {"GET_BLIP_INFO_ID_TYPE", [](Call& c) { c.give(world.blips.at(c.integer(0)).type); }},
      {"GET_BLIP_INFO_ID_COORD", [](Call& c) { c.give(world.blips.at(c.integer(0)).position); }},

      // The player and the world
      {"PLAYER_ID", always<0>},
      {"PLAYER_PED_ID", get<&World::playerHandle>},
      {"IS_PLAYER_DEAD", [](Call& c) { c.give(player().dead); }},
      {"IS_PLAYER_TELEPORT_ACTIVE", get<&World::teleporting>},
      {"GET_PLAYER_MAX_ARMOUR", get<&World::maxArmour>},
      {"SET_PLAYER_MAX_ARMOUR", set<&World::maxArmour>},
      {"SET_MAX_WANTED_LEVEL", set<&World::maxWantedLevel>},
      {"SET_RUN_SPRINT_MULTIPLIER_FOR_PLAYER", set<&World::sprintMultiplier>},
      {"IS_SPECIAL_ABILITY_UNLOCKED", get<&World::hasSpecialAbility>},
      {"IS_SPECIAL_ABILITY_ENABLED", always<true>},
      {"SET_SPECIAL_ABILITY_MULTIPLIER", set<&World::specialAbilityMultiplier>},
      {"SET_NIGHTVISION", set<&World::nightVision>},
      {"_IS_NIGHTVISION_ACTIVE", get<&World::nightVision>},
      {"SET_SEETHROUGH", set<&World::thermalVision>},
      {"_IS_SEETHROUGH_ACTIVE", get<&World::thermalVision>},
      {"SHAKE_GAMEPLAY_CAM", [](Call&) { world.cameraShaking = true; }},
      {"STOP_GAMEPLAY_CAM_SHAKING", [](Call&) { world.cameraShaking = false; }},
      {"DISPLAY_HUD", set<&World::hudVisible>},
      {"IS_HUD_HIDDEN", [](Call& c) { c.give(!world.hudVisible); }},
      {"DISPLAY_RADAR", set<&World::radarVisible>},
      {"IS_RADAR_HIDDEN", [](Call& c) { c.give(!world.radarVisible); }},
      {"SET_GRAVITY_LEVEL", set<&World::gravityLevel>},
      {"SET_AI_WEAPON_DAMAGE_MODIFIER", set<&World::aiDamageModifier>},
      {"RESET_AI_WEAPON_DAMAGE_MODIFIER", [](Call&) { world.aiDamageModifier = 1.0f; }},
      {"SET_WEATHER_TYPE_NOW_PERSIST", [](Call& c) { world.weather = c.text(0); }},
      {"CLEAR_WEATHER_TYPE_PERSIST", [](Call&) { world.weather.clear(); }},
  };
  return behaviours;
}

}  // namespace standin
