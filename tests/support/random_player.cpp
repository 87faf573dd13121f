/*
 * Plays by chance, one act() before each frame. All choices come from one seeded generator, so
 * adding, removing or reordering a draw changes everything that follows for the same seed. Keys
 * and controls go in as a player's input would, while deaths, positions and circumstances are
 * written straight into the world, behind the plugin's back.
 */
#include "support/random_player.h"

#include <string>
#include <utility>

#include "standin/driver.h"
#include "standin/loader.h"

using namespace standin;

void RandomPlayer::act() {
  // The counter starts at 0 and inMenu_ at true, so the first call already switches to fighting. A
  // spell lasts 500 to 3499 frames in the menu and 500 to 6499 outside it.
  if (--framesLeftInSpell_ <= 0) {
    inMenu_ = !inMenu_;
    framesLeftInSpell_ = 500 + below(inMenu_ ? 3000 : 6000);
  }
  // A held key is let go with a chance of one in three per frame, thus after about three frames.
  // The exchange frees heldKey_ for the next one.
  if (heldKey_ != 0 && oneIn(3)) sendKey(std::exchange(heldKey_, 0), true);
  if (world.keyboard.open && oneIn(5)) answerKeyboard();
  if (inMenu_) useMenu();
  // Now and then two inputs fall into one frame.
  if (inMenu_ && oneIn(10)) useMenu();
  fight();
  changeCircumstances();
  // Nobody reads the feed here, and over a long run it would only grow.
  world.feed.clear();
}

void RandomPlayer::useMenu() {
  // Repeats serve as weights: down has 6 of 14 places against 2 for up, so the cursor works its
  // way through the pages, and enter has 3.
  constexpr std::uint32_t tappedKeys[] = {key::down,  key::down, key::down,  key::down,  key::down,
                                          key::down,  key::up,   key::up,    key::enter, key::enter,
                                          key::enter, key::left, key::right, key::back};
  constexpr int controls[] = {189, 190, 223, 225, 232, 233};
  // No rectangles in the last frame means that no menu was drawn.
  const bool menuClosed = world.rectangleYs.empty();
  if (heldKey_ == 0 && (menuClosed || oneIn(40))) {
    heldKey_ = menuClosed || oneIn(20) ? key::f7 : oneIn(2) ? key::left : key::right;
    sendKey(heldKey_, false);
  } else if (oneIn(20)) {
    world.justPressedControls.insert(oneOf(controls));
  } else {
    // One tap in 50 uses a code from 0 to 299, which includes values beyond a single byte.
    sendKey(oneIn(50) ? below(300) : oneOf(tappedKeys), true);
  }
}

void RandomPlayer::answerKeyboard() {
  const std::string texts[] = {"",
                               "0",
                               "150",
                               "-5",
                               "999999999",
                               "a_c_cow",
                               "s_m_y_clown_01",
                               "no such model",
                               "one",
                               "two",
                               "_default",
                               "NUL",
                               "../up",
                               "<&\"'>",
                               "夜",
                               "\xFF\xFE",
                               "~r~",
                               std::string(255, 'x')};
  world.keyboard.open = false;
  // In one case of eight the keyboard closes without an answer. The cut counts bytes, so it can
  // split a character of several bytes.
  if (!oneIn(8)) world.keyboard.result = oneOf(texts).substr(0, world.keyboard.maxLength);
}

void RandomPlayer::fight() {
  if (oneIn(20)) player().shooting = oneIn(4);
  // The odds depend on the state: a dead player returns after about 60 frames, a living one dies
  // after about 8000.
  if (player().dead ? oneIn(60) : oneIn(8000)) player().dead ? respawnPlayer() : kill(playerPed);
  if (!oneIn(25)) return;

  std::vector<Ped> peds = oneIn(20) ? heldBodyguards() : heldEnemies();
  if (!peds.empty()) {
    const Ped ped = oneOf(peds);
    // Five of the ten values fall to the default, so half of these events are kills.
    switch (below(10)) {
      case 0:
        // The entity disappears although the plugin still holds its handle.
        vanish(ped);
        break;
      case 1:
        thing(ped).inWater = !thing(ped).inWater;
        break;
      case 2:
        thing(ped).position.x += 300.0f;
        break;
      case 3:
        thing(ped).fleeing = true;
        break;
      case 4:
        thing(ped).shooting = !thing(ped).shooting;
        break;
      default:
        kill(ped);
    }
  }
  if (const std::vector<Object> boxes = heldBoxes(); !boxes.empty() && oneIn(3))
    player().position = thing(oneOf(boxes)).position;
}

void RandomPlayer::changeCircumstances() {
  // Set anew in each call, ahead of the early return, so a pause normally lasts a single frame.
  world.pauseMenuOpen = oneIn(1500);
  if (!oneIn(150)) return;
  // The handle is zeroed as the old vehicle goes, so the player is not left with a dead one. On
  // foot this is vanish(0), which does nothing.
  vanish(std::exchange(player().vehicle, 0));
  if (oneIn(8)) player().vehicle = spawn(Kind::Vehicle, hashOf("adder"), player().position);
  player().inWater = oneIn(15);
  player().still = oneIn(2);
  player().heading = static_cast<float>(below(360));
  // 90 is far above the ground at 30 and counts as in the air; 31 is standing. advanceWorld() does
  // not move the player, so the height stays until something sets it again.
  player().position.z = oneIn(15) ? 90.0f : 31.0f;
  world.teleporting = oneIn(30);
  world.grantsControl = !oneIn(15);
  world.weaponsValid = !oneIn(10);
  world.diskFlushes = !oneIn(10);
  // Blips that mark a place have no entry in blipOfEntity, so they can be erased without
  // removeBlip().
  std::erase_if(world.blips, [](const auto& blip) { return blip.second.entity == 0; });
  if (oneIn(2)) addBlip({.type = 4, .position = {static_cast<float>(below(500)), 50.0f, 0.0f}});
}
