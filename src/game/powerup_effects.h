#pragma once

// Each of these runs once a frame while its power-up does.
void setPlayerInvincible();
void setExplosiveHits();
void setSuperJump();
void setFastSprint();
void setFireAmmo();
void setObjectGun();
void setWaterGun();
void setValkyrieGun();

void endPlayerInvincible();
