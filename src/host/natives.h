/*
 * Calls the game's natives through typed inline functions, so that callers pass ordinary values
 * instead of argument slots. Each wrapper hands its hash and its arguments, in declared order, to
 * invoke, which fills one 64-bit slot per argument, makes the call and copies the result out as
 * the type in angle brackets. The declared parameter types decide which bits are pushed, so a
 * signature matters as much as the hash. The wrappers keep no state, but the game does: text
 * commands, asset requests and one-frame settings depend on the order and frame of the calls.
 */
#pragma once

#include "host/invoke.h"
#include "host/types.h"

// The game's natives under their public names. No hash is seen outside this file. Parameters named p<n> have no
// publicly known meaning.

inline void ADD_AMMO_TO_PED(Ped ped, Hash weaponHash, int ammo) {
  // Handles, hashes and counts must be exactly 32 bits wide, since toNativeSlot bit-casts whatever
  // is neither a pointer nor a bool to a 32-bit value. A 64-bit argument would not compile, and a
  // negative int such as -1 arrives as 0xFFFFFFFF with zeros above it.
  invoke<void>(0x78F0424C34306220, ped, weaponHash, ammo);
}
inline Blip ADD_BLIP_FOR_ENTITY(Entity entity) { return invoke<Blip>(0x5CDE92C702A8FCE7, entity); }
inline void ADD_OWNED_EXPLOSION(Ped ped, float x, float y, float z, int explosionType, float damageScale,
                                bool isAudible, bool isInvisible, float cameraShake) {
  // Floats travel as their bit patterns, so 1.0f is pushed as 0x3F800000. The float parameters
  // matter: a caller's plain 1 is converted to 1.0f here, whereas an int passed straight to invoke
  // would be pushed as 1, which read as a float is almost zero.
  invoke<void>(0x172AA1B624FA1013, ped, x, y, z, explosionType, damageScale, isAudible, isInvisible, cameraShake);
}
// Writes the group's hash through the pointer, which must stay valid for the call. That hash is
// what SET_PED_RELATIONSHIP_GROUP_HASH and SET_RELATIONSHIP_BETWEEN_GROUPS take, so create the
// group before using either with it.
inline bool ADD_RELATIONSHIP_GROUP(const char* name, Hash* groupHash) {
  return invoke<bool>(0xF372BC22FCB88606, name, groupHash);
}
inline void ADD_TEXT_COMPONENT_FLOAT(float value, int decimalPlaces) {
  invoke<void>(0xE7DCB5B874BCD96E, value, decimalPlaces);
}
inline void ADD_TEXT_COMPONENT_INTEGER(int value) { invoke<void>(0x03B504CF259931BC, value); }
// The text is pushed as a pointer, so it must be alive during the call. Both drawTextString and
// beginNotification use this to fill the single placeholder of their STRING entry.
inline void ADD_TEXT_COMPONENT_SUBSTRING_PLAYER_NAME(const char* text) { invoke<void>(0x6C188BE134E074AA, text); }
inline void APPLY_FORCE_TO_ENTITY(Entity entity, int forceFlags, float x, float y, float z, float offX, float offY,
                                  float offZ, int boneIndex, bool isDirectionRel, bool ignoreUpVec, bool isForceRel,
                                  bool p12, bool p13) {
  invoke<void>(0xC5F68BE9613E2D18, entity, forceFlags, x, y, z, offX, offY, offZ, boneIndex, isDirectionRel,
               ignoreUpVec, isForceRel, p12, p13);
}
// Opens a text command; its components follow, and END_TEXT_COMMAND_DISPLAY_TEXT closes and draws
// it. Start no other text command between the two, or the components would mix.
inline void BEGIN_TEXT_COMMAND_DISPLAY_TEXT(const char* text) { invoke<void>(0x25FBB336DF1804CB, text); }
inline void CLEAR_PED_BLOOD_DAMAGE(Ped ped) { invoke<void>(0x8FE22675A5A45817, ped); }
inline void CLEAR_PED_TASKS(Ped ped) { invoke<void>(0xE1EF3C1216AFF2CD, ped); }
// Unlike CLEAR_PED_TASKS, which lets the ped wind down its current action, this cuts it off at
// once and also takes the ped out of a vehicle.
inline void CLEAR_PED_TASKS_IMMEDIATELY(Ped ped) { invoke<void>(0xAAA34F8A7CB32098, ped); }
// Undoes SET_WEATHER_TYPE_NOW_PERSIST: until this is called, the game's own weather cycle stays
// held at the type that was set.
inline void CLEAR_WEATHER_TYPE_PERSIST() { invoke<void>(0xCCC39339BEF76CF5); }
// The model must be loaded first, as RequestModelAndWait ensures; otherwise no object is made and
// the handle is 0.
inline Object CREATE_OBJECT(Hash modelHash, float x, float y, float z, bool isNetwork, bool bScriptHostObj,
                            bool dynamic) {
  return invoke<Object>(0x509D5878EB39E842, modelHash, x, y, z, isNetwork, bScriptHostObj, dynamic);
}
// Needs a loaded model just as CREATE_OBJECT does. The ped then stays the script's until it is
// deleted or released with SET_PED_AS_NO_LONGER_NEEDED, so a ped that is simply forgotten goes on
// taking up room.
inline Ped CREATE_PED(int pedType, Hash modelHash, float x, float y, float z, float heading, bool isNetwork,
                      bool bScriptHostPed) {
  return invoke<Ped>(0xD49F9B0955C367DE, pedType, modelHash, x, y, z, heading, isNetwork, bScriptHostPed);
}
inline Ped CREATE_RANDOM_PED(float posX, float posY, float posZ) {
  return invoke<Ped>(0xB4AC7D0CF06BFE8F, posX, posY, posZ);
}
// Takes the address of the handle, as the game also clears the variable behind it. Pass the
// variable that holds the handle, and keep a copy first if the old value is still needed.
inline void DELETE_OBJECT(Object* object) { invoke<void>(0x539E0AE3E6634B9F, object); }
inline void DELETE_PED(Ped* ped) { invoke<void>(0x9614299DCB53E54B, ped); }
// Lasts for the current frame, so a control stays blocked only while this is called in every
// frame. The blocked input can still be read with IS_DISABLED_CONTROL_PRESSED and
// IS_DISABLED_CONTROL_JUST_PRESSED, which lets the script reuse a button.
inline void DISABLE_CONTROL_ACTION(int control, int action, bool disableRelatedActions) {
  invoke<void>(0xFE99B66D079CF6BC, control, action, disableRelatedActions);
}
inline void DISPLAY_AMMO_THIS_FRAME(bool display) { invoke<void>(0xA5E78BA2B1331C55, display); }
inline void DISPLAY_CASH(bool toggle) { invoke<void>(0x96DEC8D5430208B7, toggle); }
inline void DISPLAY_HUD(bool toggle) { invoke<void>(0xA6294919E56FF02A, toggle); }
inline void DISPLAY_ONSCREEN_KEYBOARD(int p0, const char* windowTitle, const char* p2, const char* defaultText,
                                      const char* defaultConcat1, const char* defaultConcat2,
                                      const char* defaultConcat3, int maxInputLength) {
  // Starts the keyboard and returns at once. The outcome comes from UPDATE_ONSCREEN_KEYBOARD,
  // polled once a frame, and then from GET_ONSCREEN_KEYBOARD_RESULT; keyboardInput wraps this
  // sequence.
  invoke<void>(0x00DC833F2568DBF6, p0, windowTitle, p2, defaultText, defaultConcat1, defaultConcat2, defaultConcat3,
               maxInputLength);
}
inline void DISPLAY_RADAR(bool toggle) { invoke<void>(0xA0EBB943C300E693, toggle); }
// Handles can outlive what they name: a blip may be gone though its number is still stored, so ask
// before using a kept handle. The same goes for DOES_ENTITY_EXIST and handles kept across a WAIT.
inline bool DOES_BLIP_EXIST(Blip blip) { return invoke<bool>(0xA6DB27D19ECBB7DA, blip); }
inline bool DOES_ENTITY_EXIST(Entity entity) { return invoke<bool>(0x7239B21A38F536BA, entity); }
inline void DRAW_RECT(float x, float y, float width, float height, int r, int g, int b, int a) {
  invoke<void>(0x3A618A217E5154F0, x, y, width, height, r, g, b, a);
}
inline void DRAW_SPRITE(const char* textureDict, const char* textureName, float screenX, float screenY, float width,
                        float height, float heading, int red, int green, int blue, int alpha) {
  // Eleven arguments fill eleven slots in this order, so swapping two of the same kind compiles
  // and only shows on screen. The dictionary must have loaded, which drawSprite checks first.
  invoke<void>(0xE7FFAE5EBF23D890, textureDict, textureName, screenX, screenY, width, height, heading, red, green, blue,
               alpha);
}
inline void ENABLE_ALL_CONTROL_ACTIONS(int control) { invoke<void>(0xA5FFE9B05F199DE7, control); }
inline void END_TEXT_COMMAND_DISPLAY_TEXT(float x, float y) { invoke<void>(0xCD015E5BB0D96A57, x, y); }
// The bool tells whether the call succeeded; the count itself arrives through the pointer as a
// 32-bit int. Initialise the variable and test the result before relying on the count.
inline bool GET_AMMO_IN_CLIP(Ped ped, Hash weaponHash, int* ammo) {
  return invoke<bool>(0x2E1202248937775C, ped, weaponHash, ammo);
}
inline Hash GET_BEST_PED_WEAPON(Ped ped, bool p1) { return invoke<Hash>(0x8483E98E8B888AE2, ped, p1); }
inline Blip GET_BLIP_FROM_ENTITY(Entity entity) { return invoke<Blip>(0xBC8DBDCA2436F7E8, entity); }
inline Vector3 GET_BLIP_INFO_ID_COORD(Blip blip) { return invoke<Vector3>(0xFA7C7F0AADF25D09, blip); }
inline int GET_BLIP_INFO_ID_TYPE(Blip blip) { return invoke<int>(0xBE9B0959FFD0779B, blip); }
inline int GET_CLOCK_DAY_OF_MONTH() { return invoke<int>(0x3D10BC92A4DB1D35); }
inline int GET_CLOCK_DAY_OF_WEEK() { return invoke<int>(0xD972E4BD7AEB235F); }
inline int GET_CLOCK_HOURS() { return invoke<int>(0x25223CA6B4D20B7F); }
inline int GET_CLOCK_MINUTES() { return invoke<int>(0x13D2B8ADD79640F2); }
inline int GET_CLOCK_MONTH() { return invoke<int>(0xBBC72712E80257A1); }
inline int GET_CLOCK_SECONDS() { return invoke<int>(0x494E97C2EF27C470); }
inline int GET_CLOCK_YEAR() { return invoke<int>(0x961777E64BDAF717); }
inline Object GET_CLOSEST_OBJECT_OF_TYPE(float x, float y, float z, float radius, Hash modelHash, bool isMission,
                                         bool p6, bool p7) {
  return invoke<Object>(0xE143FA2249364369, x, y, z, radius, modelHash, isMission, p6, p7);
}
inline bool GET_CURRENT_PED_WEAPON(Ped ped, Hash* weaponHash, bool p2) {
  return invoke<bool>(0x3A87E44BB9A01D54, ped, weaponHash, p2);
}
inline Vector3 GET_ENTITY_COORDS(Entity entity, bool alive) {
  // The whole Vector3 is copied from the result buffer by its size, so the layout of that type in
  // host/types.h must match what the game writes there.
  return invoke<Vector3>(0x3FEF770D40960D5A, entity, alive);
}
inline float GET_ENTITY_HEADING(Entity entity) { return invoke<float>(0xE83D4F9BA2A38914, entity); }
inline int GET_ENTITY_HEALTH(Entity entity) { return invoke<int>(0xEEF059FAD016D209, entity); }
inline int GET_ENTITY_MAX_HEALTH(Entity entity) { return invoke<int>(0x15D757606D170C3C, entity); }
inline Hash GET_ENTITY_MODEL(Entity entity) { return invoke<Hash>(0x9F47B058362C84B5, entity); }
// Starts a walk over the blips with one sprite; GET_NEXT_BLIP_INFO_ID continues it with the same
// sprite until DOES_BLIP_EXIST says no. The next call takes no previous blip, so the game keeps
// the position and two walks must not be interleaved.
inline Blip GET_FIRST_BLIP_INFO_ID(int blipSprite) { return invoke<Blip>(0x1BEDE233E6CD2A1F, blipSprite); }
inline Vector3 GET_GAMEPLAY_CAM_COORD() { return invoke<Vector3>(0x14D6F5678D8F1B37); }
inline Vector3 GET_GAMEPLAY_CAM_ROT(int rotationOrder) { return invoke<Vector3>(0x837765A25378F0BB, rotationOrder); }
// Milliseconds in a signed int that wraps. Subtract samples with timerDifference rather than with
// a minus sign: from 2147483642 to -2147483644 it gives 10, where plain int subtraction would
// overflow.
inline int GET_GAME_TIMER() { return invoke<int>(0x9CD27B0045628463); }
// The height comes back through groundZ, and the probe looks downwards, so z must lie above the
// ground that is sought. False means that no ground was found, for instance where the map's
// collision has not been loaded, and groundZ is not to be used then.
inline bool GET_GROUND_Z_FOR_3D_COORD(float x, float y, float z, float* groundZ, bool ignoreWater) {
  return invoke<bool>(0xC906A7DAB05C8D2B, x, y, z, groundZ, ignoreWater);
}
// The hash ignores case, so a model or weapon name gives the same value in upper and lower case.
inline Hash GET_HASH_KEY(const char* string) { return invoke<Hash>(0xD24D37CC275948CC, string); }
inline bool GET_MAX_AMMO(Ped ped, Hash weaponHash, int* ammo) {
  return invoke<bool>(0xDC16122C7A20C933, ped, weaponHash, ammo);
}
inline int GET_MAX_AMMO_IN_CLIP(Ped ped, Hash weaponHash, bool p2) {
  return invoke<int>(0xA38DCFFCEA8962FA, ped, weaponHash, p2);
}
inline Blip GET_NEXT_BLIP_INFO_ID(int blipSprite) { return invoke<Blip>(0x14F96AA50D6FBEA7, blipSprite); }
inline Vector3 GET_OFFSET_FROM_ENTITY_IN_WORLD_COORDS(Entity entity, float offsetX, float offsetY, float offsetZ) {
  return invoke<Vector3>(0x1899F328B0E12848, entity, offsetX, offsetY, offsetZ);
}
// Call this once UPDATE_ONSCREEN_KEYBOARD no longer reports editing. The result type is a pointer,
// so fromNativeResult copies the address out of the slot and not the text behind it.
inline const char* GET_ONSCREEN_KEYBOARD_RESULT() { return invoke<const char*>(0x8362B09B91893647); }
inline int GET_PED_ARMOUR(Ped ped) { return invoke<int>(0x9483AF821605B1D8, ped); }
inline int GET_PED_GROUP_INDEX(Ped ped) { return invoke<int>(0xF162E133B4E7A675, ped); }
// Here the vector is an output parameter rather than the result: the game writes straight into the
// caller's Vector3, and the returned bool tells whether there was an impact to report.
inline bool GET_PED_LAST_WEAPON_IMPACT_COORD(Ped ped, Vector3* coords) {
  return invoke<bool>(0x6C4D0409BA1A2BC2, ped, coords);
}
inline int GET_PED_MAX_HEALTH(Ped ped) { return invoke<int>(0x4700A416E8324EF3, ped); }
inline int GET_PED_NEARBY_PEDS(Ped ped, int* sizeAndPeds, int ignore) {
  // sizeAndPeds is both input and output: the first int holds the capacity going in, and the
  // handles come back two ints apart. With room for 10, findNearestPed passes 22 ints and reads
  // handle i at 2 * i + 2, so the last one, for i = 9, is at 20.
  return invoke<int>(0x23F8F5FC7E8C4A6B, ped, sizeAndPeds, ignore);
}
inline Hash GET_PED_RELATIONSHIP_GROUP_HASH(Ped ped) { return invoke<Hash>(0x7DBDD04862D95F04, ped); }
inline int GET_PLAYER_MAX_ARMOUR(Player player) { return invoke<int>(0x92659B4CE1863CB3, player); }
inline bool GET_SAFE_COORD_FOR_PED(float x, float y, float z, bool onGround, Vector3* outPosition, int flags) {
  return invoke<bool>(0xB61C8E878A4199CA, x, y, z, onGround, outPosition, flags);
}
inline void GET_SCREEN_RESOLUTION(int* x, int* y) { invoke<void>(0x888D57E407E63624, x, y); }
inline Vector3 GET_TEXTURE_RESOLUTION(const char* textureDict, const char* textureName) {
  return invoke<Vector3>(0x35736EE65BD00C11, textureDict, textureName);
}
inline Vehicle GET_VEHICLE_PED_IS_IN(Ped ped, bool includeEntering) {
  return invoke<Vehicle>(0x9A9112A0FE9A4713, ped, includeEntering);
}
inline Vehicle GET_VEHICLE_PED_IS_USING(Ped ped) { return invoke<Vehicle>(0x6094AD011A2EA87D, ped); }
inline Hash GET_WEAPONTYPE_GROUP(Hash weaponHash) { return invoke<Hash>(0xC3287EE3050FB74C, weaponHash); }
inline int GET_WEAPON_CLIP_SIZE(Hash weaponHash) { return invoke<int>(0x583BE370B1EC6EB4, weaponHash); }
inline void GIVE_DELAYED_WEAPON_TO_PED(Ped ped, Hash weaponHash, int ammoCount, bool bForceInHand) {
  invoke<void>(0xB282DC6EBD803C75, ped, weaponHash, ammoCount, bForceInHand);
}
inline void GIVE_WEAPON_COMPONENT_TO_PED(Ped ped, Hash weaponHash, Hash componentHash) {
  invoke<void>(0xD966D51AA5B28BB9, ped, weaponHash, componentHash);
}
inline bool HAS_ANIM_SET_LOADED(const char* animSet) { return invoke<bool>(0xC4EA073D86FB29B0, animSet); }
// False until the load that REQUEST_MODEL started has finished, which can take several frames. A
// loop that waits for it must call WAIT, since the game cannot go on to a new frame while the
// script keeps control.
inline bool HAS_MODEL_LOADED(Hash model) { return invoke<bool>(0x98A4EB5D89A0C952, model); }
inline bool HAS_PED_GOT_WEAPON(Ped ped, Hash weaponHash, bool p2) {
  return invoke<bool>(0x8DECB02F88F428BC, ped, weaponHash, p2);
}
inline bool HAS_STREAMED_TEXTURE_DICT_LOADED(const char* textureDict) {
  return invoke<bool>(0x0145F696AAAAD2E4, textureDict);
}
inline bool HAS_WEAPON_ASSET_LOADED(Hash weaponHash) { return invoke<bool>(0x36E353271F0E90EE, weaponHash); }
inline void HIDE_HELP_TEXT_THIS_FRAME() { invoke<void>(0xD46923FC481CA285); }
inline void HIDE_HUD_COMPONENT_THIS_FRAME(int id) { invoke<void>(0x6806C51AD12B83B8, id); }
// True in the one frame in which the press begins, so a loop that skips frames can miss it;
// IS_DISABLED_CONTROL_PRESSED stays true for as long as the button is held.
inline bool IS_DISABLED_CONTROL_JUST_PRESSED(int control, int action) {
  return invoke<bool>(0x91AEF906BCA88877, control, action);
}
inline bool IS_DISABLED_CONTROL_PRESSED(int control, int action) {
  return invoke<bool>(0xE2587F8CBBD87B1D, control, action);
}
inline bool IS_ENTITY_AT_COORD(Entity entity, float xPos, float yPos, float zPos, float xSize, float ySize, float zSize,
                               bool p7, bool p8, int p9) {
  return invoke<bool>(0x20B60995556D004F, entity, xPos, yPos, zPos, xSize, ySize, zSize, p7, p8, p9);
}
inline bool IS_ENTITY_DEAD(Entity entity) { return invoke<bool>(0x5F9532F3B5CC2551, entity); }
inline bool IS_ENTITY_IN_AIR(Entity entity) { return invoke<bool>(0x886E37EC497200B6, entity); }
inline bool IS_ENTITY_IN_WATER(Entity entity) { return invoke<bool>(0xCFB0A0D8EDD145A3, entity); }
inline bool IS_HUD_HIDDEN() { return invoke<bool>(0xA86478C6958735C5); }
inline bool IS_IPL_ACTIVE(const char* iplName) { return invoke<bool>(0x88A741E44A2B3495, iplName); }
inline bool IS_MODEL_IN_CDIMAGE(Hash model) { return invoke<bool>(0x35B9E0803292B641, model); }
inline bool IS_MODEL_VALID(Hash model) { return invoke<bool>(0xC0296A2EDF545E92, model); }
inline bool IS_PAUSE_MENU_ACTIVE() { return invoke<bool>(0xB0034A223497FFCB); }
inline bool IS_PED_CURRENT_WEAPON_SILENCED(Ped ped) { return invoke<bool>(0x65F0C5AE05943EC7, ped); }
inline bool IS_PED_DEAD_OR_DYING(Ped ped, bool p1) { return invoke<bool>(0x3317DEDB88C95038, ped, p1); }
inline bool IS_PED_FLEEING(Ped ped) { return invoke<bool>(0xBBCCE00B381F8482, ped); }
inline bool IS_PED_IN_ANY_BOAT(Ped ped) { return invoke<bool>(0x2E0E1C2B4F6CB339, ped); }
inline bool IS_PED_IN_ANY_VEHICLE(Ped ped, bool atGetIn) { return invoke<bool>(0x997ABD671D25CA0B, ped, atGetIn); }
inline bool IS_PED_IN_COMBAT(Ped ped, Ped target) { return invoke<bool>(0x4859F1FC66A6278E, ped, target); }
inline bool IS_PED_IN_COVER(Ped ped, bool exceptUseWeapon) {
  return invoke<bool>(0x60DFD0691A170B88, ped, exceptUseWeapon);
}
inline bool IS_PED_IN_MELEE_COMBAT(Ped ped) { return invoke<bool>(0x4E209B2C1EAD5159, ped); }
inline bool IS_PED_ON_VEHICLE(Ped ped) { return invoke<bool>(0x67722AEB798E5FAB, ped); }
inline bool IS_PED_SHOOTING(Ped ped) { return invoke<bool>(0x34616828CD07F1A1, ped); }
inline bool IS_PED_STILL(Ped ped) { return invoke<bool>(0xAC29253EEF8F0180, ped); }
inline bool IS_PLAYER_DEAD(Player player) { return invoke<bool>(0x424D4687FA1E5652, player); }
inline bool IS_PLAYER_TELEPORT_ACTIVE() { return invoke<bool>(0x02B15662D7F8886F); }
inline bool IS_RADAR_HIDDEN() { return invoke<bool>(0x157F93B036700462); }
inline bool IS_SPECIAL_ABILITY_ENABLED(Player player) { return invoke<bool>(0xB1D200FE26AEF3CB, player); }
inline bool IS_SPECIAL_ABILITY_UNLOCKED(Hash playerModel) { return invoke<bool>(0xC6017F6A6CDFA694, playerModel); }
inline bool IS_WEAPON_VALID(Hash weaponHash) { return invoke<bool>(0x937C71165CF334B3, weaponHash); }
inline bool NETWORK_HAS_CONTROL_OF_ENTITY(Entity entity) { return invoke<bool>(0x01BF60A500E28887, entity); }
// Control may not have been granted yet when this returns. findNearestPed therefore asks
// NETWORK_HAS_CONTROL_OF_ENTITY right after it and gives up on the ped if the answer is no.
inline bool NETWORK_REQUEST_CONTROL_OF_ENTITY(Entity entity) { return invoke<bool>(0xB69317BF5E782347, entity); }
inline bool PLACE_OBJECT_ON_GROUND_PROPERLY(Object object) { return invoke<bool>(0x58A850EAEE20FAA3, object); }
inline Player PLAYER_ID() { return invoke<Player>(0x4F8644AF03D0E0D6); }
// Ask anew rather than keeping the handle: a change of character or model can give the player
// another ped. Natives that take a Player want PLAYER_ID instead.
inline Ped PLAYER_PED_ID() { return invoke<Ped>(0xD80958FC74E988A6); }
inline void PLAY_PAIN(Ped ped, int painID, int p1) { invoke<void>(0xBC9AE166038A5CEC, ped, painID, p1); }
inline void PLAY_SOUND(int soundId, const char* audioName, const char* audioRef, bool p3, int p4, bool p5) {
  invoke<void>(0x7FF4944CC209192D, soundId, audioName, audioRef, p3, p4, p5);
}
inline void PLAY_SOUND_FRONTEND(int soundId, const char* audioName, const char* audioRef, bool p3) {
  invoke<void>(0x67C540AA08E4A6F5, soundId, audioName, audioRef, p3);
}
inline void REMOVE_ALL_PED_WEAPONS(Ped ped, bool p1) { invoke<void>(0xF25DF915FA38C5F3, ped, p1); }
inline void REMOVE_BLIP(Blip* blip) { invoke<void>(0x86A652570E5F25DD, blip); }
inline void REMOVE_PED_FROM_GROUP(Ped ped) { invoke<void>(0xED74007FFB146BC2, ped); }
inline void REMOVE_WEAPON_COMPONENT_FROM_PED(Ped ped, Hash weaponHash, Hash componentHash) {
  invoke<void>(0x1E8BE90C74FB4C09, ped, weaponHash, componentHash);
}
inline void REQUEST_ANIM_SET(const char* animSet) { invoke<void>(0x6EA47DAE7FAD0EED, animSet); }
inline void REQUEST_IPL(const char* iplName) { invoke<void>(0x41B4893843BBDB74, iplName); }
inline void REQUEST_MODEL(Hash model) { invoke<void>(0x963D27A58DF860AC, model); }
inline void REQUEST_NAMED_PTFX_ASSET(const char* fxName) { invoke<void>(0xB80D8756B4668AB6, fxName); }
// Starts the load and returns. Until HAS_STREAMED_TEXTURE_DICT_LOADED is true, sprites from the
// dictionary cannot be drawn, so drawSprite repeats the request in each call that finds it
// missing.
inline void REQUEST_STREAMED_TEXTURE_DICT(const char* textureDict, bool p1) {
  invoke<void>(0xDFA2EF8E04127DD5, textureDict, p1);
}
inline void REQUEST_WEAPON_ASSET(Hash weaponHash, int p1, int p2) {
  invoke<void>(0x5443438F033E29C3, weaponHash, p1, p2);
}
// Puts back the default that SET_AI_MELEE_WEAPON_DAMAGE_MODIFIER changed. The modifier takes no
// ped and so holds for all of them, which means that whoever sets it has to reset it.
inline void RESET_AI_MELEE_WEAPON_DAMAGE_MODIFIER() { invoke<void>(0x46E56A7CD1D63C3F); }
inline void RESET_AI_WEAPON_DAMAGE_MODIFIER() { invoke<void>(0xEA16670E7BA4743C); }
inline void RESET_PED_MOVEMENT_CLIPSET(Ped ped, float p1) { invoke<void>(0xAA74EC0CB0AAEA2C, ped, p1); }
inline void SET_AI_MELEE_WEAPON_DAMAGE_MODIFIER(float modifier) { invoke<void>(0x66460DEDDD417254, modifier); }
inline void SET_AI_WEAPON_DAMAGE_MODIFIER(float value) { invoke<void>(0x1B1E2A40A65B8521, value); }
inline bool SET_AMMO_IN_CLIP(Ped ped, Hash weaponHash, int ammo) {
  return invoke<bool>(0xDCD2A934D65CB497, ped, weaponHash, ammo);
}
inline void SET_BLIP_COLOUR(Blip blip, int color) { invoke<void>(0x03D7FB09E75D6B7E, blip, color); }
inline void SET_BLIP_SCALE(Blip blip, float scale) { invoke<void>(0xD38744167B2FA257, blip, scale); }
inline void SET_BLOCKING_OF_NON_TEMPORARY_EVENTS(Ped ped, bool toggle) {
  invoke<void>(0x9F8AA94D6D97DBF4, ped, toggle);
}
inline void SET_CAN_ATTACK_FRIENDLY(Ped ped, bool toggle, bool p2) {
  invoke<void>(0xB3B1CB349FF9C75D, ped, toggle, p2);
}
inline void SET_CINEMATIC_BUTTON_ACTIVE(bool p0) { invoke<void>(0x51669F7D1FB53D9F, p0); }
inline void SET_CLOCK_TIME(int hour, int minute, int second) { invoke<void>(0x47C3B5848C3E45D8, hour, minute, second); }
inline void SET_CURRENT_PED_WEAPON(Ped ped, Hash weaponHash, bool bForceInHand) {
  invoke<void>(0xADF692B254977C0C, ped, weaponHash, bForceInHand);
}
inline void SET_ENTITY_ALPHA(Entity entity, int alphaLevel, bool skin) {
  invoke<void>(0x44A0870B7E92D7C0, entity, alphaLevel, skin);
}
inline void SET_ENTITY_CAN_BE_DAMAGED(Entity entity, bool toggle) { invoke<void>(0x1760FFA8AB074D66, entity, toggle); }
inline void SET_ENTITY_COORDS(Entity entity, float xPos, float yPos, float zPos, bool xAxis, bool yAxis, bool zAxis,
                              bool clearArea) {
  invoke<void>(0x06843DA7060A026B, entity, xPos, yPos, zPos, xAxis, yAxis, zAxis, clearArea);
}
// Puts the entity's own origin at the point. SET_ENTITY_COORDS instead allows for the entity's
// height above its base, so that a ped given a ground position stands on it.
inline void SET_ENTITY_COORDS_NO_OFFSET(Entity entity, float xPos, float yPos, float zPos, bool xAxis, bool yAxis,
                                        bool zAxis) {
  invoke<void>(0x239A3351AC1DA385, entity, xPos, yPos, zPos, xAxis, yAxis, zAxis);
}
inline void SET_ENTITY_HEADING(Entity entity, float heading) { invoke<void>(0x8E2530AA8ADA980E, entity, heading); }
inline void SET_ENTITY_HEALTH(Entity entity, int health) { invoke<void>(0x6B76DC1F3AE6E6A3, entity, health); }
inline void SET_ENTITY_INVINCIBLE(Entity entity, bool toggle) { invoke<void>(0x3882114BDE571AD4, entity, toggle); }
inline void SET_ENTITY_LOD_DIST(Entity entity, int value) { invoke<void>(0x5927F96A78577363, entity, value); }
inline void SET_ENTITY_PROOFS(Entity entity, bool bulletProof, bool fireProof, bool explosionProof, bool collisionProof,
                              bool meleeProof, bool steamProof, bool p7, bool waterProof) {
  // All eight flags go out together, so a false here also removes a protection granted earlier;
  // pass the whole wanted set each time.
  invoke<void>(0xFAEE099C6F890BB8, entity, bulletProof, fireProof, explosionProof, collisionProof, meleeProof,
               steamProof, p7, waterProof);
}
// Holds for one frame, as do the explosive melee, fire ammo and super jump calls. The effect ends
// by itself when the calls stop, so nothing has to be undone.
inline void SET_EXPLOSIVE_AMMO_THIS_FRAME(Player player) { invoke<void>(0xA66C71C98D5F2CFB, player); }
inline void SET_EXPLOSIVE_MELEE_THIS_FRAME(Player player) { invoke<void>(0xFF1BED81BFDC0FE0, player); }
inline void SET_FIRE_AMMO_THIS_FRAME(Player player) { invoke<void>(0x11879CDD803D30F4, player); }
inline void SET_GRAVITY_LEVEL(int level) { invoke<void>(0x740E14FAD5842351, level); }
inline void SET_GROUP_FORMATION(int groupId, int formationType) {
  invoke<void>(0xCE2F5FC3AF7E8C1E, groupId, formationType);
}
inline void SET_INPUT_EXCLUSIVE(int control, int action) { invoke<void>(0xEDE476E5EE29EDB1, control, action); }
inline void SET_MAX_WANTED_LEVEL(int maxWantedLevel) { invoke<void>(0xAA5F02DB48D704B9, maxWantedLevel); }
inline void SET_MOBILE_PHONE_POSITION(float posX, float posY, float posZ) {
  invoke<void>(0x693A5C6D6734085B, posX, posY, posZ);
}
// Gives up the claim on the model that REQUEST_MODEL made, so the game may unload it. Call it once
// the peds or objects have been created; they keep the model in use by themselves.
inline void SET_MODEL_AS_NO_LONGER_NEEDED(Hash model) { invoke<void>(0xE532F5D78798DAAB, model); }
inline void SET_NIGHTVISION(bool toggle) { invoke<void>(0x18F621F7A5B1F85D, toggle); }
inline void SET_OBJECT_AS_NO_LONGER_NEEDED(Object* object) { invoke<void>(0x3AE22DEB5BA5A3E6, object); }
// Parked cars have a multiplier of their own, so emptying the streets also takes
// SET_VEHICLE_DENSITY_MULTIPLIER_THIS_FRAME and SET_RANDOM_VEHICLE_DENSITY_MULTIPLIER_THIS_FRAME
// in the same frame. 0 means none and 1 the usual number.
inline void SET_PARKED_VEHICLE_DENSITY_MULTIPLIER_THIS_FRAME(float multiplier) {
  invoke<void>(0xEAE6DCC7EEE3DB1D, multiplier);
}
inline void SET_PED_ACCURACY(Ped ped, int accuracy) { invoke<void>(0x7AEFB85C1D49DEB6, ped, accuracy); }
inline void SET_PED_ALERTNESS(Ped ped, int value) { invoke<void>(0xDBA71115ED9941A6, ped, value); }
inline void SET_PED_ARMOUR(Ped ped, int amount) { invoke<void>(0xCEA04D83135264CC, ped, amount); }
inline void SET_PED_AS_COP(Ped ped, bool toggle) { invoke<void>(0xBB03C38DD3FB7FFD, ped, toggle); }
inline void SET_PED_AS_ENEMY(Ped ped, bool toggle) { invoke<void>(0x02A0C9720B854BFA, ped, toggle); }
inline void SET_PED_AS_GROUP_MEMBER(Ped ped, int groupId) { invoke<void>(0x9F3480FE65DB31B5, ped, groupId); }
inline void SET_PED_AS_NO_LONGER_NEEDED(Ped* ped) { invoke<void>(0x2595DD4236549CE3, ped); }
inline void SET_PED_CAN_EVASIVE_DIVE(Ped ped, bool toggle) { invoke<void>(0x6B7A646C242A7059, ped, toggle); }
inline void SET_PED_CAN_RAGDOLL(Ped ped, bool toggle) { invoke<void>(0xB128377056A54E2A, ped, toggle); }
inline void SET_PED_CAN_SWITCH_WEAPON(Ped ped, bool toggle) { invoke<void>(0xED7F7EFE9FABF340, ped, toggle); }
inline void SET_PED_COMBAT_ABILITY(Ped ped, int abilityLevel) { invoke<void>(0xC7622C0D36B2FDA8, ped, abilityLevel); }
// Turns one numbered behaviour on or off and leaves the others as they are, so several need
// several calls.
inline void SET_PED_COMBAT_ATTRIBUTES(Ped ped, int attributeId, bool enabled) {
  invoke<void>(0x9F7794730795E019, ped, attributeId, enabled);
}
inline void SET_PED_COMBAT_MOVEMENT(Ped ped, int combatMovement) {
  invoke<void>(0x4D9CA1009AFBD057, ped, combatMovement);
}
inline void SET_PED_COMBAT_RANGE(Ped ped, int combatRange) { invoke<void>(0x3C606747B23E497B, ped, combatRange); }
inline void SET_PED_DEFAULT_COMPONENT_VARIATION(Ped ped) { invoke<void>(0x45EEE61580806D63, ped); }
inline void SET_PED_DENSITY_MULTIPLIER_THIS_FRAME(float multiplier) { invoke<void>(0x95E3D6257B166CF2, multiplier); }
inline void SET_PED_GENERATES_DEAD_BODY_EVENTS(Ped ped, bool toggle) { invoke<void>(0x7FB17BA2E7DECA5B, ped, toggle); }
inline void SET_PED_INFINITE_AMMO(Ped ped, bool toggle, Hash weaponHash) {
  invoke<void>(0x3EDCB0505123623B, ped, toggle, weaponHash);
}
inline void SET_PED_IS_DRUNK(Ped ped, bool toggle) { invoke<void>(0x95D2D383D5396B8A, ped, toggle); }
inline void SET_PED_KEEP_TASK(Ped ped, bool toggle) { invoke<void>(0x971D38760FBC02EF, ped, toggle); }
inline void SET_PED_MAX_HEALTH(Ped ped, int value) { invoke<void>(0xF5F6378C4F3419D3, ped, value); }
// The clip set must be loaded beforehand, as RequestAnimSetAndWait ensures, or the ped's walk does
// not change. RESET_PED_MOVEMENT_CLIPSET brings the ped's own walk back.
inline void SET_PED_MOVEMENT_CLIPSET(Ped ped, const char* clipSet, float transitionSpeed) {
  invoke<void>(0xAF8A94EDE7712BEF, ped, clipSet, transitionSpeed);
}
inline void SET_PED_NEVER_LEAVES_GROUP(Ped ped, bool toggle) { invoke<void>(0x3DBFC55D5C9BB447, ped, toggle); }
inline void SET_PED_PATH_CAN_DROP_FROM_HEIGHT(Ped ped, bool toggle) { invoke<void>(0xE361C5C71C431A4F, ped, toggle); }
inline void SET_PED_PATH_CAN_USE_CLIMBOVERS(Ped ped, bool toggle) { invoke<void>(0x8E06A6FE76C9EFF4, ped, toggle); }
inline void SET_PED_PATH_CAN_USE_LADDERS(Ped ped, bool toggle) { invoke<void>(0x77A5B103C87F476E, ped, toggle); }
inline void SET_PED_PATH_PREFER_TO_AVOID_WATER(Ped ped, bool avoidWater) {
  invoke<void>(0x38FE1EC73743793C, ped, avoidWater);
}
inline void SET_PED_RANDOM_COMPONENT_VARIATION(Ped ped, int p1) { invoke<void>(0xC8A9481A01E63C28, ped, p1); }
inline void SET_PED_RELATIONSHIP_GROUP_HASH(Ped ped, Hash hash) { invoke<void>(0xC80A74AC829DDD92, ped, hash); }
inline void SET_PED_SHOOT_RATE(Ped ped, int shootRate) { invoke<void>(0x614DA022990752DC, ped, shootRate); }
inline void SET_PED_SUFFERS_CRITICAL_HITS(Ped ped, bool toggle) { invoke<void>(0xEBD76F2359F190AC, ped, toggle); }
inline void SET_PED_WEAPON_TINT_INDEX(Ped ped, Hash weaponHash, int tintIndex) {
  invoke<void>(0x50969B9B89ED5738, ped, weaponHash, tintIndex);
}
inline void SET_PLAYER_INVINCIBLE(Player player, bool toggle) { invoke<void>(0x239528EACDC3E7DE, player, toggle); }
inline void SET_PLAYER_MAX_ARMOUR(Player player, int value) { invoke<void>(0x77DFCCF5948B8C71, player, value); }
// Stores the new level without applying it at once; SET_PLAYER_WANTED_LEVEL_NOW then makes it take
// effect. Call the two in this order.
inline void SET_PLAYER_WANTED_LEVEL(Player player, int wantedLevel, bool disableNoMission) {
  invoke<void>(0x39FF19C64EF7DA5B, player, wantedLevel, disableNoMission);
}
inline void SET_PLAYER_WANTED_LEVEL_NOW(Player player, bool p1) { invoke<void>(0xE0A7D1E497FFCD6F, player, p1); }
inline void SET_POLICE_IGNORE_PLAYER(Player player, bool toggle) { invoke<void>(0x32C62AA929C2DA6A, player, toggle); }
inline void SET_RADAR_ZOOM(int zoomLevel) { invoke<void>(0x096EF57A0C999BBA, zoomLevel); }
inline void SET_RANDOM_VEHICLE_DENSITY_MULTIPLIER_THIS_FRAME(float multiplier) {
  invoke<void>(0xB3B3359379FE77D3, multiplier);
}
// Sets how group1 regards group2, one way only. For mutual hate or friendship, call it a second
// time with the groups swapped.
inline void SET_RELATIONSHIP_BETWEEN_GROUPS(int relationship, Hash group1, Hash group2) {
  invoke<void>(0xBF25EB89375A37AD, relationship, group1, group2);
}
inline void SET_RUN_SPRINT_MULTIPLIER_FOR_PLAYER(Player player, float multiplier) {
  invoke<void>(0x6DB47AA77FD94E09, player, multiplier);
}
inline void SET_SEETHROUGH(bool toggle) { invoke<void>(0x7E08924259E08CE0, toggle); }
inline void SET_SPECIAL_ABILITY_MULTIPLIER(float multiplier) { invoke<void>(0xA49C426ED0CA4AB7, multiplier); }
inline void SET_SUPER_JUMP_THIS_FRAME(Player player) { invoke<void>(0x57FFF03E423A4C0B, player); }
// The SET_TEXT_ calls style the next text and not one already drawn, so they come before
// END_TEXT_COMMAND_DISPLAY_TEXT and are made again for each text.
inline void SET_TEXT_CENTRE(bool align) { invoke<void>(0xC02F4DBFB51D988B, align); }
inline void SET_TEXT_COLOUR(int red, int green, int blue, int alpha) {
  invoke<void>(0xBE6B23FFA53FB442, red, green, blue, alpha);
}
inline void SET_TEXT_DROPSHADOW(int distance, int r, int g, int b, int a) {
  invoke<void>(0x465C84BC39F1C351, distance, r, g, b, a);
}
inline void SET_TEXT_EDGE(int p0, int r, int g, int b, int a) { invoke<void>(0x441603240D202FA6, p0, r, g, b, a); }
inline void SET_TEXT_FONT(int fontType) { invoke<void>(0x66E0276CC5F6B9DA, fontType); }
inline void SET_TEXT_OUTLINE() { invoke<void>(0x2513DFB0FB8400FE); }
inline void SET_TEXT_SCALE(float scale, float size) { invoke<void>(0x07C837F9A01C34C9, scale, size); }
inline void SET_TEXT_WRAP(float start, float end) { invoke<void>(0x63145D9C883A1A70, start, end); }
inline void SET_VEHICLE_DENSITY_MULTIPLIER_THIS_FRAME(float multiplier) {
  invoke<void>(0x245A6883D966D537, multiplier);
}
inline void SET_VEHICLE_ENGINE_ON(Vehicle vehicle, bool value, bool instantly, bool disableAutoStart) {
  invoke<void>(0x2497C4717C8B881E, vehicle, value, instantly, disableAutoStart);
}
inline void SET_VEHICLE_FIXED(Vehicle vehicle) { invoke<void>(0x115722B1B9C14C1C, vehicle); }
inline void SET_VEHICLE_UNDRIVEABLE(Vehicle vehicle, bool toggle) { invoke<void>(0x8ABA6AF54B942B95, vehicle, toggle); }
inline void SET_WEATHER_TYPE_NOW_PERSIST(const char* weatherType) { invoke<void>(0xED712CA327900C8A, weatherType); }
inline void SHAKE_GAMEPLAY_CAM(const char* shakeName, float intensity) {
  invoke<void>(0xFD55E49555E017CF, shakeName, intensity);
}
inline void SHOOT_SINGLE_BULLET_BETWEEN_COORDS(float x1, float y1, float z1, float x2, float y2, float z2, int damage,
                                               bool p7, Hash weaponHash, Ped ownerPed, bool isAudible, bool isInvisible,
                                               float speed) {
  // Thirteen arguments, with damage as an int among floats: the signature converts a caller's
  // 25.0f to 25, where the raw float bits would be read as 1103626240. The bullet flies from the
  // first point to the second.
  invoke<void>(0x867654CBC7606F2C, x1, y1, z1, x2, y2, z2, damage, p7, weaponHash, ownerPed, isAudible, isInvisible,
               speed);
}
inline void SPECIAL_ABILITY_FILL_METER(Player player, bool p1) { invoke<void>(0x3DACA8DDC6FD4980, player, p1); }
inline int START_ENTITY_FIRE(Entity entity) { return invoke<int>(0xF6A9D9708F6F23DF, entity); }
inline bool START_PARTICLE_FX_NON_LOOPED_ON_ENTITY(const char* effectName, Entity entity, float offsetX, float offsetY,
                                                   float offsetZ, float rotX, float rotY, float rotZ, float scale,
                                                   bool axisX, bool axisY, bool axisZ) {
  // Plays an effect from the asset named by _USE_PARTICLE_FX_ASSET_NEXT_CALL, which covers just
  // one start, so name the asset again before each. Load it beforehand with
  // REQUEST_NAMED_PTFX_ASSET.
  return invoke<bool>(0x0D53A3B8DA0809D2, effectName, entity, offsetX, offsetY, offsetZ, rotX, rotY, rotZ, scale, axisX,
                      axisY, axisZ);
}
inline void STOP_GAMEPLAY_CAM_SHAKING(bool p0) { invoke<void>(0x0EF93E9F3D08C178, p0); }
// Targets follow from the relationship groups, so set those first: a ped that hates nobody within
// the radius has nobody to attack.
inline void TASK_COMBAT_HATED_TARGETS_AROUND_PED(Ped ped, float radius, int combatFlags) {
  invoke<void>(0x7BF835BB9E2698C8, ped, radius, combatFlags);
}
inline void TASK_COMBAT_PED(Ped ped, Ped targetPed, int combatFlags, int threatResponseFlags) {
  invoke<void>(0xF166E48407BAC484, ped, targetPed, combatFlags, threatResponseFlags);
}
inline void TASK_GO_TO_ENTITY(Entity entity, Entity target, int duration, float distance, float moveBlendRatio,
                              float slowDownDistance, int flags) {
  // duration is an int in milliseconds while the three numbers after it are floats, so the
  // parameter types here keep each one readable to the game.
  invoke<void>(0x6A071245EB0D1882, entity, target, duration, distance, moveBlendRatio, slowDownDistance, flags);
}
inline void TASK_PARACHUTE_TO_TARGET(Ped ped, float x, float y, float z) {
  invoke<void>(0xB33E291AFA6BD03A, ped, x, y, z);
}
inline void TASK_WANDER_STANDARD(Ped ped, float heading, int flags) {
  invoke<void>(0xBB9CE077274F6A1B, ped, heading, flags);
}
// Has to be called in each frame while the keyboard is open. 0 means that the player is still
// typing, the value that keyboardInput loops on; any other value ends that loop.
inline int UPDATE_ONSCREEN_KEYBOARD() { return invoke<int>(0x0CF2B696BBF945AE); }
inline float VDIST(float x1, float y1, float z1, float x2, float y2, float z2) {
  return invoke<float>(0x2A488C176D52CCA5, x1, y1, z1, x2, y2, z2);
}
// The game declares `blink` a boolean, but it is given 2000 and has to keep its 32 bits.
inline int _DRAW_NOTIFICATION(int blink, bool p1) { return invoke<int>(0x2ED7843F8F801023, blink, p1); }
// Here the first argument really is a bool and goes out as 0 or 1, unlike that of
// _DRAW_NOTIFICATION. Either call ends the entry that _SET_NOTIFICATION_TEXT_ENTRY opened and
// returns a handle, which PrintText and PrintAlways ignore.
inline int _DRAW_NOTIFICATION_2(bool blink, bool p1) { return invoke<int>(0x44FA03975424A0EE, blink, p1); }
inline int _GET_BLIP_INFO_ID_ITERATOR() { return invoke<int>(0x186E5D252FA50E7D); }
inline Vector3 _GET_OBJECT_OFFSET_FROM_COORDS(float xPos, float yPos, float zPos, float heading, float xOffset,
                                              float yOffset, float zOffset) {
  return invoke<Vector3>(0x163E252DE035A133, xPos, yPos, zPos, heading, xOffset, yOffset, zOffset);
}
inline bool _IS_NIGHTVISION_ACTIVE() { return invoke<bool>(0x2202A3F42C8E5F79); }
inline bool _IS_SEETHROUGH_ACTIVE() { return invoke<bool>(0x44B80ABAB9D80BD3); }
// Opens a feed entry. Its text component must follow, and then one of the two draw calls;
// beginNotification does the first two steps.
inline void _SET_NOTIFICATION_TEXT_ENTRY(const char* text) { invoke<void>(0x202709F4C58A0424, text); }
inline void _USE_PARTICLE_FX_ASSET_NEXT_CALL(const char* name) { invoke<void>(0x6C38AF3693A69A91, name); }
