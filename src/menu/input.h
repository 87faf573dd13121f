#pragma once

// Every test of a key's release consumes that release, so the order of the tests matters.

// The menu key or the controller pair; true for as long as it is held.
bool isActivationPressed();

// The Enter that closes the on-screen keyboard must not also select a row.
bool isAfterTextInput();

bool CheckKeyAcceptPressed();
bool CheckKeyBackJustPressed();
bool CheckKeyUpJustPressed();
bool CheckKeyDownJustPressed();
bool CheckKeyLeftJustPressed();
bool CheckKeyLeftPressed();
bool CheckKeyRightJustPressed();
bool CheckKeyRightPressed();

// The same tests, with their sounds.
bool IsOptionPressed();
bool IsOptionLeftJustPressed();
bool IsOptionLeftPressed();
bool IsOptionRightJustPressed();
bool IsOptionRightPressed();

// Keeps the game from acting on the menu's inputs, for this frame.
void DisableMenuControls();

void enableFrontendControls();
