#pragma once

// Each of these runs once a frame while its flag is set.
void setPlayerHealthRegen();
void setElectricShield();
void setAmmoRegen();
void setTenfoldBullets();

// Vampire healing. What the health has no room for goes to the armour.
void healPlayerOnKill(int amount);

// About the weapon in the player's hand.
bool hasSilencer();
bool hasWeaponBeenBought();
